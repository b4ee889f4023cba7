// Presence: the mouse plugged, unplugged, switched or doubled while the tool
// runs, through `vyrn-sim` and the simulated library's state file, must show
// within a second in the window (in-process) and in `vyrn-update status
// --watch --json` (the built program), with no restart; never a library call
// of the watcher during an update, and at most one inspection a second at
// rest whatever the library sends.
#include "bus_deadline.h"
#include "dbus_test_bus.h"
#include "devices_handler.h"
#include "image_builder.h"
#include "json_lines.h"
#include "presence_watch.h"
#include "resume_watch.h"
#include "sim_library.h"
#include "test_support.h"
#include "tools.h"
#include "update_session.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
// What the user is promised: a plug or unplug shows within a second.
constexpr int shown_within_ms = 1000;
// A library without callbacks is only asked every 2 s.
constexpr int polled_within_ms = 2000 + shown_within_ms;
// Room for a sanitizer build on a shared machine to start the program.
constexpr int start_ms = 20000;
// Room for a busy machine past a deadline.
constexpr int late_ms = 2000;
constexpr int event_tick_ms = 20;
constexpr int least_event_ticks = 10;

// Collects the lines of the engine's log category (its debug lines too) for
// as long as it lives.
class engine_log_lines {
public:
    engine_log_lines()
    {
        collecting = this;
        previous = qInstallMessageHandler(collect);
        QLoggingCategory::setFilterRules(QStringLiteral("vyrn.update.debug=true"));
    }
    ~engine_log_lines()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        collecting = nullptr;
    }
    engine_log_lines(const engine_log_lines &) = delete;
    engine_log_lines &operator=(const engine_log_lines &) = delete;

    QStringList starting_with(const QString &start)
    {
        const QMutexLocker locker(&mutex);
        QStringList found;
        for (const QString &line : qAsConst(lines)) {
            if (line.startsWith(start))
                found << line;
        }
        return found;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (collecting && context.category && qstrcmp(context.category, "vyrn.update") == 0) {
            const QMutexLocker locker(&collecting->mutex);
            collecting->lines << message;
            return;
        }
        previous(type, context, message);
    }

    static engine_log_lines *collecting;
    static QtMessageHandler previous;
    QMutex mutex;
    QStringList lines;
};
engine_log_lines *engine_log_lines::collecting = nullptr;
QtMessageHandler engine_log_lines::previous = nullptr;

// The first words of the status line at rest for each state.
QString window_text(const QString &state)
{
    if (state == "absent")
        return QStringLiteral("Plug in the mouse");
    if (state == "normal")
        return QStringLiteral("Mouse connected");
    if (state == "bootloader")
        return QStringLiteral("The mouse is waiting in its bootloader: press UPDATE to repair it");
    if (state == "several")
        return QStringLiteral("2 mice are plugged in: unplug all but one");
    return QStringLiteral("Put the vendor's device library into");
}

QString status_line(const tools &w)
{
    return child<QLabel>(w, "lb_progress")->text();
}

// `status --watch --json` of the built program, from a folder of its own that
// holds the library under test.
class status_watch {
public:
    bool start(const QString &library, const QString &sim_config, QString *problem)
    {
        const QString bin = QCoreApplication::applicationDirPath();
        if (!QFile::copy(bin + QStringLiteral("/vyrn-update"), folder.filePath(QStringLiteral("vyrn-update")))
            || !QFile::copy(library, folder.filePath(QStringLiteral("libdc.so")))
            || !QFile::copy(bin + QStringLiteral("/update.bin"), folder.filePath(QStringLiteral("update.bin")))) {
            *problem = QStringLiteral("cannot lay out the program's folder");
            return false;
        }
        QFile(folder.filePath(QStringLiteral("vyrn-update")))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VYRN_SIM"), sim_config);
        // A guard of its own, so a copy someone else runs cannot make it give way.
        env.insert(QStringLiteral("TMPDIR"), own_tmp.path());
        process.setProcessEnvironment(env);
        process.start(folder.filePath(QStringLiteral("vyrn-update")), {"status", "--watch", "--json"});
        if (!process.waitForStarted(start_ms)) {
            *problem = process.errorString();
            return false;
        }
        return true;
    }

