// Small helpers more than one test needs.
#pragma once

#include "image_builder.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

#include <zlib.h>

#include <array>
#include <ctime>

#if !defined(Q_OS_WIN)
#include <pwd.h>
#include <unistd.h>
#endif

// A named child of a window (or any object), found the way the form names it.
template <typename T> T *child(const QObject &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// The simulated mouse's settings for runs whose waits cost nothing: it
// answers at once.
inline const QString quick = QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;");
// What the window and the command line show after a good run.
inline const QString success_text = QStringLiteral("Update Success\u3002\u3002\u3002");

// An image the simulated mouse takes: `rom_size` ROM bytes made from `seed`
// (4001: three blocks of 2000, 2000 and 1 bytes).
inline QByteArray valid_image(int rom_size = 4001, quint32 seed = 5,
                              const QString &version = QStringLiteral("V303_1.07"))
{
    return vyrn_image::build_image(vyrn_image::pseudo_random_rom(rom_size, seed), version);
}

// Another ROM of the same length and CRC-32 (as anyone can make one): CRC-32
// is affine in the bytes, so a set of bit flips whose changes of the CRC
// cancel keeps it. Such a set is found among 33 single-bit flips by
// elimination over GF(2).
inline QByteArray same_crc_rom(const QByteArray &rom)
{
    constexpr int candidates = 33;
    const quint32 base = vyrn_image::crc32_of(rom);
    std::array<quint32, candidates> change{};
    std::array<quint64, candidates> flips{}; // bit j: single flip j is in the set
    std::array<int, 32> pivot{};
    pivot.fill(-1);
    for (int j = 0; j < candidates; ++j) {
        QByteArray flipped = rom;
        flipped[j / 8] = char(flipped[j / 8] ^ (1 << (j % 8)));
        change[j] = vyrn_image::crc32_of(flipped) ^ base;
        flips[j] = quint64(1) << j;
        for (int bit = 31; bit >= 0 && change[j] != 0; --bit) {
            if (!((change[j] >> bit) & 1u))
                continue;
            if (pivot[bit] < 0) {
                pivot[bit] = j;
                break;
            }
            change[j] ^= change[pivot[bit]];
            flips[j] ^= flips[pivot[bit]];
        }
        if (change[j] == 0) {
            QByteArray twin = rom;
            for (int k = 0; k < candidates; ++k) {
                if ((flips[j] >> k) & 1u)
                    twin[k / 8] = char(twin[k / 8] ^ (1 << (k % 8)));
            }
            return twin;
        }
    }
    return QByteArray();
}

// A test's own folder, and the update.bin in it that the test writes.
class image_folder {
protected:
    QTemporaryDir dir;

    QString image_path() const { return dir.filePath(QStringLiteral("update.bin")); }

    bool write_image(const QByteArray &bytes) const
    {
        QFile file(image_path());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
};

// The process's threads, as the kernel counts them.
inline int thread_count()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Waits until the process is back to `count` threads; false after `within_ms`.
inline bool threads_back_to(int count, int within_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (thread_count() != count) {
        if (clock.elapsed() > within_ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// CPU time the whole process has used, in seconds: compared with the wall
// clock it tells a sleeping wait from a spinning one.
inline double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// zlib's CRC-32, the check value of update.bin and of dcCheckRom, worked out
// here rather than by the code under test.
inline quint32 crc_of(const QByteArray &bytes)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// CTest may run a slow test program as several parts at once, each with
// VYRN_TEST_PART=k/n: part k takes every n-th row (test function and data
// row) in the order they run, so every row runs in exactly one part and none
// depends on a list kept elsewhere. Called from init(); false means the row
// belongs to another part (the caller skips it).
inline bool row_in_this_part()
{
    struct part_of_n {
        int part = 1;
        int parts = 1;
    };
    static const part_of_n mine = [] {
        part_of_n p;
        const QList<QByteArray> fields = qgetenv("VYRN_TEST_PART").split('/');
        bool part_ok = false;
        bool parts_ok = false;
        if (fields.size() == 2) {
            p.part = fields.at(0).toInt(&part_ok);
            p.parts = fields.at(1).toInt(&parts_ok);
        }
        if (!part_ok || !parts_ok || p.parts < 1 || p.part < 1 || p.part > p.parts)
            return part_of_n{};
        return p;
    }();
    static int row = 0;
    return row++ % mine.parts == mine.part - 1;
}

// A row that waits out the product's own real time runs in the realtime
// label, in a run of its own that sets VYRN_TEST_REAL_TIME; elsewhere it
// skips, naming that run.
inline bool real_time_run()
{
    return qEnvironmentVariableIsSet("VYRN_TEST_REAL_TIME");
}

#if !defined(Q_OS_WIN)
// setup.sh test makes this account (as root) for the rows that need another one.
inline const char *const other_account_name = "vyrn-test-other";

// The command prefix that runs a program as the other account, or empty with why not.
inline QStringList as_other_account(QString *why)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd *account = ::getpwnam(other_account_name);
    if (::geteuid() != 0 || setpriv.isEmpty())
        *why = QStringLiteral("needs root and setpriv to run a program as another account");
    else if (!account)
        *why = QStringLiteral("the account %1 is missing: run scripts/setup.sh test as root").arg(other_account_name);
    else
        return {setpriv, QStringLiteral("--reuid=%1").arg(account->pw_uid),
                QStringLiteral("--regid=%1").arg(account->pw_gid), QStringLiteral("--clear-groups"),
                QStringLiteral("--")};
    return {};
}
#endif
