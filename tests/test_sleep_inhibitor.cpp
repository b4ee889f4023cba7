// The sleep and shutdown lock, against a private bus daemon with a stand-in
// for logind: what is asked for, that the lock lasts exactly until released,
// and that every way of not getting one ends quickly with a reason.

#include "dbus_test_bus.h"
#include "sleep_inhibitor.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char address_variable[] = "DBUS_SYSTEM_BUS_ADDRESS";
// Long enough for a wrongly closed descriptor to show at the stand-in.
constexpr int quiet_ms = 300;
// Far under the call timeout: these failures need no waiting at all.
constexpr int quick_failure_ms = sleep_inhibitor::call_timeout_ms / 3;
// Qt times the call with a coarse timer, which may fire up to 5% early.
constexpr int earliest_timeout_ms = sleep_inhibitor::call_timeout_ms * 95 / 100 - 20;
constexpr int late_ms = 2000;

} // namespace

class test_sleep_inhibitor : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<dbus_test_bus> bus;
    std::unique_ptr<login1_stand_in_process> logind;
    bool had_address = false;
    QByteArray old_address;

    bool start_logind(login1_stand_in_process::reply how = login1_stand_in_process::reply::lock)
    {
        const bool started = logind->start(*bus, how);
        if (!started)
            qWarning("%s", qPrintable(logind->error()));
        return started;
    }

private slots:
    void initTestCase()
    {
        had_address = qEnvironmentVariableIsSet(address_variable);
        old_address = qgetenv(address_variable);
    }

    // A bus of its own for every case, so no case sees another's names.
    void init()
    {
        bus = std::make_unique<dbus_test_bus>();
        QVERIFY2(bus->start(), qPrintable(bus->error()));
        qputenv(address_variable, bus->address().toUtf8());
        logind = std::make_unique<login1_stand_in_process>();
    }

    void cleanup()
    {
        logind.reset();
        bus.reset();
        had_address ? qputenv(address_variable, old_address) : qunsetenv(address_variable);
    }

    void holds_a_blocking_lock_until_released()
    {
        QVERIFY(start_logind());
        sleep_inhibitor inhibitor;
        QVERIFY(!inhibitor.held());
        QVERIFY2(inhibitor.acquire(), qPrintable(inhibitor.error()));
        QVERIFY(inhibitor.held());
        QVERIFY(inhibitor.error().isEmpty());
        const QVector<QStringList> calls = logind->seen(QStringLiteral("inhibit"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0], QStringList({"1", "sleep:idle:shutdown", "VYRN 303 Firmware Updater",
                                        "Writing the mouse's firmware", "block"}));
        QVERIFY(!logind->wait_for(QStringLiteral("released"), 1, quiet_ms));

        // Already held: no second lock.
        QVERIFY(inhibitor.acquire());
        QCOMPARE(logind->seen(QStringLiteral("inhibit")).size(), 1);

        inhibitor.release();
        QVERIFY(!inhibitor.held());
        QVERIFY(logind->wait_for(QStringLiteral("released")));
        QCOMPARE(logind->seen(QStringLiteral("released"))[0], QStringList{"1"});
        inhibitor.release();

        // The next update takes a fresh lock.
        QVERIFY2(inhibitor.acquire(), qPrintable(inhibitor.error()));
        QCOMPARE(logind->seen(QStringLiteral("inhibit")).size(), 2);
        QVERIFY(!logind->wait_for(QStringLiteral("released"), 2, quiet_ms));
        inhibitor.release();
        QVERIFY(logind->wait_for(QStringLiteral("released"), 2));
    }

    void destructor_releases()
    {
        QVERIFY(start_logind());
        {
            sleep_inhibitor inhibitor;
            QVERIFY2(inhibitor.acquire(), qPrintable(inhibitor.error()));
            QVERIFY(!logind->wait_for(QStringLiteral("released"), 1, quiet_ms));
        }
        QVERIFY(logind->wait_for(QStringLiteral("released")));
    }

    void goes_on_without_a_lock_data()
    {
        QTest::addColumn<bool>("bus_reachable");
        QTest::addColumn<QString>("stand_in"); // its reply; empty: no logind on the bus
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("min_ms");
        QTest::addColumn<int>("max_ms");
        const int timeout = sleep_inhibitor::call_timeout_ms;

        QTest::newRow("no bus") << false << "" << "no system bus" << 0 << quick_failure_ms;
        QTest::newRow("no logind") << true << "" << "no logind on the system bus" << 0 << quick_failure_ms;
        QTest::newRow("logind refuses") << true << "error" << "logind refused the lock" << 0 << quick_failure_ms;
        QTest::newRow("logind hangs") << true << "silent" << "logind did not answer"
                                      << earliest_timeout_ms << timeout + late_ms;
        // Without a bound of our own the connect would wait for ever.
        QTest::newRow("bus daemon hangs") << true << "frozen" << "the system bus does not answer" << 0
                                          << timeout + late_ms;
    }

    void goes_on_without_a_lock()
    {
        QFETCH(bool, bus_reachable);
        QFETCH(QString, stand_in);
        QFETCH(QString, reason);
        QFETCH(int, min_ms);
        QFETCH(int, max_ms);
        QTemporaryDir nowhere;
        if (!bus_reachable)
            qputenv(address_variable, QFile::encodeName("unix:path=" + nowhere.filePath("no_socket")));
        if (stand_in == QLatin1String("error"))
            QVERIFY(start_logind(login1_stand_in_process::reply::error));
        else if (stand_in == QLatin1String("silent"))
            QVERIFY(start_logind(login1_stand_in_process::reply::silent));
        else if (stand_in == QLatin1String("frozen"))
            bus->freeze();

        sleep_inhibitor inhibitor;
        QElapsedTimer clock;
        clock.start();
        const bool acquired = inhibitor.acquire();
        const qint64 elapsed = clock.elapsed();
        QVERIFY(!acquired);
        QVERIFY(!inhibitor.held());
        QVERIFY2(inhibitor.error().startsWith(reason), qPrintable(inhibitor.error()));
        QVERIFY2(elapsed >= min_ms && elapsed < max_ms, qPrintable(QString::number(elapsed)));
        // The failure came from logind's answer, not from before the call.
        if (stand_in == QLatin1String("error") || stand_in == QLatin1String("silent"))
            QCOMPARE(logind->seen(QStringLiteral("inhibit")).size(), 1);
        inhibitor.release();
    }
};

QTEST_GUILESS_MAIN(test_sleep_inhibitor)
#include "test_sleep_inhibitor.moc"
