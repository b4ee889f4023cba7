// What the update tells besides the status line, against the simulated
// mouse: progress that tracks time, a reason naming the failing call, the
// log file of a run, and how the window shows them.
#include "copy_report.h"
#include "devices_handler.h"
#include "image_builder.h"
#include "sim_library.h"
#include "test_support.h"
#include "tools.h"
#include "update_outcomes.h"
#include "update_report.h"
#include "update_run.h"
#include "update_session.h"
#include "verdict_cases.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {
// One wait of a run in virtual time, and what the update had reported as
// the time still to go when it began.
struct wait_record {
    int ms;
    update_phase phase;
    double seconds_left;
    int reports_during;
};

struct run_record {
    std::vector<update_progress> reports;
    std::vector<wait_record> waits;
    update_outcome outcome;
    QStringList trace; // calls and waits, as update_outcomes has them
};
} // namespace

class test_update_feedback : public QObject, image_folder {
    Q_OBJECT

    sim_library sim;

    QString log_folder() const { return dir.filePath(QStringLiteral("logs")); }

    // Waits cost no time here; a long wait ticks in virtual time as the real
    // one does in real time.
    static update_wait::wait_function fake_wait(run_record &record, update_outcomes::trace_recorder &trace)
    {
        return [&record, &trace](int ms, const update_wait::tick_function &tick) {
            trace.wait(ms);
            const double left = record.reports.empty() ? -1.0 : record.reports.back().seconds_left;
            const update_phase phase =
                record.reports.empty() ? update_phase::switching_to_bootloader : record.reports.back().phase;
            const std::size_t before = record.reports.size();
            if (tick) {
                for (int t = update_wait::tick_interval_ms; t < ms; t += update_wait::tick_interval_ms)
                    tick(t);
            }
            record.waits.push_back({ms, phase, left, int(record.reports.size() - before)});
        };
    }

    QString library_path(update_outcomes::library_kind kind) const
    {
        switch (kind) {
        case update_outcomes::library_kind::missing:
            return dir.filePath(QStringLiteral("none/libdc.so"));
        case update_outcomes::library_kind::foreign:
            return QStringLiteral(VYRN_FOREIGN_LIBRARY);
        case update_outcomes::library_kind::simulated:
            break;
        }
        return devices_handler::default_library_path();
    }

    // real_waits: the engine's own wait, in real time; the trace then has no waits.
    // record_file: where a successful run records what it wrote (empty: the default).
    run_record run_engine(const QString &config, const QString &folder = QString(),
                          const QString &library = devices_handler::default_library_path(), bool real_waits = false,
                          const QString &record_file = QString())
    {
        run_record record;
        if (!sim.configure(config))
            return record;
        devices_handler handler(nullptr, library);
        const loaded_image image = image_source::load(image_path());
        run_setup setup;
        setup.handler = &handler;
        setup.image = &image;
        setup.deviceid = QStringLiteral("KTL-VRN-");
        setup.fversion = QStringLiteral("KTL-VRN-V1.0.0.0");
        setup.log_folder = folder;
        if (!record_file.isEmpty()) {
            setup.record_file = record_file;
            setup.record_read_files = QStringList{record_file};
        }
        update_outcomes::trace_recorder trace(sim);
        if (!real_waits)
            setup.wait = fake_wait(record, trace);
        run_events events;
        events.progress_changed = [&record](const update_progress &p) { record.reports.push_back(p); };
        update_run run(setup, events);
        record.outcome = run.run();
        record.trace = trace.trace();
        return record;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
    }

    void outcomes_data() { update_outcomes::add_rows(); }

    // Progress never goes back, reaches 1 only on success, and its time
    // estimate holds once the bootloader is there; the reason names the call.
    void outcomes()
    {
        QFETCH(int, index);
        const update_outcomes::update_case &c = update_outcomes::cases()[std::size_t(index)];
        const QByteArray image = update_outcomes::image_bytes(c.image);
        QFile::remove(image_path());
        if (!image.isEmpty())
            QVERIFY(write_image(image));
        const run_record r = run_engine(update_outcomes::quick + c.config, QString(), library_path(c.library));

        QCOMPARE(r.trace, c.trace);
        QCOMPARE(int(r.outcome.kind), int(c.kind));
        QCOMPARE(r.outcome.status.written(), c.status);
        const bool success = c.kind == outcome_kind::success;
        QCOMPARE(r.outcome.reason.isEmpty(), success);
        QVERIFY2(r.outcome.reason.written().contains(c.reason), qPrintable(r.outcome.reason.written()));

        double previous = 0.0;
        for (const update_progress &p : r.reports) {
            QVERIFY2(p.fraction >= previous, qPrintable(QStringLiteral("%1 after %2").arg(p.fraction).arg(previous)));
            QVERIFY(p.fraction <= 1.0);
            QVERIFY(p.seconds_left >= 0.0);
            previous = p.fraction;
        }
        if (success) {
            QVERIFY(!r.reports.empty());
            QCOMPARE(r.reports.back().fraction, 1.0);
            QCOMPARE(r.reports.back().phase, update_phase::finished);
            for (std::size_t i = 0; i + 1 < r.reports.size(); ++i)
                QVERIFY(r.reports[i].fraction < 1.0);
        } else {
            for (const update_progress &p : r.reports)
                QVERIFY(p.fraction < 1.0);
        }

        if (!success)
            return;
        double real_left_ms = 0;
        for (const wait_record &w : r.waits)
            real_left_ms += w.ms;
        for (const wait_record &w : r.waits) {
            const bool bootloader_there =
                w.phase != update_phase::switching_to_bootloader && w.phase != update_phase::waiting_for_bootloader;
            if (bootloader_there) {
                const double real = real_left_ms / 1000.0;
                QVERIFY2(qAbs(w.seconds_left - real) <= 0.1 * real,
                         qPrintable(QStringLiteral("%1 s estimated, %2 s real, at a %3 ms wait")
                                        .arg(w.seconds_left)
                                        .arg(real)
                                        .arg(w.ms)));
            }
            real_left_ms -= w.ms;
        }
    }