    // The next report's mouse state, or an empty text on timeout.
    QString next_state(int timeout_ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (!process.canReadLine()) {
            const int left = timeout_ms - int(timer.elapsed());
            if (left <= 0 || !process.waitForReadyRead(left))
                return QString();
        }
        const QByteArray line = process.readLine();
        const json_lines json(line);
        if (!json.problem.isEmpty() || json.events.isEmpty())
            return QStringLiteral("bad line: ") + QString::fromUtf8(line);
        const QJsonObject report = json.last();
        if (report.value("event").toString() != QLatin1String("status"))
            return QStringLiteral("not a status report: ") + QString::fromUtf8(line);
        return report.value("mouse").toObject().value("state").toString();
    }

    int stop()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(start_ms))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QByteArray errors() { return process.readAllStandardError(); }

private:
    QTemporaryDir folder;
    QTemporaryDir own_tmp;
    guarded_process process;
};
} // namespace

class test_presence : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;

    QString state_file() const { return dir.filePath(QStringLiteral("mouse.state")); }

    // The simulation's own command line, as a user of the package runs it.
    bool sim_command(const QString &action)
    {
        QProcess command;
        command.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vyrn-sim"),
                      QStringList{"--state", state_file()} + action.split(QLatin1Char(' ')));
        return command.waitForFinished(start_ms) && command.exitStatus() == QProcess::NormalExit
               && command.exitCode() == 0;
    }

    bool fresh_mouse(const QString &setup)
    {
        QFile::remove(state_file());
        if (!setup.isEmpty() && !sim_command(setup))
            return false;
        return sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;state=") + state_file());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
    }

    // Each part of this test (VYRN_TEST_PART) runs its own share of the rows.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
    }

    void cleanup() { QVERIFY(sim.configure()); }

    void changes_show_data()
    {
        QTest::addColumn<QString>("library");
        // A vyrn-sim action before the start, and the one while it runs.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("within_ms");

        const QString with_events = sim_library::default_path();
        const QString without_events = sim_library::no_callback_path();
        QTest::newRow("unplug") << with_events << ""
                                << "unplug"
                                << "normal"
                                << "absent" << shown_within_ms;
        QTest::newRow("plug") << with_events << "unplug"
                              << "plug"
                              << "absent"
                              << "normal" << shown_within_ms;
        QTest::newRow("normal to bootloader") << with_events << ""
                                              << "mode boot"
                                              << "normal"
                                              << "bootloader" << shown_within_ms;
        QTest::newRow("bootloader to normal") << with_events << "mode boot"
                                              << "mode normal"
                                              << "bootloader"
                                              << "normal" << shown_within_ms;
        QTest::newRow("two mice") << with_events << ""
                                  << "mice 2"
                                  << "normal"
                                  << "several" << shown_within_ms;
        QTest::newRow("library without callbacks") << without_events << ""
                                                   << "unplug"
                                                   << "normal"
                                                   << "absent" << polled_within_ms;
        QTest::newRow("library that lacks entry points") << QStringLiteral(VYRN_FOREIGN_LIBRARY) << ""
                                                         << "unplug"
                                                         << "library_missing"
                                                         << "library_missing" << 0;
    }

    // The window in this process shares the test's library: rows with another
    // library are the command line's alone.
    void changes_show()
    {
        QFETCH(QString, library);
        QFETCH(QString, setup);
        QFETCH(QString, action);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, within_ms);

        QVERIFY(fresh_mouse(setup));
        status_watch watch;
        QString problem;
        QVERIFY2(watch.start(library, QStringLiteral("state=") + state_file(), &problem), qPrintable(problem));
        QCOMPARE(watch.next_state(start_ms), before);

        std::unique_ptr<tools> w;
        if (library == sim_library::default_path()) {
            w = std::make_unique<tools>(nullptr,
                                        QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin"));
            w->show();
            QTRY_VERIFY2_WITH_TIMEOUT(status_line(*w).startsWith(window_text(before)), qPrintable(status_line(*w)),
                                      start_ms);
        }

        QVERIFY(sim_command(action));
        QElapsedTimer since_action;
        since_action.start();
        if (within_ms > 0) {
            QCOMPARE(watch.next_state(within_ms + shown_within_ms), after);
            QVERIFY2(since_action.elapsed() <= within_ms, qPrintable(QString::number(since_action.elapsed())));
            if (w)
                QTRY_VERIFY2_WITH_TIMEOUT(status_line(*w).startsWith(window_text(after)), qPrintable(status_line(*w)),
                                          within_ms);
        } else {
            // Nothing could be asked, so nothing changes.
            QCOMPARE(watch.next_state(polled_within_ms), QString());
        }
        QCOMPARE(watch.stop(), 0);
    }

    // A mouse changed without any event (the machine slept meanwhile) is seen
    // when logind says the machine woke.
    void resume_from_sleep()
    {
        dbus_test_bus bus;
        QVERIFY2(bus.start(), qPrintable(bus.error()));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        QDBusConnection logind = QDBusConnection::connectToBus(bus.address(), QStringLiteral("test_logind"));
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));

        QVERIFY(fresh_mouse(QString()));
        tools w(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin"));
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(status_line(w).startsWith(window_text("normal")), start_ms);
        // One event ends the polling a library without events needs.
        QVERIFY(sim.event(dc_sim::event_arrived));
        QTest::qWait(2 * presence_watch::min_gap_ms);
        const int before = w.session()->inspections_made();

        // Unplugged while asleep: the library says nothing.
        QVERIFY(sim.configure(QStringLiteral("mice=0")));
        QTest::qWait(2 * presence_watch::min_gap_ms);
        QCOMPARE(w.session()->inspections_made(), before);
        QVERIFY(status_line(w).startsWith(window_text("normal")));

        const auto prepare_for_sleep = [](bool going_to_sleep) {
            QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                                              QStringLiteral("PrepareForSleep"));
            message << going_to_sleep;
            return message;
        };
        const QDBusMessage going = prepare_for_sleep(true);
        const QDBusMessage woke = prepare_for_sleep(false);
        QVERIFY(logind.send(going));
        QTest::qWait(presence_watch::min_gap_ms);
        QCOMPARE(w.session()->inspections_made(), before);
        QVERIFY(logind.send(woke));
        QTRY_VERIFY2_WITH_TIMEOUT(status_line(w).startsWith(window_text("absent")), qPrintable(status_line(w)),
                                  shown_within_ms);
        QDBusConnection::disconnectFromBus(QStringLiteral("test_logind"));
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }

    void window_starts_beside_a_silent_bus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("as_list"); // behind an address that refuses
        QTest::addColumn<QString>("reason");
        const QString mute = QStringLiteral("the system bus does not answer within 3 s");
        QTest::newRow("unix:path=") << int(silent_bus_peer::kind::unix_path) << false << mute;
        QTest::newRow("unix:abstract=") << int(silent_bus_peer::kind::unix_abstract) << false << mute;
        QTest::newRow("tcp:") << int(silent_bus_peer::kind::tcp) << false << mute;
        QTest::newRow("unixexec:") << int(silent_bus_peer::kind::unixexec) << false << mute;
        QTest::newRow("list") << int(silent_bus_peer::kind::unix_path) << true << mute;
        QTest::newRow("connect never ends") << int(silent_bus_peer::kind::full_backlog) << false
                                            << QStringLiteral("the system bus does not take the connection within 3 s");
    }

    // A system bus that takes the connection and never answers: the window
    // shows the mouse and follows it at once, keeps handling events, says
    // once why it hears no wake-ups, and closes at once with nothing left
    // running.
    void window_starts_beside_a_silent_bus()
    {
        QFETCH(int, kind);
        QFETCH(bool, as_list);
        QFETCH(QString, reason);

        silent_bus_peer peer;
        QVERIFY2(peer.start(silent_bus_peer::kind(kind)), qPrintable(peer.error()));
        const QByteArray address_before = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        QTemporaryDir nowhere;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS",
                (as_list ? QFile::encodeName("unix:path=" + nowhere.filePath("no_socket")) + ";" : QByteArray())
                    + peer.address().toUtf8());
        QVERIFY(fresh_mouse(QString()));
        engine_log_lines log;
        int event_ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++event_ticks; });
        const int threads_before = thread_count();

        auto w =
            std::make_unique<tools>(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin"));
        // Showing starts the watch: held by the bus, it would return only after the bus's deadline.
        QElapsedTimer clock;
        clock.start();
        w->show();
        QVERIFY2(clock.elapsed() < system_bus::default_answer_timeout_ms, qPrintable(QString::number(clock.elapsed())));
        ticker.start(event_tick_ms);
        QTRY_VERIFY2_WITH_TIMEOUT(status_line(*w).startsWith(window_text("normal")), qPrintable(status_line(*w)),
                                  start_ms);
        QVERIFY(sim_command(QStringLiteral("unplug")));
        QTRY_VERIFY2_WITH_TIMEOUT(status_line(*w).startsWith(window_text("absent")), qPrintable(status_line(*w)),
                                  shown_within_ms);

        const QString said = QStringLiteral("not watching for the machine waking: ");
        QTRY_VERIFY_WITH_TIMEOUT(!log.starting_with(said).isEmpty(), system_bus::default_answer_timeout_ms + late_ms);
        QVERIFY2(event_ticks >= least_event_ticks, qPrintable(QString::number(event_ticks)));
        QVERIFY(sim_command(QStringLiteral("plug")));
        QTRY_VERIFY2_WITH_TIMEOUT(status_line(*w).startsWith(window_text("normal")), qPrintable(status_line(*w)),
                                  shown_within_ms);
        const QStringList lines = log.starting_with(said);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(said + reason), qPrintable(lines[0]));

        // Closing waits for nothing the bus holds.
        clock.restart();
        w.reset();
        QVERIFY2(clock.elapsed() < system_bus::default_answer_timeout_ms, qPrintable(QString::number(clock.elapsed())));
        // A thread the bus holds inside its connect ends once the bus goes.
        peer.stop();
        QTRY_COMPARE_WITH_TIMEOUT(thread_count(), threads_before, late_ms);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_before);
    }

    // 1000 events in about a second, their codes with high bits set: the
    // state still shows within a second, and the tool looks at the mouse at
    // most once a second.
    void event_flood()
    {
        QVERIFY(fresh_mouse(QString()));
        tools w(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin"));
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(status_line(w).startsWith(window_text("normal")), start_ms);
        QTest::qWait(presence_watch::min_gap_ms);
        const int before = w.session()->inspections_made();

        QVERIFY(sim.configure(QStringLiteral("mice=0")));
        QElapsedTimer flood;
        flood.start();
        constexpr int events = 1000;
        for (int i = 0; i < events; ++i) {
            QVERIFY(sim.event(0xFFFF0000u | quint32(i)));
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        QTRY_VERIFY2_WITH_TIMEOUT(status_line(w).startsWith(window_text("absent")), qPrintable(status_line(w)),
                                  shown_within_ms);
        QTest::qWait(presence_watch::min_gap_ms);
        const double seconds = double(flood.elapsed()) / 1000.0;
        const int made = w.session()->inspections_made() - before;
        QVERIFY2(made >= 1 && made <= int(seconds) + 1,
                 qPrintable(QStringLiteral("%1 inspections in %2 s").arg(made).arg(seconds)));
    }

    // Events during an update (also in the 14 s after the restart) lead to
    // no call of the watcher; the right state shows once it has ended.
    void no_inspection_during_an_update()
    {
        QVERIFY(fresh_mouse(QString()));
        tools w(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin"));
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(status_line(w).startsWith(window_text("normal")), start_ms);
        QTest::qWait(presence_watch::min_gap_ms);

        QStringList during;
        int inspections_during = -1;
        bool flooded_restart = false;
        // Short real waits that keep the event loop running, with events
        // arriving in each; the 14 s one unplugs a second mouse and back.
        w.session()->set_options(session_options::with_wait([&](int ms) {
            const bool restart_wait = ms >= 14000;
            for (int i = 0; i < 20; ++i)
                sim.event(0x00018000u | quint32(i));
            if (restart_wait) {
                flooded_restart = sim_command(QStringLiteral("mice 2")) && sim_command(QStringLiteral("mice 1"));
                QTest::qWait(2 * presence_watch::min_gap_ms);
            } else {
                QTest::qWait(50);
            }
        }));
        const int before_calls = sim.log().size();
        const int before = w.session()->inspections_made();
        QTest::mouseClick(child<QPushButton>(w, "pb_update"), Qt::LeftButton);
        inspections_during = w.session()->inspections_made() - before;
        during = sim.calls().mid(before_calls);

        QVERIFY(flooded_restart);
        QCOMPARE(inspections_during, 0);
        const QStringList listed = {"dcDevices", "dconDeviceData"};
        QStringList expected =
            listed + QStringList{"dcDeviceExist", "dcReset", "dcDeviceExist", "dcDeviceExist", "dcEraseRom"};
        for (int block = 0; block < 33; ++block)
            expected << QStringLiteral("dcBornRom");
        expected << QStringLiteral("dcCheckRom") << QStringLiteral("dcFinishUpdateRom") << listed
                 << QStringList{"dcIDWrite", "dcIDWrite", "dcIDWrite", "dcAsk"};
        QCOMPARE(during, expected);
        QCOMPARE(status_line(w), QStringLiteral("Update Success\u3002\u3002\u3002"));
        // Looked at again once it ended; the outcome stays until the mouse changes.
        QTRY_COMPARE_WITH_TIMEOUT(w.session()->inspections_made(), before + 1,
                                  shown_within_ms + presence_watch::min_gap_ms);
        QCOMPARE(w.session()->last_mouse_report().state, mouse_state::normal);
        QVERIFY(w.session()->last_mouse_report().up_to_date);
        QCOMPARE(status_line(w), QStringLiteral("Update Success\u3002\u3002\u3002"));
        QVERIFY(sim_command(QStringLiteral("unplug")));
        QTRY_VERIFY2_WITH_TIMEOUT(status_line(w).startsWith(window_text("absent")), qPrintable(status_line(w)),
                                  shown_within_ms);
    }

    void status_line_at_rest_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("identity_read");
        // What this computer wrote into the mouse; empty: not known here.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("up_to_date");
        QTest::addColumn<bool>("library_found");
        QTest::addColumn<bool>("simulated");
        QTest::addColumn<QString>("text");

        // The window's file is the sample update.bin, V303_1.05.
        const int normal = int(mouse_state::normal);
        QTest::newRow("absent") << int(mouse_state::absent) << false << "" << false << true << false
                                << "Plug in the mouse";
        QTest::newRow("holds this file") << normal << true << "V303_1.05" << true << true << false
                                         << "The mouse already holds this file (firmware 1.05)";
        QTest::newRow("holds another") << normal << true << "V303_1.04" << false << true << true
                                       << "Mouse: firmware 1.04 (written here). This file: 1.05 \u2014 press UPDATE";
        QTest::newRow("not known here") << normal << true << "" << false << true << false
                                        << "Mouse connected; its firmware is not known to this computer";
        QTest::newRow("record not read") << normal << false << "" << false << true << false
                                         << "Mouse connected; it did not say what it holds";
        QTest::newRow("bootloader") << int(mouse_state::bootloader) << false << "" << false << true << true
                                    << "The mouse is waiting in its bootloader: press UPDATE to repair it";
        QTest::newRow("several") << int(mouse_state::several) << false << "" << false << true << false
                                 << "2 mice are plugged in: unplug all but one";
        QTest::newRow("no library") << int(mouse_state::library_missing) << false << "" << false << false << false
                                    << "Put the vendor's device library into /";
        QTest::newRow("unusable library")
            << int(mouse_state::library_missing) << false << "" << false << true << false << "The device library in /";
    }

    // In our own words, in a quieter colour than an update's white, and
    // inside the 480 px of the line, however long the library's folder; the
    // firmware and the file each named, the stamp only in the tooltip.
    void status_line_at_rest()
    {
        QFETCH(int, state);
        QFETCH(bool, identity_read);
        QFETCH(QString, firmware);
        QFETCH(bool, up_to_date);
        QFETCH(bool, library_found);
        QFETCH(bool, simulated);
        QFETCH(QString, text);

        tools w(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/update.bin"));
        mouse_report report;
        report.state = mouse_state(state);
        report.listed = report.state == mouse_state::several ? 2 : report.state == mouse_state::normal ? 1 : 0;
        report.identity_read = identity_read;
        report.identity = QStringLiteral("KTL-VRN-0123456789ABCDEF0123456789ABCDEF");
        report.version = QStringLiteral("KTL-VRN-V1.0.0.0");
        report.tool_version = report.version;
        report.firmware.known = !firmware.isEmpty();
        report.firmware.version = firmware;
        report.up_to_date = up_to_date;
        report.simulated = simulated;
        report.library.folder = QStringLiteral("/opt/") + QString(200, QLatin1Char('x')) + QStringLiteral("/lib");
        report.library.path = report.library.folder + QStringLiteral("/libdc.so");
        report.library.file_found = library_found;
        report.library.problem = user_text::as_is(QStringLiteral("what is wrong"));
        emit w.session()->mouse_inspected(report);

        const QLabel *line = child<QLabel>(w, "lb_progress");
        QVERIFY2(line->text().startsWith(text), qPrintable(line->text()));
        QVERIFY2(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= 480, qPrintable(line->text()));
        const QColor colour = line->palette().color(QPalette::WindowText);
        QVERIFY(colour != QColor(Qt::white) && colour != QColor(Qt::red) && colour != QColor(Qt::green));
        if (report.state == mouse_state::library_missing)
            QCOMPARE(line->toolTip(), report.library.problem.written());
        QVERIFY(!line->text().contains(report.version));
        if (report.state == mouse_state::normal && identity_read)
            QVERIFY2(line->toolTip().contains(report.version), qPrintable(line->toolTip()));
        QCOMPARE(child<QLabel>(w, "lb_next_step")->text().contains(QStringLiteral("Simulated")), simulated);
    }

    // The library's thread may still report after the handler that
    // registered the callback is gone: nobody hears it, nothing breaks.
    void events_after_the_handler_is_gone()
    {
        QVERIFY(fresh_mouse(QString()));
        {
            update_session session;
            devices_handler handler(nullptr, session.library_path());
            session.set_handler(&handler);
            QVERIFY(session.check_library().usable());
            session.watch_presence(true);
            QTRY_VERIFY_WITH_TIMEOUT(session.inspections_made() == 1, start_ms);
        }
        for (quint32 code : {0x00018004u, 0xFFFFFFFFu, 0u})
            QVERIFY(sim.event(code));
        QTest::qWait(2 * presence_watch::min_gap_ms);
    }
};

QTEST_MAIN(test_presence)
#include "test_presence.moc"
