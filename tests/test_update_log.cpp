// The per-run update log: where it goes, what it holds, how many stay, and
// that a log which cannot be written costs one warning and nothing else.

#include "update_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QStringList warnings;
QtMessageHandler previous_handler = nullptr;

void record_warnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
    else
        previous_handler(type, context, message);
}

const QDateTime run_time(QDate(2024, 6, 1), QTime(12, 0, 0));
// A named log that took longer than this to open waited for a reader.
constexpr int rescue_after_ms = 2000;

QString log_name_at(const QDateTime &time, int number = 1)
{
    const QString stem = QStringLiteral("update-") + time.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    return number == 1 ? stem + QStringLiteral(".log") : QStringLiteral("%1-%2.log").arg(stem).arg(number);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool write_file(const QString &path, const QByteArray &data = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Sets an environment variable (or clears it, for a null value) until the end of the scope.
class scoped_env {
public:
    scoped_env(const char *variable, const QByteArray &value)
        : name(variable), had(qEnvironmentVariableIsSet(variable)), old(qgetenv(variable))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~scoped_env() { had ? qputenv(name, old) : qunsetenv(name); }

private:
    const char *name;
    bool had;
    QByteArray old;
};

// Files of the process may grow to `bytes` and no further: writes past it fail
// like on a full disk, even for root and on any file system.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit limit = old_limit;
        limit.rlim_cur = bytes;
        applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        // Without this the kernel ends the process instead of failing the write.
        old_signal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_signal);
    }
    bool applied = false;

private:
    rlimit old_limit{};
    void (*old_signal)(int) = nullptr;
};

} // namespace

class test_update_log : public QObject {
    Q_OBJECT

private:
    QTemporaryDir *dir = nullptr;

