// The Windows vyrn-update.exe under Wine against the simulated libdc.dll:
// the Windows code paths run, not only compile, in each Windows build.
#include "image_builder.h"
#include "json_lines.h"
#include "test_support.h"
#include "wine_tree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// This and the next two paths are fixed when the test is compiled, so each test binary belongs to
// one Windows build.
const QString windows_bin = QStringLiteral(VYRN_WINDOWS_BIN);
const QString wine_prefix = QStringLiteral(VYRN_WINE_PREFIX);
const QString wrong_bitness_library = QStringLiteral(VYRN_WRONG_BITNESS_LIBRARY);
// Built into the test image and expected back from "info", so changing it here changes both sides.
const QString image_version = QStringLiteral("V303_9.99");
// Wine starts a program in a second or two; a loaded machine takes longer.
constexpr int quick_ms = 60000;
// A whole update waits about 17 s.
constexpr int whole_update_ms = 180000;
constexpr int exit_ok = 0;
// No mouse and several mice share this code; the JSON outcome tells them apart.
constexpr int exit_no_single_mouse = 69;
constexpr int exit_unusable_library = 70;
constexpr int exit_device_failed = 74;
// 128 + SIGINT, as a shell reports a program Ctrl+C ended.
constexpr int exit_stopped_by_ctrl_c = 130;
constexpr int rom_size = 65536;
constexpr unsigned short terminal_rows = 60;
constexpr unsigned short terminal_columns = 200;
// Pause between two looks at whether the program on the terminal has ended.
constexpr int exit_poll_ms = 20;

// Starts from the caller's environment, so PATH still finds wine, and changes only what the tests
// depend on.
QProcessEnvironment wine_environment(const QString &sim_config)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
    // Wine's own diagnostics would otherwise mix with the program's standard error and with the
    // text shown on the terminal.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // An empty load order disables both libraries, which keeps Wine from offering to install Mono
    // and Gecko when a prefix is set up.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
    // The command line needs no display.
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

