// Which device each call of an update reaches, with the simulated library's
// trace as the witness: the mice plugged in at the start, and a mouse plugged
// or pulled out at one of the update's waits (through vyrn-sim and the state
// file, as a user would). Only the mouse that was switched may be written and
// stamped; anything else ends as a failure that says so.
#include "devices_handler.h"
#include "image_builder.h"
#include "sim_library.h"
#include "update_report.h"
#include "update_run.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The trailing semicolon lets the test append the state file setting straight after it.
const QString quick = QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;");
// Long enough that the restarted mouse is still away when it is stamped.
const QString slow_restart = QStringLiteral("boot_delay_ms=0;restart_delay_ms=600000;");
// The library looks at its state file every 100 ms; a busy machine gets room.
constexpr int follow_ms = 10000;
constexpr int command_ms = 10000;
// The number of blocks is also the number of dcBornRom calls in the expected trace, so another
// size may need another repeat count below.
constexpr int rom_size = 4001; // three blocks

// The device a trace line names: its instance number, or the bootloader.
QString target_of(const QString &line)
{
    // The first match wins, and the comparison is case-sensitive. A path ending in
    // "\8&2D7F3A1C&0&0004" is mouse 1. A line that names no device gives an empty string, which
    // reached() turns into a bare call name.
    if (line.contains(QLatin1String("8&2D7F3A1C")))
        return QStringLiteral("1");
    if (line.contains(QLatin1String("8&11B6E90F")))
        return QStringLiteral("2");
    if (line.contains(QLatin1String("HID\\Vid_258a&Pid_ff12")))
        return QStringLiteral("boot");
    return QString();
}

// "dcReset>1 dcEraseRom>boot …": each call and the device it named.
QString reached(const QStringList &log)
{
    QStringList calls;
    for (const QString &line : log) {
        // A line with no bracket is kept whole, because indexOf then gives -1 and left(-1) returns
        // the entire string.
        const QString name = line.left(line.indexOf(QLatin1Char('(')));
        const QString target = target_of(line);
        calls << (target.isEmpty() ? name : name + QLatin1Char('>') + target);
    }
    return calls.join(QLatin1Char(' '));
}

// The calls are joined without a space at either end, so whoever puts the result into a longer
// trace adds the spaces.
QString repeated(const QString &call, int times)
{
    QStringList calls;
    for (int i = 0; i < times; ++i)
        calls << call;
    return calls.join(QLatin1Char(' '));
}
} // namespace

