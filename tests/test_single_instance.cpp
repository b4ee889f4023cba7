// Runs the real executables: only separate processes show what the one-copy
// guard does across copies, environments, users and after a killed copy
// (and, in-process, which name a session claims with the library it loaded).
#include "devices_handler.h"
#include "single_instance.h"
#include "test_support.h"
#include "update_session.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {
constexpr int exit_other_copy = 75;
// A window under the sanitizers on a loaded machine can take seconds to come up.
constexpr int up_wait_ms = 20000;
constexpr int poll_ms = 50;
constexpr int quiet_start_ms = 1500;
// setpriv switches the copy to this unprivileged user.
const QString unprivileged_user = QStringLiteral("65534");

QString program(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

class test_single_instance : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QProcess>> started;

    QProcess *start(const QStringList &arguments = {}, const QProcessEnvironment &changes = {},
                    const QString &executable = program("vyrn-updater"), const QStringList &prefix = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vyrn.window.debug=true"));
        for (const QString &key : changes.keys()) {
            if (changes.value(key).isEmpty())
                env.remove(key);
            else
                env.insert(key, changes.value(key));
        }
        process->setProcessEnvironment(env);
        if (prefix.isEmpty())
            process->start(executable, arguments);
        else
            process->start(prefix.first(), prefix.mid(1) + QStringList(executable) + arguments);
        if (!process->waitForStarted(5000))
            qWarning("could not start the tool");
        started.push_back(std::move(process));
        return started.back().get();
    }

    static QProcessEnvironment changes(const QStringList &pairs)
    {
        QProcessEnvironment env;
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            env.insert(pairs.at(i), pairs.at(i + 1));
        return env;
    }

    // A copy that has claimed the guard stays up; give it time to get there.
    // A window that claimed the guard and runs says so (vyrn.window debug, on
    // in start()); however long a loaded machine takes, it is up only then.
    static bool stays_up(QProcess *p)
    {
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < up_wait_ms) {
            said += p->readAllStandardError();
            if (said.contains("window up"))
                return true;
            if (p->state() == QProcess::NotRunning || p->waitForFinished(poll_ms))
                return false;
        }
        return false;
    }

    static void kill_hard(QProcess *p)
    {
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(5000);
    }

