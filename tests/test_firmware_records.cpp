// The record of what this computer wrote: what is found again, what is passed
// over (damaged, over-long or foreign lines, another identity, files and
// folders that are not the account's own), its bound, the mark of a run that
// did not finish, and that writers at once lose nothing.
#include "firmware_records.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

#if !defined(Q_OS_WIN)
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
firmware_record record_of(const QString &identity, int minute, const QString &version = QStringLiteral("V303_1.05"))
{
    firmware_record record;
    record.identity = identity;
    record.version = version;
    record.rom_length = 65536;
    record.check_value = 0x1234abcdu;
    record.sha256 = QString(64, QLatin1Char('a'));
    record.rom_sha256 = QString(64, QLatin1Char('b'));
    record.written_at = QDateTime(QDate(2026, 12, 16), QTime(10, minute), Qt::UTC);
    record.tool_version = QStringLiteral("1.0.0");
    return record;
}

// A file that cannot be opened gives an empty list, so a size check then fails instead of
// crashing. Splitting at the newline leaves an empty piece after the last record, which has to go
// or each count would be one too high.
QList<QByteArray> lines_of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}
} // namespace

class test_firmware_records : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The folder is shared by all tests of the class, so each test needs file names of its own.
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void finds_the_newest_record_of_an_identity()
    {
        const QString own = path(QStringLiteral("newest/own.jsonl"));
        const QString system = path(QStringLiteral("newest/system.jsonl"));
        firmware_records system_store(system, {system});
        QVERIFY(system_store.add(record_of(QStringLiteral("KTL-VRN-A"), 3, QStringLiteral("V303_1.07")), nullptr));
        firmware_records store(own, {own, system});
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), &why), qPrintable(why));
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 2, QStringLiteral("V303_1.06")), nullptr));
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-B"), 4), nullptr));

        // The newest write wins, whichever file holds it.
        const auto found = store.find(QStringLiteral("KTL-VRN-A")).record;
        QVERIFY(found);
        QCOMPARE(found->rom_sha256, QString(64, QLatin1Char('b')));
        QCOMPARE(found->version, QStringLiteral("V303_1.07"));
        QCOMPARE(found->rom_length, qint64(65536));
        QCOMPARE(found->check_value, 0x1234abcdu);
        QCOMPARE(found->written_at, record_of(QString(), 3).written_at);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-C")).record);
        QVERIFY(!store.find(QString()).record);
        // Every write kept, in the files the writers own.
        QCOMPARE(lines_of(own).size(), 3);
        QCOMPARE(lines_of(system).size(), 1);
    }

    void passes_over_damaged_and_foreign_lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not JSON") << QByteArray("{\"kind\":\"vyrn-firmware-record\",\"identity\":");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12);
        QTest::newRow("foreign object") << QByteArray("{\"identity\":\"KTL-VRN-X\",\"rom_length\":1}");
        QTest::newRow("another format") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":9,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":1,\"sha256\":\"\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        QTest::newRow("no ROM length") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"check_value\":1,\"sha256\":\"\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        QTest::newRow("check value out of range") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":4294967296,\"sha256\":\"\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        QTest::newRow("ROM digest not hex") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":1,\"rom_sha256\":\"zz\",\"written_at\":\"2026-12-16T10:00:00Z\"}");
        QTest::newRow("no time") << QByteArray(
            "{\"kind\":\"vyrn-firmware-record\",\"format\":1,\"identity\":\"KTL-VRN-X\",\"version\":\"V\","
            "\"rom_length\":1,\"check_value\":1,\"sha256\":\"\",\"written_at\":\"yesterday\"}");
    }

    // A damaged line costs only itself: the records around it are found and
    // kept when the next one is added.
    void passes_over_damaged_and_foreign_lines()
    {
        QFETCH(QByteArray, line);
        const QString own = path(QStringLiteral("damaged/%1.jsonl").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
        firmware_records store(own, {own});
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), nullptr));
        {
            QFile file(own);
            QVERIFY(file.open(QIODevice::Append));
            file.write(line + '\n');
        }
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-X")).record);
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-B"), 2), &why), qPrintable(why));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-A")).record);
        QVERIFY(store.find(QStringLiteral("KTL-VRN-B")).record);
    }

    void keeps_only_the_newest()
    {
        const QString own = path(QStringLiteral("bounded.jsonl"));
        firmware_records store(own, {own});
        const int extra = 3;
        // A full store, as years of updates leave it, then a few more.
        {
            firmware_records full(path(QStringLiteral("full.jsonl")), {});
            QVERIFY(full.add(record_of(QStringLiteral("KTL-VRN-0"), 0), nullptr));
            const QByteArray first = lines_of(path(QStringLiteral("full.jsonl"))).value(0);
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int i = 0; i < firmware_records::kept_records; ++i)
                file.write(QByteArray(first).replace("KTL-VRN-0", QStringLiteral("KTL-VRN-%1").arg(i).toUtf8()) + '\n');
        }
        for (int i = firmware_records::kept_records; i < firmware_records::kept_records + extra; ++i)
            QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-%1").arg(i), i % 60), nullptr));
        QCOMPARE(lines_of(own).size(), firmware_records::kept_records);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-0")).record);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-%1").arg(extra - 1)).record);
        QVERIFY(store.find(QStringLiteral("KTL-VRN-%1").arg(extra)).record);
        QVERIFY(store.find(QStringLiteral("KTL-VRN-%1").arg(firmware_records::kept_records + extra - 1)).record);
    }

    // A huge file is read from its end only, so a look at the mouse stays quick.
    void reads_only_the_end_of_a_huge_file()
    {
        const QString own = path(QStringLiteral("huge.jsonl"));
        {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(int(firmware_records::max_read_bytes) * 2, 'x'));
        }
        firmware_records store(own, {own});
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-END"), 1), &why), qPrintable(why));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-END")).record);
        QVERIFY(QFileInfo(own).size() < firmware_records::max_read_bytes);
    }

    void unwritable_store_says_why_data()
    {
        QTest::addColumn<QString>("file");
        // A folder below a plain file cannot be made, not even by root.
        QTest::newRow("below a plain file") << QStringLiteral("plain/records.jsonl");
        QTest::newRow("no folder known") << QString();
    }

    void unwritable_store_says_why()
    {
        QFETCH(QString, file);
        QFile plain(path(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString own = file.isEmpty() ? QString() : path(file);
        firmware_records store(own, {own});
        QString why;
        QVERIFY(!store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-A")).record);
    }

    // A run that began to change a mouse and did not record its end: no
    // record of the identity it carried is believed any more, in any file,
    // whatever time the record claims; the other mice's records stay.
    void an_unfinished_run_hides_its_identity()
    {
        const QString own = path(QStringLiteral("unfinished/own.jsonl"));
        const QString system = path(QStringLiteral("unfinished/system.jsonl"));
        firmware_record ahead = record_of(QStringLiteral("KTL-VRN-A"), 5);
        ahead.written_at = QDateTime::currentDateTimeUtc().addYears(1); // a clock set far ahead
        firmware_records system_store(system, {system});
        QVERIFY(system_store.add(ahead, nullptr));
        firmware_records store(own, {own, system});
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), nullptr));
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-B"), 2), nullptr));

        QString why;
        QVERIFY2(store.mark_unfinished(QStringLiteral("KTL-VRN-A"), &why), qPrintable(why));
        const record_lookup found = store.find(QStringLiteral("KTL-VRN-A"));
        QVERIFY(found.record);
        QVERIFY(found.record->unfinished);
        QVERIFY(found.problem.isEmpty());
        QVERIFY(store.find(QStringLiteral("KTL-VRN-B")).record);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-B")).record->unfinished);
        // Its own records of the identity are gone; the mark is one line.
        const QList<QByteArray> lines = lines_of(own);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].contains("\"being_written\":true"));
        QVERIFY(!lines[1].contains("rom_length"));
        // A finished run gives the mouse a fresh identity, found as usual.
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-C"), 3), nullptr));
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-C")).record->unfinished);
        QVERIFY(store.find(QStringLiteral("KTL-VRN-A")).record->unfinished);
    }

    // Damaged lines of any length among good ones cost only themselves: the
    // lines after a line longer than any record are found and kept too.
    void long_damaged_lines_cost_only_themselves_data()
    {
        QTest::addColumn<int>("damaged_bytes");
        QTest::addColumn<bool>("line_break_after");
        QTest::newRow("2 MiB") << 2 * 1024 * 1024 << true;
        QTest::newRow("just over a line's bound") << firmware_records::max_line_bytes + 1 << true;
        QTest::newRow("a record's size") << 300 << true;
        QTest::newRow("2 MiB at the end, unterminated") << 2 * 1024 * 1024 << false;
        // Past what a look reads: the look misses the records before it, the next write keeps them.
        QTest::newRow("more than a look reads, at the end")
            << int(firmware_records::max_read_bytes) + 1024 * 1024 << false;
    }

    void long_damaged_lines_cost_only_themselves()
    {
        QFETCH(int, damaged_bytes);
        QFETCH(bool, line_break_after);
        const QString own = path(QStringLiteral("long/%1.jsonl").arg(QTest::currentDataTag()));
        firmware_records store(own, {own});
        constexpr int good = 9;
        for (int i = 0; i < good; ++i)
            QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-B%1").arg(i), i), nullptr));
        QByteArray damaged(damaged_bytes, '{');
        if (line_break_after) {
            QFile file(own);
            QVERIFY(file.open(QIODevice::Append));
            file.write(damaged + '\n');
            file.close();
            for (int i = 0; i < good; ++i)
                QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A%1").arg(i), 30 + i), nullptr));
        }
        const int written = line_break_after ? 2 * good : good;
        if (!line_break_after) {
            QFile file(own);
            QVERIFY(file.open(QIODevice::Append));
            file.write(damaged);
        }
        const bool past_a_look = damaged_bytes > firmware_records::max_read_bytes;
        for (int i = 0; i < good; ++i) {
            QCOMPARE(bool(store.find(QStringLiteral("KTL-VRN-B%1").arg(i)).record), !past_a_look);
            if (line_break_after)
                QVERIFY(store.find(QStringLiteral("KTL-VRN-A%1").arg(i)).record);
        }
        QString why;
        QVERIFY2(store.add(record_of(QStringLiteral("KTL-VRN-END"), 59), &why), qPrintable(why));
        QCOMPARE(lines_of(own).size(), written + 1);
        QVERIFY(store.find(QStringLiteral("KTL-VRN-B0")).record);
    }

