// Runs the built vyrn-update: only a separate process shows its terminal
// question, what stop signals do, the one-copy guard across programs, whole
// updates with real waits and the libraries it links.
#include "image_builder.h"
#include "json_lines.h"
#include "single_instance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString success_text = QStringLiteral("Update Success\u3002\u3002\u3002");
// The simulated mouse takes a moment to reach its bootloader and to restart,
// well inside the waits the update allows for.
const QString real_time_mouse = QStringLiteral("boot_delay_ms=300;restart_delay_ms=2000");
const QString held_off_warning = QStringLiteral("the mouse is being written");
// A whole update waits about 17 s; a slow, shared machine gets room.
constexpr int whole_update_ms = 120000;
constexpr int quick_ms = 15000;
constexpr int exit_other_copy = 75;
// Other tests on this machine start copies of the tool that hold the guard
// for a few seconds; a start that meets one is tried again a while.
constexpr int guard_attempts = 20;
constexpr int guard_retry_ms = 1000;

QString tool()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-update");
}

// The program on a pseudo-terminal of its own: stdin, stdout and stderr are
// the terminal, and Ctrl+C typed into it reaches the program as SIGINT.
class terminal_run {
public:
    terminal_run(const QStringList &arguments, const QString &sim_config)
    {
        std::vector<QByteArray> argv_bytes{tool().toLocal8Bit()};
        for (const QString &a : arguments)
            argv_bytes.push_back(a.toLocal8Bit());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
        std::vector<QByteArray> env_bytes;
        for (const QString &entry : environment.toStringList())
            env_bytes.push_back(entry.toLocal8Bit());
        // Made before the fork: the child may only exec.
        std::vector<char *> argv;
        std::vector<char *> envp;
        for (QByteArray &a : argv_bytes)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (QByteArray &e : env_bytes)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        pid = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    ~terminal_run()
    {
        if (pid > 0 && !ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (master >= 0)
            ::close(master);
    }

    bool started() const { return pid > 0; }

    // Reads what the program wrote until `text` shows up or time runs out.
    bool wait_for(const QByteArray &text, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!seen.contains(text)) {
            if (!read_some(int(deadline.remainingTime())))
                return seen.contains(text);
        }
        return true;
    }

    void type(const QByteArray &bytes)
    {
        QCOMPARE(::write(master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }
    void signal(int number) { ::kill(pid, number); }

    // The exit code, or -1 when the program did not end normally in time.
    int finish(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (read_some(int(deadline.remainingTime()))) {
        }
        int status = 0;
        while (!deadline.hasExpired()) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            QThread::msleep(20);
        }
        return -1;
    }

    QByteArray seen;

private:
    // False at the end of the output (the program closed the terminal) or on time-out.
    bool read_some(int ms)
    {
        pollfd p{master, POLLIN, 0};
        if (ms <= 0 || ::poll(&p, 1, ms) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            return n < 0 && errno == EINTR;
        seen.append(buffer, int(n));
        return true;
    }

    pid_t pid = -1;
    int master = -1;
    bool ended = false;
};

// The device calls the simulated mouse traced (with trace=1) apart from the
// callback registration that loading the library makes.
QStringList device_calls(const QByteArray &output)
{
    QStringList calls;
    for (const QByteArray &line : output.split('\n')) {
        const int at = line.indexOf("libdc: dc");
        if (at >= 0 && !line.contains("dcOnDeviceEvent"))
            calls << QString::fromUtf8(line.mid(at + 7)).trimmed();
    }
    return calls;
}

// The ROM bytes a state file of the simulated mouse holds.
QByteArray state_rom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("rom="))
            return QByteArray::fromHex(line.mid(4));
    }
    return {};
}
} // namespace