private slots:
    // Each part of this test (VYRN_TEST_PART) runs its own share of the rows.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
    }

    void cleanup()
    {
        for (auto &p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    kill_hard(p.get());
            }
        }
        started.clear();
    }

    void second_copy_gives_way_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("an image and a language") << QStringList{"--lang", "de", "--", "update.bin"};
    }

    void second_copy_gives_way()
    {
        QFETCH(QStringList, arguments);
        QProcess *first = start(arguments);
        QVERIFY(stays_up(first));

        // What a start and an end cost on this machine now: a copy that ends
        // right at the guard, refused its name.
        QElapsedTimer timer;
        timer.start();
        QProcess *refused = start(arguments, changes({"VYRN_INSTANCE_NAME", "../x"}));
        QVERIFY(refused->waitForFinished(up_wait_ms));
        const qint64 start_and_end_ms = timer.elapsed();

        // Giving way costs no more than about that: no waiting on the other
        // copy. Twice it, and a second on top, for a machine whose load
        // changes between the two starts.
        timer.start();
        QProcess *second = start(arguments);
        QVERIFY(second->waitForFinished(up_wait_ms));
        QVERIFY2(
            timer.elapsed() < 2 * start_and_end_ms + 1000,
            qPrintable(QStringLiteral("%1 ms, a bare start and end %2 ms").arg(timer.elapsed()).arg(start_and_end_ms)));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        // It did not just vanish: the running window was asked to the front.
        QByteArray said;
        QTRY_VERIFY2_WITH_TIMEOUT((said += first->readAllStandardError()).contains("coming to the front"),
                                  said.constData(), 3000);
    }

    // Nothing in the environment decides which guard a copy takes: a
    // service, a sandbox or another login still meets the running window.
    void guard_ignores_the_environment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("another TMPDIR") << QStringList{"TMPDIR", "/var/tmp"};
        QTest::newRow("no TMPDIR, HOME or XDG_RUNTIME_DIR")
            << QStringList{"TMPDIR", "", "HOME", "", "XDG_RUNTIME_DIR", ""};
        QTest::newRow("another HOME and runtime folder")
            << QStringList{"HOME", "/nonexistent", "XDG_RUNTIME_DIR", "/nonexistent/run", "XDG_DATA_HOME", "/x"};
    }

    void guard_ignores_the_environment()
    {
        QFETCH(QStringList, environment);
        QProcess *first = start();
        QVERIFY(stays_up(first));
        // info meets the window and asks it rather than the mouse; flash gives way.
        QProcess *info = start({"info"}, changes(environment), program("vyrn-update"));
        QVERIFY(info->waitForFinished(up_wait_ms));
        QCOMPARE(info->exitCode(), 0);
        const QByteArray told = info->readAllStandardOutput();
        QVERIFY2(told.contains("Another copy of the tool is running (the window); it is not updating the mouse"),
                 told.constData());
        QProcess *flash = start({"flash", "--yes"}, changes(environment), program("vyrn-update"));
        QVERIFY(flash->waitForFinished(up_wait_ms));
        QCOMPARE(flash->exitCode(), exit_other_copy);
        const QByteArray said = flash->readAllStandardError();
        QVERIFY2(said.contains("another copy of the tool is running (the window)"), said.constData());
    }

    // The guard is the machine's, not a user's: a killed root copy leaves
    // nothing behind that locks others out, and a live one keeps them off.
    void guard_across_users_data()
    {
        QTest::addColumn<bool>("kill_first");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("said");
        QTest::newRow("root's window runs") << false << exit_other_copy << "another user's window";
        QTest::newRow("root's window was killed") << true << 0 << "";
    }

    void guard_across_users()
    {
        QFETCH(bool, kill_first);
        QFETCH(int, exit_code);
        QFETCH(QString, said);
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("needs root and setpriv to start a copy as another user");
        QProcess *first = start();
        QVERIFY(stays_up(first));
        if (kill_first)
            kill_hard(first);
        // --version ends before the guard; `info` claims it and then needs
        // no device library, so 0 or 69/65 all mean "the guard was taken".
        QProcess *other =
            start({"info"}, changes({"VYRN_SIM", "mice=1"}), program("vyrn-update"),
                  {setpriv, "--reuid=" + unprivileged_user, "--regid=" + unprivileged_user, "--clear-groups", "--"});
        QVERIFY(other->waitForFinished(10000));
        const QByteArray error = other->readAllStandardError();
        if (exit_code == exit_other_copy) {
            QCOMPARE(other->exitCode(), exit_other_copy);
            QVERIFY2(error.contains(said.toUtf8()), error.constData());
        } else {
            QVERIFY2(other->exitCode() != exit_other_copy && !error.contains("only one copy"), error.constData());
        }
    }

    // VYRN_INSTANCE_NAME keeps copies apart only where they cannot write a
    // real mouse: with the simulated library beside them. With another
    // library, or none, the machine-wide name holds whatever it says.
    void instance_name_only_with_the_simulated_library_data()
    {
        QTest::addColumn<QString>("library"); // copied beside a copy of vyrn-update as libdc.so
        QTest::addColumn<bool>("kept_apart");
        QTest::newRow("simulated library") << QCoreApplication::applicationDirPath() + "/libdc.so" << true;
        QTest::newRow("another library") << QStringLiteral(VYRN_FOREIGN_LIBRARY) << false;
        QTest::newRow("no library") << QString() << false;
    }

    void instance_name_only_with_the_simulated_library()
    {
        QFETCH(QString, library);
        QFETCH(bool, kept_apart);
        single_instance machine_wide(instance_role::window);
        machine_wide.set_name_setting_honoured(false);
        if (machine_wide.claim() != instance_claim::claimed)
            QSKIP("a copy of the tool on this machine holds the machine-wide name");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = folder.filePath(QStringLiteral("vyrn-update"));
        QVERIFY(QFile::copy(program("vyrn-update"), copy));
        if (!library.isEmpty())
            QVERIFY(QFile::copy(library, folder.filePath(QStringLiteral("libdc.so"))));

        QProcess *other = start({"info"}, changes({"VYRN_INSTANCE_NAME", "kept-apart"}), copy);
        // The guard held here answers meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(other->state() == QProcess::NotRunning, up_wait_ms);
        const QByteArray said = other->readAllStandardError();
        QVERIFY2((other->exitCode() != exit_other_copy) == kept_apart, said.constData());
        if (!kept_apart)
            QVERIFY2(said.contains("another copy of the tool is running (the window)"), said.constData());
    }

    // flash --wait claims again and again; a library put in the simulated
    // one's place meanwhile takes the machine-wide name from then on, so
    // that it cannot reach a real mouse beside a copy that holds that name.
    void a_library_swapped_while_waiting_takes_the_machine_wide_name()
    {
        single_instance machine_wide(instance_role::window);
        machine_wide.set_name_setting_honoured(false);
        if (machine_wide.claim() != instance_claim::claimed)
            QSKIP("a copy of the tool on this machine holds the machine-wide name");
        const QByteArray name = "swapped-while-waiting";
        const QByteArray name_before = qgetenv(single_instance::name_variable);
        qputenv(single_instance::name_variable, name);
        auto named = std::make_unique<single_instance>(instance_role::window);
        const instance_claim named_claim = named->claim();
        qputenv(single_instance::name_variable, name_before);
        QCOMPARE(named_claim, instance_claim::claimed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = folder.filePath(QStringLiteral("vyrn-update"));
        const QString library = folder.filePath(QStringLiteral("libdc.so"));
        QVERIFY(QFile::copy(program("vyrn-update"), copy));
        QVERIFY(QFile::copy(program("libdc.so"), library));

        QProcess *flash = start({"flash", "--yes", "--wait", "4", "--image", folder.filePath("none.bin")},
                                changes({"VYRN_INSTANCE_NAME", QString::fromLatin1(name)}), copy);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += flash->readAllStandardError()).contains("waiting up to 4 s"), up_wait_ms);
        const QString replacement = folder.filePath(QStringLiteral("replacement.so"));
        QVERIFY(QFile::copy(QStringLiteral(VYRN_FOREIGN_LIBRARY), replacement));
        QVERIFY(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(library).constData()) == 0);
        named.reset();

        // The guard held here answers meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(flash->state() == QProcess::NotRunning, up_wait_ms);
        said += flash->readAllStandardError();
        QVERIFY2(flash->exitCode() == exit_other_copy, said.constData());
        QVERIFY2(said.contains("another copy of the tool is running (the window)"), said.constData());
    }

    // A library replaced between the claim and its load: the claim is judged
    // again on the library loaded.
    void the_loaded_library_decides_the_name()
    {
        single_instance machine_wide(instance_role::window);
        machine_wide.set_name_setting_honoured(false);
        if (machine_wide.claim() != instance_claim::claimed)
            QSKIP("a copy of the tool on this machine holds the machine-wide name");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString library = folder.filePath(QStringLiteral("libdc.so"));
        QVERIFY(QFile::copy(program("libdc.so"), library));
        const QByteArray name_before = qgetenv(single_instance::name_variable);
        qputenv(single_instance::name_variable, "replaced-before-load");
        const auto restore = qScopeGuard([&] { qputenv(single_instance::name_variable, name_before); });
        update_session session;
        session_options options;
        options.library_path = library;
        QVERIFY(session.set_options(options));
        QCOMPARE(session.claim_instance(instance_role::command_line), instance_claim::claimed);
        QVERIFY(QFile::remove(library));
        QVERIFY(QFile::copy(QStringLiteral(VYRN_FOREIGN_LIBRARY), library));
        devices_handler handler(nullptr, library);
        QVERIFY(session.set_handler(&handler));
        QCOMPARE(session.confirm_claim(), instance_claim::other_copy_running);
    }

    void start_after_killed_copy_succeeds()
    {
        QProcess *first = start();
        QVERIFY(stays_up(first));
        kill_hard(first);

        QProcess *next = start();
        QVERIFY2(stays_up(next), "a killed copy's segment was taken for a running copy");

        // And the new copy guards again.
        QProcess *third = start();
        QVERIFY(third->waitForFinished(up_wait_ms));
        QCOMPARE(third->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
    }

    // Only "another copy holds it" means giving way quietly; a guard that
    // cannot be made at all is said, and is not a success.
    void guard_failure_is_reported()
    {
        // A name the guard refuses to be built from.
        QProcess *process = start({}, changes({"VYRN_INSTANCE_NAME", "../x"}));
        QVERIFY(process->waitForFinished(up_wait_ms));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY2(
            error.contains(QStringLiteral("vyrn-updater: cannot make sure only one copy runs: VYRN_INSTANCE_NAME")),
            qPrintable(error));
    }

    // A window started from a terminal leaves it clean: no warnings of the
    // form, no device events (those are the device category's, off by default).
    void start_is_quiet()
    {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Ended by SIGTERM it closes as a user would, and the leak check then
        // runs: its list of suppressions used is no word of the program's.
        QString leak_options = qEnvironmentVariable("LSAN_OPTIONS");
        leak_options += QLatin1String(leak_options.isEmpty() ? "" : ":") + QStringLiteral("print_suppressions=0");
        QProcess *window = start({}, changes({"XDG_RUNTIME_DIR", runtime.path(), "QT_LOGGING_RULES", "", "VYRN_SIM",
                                              "boot_delay_ms=0", "LSAN_OPTIONS", leak_options}));
        // Its debug lines are off here, so it is given a fixed while.
        QVERIFY(!window->waitForFinished(quiet_start_ms));
        window->terminate();
        QVERIFY(window->waitForFinished(up_wait_ms));
        QCOMPARE(QString::fromLocal8Bit(window->readAllStandardError()), QString());
    }

    void start_after_copy_ended_succeeds()
    {
        QProcess *first = start();
        QVERIFY(stays_up(first));
        first->terminate();
        QVERIFY(first->waitForFinished(up_wait_ms));
        QVERIFY(stays_up(start()));
    }
};

QTEST_GUILESS_MAIN(test_single_instance)
#include "test_single_instance.moc"
