// Recordings of runs (tests/recordings/, one per outcome) replayed against the
// simulated library: through the engine as vyrn-replay runs it, through the
// command line, and with the engine changed or the recording tampered with,
// where the replay must name the first difference.
#include "cli_app.h"
#include "recording_cases.h"
#include "replay_run.h"
#include "sim_library.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The waits run this many times faster than recorded.
constexpr int speed = 100;
constexpr int restart_wait_ms = 14000;

QString recording_path(const QString &name)
{
    return recording_cases::path(name);
}

// The sample image every build makes; the recordings were made with it.
QString sample_image()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin");
}

QString describe(const replay_result &r)
{
    return QStringLiteral("problem \"%1\", outcome %2 -> %3, step %4: \"%5\" / \"%6\", library: %7")
        .arg(r.problem, r.outcome, r.replayed_outcome)
        .arg(r.difference_index)
        .arg(r.expected, r.got, r.library_said);
}

replay_options options_for_test()
{
    replay_options options;
    options.speed = speed;
    options.library_path = sim_library::default_path();
    options.image_path = sample_image();
    return options;
}
} // namespace

class test_replay : public QObject {
    Q_OBJECT

    sim_library sim;

    // One command line against the simulated library, its waits shortened.
    int cli(const QStringList &arguments, QByteArray *said = nullptr)
    {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli_streams streams;
        streams.out = &out;
        streams.err = &err;
        cli_hooks hooks;
        hooks.session.wait = [](int ms, const update_session::tick_function &) { QTest::qWait(ms / speed); };
        hooks.session.library_path = sim_library::default_path();
        hooks.session.claim = [](QString *) { return instance_claim::claimed; };
        const int code = run_command(QStringList{"vyrn-update"} + arguments, streams, hooks);
        if (said)
            *said = out.data() + err.data();
        return code;
    }

private slots:
    void initTestCase() { QVERIFY(sim.load()); }
    void cleanup() { QVERIFY(sim.configure()); }

    // Each outcome of an update, and what the command line ends with for it.
    void recordings_replay_data() { recording_cases::add_rows(); }