    QString in_dir(const QString &name) const { return dir->filePath(name); }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        QVERIFY(dir->isValid());
        warnings.clear();
        previous_handler = qInstallMessageHandler(record_warnings);
    }

    void cleanup()
    {
        qInstallMessageHandler(previous_handler);
        delete dir;
        dir = nullptr;
    }

    void default_folder_data()
    {
        QTest::addColumn<QByteArray>("xdg_state_home");
        QTest::addColumn<bool>("home_set");
        // Below the case's folder, which is also HOME; "<account>": the account's
        // home folder; "<bytes or default>": see below.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("note"); // a piece of why the environment was not followed

        QTest::newRow("XDG_STATE_HOME set") << QByteArray("/state/") << true << "state/vyrn-updater"
                                            << "";
        QTest::newRow("XDG_STATE_HOME unset") << QByteArray() << true << "home/.local/state/vyrn-updater"
                                              << "";
        QTest::newRow("XDG_STATE_HOME empty") << QByteArray("") << true << "home/.local/state/vyrn-updater"
                                              << "";
        QTest::newRow("XDG_STATE_HOME relative") << QByteArray("state") << true << "home/.local/state/vyrn-updater"
                                                 << "XDG_STATE_HOME is not an absolute path";
        // Taken by its bytes where the system's encoding carries them, else the
        // default with the reason: never a third folder made of replacement characters.
        QTest::newRow("XDG_STATE_HOME not UTF-8") << QByteArray("/st\xff\xfe"
                                                                "ate/")
                                                  << true << "<bytes or default>"
                                                  << "XDG_STATE_HOME";
        QTest::newRow("HOME unset") << QByteArray() << false << "<account>"
                                    << "";
        QTest::newRow("HOME unset, XDG_STATE_HOME set") << QByteArray("/state") << false << "state/vyrn-updater"
                                                        << "";
    }

    void default_folder()
    {
#if defined(Q_OS_WIN)
        QSKIP("The XDG rules are for Linux");
#else
        QFETCH(QByteArray, xdg_state_home);
        QFETCH(bool, home_set);
        QFETCH(QString, expected);
        QFETCH(QString, note);
        const QByteArray root = QFile::encodeName(dir->path());
        // An absolute value is made absolute inside this case's folder.
        const QByteArray state_bytes = xdg_state_home.startsWith('/') ? root + xdg_state_home : xdg_state_home;
        const scoped_env state("XDG_STATE_HOME", state_bytes);
        const scoped_env home("HOME", home_set ? root + "/home" : QByteArray());

        QString said;
        const QString folder = update_log::default_folder_with_note(&said);
        QCOMPARE(update_log::default_folder(), folder);
        if (expected == QLatin1String("<account>")) {
            // Not under the root of the file system, where Qt's home path falls back to.
            const passwd *account = getpwuid(getuid());
            QVERIFY(account && account->pw_dir);
            QCOMPARE(folder, QDir::cleanPath(QFile::decodeName(account->pw_dir) + "/.local/state/vyrn-updater"));
            QVERIFY(said.isEmpty());
            return; // the account's real home: no file is made there
        }
        if (expected == QLatin1String("<bytes or default>")) {
            if (QFile::encodeName(folder) == state_bytes + "vyrn-updater") {
                QVERIFY2(said.isEmpty(), qPrintable(said));
            } else {
                QCOMPARE(folder, in_dir(QStringLiteral("home/.local/state/vyrn-updater")));
                QVERIFY2(said.contains(note), qPrintable(said));
            }
        } else {
            QCOMPARE(folder, in_dir(expected));
            QVERIFY2(note.isEmpty() ? said.isEmpty() : said.contains(note), qPrintable(said));
        }
        update_log log;
        QVERIFY(log.start(run_time));
        QCOMPARE(log.file_path(), folder + QLatin1Char('/') + log_name_at(run_time));
        QVERIFY(QFileInfo::exists(log.file_path()));
#endif
    }

    // A log named by the user never waits for a reader: a FIFO nobody reads is
    // refused at once, one that is read gets the lines.
    void named_file_never_blocks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("why");
        QTest::newRow("FIFO nobody reads") << "fifo" << false << "a pipe that nobody reads";
        QTest::newRow("FIFO with a reader") << "read fifo" << true << "";
        QTest::newRow("folder") << "folder" << false << "Is a directory";
        QTest::newRow("new file") << "file" << true << "";
    }

    void named_file_never_blocks()
    {
#if defined(Q_OS_WIN)
        QSKIP("FIFOs are a Unix matter");
#else
        QFETCH(QString, kind);
        QFETCH(bool, taken);
        QFETCH(QString, why);
        const QString path = in_dir(QStringLiteral("named.log"));
        const QByteArray native = QFile::encodeName(path);
        int reader = -1;
        if (kind.endsWith(QLatin1String("fifo"))) {
            QCOMPARE(mkfifo(native.constData(), 0600), 0);
            if (kind == QLatin1String("read fifo"))
                reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        // Should the open block after all, a reader comes late and the time shows it.
        std::atomic<bool> returned{false};
        std::thread rescue([&] {
            for (int waited = 0; waited < rescue_after_ms && !returned; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!returned) {
                const int late_reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (late_reader >= 0)
                    ::close(late_reader);
            }
        });
        QElapsedTimer clock;
        clock.start();
        update_log log{QString()};
        const bool started = log.start_file(path);
        const qint64 elapsed = clock.elapsed();
        returned = true;
        rescue.join();
        QVERIFY2(elapsed < rescue_after_ms, qPrintable(QString::number(elapsed)));
        QCOMPARE(started, taken);
        if (!taken) {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings[0].contains(path) && warnings[0].contains(why), qPrintable(warnings[0]));
        } else {
            log.add(1, QStringLiteral("vyrn.update"), QStringLiteral("to the named file"));
            log.finish();
            QVERIFY(warnings.isEmpty());
            QByteArray got(256, '\0');
            const ssize_t n = reader >= 0 ? ::read(reader, got.data(), std::size_t(got.size())) : 0;
            const QByteArray text = reader >= 0 ? got.left(int(qMax<ssize_t>(n, 0))) : contents(path);
            QVERIFY2(text.contains("to the named file"), text.constData());
        }
        if (reader >= 0)
            ::close(reader);
#endif
    }

    void names_the_file_after_the_start_time_and_creates_the_folder()
    {
        const QString folder = in_dir(QStringLiteral("not/yet/there"));
        update_log log(folder);
        QVERIFY(log.file_path().isEmpty());
        QVERIFY(log.start(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))));
        QCOMPARE(log.file_path(), folder + QStringLiteral("/update-20240305-070809.log"));
        QVERIFY(QFileInfo(log.file_path()).isFile());
        QVERIFY(log.active());
        QVERIFY(warnings.isEmpty());
