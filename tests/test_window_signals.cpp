// The real window on a virtual display, sent the signals a logout sends: at
// rest it ends at once; while the mouse is written it finishes the mouse,
// says so in the run's log, and ends after the outcome.
#include "image_builder.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
// xdotool takes the name as a regular expression, so the two anchors keep windows whose title
// merely contains these words out of the search.
const QString window_title = QStringLiteral("^VYRN 303 Firmware Updater$");
// The middle of UPDATE, from the window's top left corner (tools.ui).
const QPoint update_button(230, 189);
// start() appends the state file's path to this with a semicolon, so the string must stay a list
// that can be added to.
const QString real_time_mouse = QStringLiteral("boot_delay_ms=300;restart_delay_ms=2000");
constexpr int up_wait_ms = 30000;
constexpr int whole_update_ms = 120000;
constexpr int quick_ms = 15000;
// The program ends by itself with 128 plus the signal's number: 143 for SIGTERM (15), 129 for
// SIGHUP (1).
constexpr int signal_code_base = 128;

// Never kill(0, ...): that would be the test's own process group.
bool send(QProcess &process, int signal_number)
{
    // QProcess gives 0 for a process that isn't running, so a window that has already ended makes
    // this return false and fails the caller's check.
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(pid_t(pid), signal_number) == 0;
}