    // Every other row replaces the wait; this one keeps the engine's own. A
    // run refused at its second block has waited after the switch, the erase
    // and the first block, and not much longer.
    void default_wait_takes_real_time()
    {
        if (!real_time_run())
            QSKIP("waits in real time: run by test_update_feedback_real_wait (realtime label)");
        const int mandated_ms = 1000 + 1000 + 20;
        // Room for the calls, the sanitizers and a loaded machine.
        const int margin_ms = 1000;
        QVERIFY(write_image(valid_image(4001)));
        QElapsedTimer clock;
        clock.start();
        const run_record r =
            run_engine(quick + "fail=dcBornRom@2", QString(), devices_handler::default_library_path(), true);
        const qint64 elapsed_ms = clock.elapsed();
        QVERIFY2(r.outcome.reason.written().contains(QStringLiteral("block 2 of 3")),
                 qPrintable(r.outcome.reason.written()));
        QVERIFY2(elapsed_ms >= mandated_ms, qPrintable(QStringLiteral("%1 ms").arg(elapsed_ms)));
        QVERIFY2(elapsed_ms < mandated_ms + margin_ms, qPrintable(QStringLiteral("%1 ms").arg(elapsed_ms)));
        // The two long waits tick in real time too (half of their ticks, for a loaded machine).
        const int ticks = 2 * 1000 / update_wait::tick_interval_ms / 2;
        QVERIFY2(int(r.reports.size()) >= ticks, qPrintable(QString::number(r.reports.size())));
    }

    void long_waits_keep_reporting()
    {
        QVERIFY(write_image(valid_image(4001)));
        const run_record r = run_engine(quick + "boot_after_tests=3");
        QVERIFY(r.outcome.succeeded());
        for (const wait_record &w : r.waits) {
            if (w.ms == 14000)
                QVERIFY2(w.reports_during >= 100, qPrintable(QString::number(w.reports_during)));
            else if (w.ms >= update_wait::tick_threshold_ms)
                QVERIFY2(w.reports_during >= w.ms / 100,
                         qPrintable(QStringLiteral("%1 in %2 ms").arg(w.reports_during).arg(w.ms)));
        }
        // The worst case of the bootloader wait is in the first estimate and
        // comes off once the bootloader is there.
        const auto first_erase = std::find_if(r.reports.begin(), r.reports.end(), [](const update_progress &p) {
            return p.phase == update_phase::erasing;
        });
        QVERIFY(first_erase != r.reports.end());
        QVERIFY(r.reports.front().seconds_left > 24.0);
        QVERIFY(first_erase->seconds_left < 16.0);
    }

