// Recordings cross platforms: a Linux recording replays in the Windows
// vyrn-replay.exe under Wine, and a log the Windows vyrn-update.exe made
// under Wine replays on Linux.
#include "recording_cases.h"
#include "replay_run.h"
#include "sim_library.h"
#include "wine_tree.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString windows_bin = QStringLiteral(VYRN_WINDOWS_BIN);
const QString wine_prefix = QStringLiteral(VYRN_WINE_PREFIX);
// Wine starts a program in a second or two; a loaded machine takes longer.
constexpr int quick_ms = 60000;
// A whole update waits about 17 s.
constexpr int whole_update_ms = 180000;
constexpr int speed = 100;

// A Linux path as the Windows program sees it (Wine's drive Z: is /).
QString windows_path(const QString &path)
{
    // Only an absolute path comes out right: "/tmp/x/windows.log" becomes "Z:\tmp\x\windows.log",
    // while a relative one would get no backslash after the colon and depend on the current
    // directory of drive Z:.
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

struct run_result {
    // Stays -1 unless the program ended normally, so a timeout, a crash or a failed start can't
    // pass a check for 0.
    int exit_code = -1;
    QByteArray out;
};

run_result run_windows_once(const QString &program, const QStringList &arguments, const QString &sim_config, int ms)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), wine_prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // An empty load order disables both libraries, which keeps Wine from offering to install Mono
    // and Gecko while it sets up a prefix.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    environment.insert(QStringLiteral("VYRN_SIM"), sim_config);
    environment.remove(QStringLiteral("DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Error output joins standard output, so the search for a failed Wine start and the tests'
    // failure messages see both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("wine"), QStringList{windows_bin + QLatin1Char('/') + program} + arguments);
    // A program that reads its input gets end of file at once instead of waiting until the
    // timeout.
    process.closeWriteChannel();
    run_result result;
    // Also false when wine itself could not be started; the kill then does nothing and the result
    // keeps -1.
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exit_code = process.exitCode();
    }
    result.out = process.readAll();
    return result;
}

// Runs again only when the output shows that Wine failed to start; a failure of the program itself
// is returned at once. Each attempt gets the full `ms`, and after the last one its result is
// returned as it is.
run_result run_windows(const QString &program, const QStringList &arguments, const QString &sim_config, int ms)
{
    run_result result;
    for (int attempt = 0; attempt < wine_start_attempts; ++attempt) {
        result = run_windows_once(program, arguments, sim_config, ms);
        if (!wine_start_failed(result.out))
            break;
    }
    return result;
}
} // namespace

class test_wine_replay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip here skips every test of the class.
        if (const char *why = wine_tree_not_run())
            QSKIP(why);
    }

    void linux_recording_replays_under_wine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("success") << QStringLiteral("success");
        QTest::newRow("a failed write") << QStringLiteral("write-failed");
    }

    void linux_recording_replays_under_wine()
    {
        QFETCH(QString, name);
        const run_result r = run_windows(QStringLiteral("vyrn-replay.exe"), {windows_path(recording_cases::path(name))},
                                         QString(), quick_ms);
        QVERIFY2(r.exit_code == 0, r.out.constData());
        QVERIFY2(r.out.contains("same calls, same outcome"), r.out.constData());
    }

    void windows_recording_replays_on_linux()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("windows.log"));
        const run_result made =
            run_windows(QStringLiteral("vyrn-update.exe"), {"flash", "--yes", "--log", windows_path(log)},
                        QStringLiteral("boot_delay_ms=0;restart_delay_ms=0"), whole_update_ms);
        // Checked before the replay, so that a failed update isn't reported as a replay
        // difference.
        QVERIFY2(made.exit_code == 0, made.out.constData());

        sim_library sim;
        QVERIFY(sim.load());
        replay_options options;
        options.speed = speed;
        options.library_path = sim_library::default_path();
        options.image_path = QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin");
        const replay_result r = replay_recording(log, options);
        QVERIFY2(r.same(),
                 qPrintable(QStringLiteral("%1 / %2 / %3 / %4").arg(r.problem, r.expected, r.got, r.library_said)));
        // A failed update could also replay identically, so the outcome is checked separately.
        QCOMPARE(r.outcome, QStringLiteral("success"));
    }
};

QTEST_GUILESS_MAIN(test_wine_replay)
#include "test_wine_replay.moc"
