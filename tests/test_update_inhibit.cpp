// The update holds off sleep and shutdown while the mouse is worked on: the
// lock is taken when the device phase starts and given back at every kind of
// end, against a private bus daemon with a logind stand-in on it.
#include "bus_deadline.h"
#include "dbus_test_bus.h"
#include "devices_handler.h"
#include "image_builder.h"
#include "sim_library.h"
#include "update_run.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class test_update_inhibit : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    sim_library sim;
    std::unique_ptr<dbus_test_bus> bus;
    std::unique_ptr<login1_stand_in_process> logind;

    QString image_path() const { return dir.filePath(QStringLiteral("update.bin")); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(sim.load(), qPrintable(sim.error_string()));
        use_test_bus_deadline();
        QFile file(image_path());
        const QByteArray bytes =
            vyrn_image::build_image(vyrn_image::pseudo_random_rom(4001, 2), QStringLiteral("V303_1.05"));
        // Comparing sizes catches a short write here, before a cut image could fail the later
        // cases for the wrong reason.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    void init()
    {
        bus = std::make_unique<dbus_test_bus>();
        QVERIFY2(bus->start(), qPrintable(bus->error()));
        // Set again for every row, which also replaces the address that the silent bus row leaves
        // behind.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus->address().toUtf8());
        logind = std::make_unique<login1_stand_in_process>();
        QVERIFY2(logind->start(*bus), qPrintable(logind->error()));
    }

    void cleanup()
    {
        logind.reset();
        bus.reset();
    }

    void held_through_the_device_phase_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("locked");
        // The trailing semicolon lets a row append one more setting, as in
        // "boot_delay_ms=0;restart_delay_ms=0;mice=0".
        const QString quick = QStringLiteral("boot_delay_ms=0;restart_delay_ms=0;");
        QTest::newRow("success") << quick << image_path() << true;
        QTest::newRow("no mouse") << quick + "mice=0" << image_path() << true;
        QTest::newRow("two mice") << quick + "mice=2" << image_path() << true;
        QTest::newRow("bootloader never") << quick + "boot=never" << image_path() << true;
        QTest::newRow("block refused") << quick + "fail=dcBornRom@2" << image_path() << true;
        QTest::newRow("restart refused") << quick + "fail=dcFinishUpdateRom" << image_path() << true;
        QTest::newRow("stamp refused") << quick + "fail=dcIDWrite" << image_path() << true;
        // A refused image never reaches the device phase: no lock at all.
        QTest::newRow("missing image") << quick << dir.filePath(QStringLiteral("missing.bin")) << false;
    }

    void held_through_the_device_phase()
    {
        QFETCH(QString, config);
        QFETCH(QString, image);
        QFETCH(bool, locked);

        QVERIFY(sim.configure(config));
        devices_handler handler;
        const loaded_image loaded = image_source::load(image);
        run_setup setup;
        // The setup holds plain pointers, so the handler and the image have to outlive the run.
        setup.handler = &handler;
        setup.image = &loaded;
        setup.deviceid = QStringLiteral("KTL-VRN-");
        setup.fversion = QStringLiteral("KTL-VRN-V1.0.0.0");
        setup.inhibit_sleep = true;

        // At every wait the lock is held and not yet given back.
        int waits = 0;
        // Starts true and can only fall: one wait without the lock, or after its release, keeps it
        // false.
        bool held_at_every_wait = true;
        setup.wait = update_wait::plain([&](int) {
            ++waits;
            held_at_every_wait = held_at_every_wait && logind->wait_for(QStringLiteral("inhibit"))
                                 && logind->seen(QStringLiteral("released")).isEmpty();
        });
        // No log size equals -1, so a device phase that never starts fails the comparison with the
        // baseline below.
        int calls_at_phase_start = -1;
        run_events events;
        events.device_phase_started = [&] { calls_at_phase_start = sim.log().size(); };
        // The lock comes before the first device call.
        int device_calls = 0;
        bool held_at_first_call = false;
        connect(&handler, &devices_handler::call_logged, this, [&] {
            // The old count is compared, so only the first call (0) checks the lock; the second
            // sees 1 and skips it.
            if (device_calls++ == 0)
                held_at_first_call = logind->wait_for(QStringLiteral("inhibit"));
        });
        // The simulator stays loaded across rows, so the run is measured from this count rather
        // than from zero.
        const int calls_before = sim.log().size();
        update_run(setup, events).run();
        QVERIFY(held_at_every_wait);

        if (!locked) {
            // A missing request cannot be waited for, so a late one gets 200 ms to show up.
            QTest::qWait(200);
            QVERIFY(logind->seen(QStringLiteral("inhibit")).isEmpty());
            return;
        }
        // Taken before the first device call, once.
        QCOMPARE(calls_at_phase_start, calls_before);
        QVERIFY(held_at_first_call);
        QVERIFY(logind->wait_for(QStringLiteral("inhibit")));
        const QVector<QStringList> taken = logind->seen(QStringLiteral("inhibit"));
        QCOMPARE(taken.size(), 1);
        // Inhibit takes what, who, why and mode; from index 1 on, the mode lands at 4. Reading
        // with value() turns a short record into a failed comparison instead of an out-of-range
        // access.
        QCOMPARE(taken[0].value(1), QStringLiteral("sleep:idle:shutdown"));
        QCOMPARE(taken[0].value(4), QStringLiteral("block"));
        QVERIFY2(logind->wait_for(QStringLiteral("released")), "the lock outlived the update");
        QCOMPARE(logind->seen(QStringLiteral("released")).size(), 1);
    }

    // Without a lock the update goes on as it would, and its log says why.
    void goes_on_without_a_lock_data()
    {
        QTest::addColumn<bool>("silent_bus");
        QTest::addColumn<QString>("why");
        QTest::newRow("bus without logind") << false << "cannot hold off sleep: no logind";
        QTest::newRow("bus that never answers")
            << true
            << QStringLiteral("cannot hold off sleep: the system bus does not answer within %1 s")
                   .arg(system_bus::timeout_text());
    }

    void goes_on_without_a_lock()
    {
        QFETCH(bool, silent_bus);
        QFETCH(QString, why);
        // The bus from init() keeps running, but nothing on it answers for logind any more.
        logind.reset();
        // Declared outside the branch so that the peer lives until the run has ended.
        silent_bus_peer peer;
        if (silent_bus) {
            QVERIFY2(peer.start(silent_bus_peer::kind::tcp), qPrintable(peer.error()));
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", peer.address().toUtf8());
        }
        QVERIFY(sim.configure(QStringLiteral("boot_delay_ms=0;restart_delay_ms=0")));
        devices_handler handler;
        const loaded_image loaded = image_source::load(image_path());
        run_setup setup;
        setup.handler = &handler;
        setup.image = &loaded;
        setup.deviceid = QStringLiteral("KTL-VRN-");
        setup.fversion = QStringLiteral("KTL-VRN-V1.0.0.0");
        setup.inhibit_sleep = true;
        setup.log_folder = dir.filePath(QStringLiteral("logs"));
        setup.wait = update_wait::plain([](int) {});
        // Kept as a named object because the log's path is asked for after the run.
        update_run run(setup, run_events());
        QVERIFY(run.run().succeeded());

        QFile log(run.log_file());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(why), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(test_update_inhibit)
#include "test_update_inhibit.moc"
