// Runs the built vyrn-update: only a separate process shows its terminal
// question, what stop signals do, the one-copy guard across programs, whole
// updates with real waits and the libraries it links.
#include "image_builder.h"
#include "json_lines.h"
#include "single_instance.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The simulated mouse takes a moment to reach its bootloader and to restart,
// well inside the waits the update allows for.
const QString real_time_mouse = QStringLiteral("boot_delay_ms=300;restart_delay_ms=2000");
const QString held_off_warning = QStringLiteral("the mouse is being written");
// The calls that change the mouse; the library's trace must show none of them
// after a stop that came before the first.
const QStringList changing_calls = {"dcReset",    "dcEraseRom",        "dcBornRom",
                                    "dcCheckRom", "dcFinishUpdateRom", "dcIDWrite"};
// The status texts of a whole update; the outcome follows them.
const QStringList statuses = {"Updating\u3002\u3002\u3002",
                              "Find update device...",
                              "Initializing the device...",
                              "Writing to the device...",
                              "Start checking Rom...",
                              "Restarting the device......",
                              "Update Complete!"};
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
    terminal_run(const QStringList &arguments, const QString &sim_config, int columns = 0)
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

        winsize size{};
        size.ws_row = 24;
        size.ws_col = (unsigned short)columns;
        pid = forkpty(&master, nullptr, nullptr, columns > 0 ? &size : nullptr);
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

    // Reads what the program wrote until `text` shows up `times` times or
    // time runs out.
    bool wait_for(const QByteArray &text, int ms, int times = 1)
    {
        QDeadlineTimer deadline(ms);
        while (seen.count(text) < times) {
            if (!read_some(int(deadline.remainingTime())))
                return seen.count(text) >= times;
        }
        return true;
    }

    void type(const QByteArray &bytes)
    {
        QCOMPARE(::write(master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }
    void signal(int number) { ::kill(pid, number); }
    // The terminal's new width; the program learns of it through SIGWINCH.
    void resize(int columns)
    {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = (unsigned short)columns;
        QCOMPARE(::ioctl(master, TIOCSWINSZ, &size), 0);
    }
    bool running()
    {
        int status = 0;
        if (ended || ::waitpid(pid, &status, WNOHANG) != pid)
            return !ended;
        ended = true;
        exit_status = status;
        return false;
    }

    // The exit code, or -1 when the program did not end normally in time.
    int finish(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (read_some(int(deadline.remainingTime()))) {
        }
        while (!deadline.hasExpired()) {
            if (!running())
                return WIFEXITED(exit_status) ? WEXITSTATUS(exit_status) : -1;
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
        if (ms <= 0)
            return false;
        const int ready = ::poll(&p, 1, ms);
        // A signal (an earlier run's child ending) is no time out: the caller
        // waits on for what is left of its time.
        if (ready < 0 && errno == EINTR)
            return true;
        if (ready <= 0)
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
    int exit_status = 0;
};

// A system bus that takes connections and never says a word.
class silent_bus {
public:
    explicit silent_bus(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        ::unlink(name.constData());
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0
            && (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)) {
            ::close(fd);
            fd = -1;
        }
        if (fd >= 0)
            bus_address = QStringLiteral("unix:path=") + path;
    }
    ~silent_bus()
    {
        if (fd >= 0)
            ::close(fd);
    }
    silent_bus(const silent_bus &) = delete;
    silent_bus &operator=(const silent_bus &) = delete;

    QString bus_address; // empty when the socket could not be made

private:
    int fd = -1;
};

// Waits until `file` holds `text`.
bool file_shows(const QString &file, const QByteArray &text, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The names of the device calls, without their arguments.
QStringList call_names(const QStringList &calls)
{
    QStringList names;
    for (const QString &call : calls)
        names << call.left(call.indexOf(QLatin1Char('(')));
    return names;
}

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

class test_cli_process : public QObject, image_folder {
    Q_OBJECT

    QString state_path() const { return dir.filePath(QStringLiteral("mouse.state")); }

    static void start(QProcess &process, const QStringList &arguments, const QString &sim_config)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
        process.setProcessEnvironment(environment);
        process.start(tool(), arguments);
        process.closeWriteChannel();
    }

    // Whether the process ended (now or within `ms`).
    static bool ended(QProcess &process, int ms)
    {
        return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
    }

    // The program on a terminal once it asked its question, or null when a
    // copy outside this test kept the guard all along.
    static std::unique_ptr<terminal_run> start_on_terminal(const QStringList &arguments, const QString &sim_config,
                                                           const QByteArray &shown, int columns = 0)
    {
        for (int attempt = 0; attempt < guard_attempts; ++attempt) {
            auto run = std::make_unique<terminal_run>(arguments, sim_config, columns);
            if (!run->started())
                return nullptr;
            if (run->wait_for(shown, quick_ms) || !run->seen.contains("another copy"))
                return run;
            QThread::msleep(guard_retry_ms);
        }
        return nullptr;
    }

    // Starts the program until it runs past the guard: false when a copy
    // outside this test kept it all along.
    static bool start_past_guard(QProcess &process, const QStringList &arguments, const QString &sim_config,
                                 const QProcessEnvironment &extra = {})
    {
        for (int attempt = 0; attempt < guard_attempts; ++attempt) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
            environment.insert(extra);
            process.setProcessEnvironment(environment);
            process.start(tool(), arguments);
            process.closeWriteChannel();
            // A copy that gives way ends at once.
            if (!process.waitForFinished(guard_retry_ms) || process.exitCode() != exit_other_copy)
                return true;
            QThread::msleep(guard_retry_ms);
        }
        return false;
    }

    bool put_image(const QByteArray &rom, const QString &version)
    {
        return write_image(vyrn_image::build_image(rom, version));
    }

    QJsonObject mouse_info()
    {
        QProcess info;
        if (!start_past_guard(info, {"info", "--json", "--image", image_path()},
                              QStringLiteral("state=") + state_path())
            || !ended(info, quick_ms))
            return {};
        return json_lines(info.readAllStandardOutput()).last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QFileInfo(tool()).isExecutable());
    }

    // Each part of this test (VYRN_TEST_PART) runs its own share of the rows.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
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
        // Events go on meanwhile, so that the guard answers as a running copy does.
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, quick_ms);
        QCOMPARE(process.exitCode(), exit_other_copy);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("another copy of the tool is running (the window)"), err.constData());
        QCOMPARE(device_calls(err), QStringList());
    }

    // status and info while another copy flashes ask that copy: no device
    // call of their own (the simulated library's trace), exit 0; the flash
    // goes on to its success unharmed.
    void looking_during_another_copys_flash()
    {
        QVERIFY(put_image(vyrn_image::pseudo_random_rom(65536, 23), QStringLiteral("V303_1.06")));
        QFile::remove(state_path());
        const QString mouse = real_time_mouse + QStringLiteral(";trace=1;state=") + state_path();
        QProcess flash;
        QByteArray out;
        QByteArray err;
        connect(&flash, &QProcess::readyReadStandardOutput, this, [&] { out += flash.readAllStandardOutput(); });
        connect(&flash, &QProcess::readyReadStandardError, this, [&] { err += flash.readAllStandardError(); });
        if (!start_past_guard(flash, {"flash", "--yes", "--json", "--image", image_path()}, mouse))
            QSKIP("a copy of the tool outside this test kept the guard");
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("\"phase\":\"writing\""), quick_ms);
        const int flash_calls = device_calls(err).size();

        for (const char *command : {"status", "info"}) {
            QProcess look;
            start(look, {QLatin1String(command), "--json", "--image", image_path()}, mouse);
            QTRY_VERIFY_WITH_TIMEOUT(look.state() == QProcess::NotRunning, quick_ms);
            const QByteArray said = look.readAllStandardError();
            QVERIFY2(look.exitCode() == 0, said.constData());
            QCOMPARE(device_calls(said), QStringList());
            const json_lines json(look.readAllStandardOutput());
            QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
            QCOMPARE(json.events.size(), 1);
            QCOMPARE(json.last().value("event").toString(), QLatin1String(command));
            const QJsonObject other = json.last().value("other_copy").toObject();
            QCOMPARE(other.value("updating"), QJsonValue(true));
            QVERIFY(other.value("progress").toObject().value("fraction").toDouble() > 0);
        }

        QVERIFY(flash.waitForFinished(whole_update_ms));
        out += flash.readAllStandardOutput();
        err += flash.readAllStandardError();
        QVERIFY2(flash.exitCode() == 0, err.constData());
        QVERIFY(device_calls(err).size() > flash_calls);
        const json_lines json(out);
        QCOMPARE(json.last().value("outcome").toString(), QStringLiteral("success"));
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

        // No mouse: the look before the question (calls that change nothing), once
        // more after a yes, and a confirmed update ends at once after listing.
        const QStringList listed = {"dcDevices", "dcDeviceExist"};
        QTest::newRow("yes") << QByteArray("y\n") << 0 << 69 << "Device is not connected!" << listed + listed + listed;
        QTest::newRow("YES") << QByteArray("YES\n") << 0 << 69 << "Device is not connected!"
                             << listed + listed + listed;
        QTest::newRow("no") << QByteArray("n\n") << 0 << 64 << "not confirmed" << listed;
        QTest::newRow("just Enter") << QByteArray("\n") << 0 << 64 << "not confirmed" << listed;
        QTest::newRow("end of input") << QByteArray("\x04") << 0 << 64 << "not confirmed" << listed;
        QTest::newRow("Ctrl+C") << QByteArray("\x03") << 0 << 130 << "nothing was changed" << listed;
        QTest::newRow("SIGTERM") << QByteArray() << SIGTERM << 143 << "nothing was changed" << listed;
        QTest::newRow("closed terminal") << QByteArray() << SIGHUP << 129 << "nothing was changed" << listed;
        QTest::newRow("Ctrl+\\") << QByteArray("\x1c") << 0 << 131 << "nothing was changed" << listed;
    }

    void question_on_a_terminal()
    {
        QFETCH(QByteArray, typed);
        QFETCH(int, signal_number);
        QFETCH(int, code);
        QFETCH(QString, said);
        QFETCH(QStringList, calls);

        QVERIFY(put_image(vyrn_image::pseudo_random_rom(4001, 3), QStringLiteral("V303_1.05")));
        const std::unique_ptr<terminal_run> started =
            start_on_terminal({"flash", "--image", image_path()}, QStringLiteral("mice=0;trace=1"), "[y/N]");
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        terminal_run &run = *started;
        QVERIFY2(run.seen.contains("[y/N]"), run.seen.constData());
        QVERIFY2(run.seen.contains("V303_1.05 (Ver1.05)"), run.seen.constData());
        // It asks with what is plugged in.
        QVERIFY2(run.seen.contains("Mouse: no mouse plugged in"), run.seen.constData());
        if (signal_number != 0)
            run.signal(signal_number);
        else
            run.type(typed);

        QCOMPARE(run.finish(quick_ms), code);
        QVERIFY2(run.seen.contains(said.toUtf8()), run.seen.constData());
        QCOMPARE(call_names(device_calls(run.seen)), calls);
    }

    // The question shows the file's name and version as text, whatever
    // bytes they hold: they cannot redraw or hide it.
    void question_shows_control_characters_escaped()
    {
        const QString name = dir.filePath(QStringLiteral("evil\x1b[2K\rupdate.bin"));
        QFile file(name);
        const QByteArray image =
            vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 3), QStringLiteral("V303_\x1b[1A6.66"));
        QVERIFY(!image.isEmpty());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        file.close();
        const std::unique_ptr<terminal_run> started =
            start_on_terminal({"flash", "--image", name}, QStringLiteral("mice=0"), "[y/N]");
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        terminal_run &run = *started;
        QVERIFY2(run.seen.contains("evil\\x1b[2K\\x0dupdate.bin"), run.seen.constData());
        QVERIFY2(run.seen.contains("V303_\\x1b[1A6.66"), run.seen.constData());
        QVERIFY(!run.seen.contains('\x1b'));
        run.type("n\n");
        QCOMPARE(run.finish(quick_ms), 64);
        QFile::remove(name);
    }

    // What the question showed is what is written: a file replaced while the
    // question waits changes nothing.
    void the_image_confirmed_is_the_image_written()
    {
        const QByteArray confirmed = vyrn_image::pseudo_random_rom(65536, 23);
        QVERIFY(put_image(confirmed, QStringLiteral("V303_1.05")));
        QFile::remove(state_path());
        // The check fails on purpose: the ROM is written by then, and the run
        // ends without the 14-second pause.
        const std::unique_ptr<terminal_run> started =
            start_on_terminal({"flash", "--image", image_path()},
                              QStringLiteral("boot_delay_ms=300;fail=dcCheckRom;state=") + state_path(), "[y/N]");
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        terminal_run &run = *started;
        QVERIFY2(run.seen.contains("V303_1.05 (Ver1.05)"), run.seen.constData());
        const QByteArray swapped = vyrn_image::pseudo_random_rom(65536, 666);
        QVERIFY(put_image(swapped, QStringLiteral("V303_6.66")));
        run.type("y\n");

        QCOMPARE(run.finish(whole_update_ms), 74);
        QVERIFY2(run.seen.contains("Check Rom failure!"), run.seen.constData());
        QCOMPARE(state_rom(state_path()).left(confirmed.size()), confirmed);
    }

    // The answer is for the mouse the question showed: another one put in
    // its place meanwhile is not written. The same mouse plugged in again,
    // or one plugged in where none was, is what the user meant; the run then
    // sets aside the record of the identity it found, not of none.
    void the_mouse_confirmed_is_the_mouse_written_data()
    {
        QTest::addColumn<QString>("before_start"); // vyrn-sim actions, ';' between them
        QTest::addColumn<QString>("at_question");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("written");

        QTest::newRow("another mouse in its place")
            << ""
            << "swap" << 64 << "was replaced while the question waited" << false;
        QTest::newRow("a mouse in its bootloader in its place")
            << ""
            << "mode boot" << 64 << "(now: a mouse waiting in its bootloader" << false;
        QTest::newRow("the same mouse plugged in again") << ""
                                                         << "unplug;plug" << 74 << "Check Rom failure!" << true;
        QTest::newRow("plugged in at the question")
            << "swap;unplug"
            << "plug" << 74 << "identity ANOTHER-VYRN-303-MOUSE set aside" << true;
    }

    void the_mouse_confirmed_is_the_mouse_written()
    {
        QFETCH(QString, before_start);
        QFETCH(QString, at_question);
        QFETCH(int, code);
        QFETCH(QString, said);
        QFETCH(bool, written);

        const QByteArray rom = vyrn_image::pseudo_random_rom(4001, 29);
        QVERIFY(put_image(rom, QStringLiteral("V303_1.05")));
        QFile::remove(state_path());
        const auto sim_command = [this](const QString &action) {
            QProcess command;
            command.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-sim"),
                          QStringList{"--state", state_path()} + action.split(QLatin1Char(' ')));
            return command.waitForFinished(quick_ms) && command.exitStatus() == QProcess::NormalExit
                   && command.exitCode() == 0;
        };
        for (const QString &action : before_start.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QVERIFY(sim_command(action));
        // The check fails on purpose: the ROM is written by then, and the run
        // ends without the 14-second pause.
        const std::unique_ptr<terminal_run> started = start_on_terminal(
            {"flash", "-v", "--image", image_path()},
            QStringLiteral("boot_delay_ms=300;fail=dcCheckRom;trace=1;state=") + state_path(), "[y/N]");
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        terminal_run &run = *started;
        const QByteArray held = state_rom(state_path());
        QVERIFY(!held.isEmpty());
        // Each change reaches the program as a device event: typed only once
        // the library has taken it up.
        const QByteArray event = "OnDeviceEvent";
        for (const QString &action : at_question.split(QLatin1Char(';'))) {
            const int events = run.seen.count(event);
            QVERIFY(sim_command(action));
            QVERIFY2(run.wait_for(event, quick_ms, events + 1), run.seen.constData());
        }
        run.type("y\n");

        QCOMPARE(run.finish(whole_update_ms), code);
        QVERIFY2(run.seen.contains(said.toUtf8()), run.seen.constData());
        const QStringList made = call_names(device_calls(run.seen));
        QCOMPARE(made.contains(QStringLiteral("dcEraseRom")), written);
        if (written)
            QCOMPARE(state_rom(state_path()).left(rom.size()), rom);
        else
            QCOMPARE(state_rom(state_path()), held);
    }

    // A stop before the first call that changes the mouse ends the program
    // with the shell's code for the signal and the mouse untouched. The window
    // is held open by a system bus that never answers: the sleep lock waits
    // for it after the image is read and before the mouse is listed.
    void stops_before_the_first_change_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::addColumn<QString>("mouse");

        QTest::newRow("Ctrl+C") << SIGINT << "";
        QTest::newRow("SIGTERM") << SIGTERM << "";
        QTest::newRow("closed terminal") << SIGHUP << "";
        QTest::newRow("Ctrl+\\") << SIGQUIT << "";
        QTest::newRow("SIGTERM, mouse left in its bootloader") << SIGTERM << "mode=boot";
        QTest::newRow("Ctrl+C, mouse left in its bootloader") << SIGINT << "mode=boot";
    }

    void stops_before_the_first_change()
    {
        QFETCH(int, signal_number);
        QFETCH(QString, mouse);

        QVERIFY(put_image(vyrn_image::pseudo_random_rom(4001, 7), QStringLiteral("V303_1.05")));
        const silent_bus bus(dir.filePath(QStringLiteral("silent-bus")));
        QVERIFY(!bus.bus_address.isEmpty());
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.bus_address);

        // A stop that a busy machine delivers only after the first change is
        // held off, rightly; the first change then fails at once and the
        // stop is tried again. One that is never taken fails every time.
        constexpr int late_attempts = 3;
        for (int late = 0; late < late_attempts; ++late) {
            QProcess flash;
            QByteArray err;
            // The image's facts are traced just before the sleep lock is asked for.
            const QByteArray image_read = "image size";
            bool reached = false;
            for (int attempt = 0; attempt < guard_attempts && !reached; ++attempt) {
                err.clear();
                QVERIFY(start_past_guard(flash, {"flash", "--yes", "-v", "--image", image_path()},
                                         QStringLiteral("trace=1;fail=dcReset,dcEraseRom;") + mouse, environment));
                // Waits for the trace itself: waitForReadyRead() watches the
                // current read channel only, and stdout says nothing until
                // the sleep lock has given up.
                flash.setReadChannel(QProcess::StandardError);
                for (;;) {
                    err += flash.readAllStandardError();
                    if (err.contains(image_read) || flash.state() == QProcess::NotRunning
                        || !flash.waitForReadyRead(quick_ms))
                        break;
                }
                err += flash.readAllStandardError();
                reached = err.contains(image_read);
                if (!reached && flash.exitCode() != exit_other_copy)
                    QFAIL(err.constData());
            }
            if (!reached)
                QSKIP("a copy of the tool outside this test kept the guard");
            ::kill(pid_t(flash.processId()), signal_number);

            QVERIFY(ended(flash, quick_ms));
            err += flash.readAllStandardError();
            QCOMPARE(flash.exitStatus(), QProcess::NormalExit);
            const QStringList made = call_names(device_calls(err));
            if (flash.exitCode() == 74 && late + 1 < late_attempts)
                continue;
            QCOMPARE(flash.exitCode(), 128 + signal_number);
            QVERIFY2(err.contains("nothing was changed"), err.constData());
            // Stopped in the device phase, at the first change, not before it.
            QVERIFY2(made.contains("dcDevices"), err.constData());
            for (const QString &call : changing_calls)
                QVERIFY2(!made.contains(call), err.constData());
            return;
        }
    }

    // flash --wait, as the Ansible module runs it: a stop while it waits for
    // another copy ends it there with the signal's code, and the mouse is
    // not written once that copy has gone.
    void a_stop_while_waiting_for_another_copy_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("Ctrl+C") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("closed terminal") << SIGHUP;
        QTest::newRow("Ctrl+\\") << SIGQUIT;
    }

    void a_stop_while_waiting_for_another_copy()
    {
        QFETCH(int, signal_number);
        QVERIFY(put_image(vyrn_image::pseudo_random_rom(4001, 9), QStringLiteral("V303_1.05")));
        // Held here as the window holds it.
        auto guard = std::make_unique<single_instance>(instance_role::window);
        QString why;
        instance_claim claimed = instance_claim::other_copy_running;
        for (int attempt = 0; attempt < guard_attempts && claimed == instance_claim::other_copy_running; ++attempt) {
            claimed = guard->claim(&why);
            if (claimed == instance_claim::other_copy_running)
                QThread::msleep(guard_retry_ms);
        }
        if (claimed != instance_claim::claimed)
            QSKIP(qPrintable(QStringLiteral("the guard cannot be held here: ") + why));

        QProcess flash;
        QByteArray err;
        connect(&flash, &QProcess::readyReadStandardError, this, [&] { err += flash.readAllStandardError(); });
        start(flash, {"flash", "--yes", "--wait", "60", "--image", image_path()},
              QStringLiteral("trace=1;boot_delay_ms=0;restart_delay_ms=0"));
        // Events go on meanwhile, so that the guard answers as a running copy does.
        QTRY_VERIFY_WITH_TIMEOUT(err.contains("waiting up to 60 s"), quick_ms);
        ::kill(pid_t(flash.processId()), signal_number);
        // Past a few of its retries, then the other copy ends.
        QTest::qWait(1500);
        guard.reset();

        QTRY_VERIFY_WITH_TIMEOUT(flash.state() == QProcess::NotRunning, quick_ms);
        err += flash.readAllStandardError();
        QCOMPARE(flash.exitStatus(), QProcess::NormalExit);
        QVERIFY2(flash.exitCode() == 128 + signal_number, err.constData());
        QVERIFY2(err.contains("nothing was changed"), err.constData());
        QCOMPARE(device_calls(err), QStringList());
    }

    // The one whole update with real waits, through the program as a user
    // runs it: a stop request while the mouse is being written (SIGTERM,
    // then Ctrl+C's SIGINT, and SIGHUP in the restart wait) is held off, said
    // so once, and the update goes on to its end. Every other outcome is run in-process with recorded waits.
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
        QByteArray out;
        QByteArray err;
        connect(&flash, &QProcess::readyReadStandardOutput, this, [&] { out += flash.readAllStandardOutput(); });
        connect(&flash, &QProcess::readyReadStandardError, this, [&] { err += flash.readAllStandardError(); });
        if (!start_past_guard(flash, {"flash", "--yes", "-v", "--log", extra_log, "--image", image_path()},
                              real_time_mouse + QStringLiteral(";state=") + state_path()))
            QSKIP("a copy of the tool outside this test kept the guard");

        // Erasing comes after the bootloader answered: the mouse is being written.
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("Initializing the device..."), quick_ms);
        ::kill(pid_t(flash.processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(err.contains(held_off_warning.toUtf8()), quick_ms);
        for (const int later : {SIGINT, SIGQUIT})
            ::kill(pid_t(flash.processId()), later);
        // The restart's long wait holds them off as well (a logout's SIGHUP).
        QTRY_VERIFY_WITH_TIMEOUT(out.contains("Restarting the device......"), whole_update_ms);
        ::kill(pid_t(flash.processId()), SIGHUP);
        QVERIFY(flash.waitForFinished(whole_update_ms));
        out += flash.readAllStandardOutput();
        err += flash.readAllStandardError();
        QCOMPARE(flash.exitStatus(), QProcess::NormalExit);
        QVERIFY2(flash.exitCode() == 0, err.constData());
        QCOMPARE(err.count(held_off_warning.toUtf8()), 1);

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

        // What the mouse holds, as this computer recorded it, against the
        // image chosen: before the write not known, then this image, and
        // another image is not up to date; the state file's ROM is the witness.
        const QJsonObject unknown = before.value("mouse").toObject();
        QCOMPARE(unknown.value("firmware").toObject().value("known"), QJsonValue(false));
        QCOMPARE(unknown.value("up_to_date"), QJsonValue(false));
        QCOMPARE(unknown.value("simulated"), QJsonValue(true));
        QCOMPARE(mouse.value("firmware").toObject().value("version"), QJsonValue("V303_1.06"));
        QCOMPARE(mouse.value("up_to_date"), QJsonValue(true));
        const QString other_image = dir.filePath(QStringLiteral("other.bin"));
        QFile::copy(image_path(), dir.filePath(QStringLiteral("written.bin")));
        QVERIFY(put_image(vyrn_image::pseudo_random_rom(65536, 22), QStringLiteral("V303_1.07")));
        QFile::remove(other_image);
        QVERIFY(QFile::rename(image_path(), other_image));
        QVERIFY(QFile::rename(dir.filePath(QStringLiteral("written.bin")), image_path()));
        const auto run_json = [&](const QStringList &arguments, QByteArray *trace) {
            QProcess process;
            if (!start_past_guard(process, arguments, QStringLiteral("trace=1;state=") + state_path())
                || !ended(process, quick_ms))
                return json_lines(QByteArray());
            if (trace)
                *trace = process.readAllStandardError();
            return json_lines(process.readAllStandardOutput());
        };
        const QJsonObject other = run_json({"status", "--json", "--image", other_image}, nullptr).last();
        QCOMPARE(other.value("mouse").toObject().value("up_to_date"), QJsonValue(false));
        QCOMPARE(other.value("mouse").toObject().value("firmware").toObject().value("version"),
                 QJsonValue("V303_1.06"));
        QByteArray trace;
        const json_lines again = run_json({"flash", "--yes", "--json", "--if-needed", "--image", image_path()}, &trace);
        QCOMPARE(again.last().value("event").toString(), QStringLiteral("outcome"));
        QCOMPARE(again.last().value("changed"), QJsonValue(false));
        QCOMPARE(again.last().value("exit_code").toInt(), 0);
        // It only looked: a listing, whether a bootloader answers beside the
        // mouse, and the identity record; nothing that writes.
        QVERIFY2(!device_calls(trace).isEmpty(), trace.constData());
        for (const QString &call : device_calls(trace))
            QVERIFY2(call.startsWith(QLatin1String("dcDevices")) || call.startsWith(QLatin1String("dconDeviceData"))
                         || call.startsWith(QLatin1String("dcDeviceExist")) || call.startsWith(QLatin1String("dcAsk")),
                     qPrintable(call));
        QCOMPARE(state_rom(state_path()).left(rom.size()), rom);
    }

    // A reader that stops reading holds up only the output: the update ends
    // in its own time, then everything kept is written once the reader is back.
    void output_that_is_not_read_holds_nothing_up_data()
    {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("pipe nobody reads") << false;
        QTest::newRow("terminal stopped with Ctrl+S") << true;
    }

    void output_that_is_not_read_holds_nothing_up()
    {
        QFETCH(bool, terminal);
        const QByteArray rom = vyrn_image::pseudo_random_rom(65536, 24);
        QVERIFY(put_image(rom, QStringLiteral("V303_1.05")));
        QFile::remove(state_path());
        const QString log_file = dir.filePath(QStringLiteral("unread.log"));
        QFile::remove(log_file);
        const QString mouse = real_time_mouse + QStringLiteral(";state=") + state_path();
        const QStringList arguments{"flash", "--yes", "--log", log_file, "--image", image_path()};
        QElapsedTimer clock;

        if (terminal) {
            const std::unique_ptr<terminal_run> started = start_on_terminal(arguments, mouse, "Find update device");
            if (!started)
                QSKIP("a copy of the tool outside this test kept the guard");
            terminal_run &run = *started;
            clock.start();
            run.type("\x13"); // Ctrl+S: the terminal takes no more output
            QVERIFY2(file_shows(log_file, "outcome: success", whole_update_ms), run.seen.constData());
            QVERIFY(run.running()); // its last lines still wait for the terminal
            run.type("\x11");       // Ctrl+Q
            QCOMPARE(run.finish(quick_ms), 0);
            QVERIFY2(run.seen.contains(success_text.toUtf8()), run.seen.constData());
            QVERIFY2(run.seen.contains("Finished  [####################] 100%"), run.seen.constData());
        } else {
            // A pipe filled up before the program starts: its first write blocks.
            const QString fifo = dir.filePath(QStringLiteral("unread.fifo"));
            QFile::remove(fifo);
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(reader >= 0);
            const QByteArray filler(4096, '\n');
            qint64 filled = 0;
            for (ssize_t n; (n = ::write(reader, filler.constData(), size_t(filler.size()))) > 0;)
                filled += n;
            QProcess flash;
            flash.setStandardOutputFile(fifo);
            if (!start_past_guard(flash, arguments + QStringList{"--json"}, mouse)) {
                ::close(reader);
                QSKIP("a copy of the tool outside this test kept the guard");
            }
            clock.start();
            QVERIFY2(file_shows(log_file, "outcome: success", whole_update_ms),
                     flash.readAllStandardError().constData());
            QCOMPARE(flash.state(), QProcess::Running); // its lines still wait for the pipe

            QByteArray out;
            char buffer[4096];
            QDeadlineTimer deadline(quick_ms);
            while (!deadline.hasExpired() && !flash.waitForFinished(10)) {
                for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
                    out.append(buffer, int(n));
            }
            for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
                out.append(buffer, int(n));
            ::close(reader);
            QCOMPARE(flash.exitStatus(), QProcess::NormalExit);
            QCOMPARE(flash.exitCode(), 0);
            const json_lines json(out.mid(int(filled)));
            QVERIFY2(json.problem.isEmpty(), qPrintable(json.problem));
            QStringList texts;
            for (const QJsonObject &status : json.of("status"))
                texts << status.value("text").toString();
            QCOMPARE(texts, statuses);
            QCOMPARE(json.of("progress").last().value("fraction").toDouble(), 1.0);
            QCOMPARE(json.last().value("event").toString(), QStringLiteral("outcome"));
            QCOMPARE(json.last().value("exit_code").toInt(), 0);
        }
        qInfo("update and output took %lld ms with the reader stopped", clock.elapsed());
        QCOMPARE(state_rom(state_path()).left(rom.size()), rom);
    }

    // The progress line follows the terminal's width when it changes.
    void progress_line_follows_a_resized_terminal()
    {
        QVERIFY(put_image(vyrn_image::pseudo_random_rom(65536, 25), QStringLiteral("V303_1.05")));
        constexpr int wide = 64;
        constexpr int narrow = 48;
        // Ends after the transfer, without the 14-second pause.
        const std::unique_ptr<terminal_run> started =
            start_on_terminal({"flash", "--yes", "--image", image_path()},
                              QStringLiteral("boot_delay_ms=300;fail=dcCheckRom"), "\r", wide);
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        terminal_run &run = *started;
        run.resize(narrow);
        // What was drawn before the program heard of it may still be on its way.
        constexpr int settle_ms = 500;
        run.wait_for("no such text", settle_ms);
        const int resized_at = run.seen.size();
        QCOMPARE(run.finish(whole_update_ms), 74);

        const QByteArray after = run.seen.mid(resized_at);
        QVERIFY2(after.count('\r') > 2, after.constData());
        for (QByteArray drawn : after.split('\r')) {
            drawn.truncate(drawn.indexOf('\n') < 0 ? drawn.size() : drawn.indexOf('\n'));
            drawn.replace("\x1b[K", "");
            QVERIFY2(QString::fromUtf8(drawn).size() < narrow, drawn.constData());
        }
    }

    void reader_gone_data()
    {
        QTest::addColumn<QString>("pipeline"); // bash; $0 is the tool, $1 the image
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("stamped"); // the mouse was finished and stamped

        // The reader takes one report and goes: nothing more would be read.
        QTest::newRow("status --watch, its reader took one line")
            << R"("$0" status --watch --image "$1" | head -n 1 >/dev/null)" << 0 << false << false;
        QTest::newRow("status --watch --json, its reader took nothing")
            << R"("$0" status --watch --json --image "$1" | true)" << 0 << false << false;
        QTest::newRow("info, its reader took nothing") << R"("$0" info --image "$1" | true)" << 0 << false << false;
        // No stdout at all: said once, and the command fails.
        QTest::newRow("status --watch, stdout closed")
            << R"("$0" status --watch --image "$1" >&-)" << 74 << true << false;
        // The mouse is finished before anything else.
        QTest::newRow("flash, its reader took nothing")
            << R"("$0" flash --yes --json --image "$1" | true)" << 0 << false << true;
        // Nowhere to say it: still the written mouse's own code, and a word on stderr.
        QTest::newRow("flash, stdout closed") << R"("$0" flash --yes --json --image "$1" >&-)" << 0 << true << true;
        QTest::newRow("flash into a full disk")
            << R"("$0" flash --yes --json --image "$1" >/dev/full)" << 0 << true << true;
    }

    // Output that nobody reads ends every command but a flash, which finishes
    // the mouse first; a watch that ended leaves the guard to the next copy.
    void reader_gone()
    {
        QFETCH(QString, pipeline);
        QFETCH(int, code);
        QFETCH(bool, warned);
        QFETCH(bool, stamped);
        QVERIFY(put_image(vyrn_image::pseudo_random_rom(4001, 9), QStringLiteral("V303_1.05")));
        QFile::remove(state_path());

        QProcess shell;
        const QString script = pipeline + QStringLiteral(R"(; echo "exit ${PIPESTATUS[0]}" >&2)");
        bool started = false;
        QByteArray err;
        for (int attempt = 0; attempt < guard_attempts && !started; ++attempt) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("VYRN_SIM"),
                               real_time_mouse + QStringLiteral(";trace=1;state=") + state_path());
            shell.setProcessEnvironment(environment);
            shell.start(QStringLiteral("/bin/bash"), {"-c", script, tool(), image_path()});
            QVERIFY(shell.waitForStarted());
            shell.closeWriteChannel();
            if (!shell.waitForFinished(stamped ? whole_update_ms : quick_ms)) {
                shell.kill();
                shell.waitForFinished();
                QFAIL("still running with nobody reading its output");
            }
            err = shell.readAllStandardError();
            started = !err.contains("another copy");
            if (!started)
                QThread::msleep(guard_retry_ms);
        }
        if (!started)
            QSKIP("a copy of the tool outside this test kept the guard");
        QVERIFY2(err.contains("exit " + QByteArray::number(code) + "\n"), err.constData());
        QCOMPARE(err.contains("could not be written"), warned);
        QCOMPARE(call_names(device_calls(err)).contains("dcIDWrite"), stamped);
    }

    void info_into_a_full_disk()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QProcess info;
        info.setStandardOutputFile(QStringLiteral("/dev/full"));
        if (!start_past_guard(info, {"info", "--json"}, QStringLiteral("trace=0")))
            QSKIP("a copy of the tool outside this test kept the guard");
        QVERIFY(ended(info, quick_ms));
        QCOMPARE(info.exitCode(), 74);
        const QByteArray err = info.readAllStandardError();
        QVERIFY2(err.contains("could not be written"), err.constData());
    }

    // A name that is not UTF-8 cannot be opened through Qt's file names: the
    // refusal says so instead of only that nothing is there.
    void image_name_that_is_not_utf8()
    {
        const QByteArray name = QFile::encodeName(dir.path())
                                + "/up\xff"
                                  "date.bin";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        const QByteArray image = vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 3), "V303_1.05");
        QCOMPARE(::write(fd, image.constData(), size_t(image.size())), ssize_t(image.size()));
        ::close(fd);

        // The shell hands the bytes over as they are; QProcess would encode text.
        QProcess info;
        const QString script = QStringLiteral("exec \"$0\" info --image \"$1/up$(printf '\\377')date.bin\"");
        for (int attempt = 0; attempt < guard_attempts; ++attempt) {
            info.start(QStringLiteral("/bin/sh"), {"-c", script, tool(), dir.path()});
            QVERIFY(info.waitForFinished(quick_ms));
            if (info.exitCode() != exit_other_copy)
                break;
            QThread::msleep(guard_retry_ms);
        }
        ::unlink(name.constData());
        QCOMPARE(info.exitCode(), 65);
        const QByteArray out = info.readAllStandardOutput();
        QVERIFY2(out.contains("not UTF-8"), out.constData());
    }
};

QTEST_GUILESS_MAIN(test_cli_process)
#include "test_cli_process.moc"