    void run_leaves_its_log()
    {
        QDir(log_folder()).removeRecursively();
        const QByteArray image = valid_image(4001);
        QVERIFY(write_image(image));
        const run_record r = run_engine(quick + "fail=dcBornRom@2", log_folder());
        QVERIFY(!r.outcome.succeeded());

        const QStringList files = QDir(log_folder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^update-\\d{8}-\\d{6}\\.log$")).match(files[0]).hasMatch(),
                 qPrintable(files[0]));
        QFile file(QDir(log_folder()).filePath(files[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 10);
        const QRegularExpression shape(
            QStringLiteral("^ *\\d+\\t(vyrn\\.update|vyrn\\.device|vyrn\\.recording)\\t.+$"));
        for (const QString &line : lines)
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        // The recording's lines for a replay run beside those for people; the
        // people's read as they did before there was a recording.
        const QStringList recording = lines.filter(QStringLiteral("\tvyrn.recording\t"));
        QVERIFY(recording.first().endsWith(QStringLiteral("\tformat 1")));
        QVERIFY(recording.last().endsWith(QStringLiteral("\toutcome device_failed")));
        for (const QString &line : recording)
            lines.removeOne(line);

        // A header for whoever reads it later, the image, then the run, then how it ended.
        const QRegularExpression header[] = {
            QRegularExpression(QStringLiteral("\tvyrn\\.update\t%1 \\d+\\.\\d+")
                                   .arg(QRegularExpression::escape(QCoreApplication::applicationName()))),
            QRegularExpression(
                QStringLiteral("\tstarted \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)")),
            QRegularExpression(QStringLiteral("\tsystem .+, linux .+, \\w+")),
            QRegularExpression(QStringLiteral("\tdevice library %1$")
                                   .arg(QRegularExpression::escape(devices_handler::default_library_path()))),
        };
        for (int i = 0; i < 4; ++i)
            QVERIFY2(header[i].match(lines[i]).hasMatch(), qPrintable(lines[i]));
        QVERIFY2(lines[4].contains(image_path()), qPrintable(lines[4]));
        QVERIFY2(lines[5].contains(QStringLiteral("image size 67170 bytes, product 4118, ROM length 4001, "
                                                  "version \"V303_1.07\", check value 0x")),
                 qPrintable(lines[5]));
        QVERIFY(lines.filter(QStringLiteral("\tvyrn.device\tdcBornRom(offset 2000, length 2000) = 99 in ")).size()
                == 1);
        QVERIFY(lines.filter(QStringLiteral("\tvyrn.update\twait 1000 ms")).size() == 2);
        QVERIFY(lines.at(lines.size() - 3).endsWith(QStringLiteral("outcome: device_failed")));
        QVERIFY(lines.at(lines.size() - 2).endsWith(QStringLiteral("reason: ") + r.outcome.reason.written()));
        QVERIFY(lines.last().endsWith(QStringLiteral("next step: Keep the mouse plugged in and update again.")));
    }

    // The log says what the mouse carried when the session last looked at it;
    // the run itself reads nothing for that, so its calls stay the update's.
    void log_shows_the_mouse_before_the_update_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("inspect");
        QTest::addColumn<QString>("expected"); // "<first>": the identity the first run stamped
        QTest::newRow("read")
            << "" << true << "identity \"<first>\", version \"KTL-VRN-V1.0.0.0\", firmware \"V303_1.07\" written here";
        QTest::newRow("read refused") << "fail=dcAsk@1;" << true << "one mouse, not read (dcAsk returned 99)";
        QTest::newRow("never looked at") << "" << false << "not looked at before this run";
    }

    void log_shows_the_mouse_before_the_update()
    {
        QFETCH(QString, fault);
        QFETCH(bool, inspect);
        QFETCH(QString, expected);
        QVERIFY(write_image(valid_image(4001)));
        // The state file carries the first run's stamp into the second.
        const QString state = dir.filePath(QStringLiteral("mouse_before.state"));
        QFile::remove(state);
        QVERIFY(run_engine(quick + "state=" + state).outcome.succeeded());
        // The stored record starts with the 40-byte identity field, which a stamp fills.
        const QString first = QString::fromUtf8(sim.identity().left(dc::identity_field_length));
        QVERIFY2(first.startsWith(QStringLiteral("KTL-VRN-")), qPrintable(first));

        QDir(log_folder()).removeRecursively();
        QVERIFY(sim.configure(quick + fault + "state=" + state));
        devices_handler handler(nullptr, devices_handler::default_library_path());
        update_session session;
        session.set_handler(&handler);
        session.set_image_path(image_path());
        session_options options = session_options::with_wait([](int) {});
        options.log_folder = log_folder();
        session.set_options(options);
        if (inspect)
            session.inspect_mouse();
        const int calls_before = sim.calls().size();
        session.start_update();
        QVERIFY(session.last_outcome().succeeded());
        // The update's own calls start with its listing, the look for a
        // bootloader beside the mouse, and the switch; when the look before
        // could not read the identity, the run reads it once, before the switch.
        const QStringList calls = sim.calls().mid(calls_before);
        QStringList first_calls{"dcDevices", "dconDeviceData", "dcDeviceExist", "dcReset"};
        if (inspect && !fault.isEmpty())
            first_calls.insert(3, QStringLiteral("dcAsk"));
        QVERIFY2(calls.mid(0, first_calls.size()) == first_calls, qPrintable(calls.join(' ')));
        const QStringList files = QDir(log_folder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile file(QDir(log_folder()).filePath(files[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString line = QStringLiteral("\tvyrn.update\tmouse before the update: ")
                             + QString(expected).replace(QLatin1String("<first>"), first) + QLatin1Char('\n');
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in\n") + text));
    }

    void unwritable_log_changes_nothing_else()
    {
        QVERIFY(write_image(valid_image(4001)));
        const run_record logged = run_engine(quick, log_folder());
        // A folder below a plain file cannot be made, not even by root.
        QFile blocker(dir.filePath(QStringLiteral("not_a_folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No update log is kept")));
        const run_record unlogged = run_engine(quick, blocker.fileName() + QStringLiteral("/logs"));

        QVERIFY(unlogged.outcome.succeeded());
        QCOMPARE(unlogged.trace, logged.trace);
        QCOMPARE(unlogged.waits.size(), logged.waits.size());
        QCOMPARE(unlogged.reports.size(), logged.reports.size());
    }

    // A record that cannot be kept costs a line in the outcome and the log, never the update.
    void unrecorded_update_changes_nothing_else()
    {
        QVERIFY(write_image(valid_image(4001)));
        const QString records = dir.filePath(QStringLiteral("records.jsonl"));
        const run_record recorded =
            run_engine(quick, log_folder(), devices_handler::default_library_path(), false, records);
        QVERIFY(recorded.outcome.succeeded());
        QVERIFY(recorded.outcome.recorded);
        QCOMPARE(recorded.outcome.record_problem, QString());
        const QString identity = QString::fromUtf8(sim.identity().left(dc::identity_field_length)).remove(QChar(0));
        QFile written(records);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll().contains(identity.toUtf8()), qPrintable(identity));

        QFile blocker(dir.filePath(QStringLiteral("not_a_record_folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QDir(log_folder()).removeRecursively();
        const run_record unrecorded = run_engine(quick, log_folder(), devices_handler::default_library_path(), false,
                                                 blocker.fileName() + QStringLiteral("/records.jsonl"));
        QVERIFY(unrecorded.outcome.succeeded());
        QVERIFY(!unrecorded.outcome.recorded);
        QVERIFY2(unrecorded.outcome.record_problem.contains(QLatin1String("cannot make the folder")),
                 qPrintable(unrecorded.outcome.record_problem));
        QCOMPARE(unrecorded.trace, recorded.trace);
        QCOMPARE(unrecorded.reports.size(), recorded.reports.size());
        const QStringList files = QDir(log_folder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile log(QDir(log_folder()).filePath(files[0]));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("what was written is not recorded: cannot make the folder"));
    }

    // The session a front end builds, with this row's records and no real waits or logs.
    static session_options verdict_options(const QString &record_file, const QStringList &read_files)
    {
        session_options options = session_options::with_wait([](int) {});
        options.log_folder = QString();
        options.record_file = record_file;
        options.record_read_files = read_files;
        return options;
    }

    void verdicts_of_the_engine_data() { verdict_cases::add_rows(); }

    // "Up to date" through the engine's front door, as each front end looks
    // before a run and after it.
    void verdicts_of_the_engine()
    {
        QFETCH(int, index);
        const verdict_cases::verdict_case &c = verdict_cases::cases()[std::size_t(index)];
        const QString folder = dir.filePath(QStringLiteral("verdicts/engine-%1").arg(index));
        const verdict_cases::record_files files = verdict_cases::files_in(folder);
        const QString mouse = quick + QStringLiteral("state=") + folder + QStringLiteral("/mouse.state;");
        verdict_cases::runner run;
        run.flash = [&](const QByteArray &image, const QString &settings, const QString &record_file) {
            if (!write_image(image) || !sim.configure(mouse + settings))
                return -1;
            devices_handler handler(nullptr, devices_handler::default_library_path());
            update_session session;
            session.set_options(verdict_options(record_file, {record_file}));
            session.set_handler(&handler);
            session.set_image_path(image_path());
            session.inspect_mouse();
            session.start_update();
            return session.last_outcome().succeeded() ? 0 : 74;
        };
        run.judge = [&](const QByteArray &image, bool busy) {
            verdict_cases::runner::verdict seen;
            if (!write_image(image) || !sim.configure(mouse))
                return seen;
            devices_handler handler(nullptr, devices_handler::default_library_path());
            update_session session;
            session.set_options(verdict_options(files.own, files.read()));
            session.set_handler(&handler);
            session.set_image_path(image_path());
            session.inspect_image();
            mouse_report report = session.inspect_mouse();
            if (busy) {
                // What a copy that is updating the mouse tells, judged here.
                copy_report told;
                told.updating = true;
                told.mouse_seen = true;
                told.mouse = report;
                copy_report heard;
                if (!decode_copy_report(encode_copy_report(told), heard))
                    return seen;
                report = heard.mouse;
                session.judge(report);
            }
            seen.known = report.firmware.known;
            seen.up_to_date = report.up_to_date;
            return seen;
        };
        QString why;
        if (!verdict_cases::prepare(c, sim, files, run, &why)) {
            if (why.startsWith(QLatin1String("skip: ")))
                QSKIP(qPrintable(why));
            QFAIL(qPrintable(why));
        }
        const verdict_cases::runner::verdict seen =
            run.judge(verdict_cases::image_bytes(QStringLiteral("A")), c.extra == verdict_cases::twist::busy);
        QCOMPARE(seen.known, c.known);
        QCOMPARE(seen.up_to_date, c.up_to_date);
    }

    void verdicts_of_the_window_data() { verdict_cases::add_rows(); }

    // The same through the window: UPDATE clicked after its look at the
    // mouse, then a window opened afresh says whether the mouse holds the file.
    void verdicts_of_the_window()
    {
        QFETCH(int, index);
        const verdict_cases::verdict_case &c = verdict_cases::cases()[std::size_t(index)];
        // The window holds the mouse itself: no other copy can be updating it.
        if (c.extra == verdict_cases::twist::busy)
            QSKIP("the window is the copy that holds the mouse");
        const QString folder = dir.filePath(QStringLiteral("verdicts/window-%1").arg(index));
        const verdict_cases::record_files files = verdict_cases::files_in(folder);
        const QString mouse = quick + QStringLiteral("state=") + folder + QStringLiteral("/mouse.state;");
        verdict_cases::runner run;
        run.flash = [&](const QByteArray &image, const QString &settings, const QString &record_file) {
            if (!write_image(image) || !sim.configure(mouse + settings))
                return -1;
            tools w(nullptr, image_path());
            w.session()->set_options(verdict_options(record_file, {record_file}));
            // The look the window has taken when UPDATE is clicked (presence keeps it).
            w.session()->inspect_mouse();
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
            return w.session()->last_outcome().succeeded() ? 0 : 74;
        };
        run.judge = [&](const QByteArray &image, bool) {
            verdict_cases::runner::verdict seen;
            if (!write_image(image) || !sim.configure(mouse))
                return seen;
            tools w(nullptr, image_path());
            w.session()->set_options(verdict_options(files.own, files.read()));
            w.session()->load_update_image();
            seen.known = w.session()->inspect_mouse().firmware.known;
            const QString line = w.findChild<QLabel *>(QStringLiteral("lb_progress"))->text();
            seen.up_to_date = line.startsWith(QStringLiteral("The mouse already holds this file"));
            return seen;
        };
        QString why;
        if (!verdict_cases::prepare(c, sim, files, run, &why)) {
            if (why.startsWith(QLatin1String("skip: ")))
                QSKIP(qPrintable(why));
            QFAIL(qPrintable(why));
        }
        const verdict_cases::runner::verdict seen = run.judge(verdict_cases::image_bytes(QStringLiteral("A")), false);
        QCOMPARE(seen.known, c.known);
        QCOMPARE(seen.up_to_date, c.up_to_date);
    }

    // UPDATE again before the window looked at the mouse after a good run:
    // the identity that run stamped is the one set aside, so a second run
    // that fails at its stamp leaves a mouse not known here.
    void update_again_before_the_next_look()
    {
        const QString folder = dir.filePath(QStringLiteral("again"));
        const verdict_cases::record_files files = verdict_cases::files_in(folder);
        const QString mouse = quick + QStringLiteral("state=") + folder + QStringLiteral("/mouse.state;");
        QVERIFY(write_image(verdict_cases::image_bytes(QStringLiteral("A"))));
        QVERIFY(sim.configure(mouse));
        tools w(nullptr, image_path());
        w.session()->set_options(verdict_options(files.own, {files.own}));
        w.session()->inspect_mouse();
        auto *update = w.findChild<QPushButton *>(QStringLiteral("pb_update"));
        QTest::mouseClick(update, Qt::LeftButton);
        QVERIFY(w.session()->last_outcome().succeeded());
        QVERIFY(write_image(verdict_cases::image_bytes(QStringLiteral("B"))));
        QVERIFY(sim.configure(mouse + QStringLiteral("fail=dcIDWrite")));
        QTest::mouseClick(update, Qt::LeftButton);
        QCOMPARE(int(w.session()->last_outcome().kind), int(outcome_kind::device_failed));

        QVERIFY(write_image(verdict_cases::image_bytes(QStringLiteral("A"))));
        QVERIFY(sim.configure(mouse));
        w.session()->load_update_image();
        const mouse_report seen = w.session()->inspect_mouse();
        QVERIFY(seen.firmware.unfinished);
        QVERIFY(!seen.up_to_date);
    }

    // Why the next --if-needed would write this mouse again is in Copy
    // details; nothing is said when the record was kept.
    void window_names_a_record_not_kept()
    {
        QVERIFY(write_image(valid_image()));
        QVERIFY(sim.configure(quick));
        QFile blocker(dir.filePath(QStringLiteral("plain_file_not_a_folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString good = dir.filePath(QStringLiteral("kept/firmware-records.jsonl"));
        for (const QString &records : {blocker.fileName() + QStringLiteral("/firmware-records.jsonl"), good}) {
            tools w(nullptr, image_path());
            w.session()->set_options(verdict_options(records, {records}));
            w.session()->inspect_mouse();
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
            QVERIFY(w.session()->last_outcome().succeeded());
            QScopedPointer<QMenu> menu(w.make_context_menu());
            menu->actions().value(0)->trigger();
            const QString details = QGuiApplication::clipboard()->text();
            if (records == good)
                QVERIFY2(!details.contains(QStringLiteral("Records:")), qPrintable(details));
            else
                QVERIFY2(details.contains(QStringLiteral("\nRecords: cannot make the folder ")), qPrintable(details));
        }
    }

    // A request to end the program (a logout's SIGTERM) during an update:
    // before the first change it stops the update there with nothing
    // written; from it on the mouse is finished, which is said under UPDATE;
    // either way the program ends after the outcome, with the signal's code.
    void a_request_to_end_during_an_update_data()
    {
        QTest::addColumn<bool>("before_the_change");
        QTest::newRow("before the first change") << true;
        QTest::newRow("while the mouse is written") << false;
    }

    void a_request_to_end_during_an_update()
    {
        QFETCH(bool, before_the_change);
        QVERIFY(write_image(valid_image(4001)));
        QVERIFY(sim.configure(quick));
        tools w(nullptr, image_path());
        w.show();
        auto *hint = w.findChild<QLabel *>(QStringLiteral("lb_next_step"));
        const QString asked_to_end = QStringLiteral("Asked to end: the tool ends once the mouse is updated.");
        int waits = 0;
        QStringList hints;
        w.session()->set_options(session_options::with_wait([&](int, const update_wait::tick_function &) {
            if (waits++ == 0 && !before_the_change)
                w.end_requested(SIGTERM);
            hints << (hint->isVisible() ? hint->text() : QString());
        }));
        if (before_the_change)
            connect(w.session(), &update_session::device_phase_started, &w, [&w] { w.end_requested(SIGTERM); });
        const int calls_before = sim.calls().size();
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);

        const QStringList calls = sim.calls().mid(calls_before);
        const update_outcome &outcome = w.session()->last_outcome();
        if (before_the_change) {
            QCOMPARE(outcome.kind, outcome_kind::stopped);
            for (const char *call : {"dcReset", "dcEraseRom", "dcBornRom", "dcIDWrite"})
                QVERIFY2(!calls.contains(QLatin1String(call)), qPrintable(calls.join(QLatin1Char(' '))));
        } else {
            QVERIFY(outcome.succeeded());
            QVERIFY(calls.contains(QStringLiteral("dcIDWrite")));
            // Said from the request on, until the outcome.
            QCOMPARE(hints.mid(1).count(asked_to_end), hints.size() - 1);
            QVERIFY(hints.size() > 1);
        }
        QCOMPARE(QApplication::exec(), 128 + SIGTERM);
    }

    void window_shows_progress_and_reason()
    {
        QVERIFY(write_image(valid_image(4001)));
        QVERIFY(sim.configure(quick + "fail=dcCheckRom"));
        tools w(nullptr, image_path());
        w.show();
        auto *bar = w.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *status = w.findChild<QLabel *>(QStringLiteral("lb_progress"));
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->geometry(), QRect(10, 236, 480, 8));

        std::vector<int> values;
        std::vector<bool> visible;
        QString tooltip_seen;
        QStringList hints;
        auto *hint = w.findChild<QLabel *>(QStringLiteral("lb_next_step"));
        w.session()->set_options(session_options::with_wait([&](int, const update_wait::tick_function &) {
            values.push_back(bar->value());
            visible.push_back(bar->isVisible());
            tooltip_seen = bar->toolTip();
            hints << (hint->isVisible() ? hint->text() : QString());
        }));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);

        QCOMPARE(status->text(), QStringLiteral("Update Failed!"));
        QVERIFY(std::all_of(visible.begin(), visible.end(), [](bool v) { return v; }));
        // Every wait comes after the first change of the mouse: through all
        // of them the window asks to keep it plugged in.
        QVERIFY(!hints.isEmpty());
        QCOMPARE(hints.count(keep_plugged_in_text()), hints.size());
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QVERIFY(tooltip_seen.startsWith(QStringLiteral("Writing block 3 of 3, ")));
        // A failed bar stays where it stopped, in red.
        QVERIFY(bar->isVisible());
        QVERIFY(bar->value() >= values.back());
        QVERIFY(bar->value() < bar->maximum());
        QVERIFY(bar->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY2(status->toolTip().startsWith(QStringLiteral("Check Rom failure! dcCheckRom returned 99")),
                 qPrintable(status->toolTip()));
        // Ended, the bar promises no seconds left; what to do next is on
        // screen, not only under the mouse pointer.
        QCOMPARE(bar->toolTip(), QStringLiteral("Stopped at checking the ROM"));
        auto *next_step = w.findChild<QLabel *>(QStringLiteral("lb_next_step"));
        QVERIFY(next_step && next_step->isVisible());
        QCOMPARE(next_step->text(), QStringLiteral("Keep the mouse plugged in and update again."));

        QScopedPointer<QMenu> menu(w.make_context_menu());
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("Copy details"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Open log folder"));
        QCOMPARE(actions[2]->text(), QStringLiteral("Save a report for support…"));
        actions[0]->trigger();
        const QString details = QGuiApplication::clipboard()->text();
        QVERIFY2(details.contains(status->toolTip()), qPrintable(details));
        QVERIFY2(details.contains(QStringLiteral("V303_1.07")), qPrintable(details));
        QVERIFY2(details.contains(w.session()->last_log_file()), qPrintable(details));
        QVERIFY(!w.session()->last_log_file().isEmpty());

        QString opened;
        tools::set_open_folder_hook([&opened](const QString &folder) {
            opened = folder;
            return true;
        });
        actions[1]->trigger();
        QCOMPARE(QFileInfo(opened).absoluteFilePath(), QFileInfo(w.session()->last_log_file()).absolutePath());
        QVERIFY(!w.findChild<QMessageBox *>(QStringLiteral("log_folder_box")));
        // No program took the folder: the window says where it is.
        tools::set_open_folder_hook([](const QString &) { return false; });
        actions[1]->trigger();
        tools::set_open_folder_hook({});
        auto *where = w.findChild<QMessageBox *>(QStringLiteral("log_folder_box"));
        QVERIFY(where && where->isVisible());
        QCOMPARE(where->informativeText(), QDir::toNativeSeparators(opened));
        where->close();

        // The report for support holds the run just made, masked.
        QTemporaryDir reports;
        const QString report_path = reports.filePath(QStringLiteral("report.txt"));
        tools::set_report_path_hook([&report_path](const QString &suggested) {
            return suggested.endsWith(QStringLiteral(".txt")) ? report_path : QString();
        });
        actions[2]->trigger();
        tools::set_report_path_hook({});
        QFile report(report_path);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray report_text = report.readAll();
        QVERIFY(report_text.contains(", redacted: "));
        QVERIFY(report_text.contains(QFileInfo(w.session()->last_log_file()).fileName().toUtf8()));
        QVERIFY(report_text.contains("\tvyrn.recording\toutcome device_failed"));
        // Not while an update runs: its waits would stop behind the file dialog.
        QVERIFY(!w.findChild<QMessageBox *>(QStringLiteral("report_box")));

        // The next run starts a fresh bar and a success fills it.
        QVERIFY(sim.configure(quick));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QCOMPARE(status->text(), QStringLiteral("Update Success\u3002\u3002\u3002"));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(bar->styleSheet().isEmpty());
        QVERIFY(status->toolTip().isEmpty());
        // The outcome and its bar stay until the mouse changes.
        w.session()->inspect_mouse();
        QVERIFY(bar->isVisible());
        QVERIFY(sim.configure(quick + "mice=0"));
        w.session()->inspect_mouse();
        QCOMPARE(status->text(), QStringLiteral("Plug in the mouse"));
        QVERIFY(!bar->isVisible());

        // A run that never reached the mouse leaves no bar.
        QVERIFY(sim.configure(quick + "mice=2"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QCOMPARE(w.session()->last_outcome().kind, outcome_kind::several_devices);
        QVERIFY(!bar->isVisible());
    }

    // A FIFO would block the open until a writer comes: at start-up no
    // window would appear, on UPDATE the window would freeze.
    void named_pipe_is_refused_without_blocking()
    {
        const QString fifo = dir.filePath(QStringLiteral("fifo.bin"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QElapsedTimer timer;
        timer.start();
        tools w(nullptr, fifo);
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lb_progress"))->text(),
                 QStringLiteral("Open updateFile failed!"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QCOMPARE(w.session()->last_outcome().kind, outcome_kind::image_refused);
        QVERIFY2(w.session()->last_outcome().reason.written().contains(QStringLiteral("is not a regular file")),
                 qPrintable(w.session()->last_outcome().reason.written()));
        QVERIFY(timer.elapsed() < 5000);

        // A link to a regular file is still an image.
        QVERIFY(write_image(valid_image(10)));
        const QString link = dir.filePath(QStringLiteral("link.bin"));
        QVERIFY(QFile::link(image_path(), link));
        w.session()->set_image_path(link);
        QVERIFY(w.session()->load_update_image());
    }

    // Without a fresh GUID the identity would be the bare prefix, which reads
    // back fine: the stamp must fail before writing anything.
    void failed_guid_fails_the_stamp()
    {
        QVERIFY(write_image(valid_image(4001)));
        QVERIFY(sim.configure(quick));
        devices_handler handler;
        const loaded_image image = image_source::load(image_path());
        run_setup setup;
        setup.handler = &handler;
        setup.image = &image;
        setup.deviceid = QStringLiteral("KTL-VRN-");
        setup.fversion = QStringLiteral("KTL-VRN-V1.0.0.0");
        setup.wait = update_wait::plain([](int) {});
        setup.guid_maker = [] { return QString(); };
        const QByteArray identity_before = sim.identity();
        const int before = sim.log().size();
        const update_outcome outcome = update_run(setup, run_events()).run();

        QCOMPARE(outcome.status.written(), QStringLiteral("Write FWVer Failed..."));
        QVERIFY2(outcome.reason.written().contains(QStringLiteral("no GUID")), qPrintable(outcome.reason.written()));
        QVERIFY(!sim.calls().mid(before).contains(QStringLiteral("dcIDWrite")));
        QCOMPARE(sim.identity(), identity_before);
    }

    // What a run was given stays as it was until its outcome: a second start
    // and every change asked for meanwhile are refused.
    void a_run_refuses_changes_while_it_lives()
    {
        QVERIFY(write_image(valid_image(4001)));
        QVERIFY(sim.configure(quick));
        devices_handler handler;
        devices_handler other;
        update_session session;
        int finished = 0;
        connect(&session, &update_session::finished, this, [&finished] { ++finished; });
        bool tried = false;
        QStringList accepted;
        session_options options = session_options::with_wait([&](int) {
            if (tried)
                return;
            tried = true;
            session.start_update();
            if (session.set_handler(&other))
                accepted << QStringLiteral("handler");
            if (session.set_image_path(dir.filePath(QStringLiteral("other.bin"))))
                accepted << QStringLiteral("image");
            session_options others;
            others.extra_log_file = dir.filePath(QStringLiteral("extra.log"));
            if (session.set_options(others))
                accepted << QStringLiteral("options");
        });
        options.log_folder.clear();
        QVERIFY(session.set_options(options));
        QVERIFY(session.set_handler(&handler));
        QVERIFY(session.set_image_path(image_path()));
        const int before = sim.log().size();
        session.start_update();

        QVERIFY(tried);
        QCOMPARE(accepted, QStringList());
        QCOMPARE(finished, 1);
        QVERIFY2(session.last_outcome().succeeded(), qPrintable(session.last_outcome().reason.written()));
        QCOMPARE(sim.calls().mid(before).count(QStringLiteral("dcEraseRom")), 1);
        QCOMPARE(session.image_path(), image_path());
        QVERIFY(session.set_handler(&other));
    }

    // A handler deleted while the run waits (the window's close slot does
    // that) is never called again: the run fails there.
    void a_handler_gone_mid_run_fails_the_run_data()
    {
        QTest::addColumn<int>("at_wait");
        QTest::newRow("waiting for the bootloader") << update_waits::after_switch_ms;
        QTest::newRow("between blocks") << update_waits::after_block_ms;
        QTest::newRow("before the stamp") << update_waits::after_restart_ms;
    }

    void a_handler_gone_mid_run_fails_the_run()
    {
        QFETCH(int, at_wait);
        QVERIFY(write_image(valid_image(4001)));
        QVERIFY(sim.configure(quick));
        auto handler = std::make_unique<devices_handler>();
        update_session session;
        int calls_when_gone = -1;
        session_options options = session_options::with_wait([&](int ms) {
            if (ms == at_wait && handler) {
                handler.reset();
                calls_when_gone = sim.log().size();
            }
        });
        options.log_folder.clear();
        QVERIFY(session.set_options(options));
        QVERIFY(session.set_handler(handler.get()));
        QVERIFY(session.set_image_path(image_path()));
        session.start_update();

        QVERIFY(!handler);
        QCOMPARE(sim.log().size(), calls_when_gone);
        const update_outcome &outcome = session.last_outcome();
        QCOMPARE(outcome.kind, outcome_kind::device_failed);
        QVERIFY(outcome.mouse_changed);
        QVERIFY2(outcome.reason.written().contains(QStringLiteral("no device library")),
                 qPrintable(outcome.reason.written()));
    }

    void every_control_has_an_accessible_name()
    {
        QVERIFY(sim.configure(quick));
        tools w(nullptr, image_path());
        const QStringList names = {"pb_close", "pb_update", "lb_progress", "lb_fversion",
                                   "vyrnText", "logoLabel", "frame_t",     "progressBar"};
        for (const QString &name : names) {
            auto *widget = w.findChild<QWidget *>(name);
            QVERIFY2(widget, qPrintable(name));
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(name));
        }
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("pb_close"))->accessibleDescription().isEmpty());
    }

    void escape_closes_only_at_rest()
    {
        QVERIFY(write_image(valid_image(10)));
        QVERIFY(sim.configure(quick));
        tools w(nullptr, image_path());
        w.show();
        bool handler_during_update = false;
        bool closed_during_update = false;
        QString said;
        auto *next_step = w.findChild<QLabel *>(QStringLiteral("lb_next_step"));
        w.session()->set_options(session_options::with_wait([&](int, const update_wait::tick_function &) {
            QTest::keyClick(&w, Qt::Key_Escape);
            closed_during_update = closed_during_update || w.close();
            handler_during_update = w.device_handler() != nullptr;
            if (next_step->isVisible())
                said = next_step->text();
        }));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pb_update")), Qt::LeftButton);
        QVERIFY(handler_during_update);
        QVERIFY(!closed_during_update);
        // A refused close says why, away from the update's status line.
        QCOMPARE(said, QStringLiteral("The mouse is being written: the window closes only after the update."));
        QVERIFY(w.device_handler());

        // At rest it does what the close button does: the library goes.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.device_handler());
    }
};

QTEST_MAIN(test_update_feedback)
#include "test_update_feedback.moc"