class test_cli_process : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString image_path() const { return dir.filePath(QStringLiteral("update.bin")); }
    QString state_path() const { return dir.filePath(QStringLiteral("mouse.state")); }

    static void start(QProcess &process, const QStringList &arguments, const QString &sim_config)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
        process.setProcessEnvironment(environment);
        process.start(tool(), arguments);
        process.closeWriteChannel();
    }

    // False when a copy outside this test kept the guard all along. The
    // program writes to stdout only once it holds the guard.
    static bool start_holding_guard(QProcess &process, const QStringList &arguments, const QString &sim_config)
    {
        for (int attempt = 0; attempt < guard_attempts; ++attempt) {
            start(process, arguments, sim_config);
            if (process.waitForReadyRead(quick_ms) || process.state() != QProcess::NotRunning
                || process.exitCode() != exit_other_copy)
                return true;
            QThread::msleep(guard_retry_ms);
        }
        return false;
    }

    bool put_image(const QByteArray &rom, const QString &version)
    {
        QFile file(image_path());
        const QByteArray bytes = vyrn_image::build_image(rom, version);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    QJsonObject mouse_info()
    {
        QProcess info;
        if (!start_holding_guard(info, {"info", "--json", "--image", image_path()},
                                 QStringLiteral("state=") + state_path())
            || !info.waitForFinished(quick_ms))
            return {};
        return json_lines(info.readAllStandardOutput()).last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QFileInfo(tool()).isExecutable());
    }

    void links_no_gui_library()
    {
        const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
        if (ldd.isEmpty())
            QSKIP("no ldd here");
        QProcess process;
        process.start(ldd, {tool()});
        QVERIFY(process.waitForFinished(quick_ms));
        const QByteArray linked = process.readAllStandardOutput();
        QVERIFY2(linked.contains("libQt5Core"), linked.constData());
        QVERIFY2(!linked.contains("libQt5Gui") && !linked.contains("libQt5Widgets"), linked.constData());
    }

    void gives_way_to_another_copy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("info") << QStringList{"info"};
        QTest::newRow("flash") << QStringList{"flash", "--yes"};
    }

    void gives_way_to_another_copy()
    {
        QFETCH(QStringList, arguments);
        // Held here as the window would hold it; a copy of the tool running
        // elsewhere on this machine holds it just as well.
        single_instance guard(instance_role::window);
        QString why;
        if (guard.claim(&why) == instance_claim::failed)
            QSKIP(qPrintable(QStringLiteral("the guard cannot be made here: ") + why));

        QProcess process;
        start(process, arguments, QStringLiteral("trace=1"));
        QVERIFY(process.waitForFinished(quick_ms));
        QCOMPARE(process.exitCode(), exit_other_copy);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("another copy of the tool"), err.constData());
        QCOMPARE(device_calls(err), QStringList());
    }

    void flash_without_a_terminal_needs_yes()
    {
        QVERIFY(put_image(vyrn_image::pseudo_random_rom(4001, 3), QStringLiteral("V303_1.05")));
        QProcess process;
        start(process, {"flash", "--json", "--image", image_path()}, QStringLiteral("trace=1"));
        QVERIFY(process.waitForFinished(quick_ms));
        QCOMPARE(process.exitCode(), 64);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("--yes"), err.constData());
        QCOMPARE(device_calls(err), QStringList());
        const json_lines json(process.readAllStandardOutput());
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.events.size(), 1);
        QCOMPARE(json.last().value("exit_code").toInt(), 64);
    }

    void question_on_a_terminal_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("signal_number");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("calls");

        // No mouse: a confirmed update ends at once after listing.
        const QStringList listed = {"dcDevices", "dcDeviceExist"};
        QTest::newRow("yes") << QByteArray("y\n") << 0 << 69 << "Device is not connected!" << listed;
        QTest::newRow("YES") << QByteArray("YES\n") << 0 << 69 << "Device is not connected!" << listed;
        QTest::newRow("no") << QByteArray("n\n") << 0 << 64 << "not confirmed" << QStringList();
        QTest::newRow("just Enter") << QByteArray("\n") << 0 << 64 << "not confirmed" << QStringList();
        QTest::newRow("end of input") << QByteArray("\x04") << 0 << 64 << "not confirmed" << QStringList();
        QTest::newRow("Ctrl+C") << QByteArray("\x03") << 0 << 130 << "nothing was changed" << QStringList();
        QTest::newRow("SIGTERM") << QByteArray() << SIGTERM << 143 << "nothing was changed" << QStringList();
    }

    void question_on_a_terminal()
    {
        QFETCH(QByteArray, typed);
        QFETCH(int, signal_number);
        QFETCH(int, code);
        QFETCH(QString, said);
        QFETCH(QStringList, calls);

        QVERIFY(put_image(vyrn_image::pseudo_random_rom(4001, 3), QStringLiteral("V303_1.05")));
        std::unique_ptr<terminal_run> started;
        for (int attempt = 0; attempt < guard_attempts && !started; ++attempt) {
            started = std::make_unique<terminal_run>(QStringList{"flash", "--image", image_path()},
                                                     QStringLiteral("mice=0;trace=1"));
            QVERIFY(started->started());
            if (!started->wait_for("[y/N]", quick_ms) && started->seen.contains("another copy")) {
                started.reset();
                QThread::msleep(guard_retry_ms);
            }
        }
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        terminal_run &run = *started;
        QVERIFY2(run.seen.contains("[y/N]"), run.seen.constData());
        QVERIFY2(run.seen.contains("V303_1.05 (Ver1.05)"), run.seen.constData());
        if (signal_number != 0)
            run.signal(signal_number);
        else
            run.type(typed);

        QCOMPARE(run.finish(quick_ms), code);
        QVERIFY2(run.seen.contains(said.toUtf8()), run.seen.constData());
        QStringList made;
        for (const QString &call : device_calls(run.seen))
            made << call.left(call.indexOf(QLatin1Char('(')));
        QCOMPARE(made, calls);
    }

    void whole_update_in_real_time()
    {
        const QByteArray rom = vyrn_image::pseudo_random_rom(65536, 21);
        QVERIFY(put_image(rom, QStringLiteral("V303_1.06")));
        QFile::remove(state_path());
        const QJsonObject before = mouse_info();
        QCOMPARE(before.value("exit_code").toInt(), 0);
        QCOMPARE(before.value("mouse").toObject().value("identity").toString(), QString());

        const QString extra_log = dir.filePath(QStringLiteral("asked-for.log"));
        QProcess flash;
        if (!start_holding_guard(flash, {"flash", "--yes", "-v", "--log", extra_log, "--image", image_path()},
                                 real_time_mouse + QStringLiteral(";state=") + state_path()))
            QSKIP("a copy of the tool outside this test kept the guard");
        QVERIFY(flash.waitForFinished(whole_update_ms));
        const QByteArray out = flash.readAllStandardOutput();
        const QByteArray err = flash.readAllStandardError();
        QCOMPARE(flash.exitStatus(), QProcess::NormalExit);
        QVERIFY2(flash.exitCode() == 0, err.constData());

        // Not a terminal: a plain line each time the status text changes.
        QCOMPARE(QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{"Updating\u3002\u3002\u3002", "Find update device...", "Initializing the device...",
                              "Writing to the device...", "Start checking Rom...", "Restarting the device......",
                              "Update Complete!", success_text}));
        // -v: the trace of both categories on stderr; --log: the same in the file.
        QVERIFY2(err.contains("vyrn.update: wait 14000 ms"), err.constData());
        QVERIFY2(err.contains("vyrn.device: dcBornRom(offset 64000, length 1536) = 0"), err.constData());
        QFile log(extra_log);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        QVERIFY(logged.contains("dcBornRom(offset 64000, length 1536) = 0"));
        QVERIFY(logged.contains("outcome: success"));

        QCOMPARE(state_rom(state_path()).left(rom.size()), rom);
        const QJsonObject after = mouse_info();
        const QJsonObject mouse = after.value("mouse").toObject();
        QCOMPARE(after.value("exit_code").toInt(), 0);
        QVERIFY2(mouse.value("identity").toString().startsWith(QStringLiteral("KTL-VRN-")),
                 qPrintable(mouse.value("identity").toString()));
        QCOMPARE(mouse.value("identity").toString().size(), 40);
        QCOMPARE(mouse.value("version").toString(), QStringLiteral("KTL-VRN-V1.0.0.0"));
    }

    void stop_requests_while_writing_are_held_off()
    {
        const QByteArray rom = vyrn_image::pseudo_random_rom(65536, 22);
        QVERIFY(put_image(rom, QStringLiteral("V303_1.05")));
        QFile::remove(state_path());
        QProcess flash;
        QByteArray out;
        QByteArray err;
        connect(&flash, &QProcess::readyReadStandardOutput, this, [&] { out += flash.readAllStandardOutput(); });
        connect(&flash, &QProcess::readyReadStandardError, this, [&] { err += flash.readAllStandardError(); });
        if (!start_holding_guard(flash, {"flash", "--yes", "--json", "--image", image_path()},
                                 real_time_mouse + QStringLiteral(";state=") + state_path()))
            QSKIP("a copy of the tool outside this test kept the guard");

        // The first progress comes with the device phase.
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("\"event\":\"progress\""), quick_ms);
        ::kill(pid_t(flash.processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(err.contains(held_off_warning.toUtf8()), quick_ms);
        ::kill(pid_t(flash.processId()), SIGINT);
        QVERIFY(flash.waitForFinished(whole_update_ms));
        out += flash.readAllStandardOutput();
        err += flash.readAllStandardError();

        QCOMPARE(flash.exitStatus(), QProcess::NormalExit);
        QCOMPARE(flash.exitCode(), 0);
        QCOMPARE(err.count(held_off_warning.toUtf8()), 1);
        const json_lines json(out);
        QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
        QCOMPARE(json.last().value("event").toString(), QStringLiteral("outcome"));
        QCOMPARE(json.last().value("status").toString(), success_text);
        QCOMPARE(json.of("progress").last().value("fraction").toDouble(), 1.0);
        QCOMPARE(state_rom(state_path()).left(rom.size()), rom);
    }
};

QTEST_GUILESS_MAIN(test_cli_process)
#include "test_cli_process.moc"