    void recordings_replay()
    {
        QFETCH(QString, name);
        QFETCH(QString, outcome);
        const replay_result r = replay_recording(recording_path(name), options_for_test());
        QVERIFY2(r.same(), qPrintable(describe(r)));
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.replayed_calls, r.calls);
        QVERIFY(r.library_said.isEmpty());
    }

    // The command line as a user runs it, its device calls answered from the
    // recording by the library alone (the engine's own fresh identity included).
    void command_line_replays_data() { recordings_replay_data(); }

    void command_line_replays()
    {
        QFETCH(QString, name);
        QFETCH(int, exit_code);
        QTemporaryDir state;
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        QVERIFY(sim.configure(QStringLiteral("replay=%1;speed=%2").arg(recording_path(name)).arg(speed)));
        QByteArray said;
        const int code = cli({"flash", "--yes", "--image", sample_image()}, &said);
        QVERIFY2(code == exit_code, said.constData());
        const auto peek = sim.entry<dc_sim::fn_peek>("dcSimPeek");
        const QStringList differences = sim.log().filter(QRegularExpression(QStringLiteral("^replay: ")));
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
        QCOMPARE(peek("replay", nullptr, 0), peek("replay_calls", nullptr, 0));
    }

    // An engine that no longer gives the restarted mouse its 14 s stamps too
    // early: the library refuses the stamp's first call and names it.
    void engine_that_stamps_too_early_fails_at_the_stamp()
    {
        replay_options options = options_for_test();
        options.wait = [](int ms) { QTest::qWait(ms == restart_wait_ms ? 0 : ms / speed); };
        const replay_result r = replay_recording(recording_path(QStringLiteral("success")), options);
        QVERIFY(!r.same());
        QVERIFY(!r.same_calls);
        QCOMPARE(r.replayed_outcome, QStringLiteral("device_failed"));
        QVERIFY2(r.library_said.startsWith(QStringLiteral("call 43 dcDevices(")), qPrintable(r.library_said));
        QVERIFY2(r.library_said.contains(QStringLiteral("the recording waited 1400")), qPrintable(r.library_said));
        QVERIFY2(r.got.startsWith(QStringLiteral("call dcDevices(")) && r.got.contains(QStringLiteral(" = 97")),
                 qPrintable(r.got));
    }

    // The report for support after a whole update: plain, it names the
    // mouse's identity, its instance path and the account's folders; masked,
    // none of them, and its last run still replays.
    void report_for_support_data()
    {
        QTest::addColumn<bool>("redact");
        QTest::newRow("plain") << false;
        QTest::newRow("redacted") << true;
    }

    void report_for_support()
    {
        QFETCH(bool, redact);
        QTemporaryDir home;
        const QByteArray home_before = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
        const auto restore = qScopeGuard([&home_before] { qputenv("HOME", home_before); });
        // The image from the account's folder, so that its path names the account.
        const QString image = home.filePath(QStringLiteral("update.bin"));
        QVERIFY(QFile::copy(sample_image(), image));
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        QByteArray said;
        QVERIFY2(cli({"flash", "--yes", "--image", image}, &said) == 0, said.constData());
        const QByteArray identity = sim.identity().left(dc::identity_field_length);
        QVERIFY(identity.startsWith("KTL-VRN-"));
        const QByteArray instance = "2D7F3A1C"; // in the simulated mouse's device texts

        const QString path = home.filePath(QStringLiteral("report.txt"));
        QStringList arguments{"report", "--image", image, "-o", path};
        if (redact)
            arguments << "--redact";
        QVERIFY2(cli(arguments, &said) == 0, said.constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        const QByteArray report = file.readAll();
        for (const char *section : {"\n== device library\n", "\nexports ", "\nsha256 ", "\n== mouse now\n",
                                    "\n== records of what this computer wrote\n", "\n== last runs' logs\n"})
            QVERIFY2(report.contains(section), section);
        QCOMPARE(report.contains(identity), !redact);
        QCOMPARE(report.contains(instance) || report.contains(instance.toLower()), !redact);
        QCOMPARE(report.contains(home.path().toUtf8()), !redact);

        const replay_result r = replay_recording(path, options_for_test());
        QVERIFY2(r.same(), qPrintable(describe(r)));
        QCOMPARE(r.outcome, QStringLiteral("success"));
        // A link where the file should be is refused, and what it points to kept.
        const QString target = home.filePath(QStringLiteral("target.txt"));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
        kept.close();
        const QString link = home.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(cli({"report", "-o", link}, &said), 74);
        QVERIFY2(said.contains("is a link"), said.constData());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    // The log of a run killed while it wrote the ROM: replayed up to where
    // it ends, the next call named, and no recorded outcome to match.
    void killed_run_replays_to_its_end()
    {
        QFile original(recording_path(QStringLiteral("success")));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray whole = original.readAll();
        const QByteArray last_kept = "crc32=668af550, 2000, 38000) = 0\n";
        QVERIFY(whole.contains(last_kept));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("killed.log"));
        QFile cut(path);
        const QByteArray kept = whole.left(whole.indexOf(last_kept) + last_kept.size());
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(kept) == kept.size());
        cut.close();

        const replay_result r = replay_recording(path, options_for_test());
        QVERIFY(!r.same() && r.problem.isEmpty());
        QVERIFY(r.outcome.isEmpty());
        QVERIFY2(r.library_said.startsWith(QStringLiteral("call 28 dcBornRom(")), qPrintable(r.library_said));
        QVERIFY2(r.library_said.contains(QStringLiteral("comes after the recording's last call")),
                 qPrintable(r.library_said));
        QCOMPARE(r.expected, QStringLiteral("(the recording ends)"));
    }

    // A FIFO where the log should be holds up neither vyrn-replay nor the
    // library: both refuse it at once.
    void fifo_in_place_of_the_log()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("update.log"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const replay_result r = replay_recording(fifo, options_for_test());
        QVERIFY2(r.problem.endsWith(QStringLiteral("is no regular file")), qPrintable(r.problem));
        QVERIFY(!sim.configure(QStringLiteral("replay=") + fifo));
    }

    // A recording changed by hand: the replay finds the first difference, or
    // says why it cannot replay at all.
    void tampered_recordings_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("library_said"); // empty: none
        QTest::addColumn<QString>("problem");      // empty: the replay runs
        QTest::newRow("another block")
            << QByteArray("crc32=ecad77bc") << QByteArray("crc32=ecad77bd")
            << "call 9 dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, crc32=ecad77bc, 2000, 2000) differs from the "
               "recording, which expected dcBornRom(HID\\Vid_258a&Pid_ff12, , 4118, crc32=ecad77bd, 2000, 2000)"
            << QString();
        QTest::newRow("another check value")
            << QByteArray("4118, 65536, 379729501)") << QByteArray("4118, 65536, 379729502)")
            << "call 41 dcCheckRom(HID\\Vid_258a&Pid_ff12, , 4118, 65536, 379729501) differs" << QString();
        QTest::newRow("a call the recording lacks")
            << QByteArray("\tvyrn.recording\tcall dcAsk(") << QByteArray("\tvyrn.recording\tgone dcAsk(")
            << "call 48 dcAsk(" << QString();
        QTest::newRow("newer format") << QByteArray("\tformat 1\n") << QByteArray("\tformat 2\n") << QString()
                                      << "the recording is of format 2; this vyrn-replay reads formats 1 to 1";
        QTest::newRow("no recording") << QByteArray("\tvyrn.recording\t") << QByteArray("\tvyrn.update\t") << QString()
                                      << "no recording in this log";
    }

    void tampered_recordings()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, library_said);
        QFETCH(QString, problem);
        QFile original(recording_path(QStringLiteral("success")));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tampered.log"));
        QFile tampered(path);
        QVERIFY(tampered.open(QIODevice::WriteOnly) && tampered.write(bytes) == bytes.size());
        tampered.close();

        const replay_result r = replay_recording(path, options_for_test());
        QVERIFY(!r.same());
        if (!problem.isEmpty()) {
            QVERIFY2(r.problem.startsWith(problem), qPrintable(r.problem));
            return;
        }
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QVERIFY2(r.library_said.startsWith(library_said), qPrintable(r.library_said));
        QVERIFY(r.difference_index > 0);
    }
};

QTEST_GUILESS_MAIN(test_replay)
#include "test_replay.moc"