#if !defined(Q_OS_WIN)
    // FIFOs, links, accounts and mounts: the POSIX side of the rules.
    // Where a records file or its lock should be, something that is not a
    // regular file of this account: refused at once, with why; never waited on.
    // Records beside such a lock are not believed, and a run about to change
    // a mouse still takes that mouse's record out, so removing the lock later
    // brings back no claim.
    void refuses_what_is_not_a_regular_file_data()
    {
        QTest::addColumn<QString>("what"); // records or lock
        QTest::addColumn<QString>("kind"); // fifo or link
        QTest::newRow("FIFO as records") << "records"
                                         << "fifo";
        QTest::newRow("FIFO as lock") << "lock"
                                      << "fifo";
        QTest::newRow("link as lock") << "lock"
                                      << "link";
    }

    void refuses_what_is_not_a_regular_file()
    {
#if defined(Q_OS_WIN)
        QSKIP("FIFOs and links are for Linux");
#else
        QFETCH(QString, what);
        QFETCH(QString, kind);
        const QString own = path(QStringLiteral("odd/%1.jsonl").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
        firmware_records store(own, {own});
        const QString odd = what == QLatin1String("lock") ? own + QStringLiteral(".lock") : own;
        const QString target = path(QStringLiteral("odd/target"));
        if (what == QLatin1String("lock")) {
            QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), nullptr));
            QVERIFY(QFile::remove(odd));
        }
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, odd));

        QElapsedTimer took;
        took.start();
        QString why;
        QVERIFY(!store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), &why));
        QVERIFY2(why.contains(QLatin1String("is not a regular file")), qPrintable(why));
        QCOMPARE(store.mark_unfinished(QStringLiteral("KTL-VRN-A"), &why), what == QLatin1String("lock"));
        const record_lookup found = store.find(QStringLiteral("KTL-VRN-A"));
        QVERIFY(!found.record);
        QVERIFY2(found.problem.contains(QLatin1String("is not a regular file")), qPrintable(found.problem));
        // Far less than the wait for another writer's lock.
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
        QVERIFY(QFileInfo(odd).isSymLink() || !QFileInfo(odd).isFile());
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(QFile::remove(odd));
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-A")).record);
#endif
    }

    // Records another account could have written are not believed, and none
    // are written where it could swap or read them.
    // A look parses a file once and keeps it while it is unchanged: a change
    // behind the store's back is seen at the next look, however it is made.
    void a_change_behind_the_store_is_seen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("line appended") << "append";
        QTest::newRow("same size, time put back") << "in place";
        QTest::newRow("file replaced") << "replace";
    }

    void a_change_behind_the_store_is_seen()
    {
        QFETCH(QString, change);
        const QString own = path(QStringLiteral("behind-%1/own.jsonl").arg(change));
        firmware_records store(own, {own});
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-A"), 1), nullptr));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-A")).record);
        QVERIFY(!store.find(QStringLiteral("KTL-VRN-Z")).record);
        QByteArray line = lines_of(own).value(0);
        line.replace("KTL-VRN-A", "KTL-VRN-Z");
        line.append('\n');

        if (change == QLatin1String("append")) {
            QFile file(own);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(line), qint64(line.size()));
        } else if (change == QLatin1String("in place")) {
            const QDateTime modified = QFileInfo(own).lastModified();
            QFile file(own);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.size(), qint64(line.size()));
            QCOMPARE(file.write(line), qint64(line.size()));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        } else {
            QFile file(own + QStringLiteral(".new"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(line), qint64(line.size()));
            file.close();
            QVERIFY(QFile::remove(own));
            QVERIFY(file.rename(own));
        }

        QVERIFY(store.find(QStringLiteral("KTL-VRN-Z")).record);
        QCOMPARE(bool(store.find(QStringLiteral("KTL-VRN-A")).record), change == QLatin1String("append"));
    }

    void another_accounts_records_are_not_believed_data()
    {
        QTest::addColumn<QString>("owned"); // what belongs to the other account
        QTest::newRow("folder") << "folder";
        QTest::newRow("file") << "file";
    }

    void another_accounts_records_are_not_believed()
    {
#if defined(Q_OS_WIN)
        QSKIP("accounts and folder owners are for Linux");
#else
        QFETCH(QString, owned);
        const passwd *other = ::getpwnam("vyrn-test-other");
        if (::geteuid() != 0 || !other)
            QSKIP("needs root and the account vyrn-test-other (scripts/setup.sh makes it)");
        const QString folder = path(QStringLiteral("foreign-%1").arg(owned));
        const QString own = folder + QStringLiteral("/firmware-records.jsonl");
        firmware_records store(own, {own});
        QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-FORGED"), 1), nullptr));
        QVERIFY(store.find(QStringLiteral("KTL-VRN-FORGED")).record);
        const QString given = owned == QLatin1String("folder") ? folder : own;
        QCOMPARE(::chown(QFile::encodeName(given).constData(), other->pw_uid, other->pw_gid), 0);

        const record_lookup found = store.find(QStringLiteral("KTL-VRN-FORGED"));
        QVERIFY(!found.record);
        QVERIFY2(found.problem.contains(QLatin1String("belongs to another account")), qPrintable(found.problem));
        QString why;
        QVERIFY(!store.add(record_of(QStringLiteral("KTL-VRN-B"), 2), &why));
        QVERIFY2(why.contains(QLatin1String("belongs to another account")), qPrintable(why));
#endif
    }

    // A full disk: the record is not kept, says why, and the file as it was
    // stays whole. A run about to change a mouse still sets its record aside
    // (the file shrinks where it stands), unless another file vouches for it.
    void full_file_system_keeps_what_was_there_data()
    {
        QTest::addColumn<bool>("system_vouches");
        QTest::newRow("own records") << false;
        QTest::newRow("the system's record too") << true;
    }

    void full_file_system_keeps_what_was_there()
    {
#if defined(Q_OS_WIN)
        QSKIP("a small tmpfs is for Linux");
#else
        QFETCH(bool, system_vouches);
        if (::geteuid() != 0)
            QSKIP("needs root to mount a small tmpfs");
        const QString folder = path(QStringLiteral("small-%1").arg(system_vouches));
        QVERIFY(QDir().mkpath(folder));
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a tmpfs here");
        const auto unmount = qScopeGuard([&folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        const QString own = folder + QStringLiteral("/firmware-records.jsonl");
        const QString system = path(QStringLiteral("small-%1-system.jsonl").arg(system_vouches));
        if (system_vouches)
            QVERIFY(firmware_records(system, {system}).add(record_of(QStringLiteral("KTL-VRN-1"), 0), nullptr));
        firmware_records store(own, {own, system});
        for (int i = 0; i < 10; ++i)
            QVERIFY(store.add(record_of(QStringLiteral("KTL-VRN-%1").arg(i), i), nullptr));
        const QByteArray before = [&own] {
            QFile file(own);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            QFile filler(folder + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        QString why;
        QVERIFY(!store.add(record_of(QStringLiteral("KTL-VRN-NEW"), 30), &why));
        QVERIFY2(why.contains(own), qPrintable(why));
        {
            QFile file(own);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }

        why.clear();
        const bool set_aside = store.mark_unfinished(QStringLiteral("KTL-VRN-1"), &why);
        QCOMPARE(set_aside, !system_vouches);
        QCOMPARE(why.isEmpty(), !system_vouches);
        const record_lookup marked = store.find(QStringLiteral("KTL-VRN-1"));
        QCOMPARE(marked.record && !marked.record->unfinished, system_vouches);
        QCOMPARE(lines_of(own).size(), 9);
        for (int i : {0, 2, 9})
            QVERIFY(store.find(QStringLiteral("KTL-VRN-%1").arg(i)).record);
#endif
    }

    // What root writes (an update by root, or by a fleet's tool) is the
    // system's record: every desktop account must read it, or each would see
    // its mouse as not known to this computer and write it again.
    void system_record_is_read_by_every_account()
    {
        const char *const other_account = other_account_name;
        if (geteuid() != 0)
            QSKIP("only root writes the system's record");
        if (!getpwnam(other_account))
            QSKIP("no account vyrn-test-other here (scripts/setup.sh test makes it)");
        const QString system = firmware_records::own_file();
        // The exit code and output of `command` run as the other account.
        const auto as_other = [other_account](const QStringList &command, QByteArray *out = nullptr) {
            QProcess process;
            process.start(QStringLiteral("runuser"), QStringList{"-u", other_account, "--"} + command);
            if (!process.waitForFinished())
                return -1;
            if (out)
                *out = process.readAllStandardOutput();
            return process.exitCode();
        };
        const QString identity = QStringLiteral("KTL-VRN-ROOT-%1").arg(QCoreApplication::applicationPid());
        firmware_records store(system, {system});
        QString why;
        // Without namespaces of their own (VYRN_TEST_SHARED_NETWORK), every
        // test that flashes as root writes this build tree's system record
        // too, some of them at this very moment: a few turns for the lock.
        constexpr int lock_turns = 5;
        bool added = false;
        for (int turn = 0; turn < lock_turns && !added; ++turn)
            added = store.add(record_of(identity, 1), &why);
        QVERIFY2(added, qPrintable(why));
        if (as_other({"test", "-x", QFileInfo(system).absolutePath()}) != 0)
            QSKIP("the other account cannot reach this build tree's system folder");

        QByteArray read;
        QCOMPARE(as_other({"cat", system}, &read), 0);
        QVERIFY(read.contains(identity.toUtf8()));
    }
#endif

    // Two writers at once: each waits for the other's rewrite, so every
    // record written is there afterwards.
    void writers_at_once_lose_nothing()
    {
        const QString own = path(QStringLiteral("together.jsonl"));
        // The final count holds only while both writers' records together, 20, stay within
        // kept_records.
        constexpr int per_writer = 10;
        std::vector<std::thread> writers;
        // A QVERIFY inside the lambda would only leave the lambda, so failures are counted and
        // compared after the join. Each thread has its own element, so no lock is needed.
        std::vector<int> failures(2, 0);
        for (int w = 0; w < 2; ++w) {
            writers.emplace_back([&, w] {
                // Each thread has its own store, so the two share nothing but the file.
                firmware_records store(own, {own});
                for (int i = 0; i < per_writer; ++i) {
                    if (!store.add(record_of(QStringLiteral("KTL-VRN-%1-%2").arg(w).arg(i), i % 60), nullptr))
                        ++failures[std::size_t(w)];
                }
            });
        }
        // The join must come before the checks, and a std::thread destroyed while joinable ends
        // the program.
        for (std::thread &writer : writers)
            writer.join();
        QCOMPARE(failures, std::vector<int>(2, 0));
        QCOMPARE(lines_of(own).size(), 2 * per_writer);
    }
};

QTEST_GUILESS_MAIN(test_firmware_records)
#include "test_firmware_records.moc"
