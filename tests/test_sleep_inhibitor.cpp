// The sleep and shutdown lock, against a private bus daemon with a stand-in
// for logind: what is asked for, that the lock lasts exactly until released,
// and that every way of not getting one ends quickly with a reason.

#include "bus_deadline.h"
#include "dbus_test_bus.h"
#include "sleep_inhibitor.h"
#include "test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <optional>
#include <pthread.h>
#include <thread>

namespace {

const char address_variable[] = "DBUS_SYSTEM_BUS_ADDRESS";
// Long enough for a wrongly closed descriptor to show at the stand-in.
constexpr int quiet_ms = 300;
// Far under the deadline: these failures need no waiting at all.
int quick_failure_ms()
{
    return system_bus::answer_timeout_ms() / 2;
}
// The deadline is kept on a monotonic clock from the start of acquire().
int earliest_timeout_ms()
{
    return system_bus::answer_timeout_ms() - 20;
}
QString within_the_deadline()
{
    return QStringLiteral(" within %1 s").arg(system_bus::timeout_text());
}
constexpr int late_ms = 2000;
// Signals while the lock is being taken, as a busy terminal or a parent would send them.
constexpr int signal_interval_ms = 100;
// The waiting thread keeps handling events; this often at the very least while it waits.
constexpr int event_tick_ms = 20;
constexpr int least_event_ticks = 10;

void ignore_signal(int) {}

// Interrupts `target` with SIGUSR1 (no SA_RESTART) every interval until stopped.
class signal_rain {
public:
    explicit signal_rain(pthread_t target)
    {
        struct sigaction action {};
        action.sa_handler = ignore_signal;
        sigaction(SIGUSR1, &action, &previous);
        sender = std::thread([this, target] {
            while (!stopping.load()) {
                pthread_kill(target, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::milliseconds(signal_interval_ms));
            }
        });
    }
    ~signal_rain()
    {
        stopping = true;
        sender.join();
        sigaction(SIGUSR1, &previous, nullptr);
    }
    signal_rain(const signal_rain &) = delete;
    signal_rain &operator=(const signal_rain &) = delete;

private:
    struct sigaction previous {};
    std::atomic<bool> stopping{false};
    std::thread sender;
};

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
        use_test_bus_deadline();
    }

    // A bus of its own for every case, so no case sees another's names. Each
    // part of this test (VYRN_TEST_PART) runs its own share of the cases.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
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
        const int threads_before = thread_count();
        QVERIFY2(inhibitor.acquire(), qPrintable(inhibitor.error()));
        QVERIFY(inhibitor.held());
        QVERIFY(inhibitor.error().isEmpty());
        // The bus is not needed to keep the lock: nothing of it stays behind.
        QCOMPARE(thread_count(), threads_before);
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

    // A list of addresses: the first that connects is used.
    void takes_the_lock_through_a_list()
    {
        QVERIFY(start_logind());
        QTemporaryDir nowhere;
        qputenv(address_variable,
                QFile::encodeName("unix:path=" + nowhere.filePath("no_socket") + ";") + bus->address().toUtf8());
        sleep_inhibitor inhibitor;
        QVERIFY2(inhibitor.acquire(), qPrintable(inhibitor.error()));
        QCOMPARE(logind->seen(QStringLiteral("inhibit")).size(), 1);
    }

    void goes_on_without_a_lock_data()
    {
        QTest::addColumn<QString>("bus_kind"); // "test": the private daemon; "none": no socket; else a silent peer
        QTest::addColumn<QString>("stand_in"); // its reply; empty: no logind on the bus; "frozen": the daemon stopped
        QTest::addColumn<bool>("interrupted"); // signals rain on the waiting thread meanwhile
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("min_ms");
        QTest::addColumn<int>("max_ms");
        const int timeout = system_bus::answer_timeout_ms();
        const QString mute = QStringLiteral("the system bus does not answer") + within_the_deadline();

        QTest::newRow("no bus") << "none"
                                << "" << false << "no system bus" << 0 << quick_failure_ms();
        QTest::newRow("no logind") << "test"
                                   << "" << false << "no logind on the system bus" << 0 << quick_failure_ms();
        QTest::newRow("logind refuses") << "test"
                                        << "error" << false << "logind refused the lock" << 0 << quick_failure_ms();
        QTest::newRow("logind hangs") << "test"
                                      << "silent" << false
                                      << QStringLiteral("logind did not answer") + within_the_deadline()
                                      << earliest_timeout_ms() << timeout + late_ms;
        QTest::newRow("bus daemon hangs") << "test"
                                          << "frozen" << false << mute << earliest_timeout_ms() << timeout + late_ms;
        // Peers that take the connection and never answer, one per kind of address.
        for (const char *kind : {"unix:path=", "unix:abstract=", "tcp:", "unixexec:", "list"})
            QTest::newRow(qPrintable(QStringLiteral("silent %1").arg(QLatin1String(kind))))
                << kind << "" << false << mute << earliest_timeout_ms() << timeout + late_ms;
        // The library's own connect waits for room in the queue for ever.
        QTest::newRow("connect never ends")
            << "full queue"
            << "" << false << QStringLiteral("the system bus does not take the connection") + within_the_deadline()
            << earliest_timeout_ms() << timeout + late_ms;
        // Interrupted waits go on with what is left, never with the whole time again.
        QTest::newRow("signals meanwhile") << "unix:path="
                                           << "" << true << mute << earliest_timeout_ms() << timeout + late_ms;
    }

    void goes_on_without_a_lock()
    {
        QFETCH(QString, bus_kind);
        QFETCH(QString, stand_in);
        QFETCH(bool, interrupted);
        QFETCH(QString, reason);
        QFETCH(int, min_ms);
        QFETCH(int, max_ms);
        const std::map<QString, silent_bus_peer::kind> silent_kinds = {
            {QStringLiteral("unix:path="), silent_bus_peer::kind::unix_path},
            {QStringLiteral("unix:abstract="), silent_bus_peer::kind::unix_abstract},
            {QStringLiteral("tcp:"), silent_bus_peer::kind::tcp},
            {QStringLiteral("unixexec:"), silent_bus_peer::kind::unixexec},
            {QStringLiteral("list"), silent_bus_peer::kind::unix_path},
            {QStringLiteral("full queue"), silent_bus_peer::kind::full_backlog}};
        QTemporaryDir nowhere;
        const QByteArray no_socket = QFile::encodeName("unix:path=" + nowhere.filePath("no_socket"));
        silent_bus_peer peer;
        if (bus_kind == QLatin1String("none")) {
            qputenv(address_variable, no_socket);
        } else if (bus_kind != QLatin1String("test")) {
            QVERIFY2(peer.start(silent_kinds.at(bus_kind)), qPrintable(peer.error()));
            // A list goes on past an address that refuses, and stops at one that connects.
            qputenv(address_variable,
                    (bus_kind == QLatin1String("list") ? no_socket + ";" : QByteArray()) + peer.address().toUtf8());
        }
        if (stand_in == QLatin1String("error"))
            QVERIFY(start_logind(login1_stand_in_process::reply::error));
        else if (stand_in == QLatin1String("silent"))
            QVERIFY(start_logind(login1_stand_in_process::reply::silent));
        else if (stand_in == QLatin1String("frozen"))
            bus->freeze();

        // The waiting thread keeps handling its events: a window would keep painting.
        int event_ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++event_ticks; });
        ticker.start(event_tick_ms);
        const int threads_before = thread_count();
        std::optional<signal_rain> rain;
        if (interrupted)
            rain.emplace(pthread_self());

        sleep_inhibitor inhibitor;
        QElapsedTimer clock;
        clock.start();
        const bool acquired = inhibitor.acquire();
        const qint64 elapsed = clock.elapsed();
        rain.reset();
        ticker.stop();
        QVERIFY(!acquired);
        QVERIFY(!inhibitor.held());
        QVERIFY2(inhibitor.error().startsWith(reason), qPrintable(inhibitor.error()));
        QVERIFY2(elapsed >= min_ms && elapsed < max_ms, qPrintable(QString::number(elapsed)));
        if (min_ms > 0)
            QVERIFY2(event_ticks >= least_event_ticks, qPrintable(QString::number(event_ticks)));
        // The failure came from logind's answer, not from before the call.
        if (stand_in == QLatin1String("error") || stand_in == QLatin1String("silent"))
            QCOMPARE(logind->seen(QStringLiteral("inhibit")).size(), 1);
        inhibitor.release();

        // Nothing is left running: a thread stuck in its connect ends once the peer goes.
        peer.stop();
        QVERIFY2(threads_back_to(threads_before, late_ms), qPrintable(QString::number(thread_count())));
    }
};

QTEST_GUILESS_MAIN(test_sleep_inhibitor)
#include "test_sleep_inhibitor.moc"