// A Linux path as the Windows program sees it (Wine's drive Z: is /).
QString windows_path(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

struct run_result {
    // Stays -1 when the program timed out or crashed, a value that none of the expected codes has.
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// One start without a retry, for run_tool(). The program's folder is a parameter so that
// wrong_bitness() can run a copy with another library beside it.
run_result run_tool_once(const QString &bin, const QStringList &arguments, const QString &sim_config, int ms)
{
    QProcess process;
    process.setProcessEnvironment(wine_environment(sim_config));
    process.start(QStringLiteral("wine"), QStringList{bin + QStringLiteral("/vyrn-update.exe")} + arguments);
    // Standard input ends at once, so a program that asks a question reads end of file rather than
    // waiting for the whole timeout.
    process.closeWriteChannel();
    run_result result;
    if (!process.waitForFinished(ms)) {
        process.kill();
        // Waits for the killed process to be gone. What it printed until then is still read below
        // and can explain the timeout.
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exit_code = process.exitCode();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Only a failed start of Wine, recognised by its output, is tried again. A wrong exit code or text
// from the program itself comes back from the first attempt, so retries can't hide it. After the
// last attempt its result is returned as it is.
run_result run_tool(const QString &bin, const QStringList &arguments, const QString &sim_config, int ms = quick_ms)
{
    run_result result;
    for (int attempt = 0; attempt < wine_start_attempts; ++attempt) {
        result = run_tool_once(bin, arguments, sim_config, ms);
        if (!wine_start_failed(result.out + result.err))
            break;
    }
    return result;
}

// The program on a pseudo-terminal, as from a terminal window: Wine then
// gives it a console. Once it has shown `wait_for`, it is typed `keys`.
// Returns everything it showed.
QByteArray run_on_terminal_once(const QStringList &arguments, int *exit_code, const QByteArray &wait_for,
                                const QByteArray &keys)
{
    // These arrays own the bytes and the char * lists below point into them, so they have to live
    // until execvpe(). Everything is prepared before the fork, which leaves the child only the
    // exec to do.
    std::vector<QByteArray> argv_bytes{"wine", (windows_bin + QStringLiteral("/vyrn-update.exe")).toLocal8Bit()};
    for (const QString &a : arguments)
        argv_bytes.push_back(a.toUtf8());
    std::vector<QByteArray> env_bytes;
    for (const QString &entry : wine_environment(QString()).toStringList())
        env_bytes.push_back(entry.toUtf8());
    std::vector<char *> argv;
    std::vector<char *> envp;
    for (QByteArray &a : argv_bytes)
        argv.push_back(a.data());
    // exec finds the end of each list by its null pointer; envp gets one too.
    argv.push_back(nullptr);
    for (QByteArray &e : env_bytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int master = -1;
    // Wide enough that no line wraps: Wine's console wraps at its width.
    winsize size{};
    size.ws_row = terminal_rows;
    size.ws_col = terminal_columns;
    // The child gets the new terminal as its standard input, output and error, while the parent
    // reads and types at the master end.
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec failed; 127 is what a shell reports for a command it can't find.
        // _exit() skips the destructors and exit handlers that the child copied from the test.
        _exit(127);
    }
    QByteArray seen;
    bool typed = false;
    // One deadline covers both reading and waiting for the end, so a terminal that stays open
    // leaves no extra time for the exit.
    QDeadlineTimer deadline(quick_ms);
    while (!deadline.hasExpired()) {
        pollfd p{master, POLLIN, 0};
        // Wakes at least every 100 ms, so a silent program can't hold the loop past its deadline.
        if (::poll(&p, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                seen.append(buffer, int(n));
                // The search goes over everything seen so far, so a prompt split between two reads
                // is still found. `typed` keeps the keys from being sent again with each later
                // piece of output.
                if (!keys.isEmpty() && !typed && seen.contains(wait_for)) {
                    typed = ::write(master, keys.constData(), size_t(keys.size())) == keys.size();
                }
                continue;
            }
            // An interrupted read is tried again. On Linux, reading the master fails once the last
            // process has closed the other end, and that is the usual way out of this loop.
            if (n < 0 && errno == EINTR)
                continue;
            break; // the terminal's other end closed
        }
    }
    int status = 0;
    // Wine's console lets go of the terminal a moment before the program has
    // ended: it gets the rest of its time to end before it is killed.
    pid_t ended = 0;
    // WNOHANG returns 0 while the child still runs, so the loop can watch the deadline, which a
    // blocking wait could not.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QThread::msleep(exit_poll_ms);
    // The kill is followed by a blocking wait, so no zombie stays behind. A killed child didn't
    // exit by itself, so the caller gets -1.
    if (ended != pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ::close(master);
    *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return seen;
}

// Retries like run_tool(), with the text seen on the terminal as the sign of a failed start.
// Without keys nothing is typed and wait_for is not used. *exit_code is that of the last attempt.
QByteArray run_on_terminal(const QStringList &arguments, int *exit_code, const QByteArray &wait_for = QByteArray(),
                           const QByteArray &keys = QByteArray())
{
    QByteArray seen;
    for (int attempt = 0; attempt < wine_start_attempts; ++attempt) {
        seen = run_on_terminal_once(arguments, exit_code, wait_for, keys);
        if (!wine_start_failed(seen))
            break;
    }
    return seen;
}

// The ROM bytes a state file of the simulated mouse holds.
QByteArray state_rom(const QString &path)
{
    // Returns an empty array when the file can't be opened or has no rom= line, so whole_update()
    // then fails its comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("rom="))
            return QByteArray::fromHex(line.mid(4));
    }
    return {};
}

// The same bytes on each call, so whole_update() can rebuild what it expects instead of keeping a
// copy.
QByteArray test_rom()
{
    QByteArray rom(rom_size, '\0');
    // Byte 0 is 3, byte 1 is 10 and byte 36 is 255; byte 37 would be 262 and wraps to 6. As 7 is
    // odd, each run of 256 bytes holds every value once.
    for (int i = 0; i < rom.size(); ++i)
        rom[i] = char((i * 7 + 3) & 0xff);
    return rom;
}
} // namespace

// The test functions share one folder and the images made in initTestCase(). Each row or function
// first asks whether it belongs to this part of the run and skips itself otherwise.
class test_wine_cli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString image_path() const { return dir.filePath(QStringLiteral("update.bin")); }
    // Named in Latin, Cyrillic and Han letters: Windows paths are UTF-16.
    QString unicode_image_path() const { return dir.filePath(QStringLiteral("Prüfung-проба-更新/update.bin")); }

    // Creates the missing parent folders, which the non-ASCII image path needs, and replaces an
    // existing file. A short write counts as a failure.
    static bool write_file(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        // The function gives the reason for not running, or null when the tests should run; the
        // skip then covers the whole class.
        if (const char *why = wine_tree_not_run())
            QSKIP(why);
        QVERIFY2(
            QFileInfo(windows_bin + QStringLiteral("/vyrn-update.exe")).isFile(),
            "no Windows build: bash scripts/windows.sh x86_64 makes it (scripts/test.sh does, for the wine label)");
        QVERIFY(dir.isValid());
        // The same image goes to both paths, so the row with non-ASCII letters differs from the
        // others in its path alone.
        const QByteArray image = vyrn_image::build_image(test_rom(), image_version);
        QVERIFY(write_file(image_path(), image));
        QVERIFY(write_file(unicode_image_path(), image));
    }

    // Quick runs: what each ends with, and a text or JSON event it must show.
    void command_line_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sim_config");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("shown");

        const QString image = windows_path(image_path());
        // --yes is needed because run_tool() closes standard input, so nobody could answer the
        // question.
        const QStringList flash = {"flash", "--yes", "--json", "--image", image};
        QTest::newRow("version") << QStringList{"--version"} << QString() << exit_ok << QStringLiteral("1.0.0.1");
        // The places Windows has, not Linux's.
        QTest::newRow("help") << QStringList{"--help"} << QString() << exit_ok
                              << QStringLiteral("vyrn-updater\\update.bin in %LOCALAPPDATA% and C:\\ProgramData.");
        QTest::newRow("info") << QStringList{"info", "--image", image} << QString() << exit_ok << image_version;
        QTest::newRow("status as JSON") << QStringList{"status", "--json", "--image", image} << QString() << exit_ok
                                        << QStringLiteral("\"state\":\"normal\"");
        QTest::newRow("image path with non-ASCII letters")
            << QStringList{"info", "--json", "--image", windows_path(unicode_image_path())} << QString() << exit_ok
            << QStringLiteral("\"version\":\"%1\"").arg(image_version);
        QTest::newRow("failing write") << flash << QStringLiteral("boot_delay_ms=300;fail=dcBornRom@3")
                                       << exit_device_failed << QStringLiteral("\"outcome\":\"device_failed\"");
        QTest::newRow("two mice") << flash << QStringLiteral("mice=2") << exit_no_single_mouse
                                  << QStringLiteral("\"outcome\":\"several_devices\"");
        QTest::newRow("no mouse") << flash << QStringLiteral("mice=0") << exit_no_single_mouse
                                  << QStringLiteral("\"outcome\":\"no_device\"");
    }
    void command_line()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sim_config);
        QFETCH(int, exit_code);
        QFETCH(QString, shown);
        if (!row_in_this_part())
            QSKIP("another part runs this row");

        // The whole command line, from start to exit, is over before anything is checked.
        const run_result result = run_tool(windows_bin, arguments, sim_config);
        QVERIFY2(result.exit_code == exit_code,
                 qPrintable(QStringLiteral("exit %1\n%2%3")
                                .arg(result.exit_code)
                                .arg(QString::fromUtf8(result.out), QString::fromUtf8(result.err))));
        // Only standard output is searched, so a text the tool wrote to standard error doesn't
        // satisfy the row.
        QVERIFY2(result.out.contains(shown.toUtf8()), result.out.constData());
        if (arguments.contains(QStringLiteral("--json"))) {
            const json_lines lines(result.out);
            QVERIFY2(lines.problem.isEmpty(), qPrintable(lines.problem));
            // The last event must agree with the process's own exit code. A missing field reads as
            // 0, so it passes only in the rows that expect success.
            QCOMPARE(lines.events.last().value(QStringLiteral("exit_code")).toInt(exit_ok), exit_code);
        }
    }

    // A whole update with the real waits: the mouse then holds the image.
    void whole_update()
    {
        if (!row_in_this_part())
            QSKIP("another part runs this row");
        const QString state = dir.filePath(QStringLiteral("mouse.state"));
        // With the file of an earlier run in place, the mouse could hold the image before anything
        // was written.
        QFile::remove(state);
        QElapsedTimer clock;
        clock.start();
        const run_result result =
            run_tool(windows_bin, {"flash", "--yes", "--json", "--image", windows_path(image_path())},
                     QStringLiteral("state=") + windows_path(state), whole_update_ms);
        qInfo("whole update under Wine: %.1f s", double(clock.elapsed()) / 1000.0);
        QVERIFY2(result.exit_code == exit_ok, result.out.constData());
        const json_lines lines(result.out);
        QVERIFY2(lines.problem.isEmpty(), qPrintable(lines.problem));
        QCOMPARE(lines.events.last().value(QStringLiteral("outcome")).toString(), QStringLiteral("success"));
        // The state is compared whole here: all 65536 bytes, with nothing before or after them.
        QCOMPARE(state_rom(state), test_rom());
    }

    // A libdc.dll of the other bitness cannot be loaded: said as such, not
    // as missing, and exit 70.
    void wrong_bitness()
    {
        if (!row_in_this_part())
            QSKIP("another part runs this row");
        const QString bin = dir.filePath(QStringLiteral("other-bitness"));
        QVERIFY(QDir().mkpath(bin));
        // libdc.dll is left out because QFile::copy() doesn't overwrite: with the right library
        // already there, copying the other one under its name would fail.
        for (const QString &file : QDir(windows_bin).entryList({"*.exe", "*.dll"}, QDir::Files)) {
            if (file != QStringLiteral("libdc.dll"))
                QVERIFY(QFile::copy(windows_bin + QLatin1Char('/') + file, bin + QLatin1Char('/') + file));
        }
        QVERIFY(QFile::copy(wrong_bitness_library, bin + QStringLiteral("/libdc.dll")));
        const run_result result = run_tool(bin, {"info", "--json"}, QString());
        QVERIFY2(result.exit_code == exit_unusable_library, result.out.constData());
        QVERIFY2(result.out.contains("\"state\":\"library_missing\""), result.out.constData());
        // With other_bits at 32 and windows_bits at 64, the text is "libdc.dll is a 32-bit
        // library; this program is 64-bit".
        const QByteArray said = "libdc.dll is a " + QByteArray::number(other_bits) + "-bit library; this program is "
                                + QByteArray::number(windows_bits) + "-bit";
        QVERIFY2(result.out.contains(said), result.out.constData());
    }

    // Ctrl+C at flash's question, on a console: the tool says it stopped with
    // nothing changed and ends as a stop by Ctrl+C does (130).
    void ctrl_c_at_the_question()
    {
        if (!row_in_this_part())
            QSKIP("another part runs this row");
        int exit_code = -1;
        // --yes is left out, so the tool asks. The byte 3 is what a terminal sends for Ctrl+C, and
        // it is typed only after "[y/N]" has appeared, so it can't arrive before the question.
        const QByteArray shown =
            run_on_terminal({"flash", "--image", windows_path(image_path())}, &exit_code, "[y/N]", "\x03");
        QVERIFY2(exit_code == exit_stopped_by_ctrl_c,
                 qPrintable(QStringLiteral("exit %1: %2").arg(exit_code).arg(QString::fromUtf8(shown))));
        // Wine's console breaks long lines at its width.
        QByteArray joined = shown;
        // The expected words may be broken over two lines, so the line ends are removed before the
        // search. The message on failure still shows the text as it came.
        joined.replace("\r", "").replace("\n", "");
        QVERIFY2(joined.contains("nothing was changed"), shown.constData());
    }

    // On a console every language reads as on a pipe (UTF-8 there), not as
    // its bytes in the console's code page.
    void console_text_data()
    {
        QTest::addColumn<QString>("language");
        // "C" stands for the texts as written in the source, without a translation, which is why
        // console_text() asks for no non-ASCII line in this row.
        QTest::newRow("written") << QStringLiteral("C");
        QTest::newRow("Chinese") << QStringLiteral("zh_CN");
        QTest::newRow("Russian") << QStringLiteral("ru");
        QTest::newRow("Polish") << QStringLiteral("pl");
    }
    void console_text()
    {
        QFETCH(QString, language);
        if (!row_in_this_part())
            QSKIP("another part runs this row");
        const QStringList arguments = {"info", "--lang", language, "--image", windows_path(image_path())};
        // The output on a pipe is the reference, so the test holds no translated texts itself and
        // new wording needs no change here.
        const run_result piped = run_tool(windows_bin, arguments, QString());
        QCOMPARE(piped.exit_code, exit_ok);
        int exit_code = -1;
        const QByteArray shown = run_on_terminal(arguments, &exit_code);
        QCOMPARE(exit_code, exit_ok);
        int non_ascii_lines = 0;
        for (const QByteArray &line : piped.out.split('\n')) {
            // Trimming drops the carriage return of a Windows line end and the indentation, which
            // a console may draw in another way.
            const QByteArray text = line.trimmed();
            if (text.isEmpty())
                continue;
            QVERIFY2(shown.contains(text),
                     qPrintable(QString::fromUtf8(text) + QStringLiteral("\nnot in\n") + QString::fromUtf8(shown)));
            // In UTF-8 each byte of a non-ASCII character is 0x80 or more. The cast matters where
            // char is signed: 0xD0 would be -48 there and never pass the comparison.
            if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                ++non_ascii_lines;
        }
        // Guards against a translation that didn't load: plain English on both sides would match
        // line by line and prove nothing about the code page.
        if (language != QStringLiteral("C"))
            QVERIFY(non_ascii_lines > 0);
    }
};

QTEST_GUILESS_MAIN(test_wine_cli)
#include "test_wine_cli.moc"