#if !defined(Q_OS_WIN)
        // The account's own, as its records are, whatever the umask.
        QCOMPARE(QFileInfo(log.file_path()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
    }

    void runs_in_the_same_second_get_their_own_files()
    {
        update_log first(dir->path());
        QVERIFY(first.start(run_time));
        first.add(1, QStringLiteral("run"), QStringLiteral("first"));
        first.finish();
        update_log second(dir->path());
        update_log third(dir->path());
        QVERIFY(second.start(run_time));
        QVERIFY(third.start(run_time));

        QCOMPARE(QFileInfo(second.file_path()).fileName(), log_name_at(run_time, 2));
        QCOMPARE(QFileInfo(third.file_path()).fileName(), log_name_at(run_time, 3));
        QCOMPARE(contents(first.file_path()), QByteArray("       1\trun\tfirst\n"));
    }

    void entries_reach_the_file_on_flush_in_order()
    {
        update_log log(dir->path());
        QVERIFY(log.start(run_time));
        log.add(0, QStringLiteral("start"), QStringLiteral("UPDATE pressed"));
        log.add(1234, QStringLiteral("boot"), QStringLiteral("two\nlines\tand\r\na tab"));
        log.add(-5, QStringLiteral("mo\nde"), QStringLiteral("Maus \u9f20 \u00fc\u2028end"));
        // Only the buffer: the block rhythm must not wait for the disk.
        QCOMPARE(contents(log.file_path()), QByteArray());

        log.flush();
        const QByteArray first_three = "       0\tstart\tUPDATE pressed\n"
                                       "    1234\tboot\ttwo lines and  a tab\n"
                                       "      -5\tmo de\tMaus \xe9\xbc\xa0 \xc3\xbc end\n";
        QCOMPARE(contents(log.file_path()), first_three);

        log.add(987654321, QStringLiteral("end"), QStringLiteral("ok"));
        log.flush();
        log.flush();
        QCOMPARE(contents(log.file_path()), first_three + "987654321\tend\tok\n");
        QVERIFY(warnings.isEmpty());
    }

    void every_way_of_ending_writes_the_rest_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("finish") << "finish";
        QTest::newRow("destructor") << "destructor";
        QTest::newRow("starting again") << "start";
    }

    void every_way_of_ending_writes_the_rest()
    {
        QFETCH(QString, ending);
        const QByteArray expected = "      42\tend\tlast words\n";
        QString path;
        {
            update_log log(dir->path());
            QVERIFY(log.start(run_time));
            path = log.file_path();
            log.add(42, QStringLiteral("end"), QStringLiteral("last words"));
            if (ending == QLatin1String("finish")) {
                log.finish();
                QVERIFY(!log.active());
                QCOMPARE(log.file_path(), path);
                log.add(43, QStringLiteral("late"), QStringLiteral("ignored"));
                log.flush();
            } else if (ending == QLatin1String("start")) {
                QVERIFY(log.start(run_time));
                QVERIFY(log.file_path() != path);
            }
        }
        QCOMPARE(contents(path), expected);
        QVERIFY(warnings.isEmpty());
    }

    void keeps_only_the_newest_logs_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("removed");
        const QDateTime older(QDate(2024, 1, 1), QTime(0, 0, 0));

        QStringList runs;
        for (int i = 0; i < 25; ++i)
            runs << log_name_at(older.addSecs(i * 61));
        // 25 and the new one: the six oldest go.
        QTest::newRow("25 older runs") << runs << QStringList(runs.mid(0, 6));
        QTest::newRow("19 older runs") << QStringList(runs.mid(0, 19)) << QStringList();

        QStringList same_second;
        for (int number = 1; number <= 11; ++number)
            same_second << log_name_at(older, number);
        for (int i = 1; i <= 10; ++i)
            same_second << log_name_at(older.addDays(i));
        // -10 and -11 sort before -2 as text but were made after it.
        QTest::newRow("same-second variants past 9")
            << same_second << QStringList{log_name_at(older, 1), log_name_at(older, 2)};

        QStringList later;
        for (int i = 0; i < 20; ++i)
            later << log_name_at(run_time.addDays(30 + i));
        // The clock was set back: the new log looks oldest but is the one this run writes.
        QTest::newRow("clock set back") << later << QStringList(later.mid(0, 1));
    }

    void keeps_only_the_newest_logs()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, removed);
        for (const QString &name : existing)
            QVERIFY(write_file(in_dir(name), "old\n"));
        const QStringList foreign{"notes.txt", "update-notes.log", "update-20000101-000000.log.bak",
                                  "update-20000101-000000-x.log", "Update-20000101-000000.log"};
        for (const QString &name : foreign)
            QVERIFY(write_file(in_dir(name)));
        // A folder named like the oldest log of all.
        QVERIFY(QDir(dir->path()).mkdir(log_name_at(QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0)))));

        update_log log(dir->path());
        QVERIFY(log.start(run_time));

        QSet<QString> expected(existing.begin(), existing.end());
        for (const QString &name : removed)
            expected.remove(name);
        expected << QFileInfo(log.file_path()).fileName();
        QCOMPARE(expected.size(), qMin(existing.size() + 1, update_log::kept_logs));
        const QStringList left_logs = QDir(dir->path()).entryList({"update-2*.log"}, QDir::Files);
        const QStringList own = left_logs.filter(QRegularExpression("^update-\\d{8}-\\d{6}(-\\d+)?\\.log$"));
        QCOMPARE(QSet<QString>(own.begin(), own.end()), expected);
        for (const QString &name : foreign)
            QVERIFY2(QFileInfo::exists(in_dir(name)), qPrintable(name));
        QVERIFY(QFileInfo(in_dir(log_name_at(QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0))))).isDir());
        QVERIFY(warnings.isEmpty());
    }

    void unusable_folder_data()
    {
        QTest::addColumn<QString>("folder"); // "<dir>" stands for the case's folder
        // Paths under a file or in /proc stay unwritable for root too.
        QTest::newRow("parent is a file") << "<dir>/a_file/logs";
        QTest::newRow("folder is a file") << "<dir>/a_file";
        QTest::newRow("folder takes no files") << "/proc";
    }

    void unusable_folder()
    {
        QFETCH(QString, folder);
        folder.replace(QLatin1String("<dir>"), dir->path());
        QVERIFY(write_file(in_dir(QStringLiteral("a_file")), "not a folder"));

        update_log log(folder);
        QVERIFY(!log.start(run_time));
        QVERIFY(log.file_path().isEmpty());
        QVERIFY(!log.active());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QLatin1String("No update log is kept"))
                     && warnings[0].contains(QDir::toNativeSeparators(folder)),
                 qPrintable(warnings[0]));

        log.add(1, QStringLiteral("boot"), QStringLiteral("nowhere to go"));
        log.flush();
        log.finish();
        log.add(2, QStringLiteral("boot"), QStringLiteral("still nowhere"));
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(contents(in_dir(QStringLiteral("a_file"))), QByteArray("not a folder"));
    }

    void folder_of_another_account_data()
    {
        QTest::addColumn<QString>("given_away"); // what another account owns, under the case's folder
        QTest::addColumn<bool>("link");          // the log folder is a link into a folder of ours

        QTest::newRow("the folder") << "state/vyrn-updater" << false;
        QTest::newRow("its parent") << "state" << false;
        QTest::newRow("a link in its place") << "state/vyrn-updater" << true;
    }

    // Another account could swap such a folder for a link between our look
    // and our write: no file is made in it and none pruned, with one warning.
    void folder_of_another_account()
    {
        QFETCH(QString, given_away);
        QFETCH(bool, link);
        if (geteuid() != 0)
            QSKIP("only root can give a folder to another account");
        constexpr uid_t other_account = 65534;
        const QString folder = in_dir(QStringLiteral("state/vyrn-updater"));
        const QString ours = in_dir(QStringLiteral("ours"));
        QVERIFY(QDir().mkpath(ours));
        const QString old_log = ours + QLatin1Char('/') + log_name_at(run_time.addDays(-1));
        QVERIFY(write_file(old_log, "kept"));
        if (link) {
            QVERIFY(QDir().mkpath(in_dir(QStringLiteral("state"))));
            QVERIFY(QFile::link(ours, folder));
            QCOMPARE(::lchown(QFile::encodeName(folder).constData(), other_account, other_account), 0);
        } else {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chown(QFile::encodeName(in_dir(given_away)).constData(), other_account, other_account), 0);
        }

        update_log log(folder);
        QVERIFY(!log.start(run_time));
        QVERIFY(!log.active());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QLatin1String("belongs to another account")), qPrintable(warnings[0]));
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 link ? QStringList{log_name_at(run_time.addDays(-1))} : QStringList());
        QCOMPARE(contents(old_log), QByteArray("kept"));
    }

    void failed_write_warns_once_and_stops()
    {
        update_log log(dir->path());
        QVERIFY(log.start(run_time));
        log.add(1, QStringLiteral("start"), QStringLiteral("fits"));
        log.flush();
        const QByteArray before_full = contents(log.file_path());
        for (int i = 0; i < 50; ++i)
            log.add(i, QStringLiteral("block"), QStringLiteral("more than the disk takes"));
        {
            // Only around the flush: the limit holds for every file, the test's output too.
            const rlim_t room = 100;
            file_size_limit limit(rlim_t(before_full.size()) + room);
            QVERIFY(limit.applied);
            log.flush();
        }
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QDir::toNativeSeparators(log.file_path())), qPrintable(warnings[0]));
        QVERIFY(!log.active());
        QVERIFY(!log.cut_reason().isEmpty());

        // The disk has room again, but the log stays off for the rest of the run.
        log.add(99, QStringLiteral("block"), QStringLiteral("after the failure"));
        log.flush();
        log.finish();
        QCOMPARE(warnings.size(), 1);
        const QByteArray after = contents(log.file_path());
        QVERIFY(after.startsWith(before_full));
        QVERIFY(!after.contains("after the failure"));
    }
};

QTEST_GUILESS_MAIN(test_update_log)
#include "test_update_log.moc"