// Empty output stands for every kind of failure here: no start, a timeout, a crash or a non-zero
// exit. wait_for_window() relies on that, since an xdotool search without a match is simply tried
// again. The call blocks for up to quick_ms.
QByteArray output_of(const QString &program, const QStringList &arguments, const QString &display)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(quick_ms) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The ROM bytes a state file of the simulated mouse holds.
QByteArray state_rom(const QString &path)
{
    // An unreadable file and one without a rom= line both give an empty array, which can't equal
    // the ROM a test expects. The first rom= line wins, and mid(4) drops those four characters
    // before the hex is decoded.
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

// QObject has to stay the first base class, since moc requires it under multiple inheritance. The
// second base is private, as a class's bases are by default.
class test_window_signals : public QObject, image_folder {
    Q_OBJECT

    QProcess xvfb;
    // Empty until initTestCase() has read the server's number, then of the form ":99". Both the
    // window and the xdotool calls get it, so they meet on the same display.
    QString display;

    QString state_path() const { return dir.filePath(QStringLiteral("mouse.state")); }
    // This must agree with the XDG_STATE_HOME that start() sets, or run_log() looks in a folder
    // the program never writes to.
    QString log_folder() const { return dir.filePath(QStringLiteral("state/vyrn-updater")); }

    // The newest run log's text, empty when none was written yet.
    QByteArray run_log() const
    {
        // The texts of the *.log files found here are joined, so a count over the result is about
        // one run only if the folder was emptied before that run.
        QDirIterator logs(log_folder(), {QStringLiteral("*.log")}, QDir::Files);
        QByteArray text;
        while (logs.hasNext()) {
            QFile file(logs.next());
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }

    // What the program said until `text` or the end of its time.
    static bool says(QProcess &window, QByteArray &said, const QByteArray &text, int ms)
    {
        // `said` carries over from call to call: a text that came with an earlier read is found
        // without waiting. Each wait lasts at most 100 ms, so the deadline and the end of the
        // process are both noticed soon.
        QDeadlineTimer deadline(ms);
        while (!said.contains(text) && !deadline.hasExpired() && window.state() == QProcess::Running) {
            window.waitForReadyRead(100);
            said += window.readAll();
        }
        // A process that has ended may leave output behind after the loop's last read, so it is
        // collected before the final answer.
        said += window.readAll();
        return said.contains(text);
    }

    // A failed start isn't reported here: wait_for_window() then finds no running process and
    // returns (-1, -1), which its callers check.
    void start(QProcess &window)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        // Set explicitly, so that a platform inherited from the caller's environment can't keep
        // the window off the virtual X display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // No desktop's session bus: the accessibility bridge stays out.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-session-bus")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("VYRN_SIM"), real_time_mouse + QStringLiteral(";state=") + state_path());
        // The run's trace as it goes: its log file is written at the long waits only.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vyrn.*.debug=true"));
        window.setProcessEnvironment(environment);
        // Qt's log messages usually go to standard error, so the channels are merged and readAll()
        // sees the trace that says() and wait_for_window() search.
        window.setProcessChannelMode(QProcess::MergedChannels);
        window.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-updater"), {image_path()});
        window.waitForStarted();
    }

    // The window's top left corner once it is up, or (-1, -1).
    QPoint wait_for_window(QProcess &window)
    {
        // What is read here is not handed back, so a caller's later readAll() holds only what the
        // program said afterwards.
        QByteArray said;
        QDeadlineTimer deadline(up_wait_ms);
        while (!deadline.hasExpired() && window.state() == QProcess::Running) {
            window.waitForReadyRead(100);
            said += window.readAll();
            if (!said.contains("window up"))
                continue;
            // The program may announce its window before the X server shows it; the search is then
            // empty and the loop goes round again. With several matches the first id is taken.
            const QByteArray id =
                output_of(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", window_title}, display)
                    .trimmed()
                    .split('\n')
                    .value(0);
            if (id.isEmpty())
                continue;
            const QString geometry = QString::fromLatin1(output_of(
                QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(id)}, display));
            // The --shell form prints one NAME=value pair per line, and the multiline option lets
            // ^ and $ match at each of them. From "X=112" and "Y=284" the fields are "112" and
            // "284"; a minus sign is accepted too.
            const auto field = [&](const char *name) {
                return QRegularExpression(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                          QRegularExpression::MultilineOption)
                    .match(geometry)
                    .captured(1);
            };
            if (!field("X").isEmpty())
                return {field("X").toInt(), field("Y").toInt()};
        }
        return {-1, -1};
    }

private slots:
    // A skip or a failure here keeps the test functions from running, so they can take the display
    // as given.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs Xvfb and xdotool (scripts/setup.sh installs them)");
        // The display picks its own free number and says it once it listens.
        xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QVERIFY(xvfb.waitForStarted());
        // The server writes its number to standard output, and canReadLine() waits for the whole
        // line, so a half-written number is never read. "99" and its newline become ":99".
        QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), up_wait_ms);
        display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine().trimmed());
    }

    // With no server started both calls do nothing, so this also holds after a skip.
    void cleanupTestCase()
    {
        xvfb.terminate();
        xvfb.waitForFinished(quick_ms);
    }

    // Qt Test calls this before each data row, so a skip here leaves out one row and not the whole
    // function.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
    }

    // Nothing is clicked, so no write is under way and the program has nothing to finish. The exit
    // must be a normal one with code 143: a process the signal itself killed would be reported as
    // a crash exit.
    void at_rest_a_signal_ends_it_at_once()
    {
        QVERIFY(write_image(vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 3), "V303_1.05")));
        QProcess window;
        start(window);
        QVERIFY2(wait_for_window(window).x() >= 0, window.readAll().constData());
        QVERIFY(send(window, SIGTERM));
        QVERIFY(window.waitForFinished(quick_ms));
        QVERIFY2(window.exitStatus() == QProcess::NormalExit, window.readAll().constData());
        QVERIFY2(window.exitCode() == signal_code_base + SIGTERM, window.readAll().constData());
    }

    // A logout sends SIGHUP and SIGTERM, often more than once.
    void mid_write_the_mouse_is_finished_first_data()
    {
        QTest::addColumn<int>("signal_number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // The signal goes out only once the trace shows the write has begun, and again once the
    // program has acknowledged it. The run must still end in success, with the image in the mouse
    // and the signal in the exit code.
    void mid_write_the_mouse_is_finished_first()
    {
        QFETCH(int, signal_number);
        const QByteArray rom = vyrn_image::pseudo_random_rom(65536, 31);
        QVERIFY(write_image(vyrn_image::build_image(rom, "V303_1.06")));
        // The rows share one folder. A state file left by the SIGTERM row already holds this very
        // ROM, so the SIGHUP row could pass without writing anything, and an old log would spoil
        // the count of "asked to end".
        QFile::remove(state_path());
        QDir(log_folder()).removeRecursively();
        QProcess window;
        start(window);
        const QPoint at = wait_for_window(window);
        QVERIFY2(at.x() >= 0, window.readAll().constData());
        // The button's place is relative to the window: with the corner at (100, 50) the click
        // lands at (330, 239). The result isn't checked, as a click that misses shows up in the
        // next wait, where dcBornRom never appears.
        output_of(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(at.x() + update_button.x()),
                   QString::number(at.y() + update_button.y()), "click", "1"},
                  display);
        QByteArray said;
        QVERIFY2(says(window, said, "dcBornRom", quick_ms), said.constData());
        QVERIFY(send(window, signal_number));
        QVERIFY2(says(window, said, "asked to end", quick_ms), said.constData());
        QVERIFY2(send(window, signal_number), said.constData());
        // `said` ends with the read that brought "asked to end", so this proves the request was
        // noticed before the update had an outcome.
        QVERIFY2(!said.contains("outcome:"), said.constData());

        QVERIFY(window.waitForFinished(whole_update_ms));
        QVERIFY2(window.exitStatus() == QProcess::NormalExit, window.readAll().constData());
        QVERIFY2(window.exitCode() == signal_code_base + signal_number, window.readAll().constData());
        // Read only after the process has ended, when the log is complete. Two signals were sent,
        // yet the request may stand in it just once.
        const QByteArray log = run_log();
        QCOMPARE(log.count("asked to end"), 1);
        QVERIFY2(log.contains("outcome: success"), log.constData());
        // The state may hold more bytes than the image has, so only its first 65536 are compared.
        QCOMPARE(state_rom(state_path()).left(rom.size()), rom);
    }
};

// The test itself needs no display, since the window lives in a child process with an environment
// of its own.
QTEST_GUILESS_MAIN(test_window_signals)
#include "test_window_signals.moc"