class test_which_mouse : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;

    QString state_file() const { return dir.filePath(QStringLiteral("mouse.state")); }
    QString image_path() const { return dir.filePath(QStringLiteral("update.bin")); }

    // Runs vyrn-sim on this test's state file and waits for it. The action is split at its spaces,
    // so "mice 2" becomes two arguments, while the path stays one argument even with spaces in it.
    // A program that does not start, runs past command_ms, crashes or returns a nonzero code gives
    // false.
    bool sim_command(const QString &action)
    {
        QProcess command;
        // The simulator program has to lie in the same directory as the test's own executable.
        command.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-sim"),
                      QStringList{"--state", state_file()} + action.split(QLatin1Char(' ')));
        return command.waitForFinished(command_ms) && command.exitStatus() == QProcess::NormalExit
               && command.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        QFile image(image_path());
        const QByteArray bytes =
            vyrn_image::build_image(vyrn_image::pseudo_random_rom(rom_size, 5), QStringLiteral("V303_1.07"));
        // The file is closed when the function returns, so its bytes are on disk before the first
        // row loads it. The rows only read it.
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(bytes) == bytes.size());
    }

    // QtTest calls this after each row, a failed one included, so the next row does not start from
    // this one's configuration string.
    void cleanup() { QVERIFY(sim.configure()); }

    void calls_reach_the_switched_mouse_data()
    {
        QTest::addColumn<QString>("setup");  // vyrn-sim actions before the start, ';' between them
        QTest::addColumn<QString>("config"); // the library's
        QTest::addColumn<int>("at_wait");    // the first wait of this length runs `action`
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("next_step");
        QTest::addColumn<QString>("calls");

        // The expected trace is put together from three parts, and the spaces matter: this one
        // ends with a space, `written` has none at its ends, and `stamped_1` begins with one. The
        // bootloader is looked for once before dcReset and twice after it.
        const QString switched = QStringLiteral("dcDevices dconDeviceData>1 dcDeviceExist>boot dcReset>1 "
                                                "dcDeviceExist>boot dcDeviceExist>boot ");
        const QString written = QStringLiteral("dcEraseRom>boot ") + repeated(QStringLiteral("dcBornRom>boot"), 3)
                                + QStringLiteral(" dcCheckRom>boot dcFinishUpdateRom>boot");
        const QString stamped_1 = QStringLiteral(" dcDevices dconDeviceData>1 ")
                                  + repeated(QStringLiteral("dcIDWrite>1"), 3) + QStringLiteral(" dcAsk>1");
        const int success = int(outcome_kind::success);
        const int failed = int(outcome_kind::device_failed);
        const int several = int(outcome_kind::several_devices);

        QTest::newRow("one mouse") << "" << quick << 0 << "" << success << ""
                                   << "" << switched + written + stamped_1;
        // No mouse is listed at the start, so there is nothing to identify or reset: the trace
        // goes from dcDevices to the bootloader and on to the erase. With no earlier mouse to
        // compare, the single one listed afterwards is stamped.
        QTest::newRow("left in its bootloader: any one mouse after the restart")
            << "mode boot" << quick << 0 << "" << success << ""
            << ""
            << "dcDevices dcDeviceExist>boot " + written + stamped_1;
        // The run must stop before dcReset and dcEraseRom, since it cannot tell which of the two
        // devices is meant.
        QTest::newRow("a bootloader beside a mouse at the start")
            << "mode boot;mice 2" << quick << 0 << "" << several
            << "One mouse is listed and a bootloader answers too (dcDeviceExist returned 0)"
            << "then update again to repair the other one"
            << "dcDevices dconDeviceData>2 dcDeviceExist>boot";
        // The long restart delay keeps mouse 1 away, so the only one listed is mouse 2. A count of
        // one is therefore not enough: the path has to match too, and no dcIDWrite may follow.
        QTest::newRow("another mouse listed alone after the restart")
            << "" << slow_restart << 14000 << "mice 2" << failed
            << "another mouse is listed after the restart (HID\\VID_258A&PID_1007&MI_01&COL05\\8&11B6E90F&0&0004), "
               "not the updated one (HID\\VID_258A&PID_1007&MI_01&COL05\\8&2D7F3A1C&0&0004)"
            << "Unplug the other mouse, keep only the updated one plugged in"
            << switched + written + " dcDevices dconDeviceData>2";
        // Here the restart takes no time, so both mice are listed at the end. The write still goes
        // to the bootloader, but the stamp is withheld.
        QTest::newRow("a second mouse plugged in while waiting for the bootloader")
            << "" << quick << 1000 << "mice 2" << failed << "2 mice listed after the restart"
            << "Unplug the other mouse, keep only the updated one plugged in"
            << switched + written + " dcDevices dconDeviceData>1";
        QTest::newRow("the mouse pulled out during the restart")
            << "" << slow_restart << 14000 << "unplug" << failed << "0 mice listed after the restart"
            << "Plug the mouse back in and update again." << switched + written + " dcDevices";
    }

    void calls_reach_the_switched_mouse()
    {
        QFETCH(QString, setup);
        QFETCH(QString, config);
        QFETCH(int, at_wait);
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QFETCH(QString, next_step);
        QFETCH(QString, calls);

        // The state file outlives a row, so without this a row would start with the mice the
        // previous one left behind.
        QFile::remove(state_file());
        for (const QString &step : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QVERIFY2(sim_command(step), qPrintable(step));
        QVERIFY2(sim.configure(config + QStringLiteral("state=") + state_file()), qPrintable(sim.error_string()));

        devices_handler handler;
        const loaded_image image = image_source::load(image_path());
        run_setup run_with;
        run_with.handler = &handler;
        run_with.image = &image;
        run_with.deviceid = QStringLiteral("KTL-VRN-");
        run_with.fversion = QStringLiteral("KTL-VRN-V1.0.0.0");
        // A row without an action counts as done from the start, so its at_wait is not looked at.
        bool acted = action.isEmpty();
        // Nothing sleeps here: other waits return at once, so the 14000 ms restart wait costs no
        // time. Only the first wait of the chosen length acts, as the same length can come again
        // later in an update. A failed check inside the lambda leaves only the lambda; the update
        // itself runs on.
        run_with.wait = update_wait::plain([&](int ms) {
            if (acted || ms != at_wait)
                return;
            acted = true;
            QVERIFY2(sim_command(action), qPrintable(action));
            // "mice 2" gives 2 from its last character, so an action can ask for one digit only.
            const int plugged = action == QLatin1String("unplug") ? 0 : action.back().digitValue();
            // The library follows the state file with a delay. Going on before it has caught up
            // would let the next device call see the old set of mice.
            QVERIFY(QTest::qWaitFor([&] { return sim.mice() == plugged; }, follow_ms));
        });
        // Marks where this run's calls begin, so that lines logged earlier are not compared.
        const int before = sim.log().size();
        const update_outcome outcome = update_run(run_with, run_events()).run();

        // Shows that the wait the row names really came; otherwise the row would have tested an
        // update without its action.
        QVERIFY(acted);
        QCOMPARE(reached(sim.log().mid(before)), calls);
        QCOMPARE(int(outcome.kind), kind);
        QVERIFY2(outcome.reason.written().contains(reason), qPrintable(outcome.reason.written()));
        QVERIFY2(outcome.next_step.written().contains(next_step), qPrintable(outcome.next_step.written()));
        QCOMPARE(outcome.succeeded(), kind == int(outcome_kind::success));
    }
};

QTEST_GUILESS_MAIN(test_which_mouse)
#include "test_which_mouse.moc"
