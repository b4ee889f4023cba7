// The wake-up watch against a private bus daemon with a stand-in for logind:
// logind's PrepareForSleep(false), and only logind's, is passed on; a bus
// that refuses, never answers or never takes the connection costs the caller
// no wait at all and ends in one report with the reason; stopping is prompt
// in every phase and leaves no thread behind.

#include "bus_deadline.h"
#include "dbus_test_bus.h"
#include "resume_watch.h"
#include "test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>

namespace {

const char address_variable[] = "DBUS_SYSTEM_BUS_ADDRESS";
// start() and stop() never wait for the bus: far under anything the bus takes.
constexpr int prompt_ms = 300;
// Long enough for a wrongly passed signal to arrive.
constexpr int quiet_ms = 500;
// Room for a sanitizer build on a busy machine.
constexpr int late_ms = 2000;
constexpr int ready_within_ms = 5000;
// The deadline runs from start() on a monotonic clock.
int earliest_timeout_ms()
{
    return system_bus::answer_timeout_ms() - 20;
}
QString within_the_deadline()
{
    return QStringLiteral(" within %1 s").arg(system_bus::timeout_text());
}
// The caller's events keep flowing meanwhile: this often at the very least.
constexpr int event_tick_ms = 20;
constexpr int least_event_ticks = 10;

const std::map<QString, silent_bus_peer::kind> silent_kinds = {
    {QStringLiteral("unix:path="), silent_bus_peer::kind::unix_path},
    {QStringLiteral("unix:abstract="), silent_bus_peer::kind::unix_abstract},
    {QStringLiteral("tcp:"), silent_bus_peer::kind::tcp},
    {QStringLiteral("unixexec:"), silent_bus_peer::kind::unixexec},
    {QStringLiteral("list"), silent_bus_peer::kind::unix_path},
    {QStringLiteral("full queue"), silent_bus_peer::kind::full_backlog}};

} // namespace

class test_resume_watch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<dbus_test_bus> bus;
    bool had_address = false;
    QByteArray old_address;
    QTemporaryDir nowhere;

    QByteArray no_socket() const { return QFile::encodeName("unix:path=" + nowhere.filePath("no_socket")); }

    // Points the watch at `bus_kind`: the private daemon ("test", and
    // "frozen" or "gone", which the case does to it), "none" no socket, else
    // a silent peer of that kind.
    bool aim_at(const QString &bus_kind, silent_bus_peer &peer)
    {
        if (bus_kind == QLatin1String("none")) {
            qputenv(address_variable, no_socket());
            return true;
        }
        if (bus_kind == QLatin1String("test") || bus_kind == QLatin1String("frozen")
            || bus_kind == QLatin1String("gone"))
            return true;
        if (!peer.start(silent_kinds.at(bus_kind))) {
            qWarning("%s", qPrintable(peer.error()));
            return false;
        }
        // A list goes on past an address that refuses, and stops at one that connects.
        qputenv(address_variable,
                (bus_kind == QLatin1String("list") ? no_socket() + ";" : QByteArray()) + peer.address().toUtf8());
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(nowhere.isValid());
        use_test_bus_deadline();
        had_address = qEnvironmentVariableIsSet(address_variable);
        old_address = qgetenv(address_variable);
    }

    // A bus of its own for every case. Each part of this test
    // (VYRN_TEST_PART) runs its own share of the cases.
    void init()
    {
        if (!row_in_this_part())
            QSKIP("run by another part of this test");
        bus = std::make_unique<dbus_test_bus>();
        QVERIFY2(bus->start(), qPrintable(bus->error()));
        qputenv(address_variable, bus->address().toUtf8());
    }

    void cleanup()
    {
        bus.reset();
        had_address ? qputenv(address_variable, old_address) : qunsetenv(address_variable);
    }

    void hears_logind_waking_data()
    {
        QTest::addColumn<bool>("logind_first"); // on the bus before the watch starts, or after it listens
        QTest::addColumn<bool>("from_logind");  // else from another program on the bus
        QTest::addColumn<bool>("going_to_sleep");
        QTest::addColumn<int>("wake_ups");

        QTest::newRow("woke") << true << true << false << 1;
        QTest::newRow("going to sleep") << true << true << true << 0;
        QTest::newRow("logind comes later") << false << true << false << 1;
        // Anyone may send a signal with logind's names; only logind is believed.
        QTest::newRow("another program says so") << true << false << false << 0;
    }

    void hears_logind_waking()
    {
        QFETCH(bool, logind_first);
        QFETCH(bool, from_logind);
        QFETCH(bool, going_to_sleep);
        QFETCH(int, wake_ups);

        login1_stand_in_process logind;
        if (logind_first)
            QVERIFY2(logind.start(*bus), qPrintable(logind.error()));
        const int threads_before = thread_count();
        auto watch = std::make_unique<resume_watch>();
        QSignalSpy woke(watch.get(), &resume_watch::resumed);
        QSignalSpy listening(watch.get(), &resume_watch::listening);
        QSignalSpy unavailable(watch.get(), &resume_watch::unavailable);
        watch->start();
        QVERIFY(listening.wait(ready_within_ms));
        QVERIFY(watch->is_listening());
        if (!logind_first)
            QVERIFY2(logind.start(*bus), qPrintable(logind.error()));

        login1_stand_in_process stranger;
        if (!from_logind)
            QVERIFY2(stranger.start_stranger(*bus), qPrintable(stranger.error()));
        QVERIFY((from_logind ? logind : stranger).announce(going_to_sleep));
        if (wake_ups > 0)
            QTRY_COMPARE_WITH_TIMEOUT(woke.count(), wake_ups, late_ms);
        QTest::qWait(quiet_ms);
        QCOMPARE(woke.count(), wake_ups);
        // Still listening: a second wake-up counts too.
        QVERIFY(logind.announce(false));
        QTRY_COMPARE_WITH_TIMEOUT(woke.count(), wake_ups + 1, late_ms);
        QCOMPARE(unavailable.count(), 0);
        QCOMPARE(listening.count(), 1);

        QElapsedTimer clock;
        clock.start();
        watch.reset();
        QVERIFY2(clock.elapsed() < prompt_ms, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(thread_count(), threads_before);
    }

    void goes_on_without_wake_ups_data()
    {
        // See aim_at(); "frozen": the daemon stopped; "gone": it ends once listened to.
        QTest::addColumn<QString>("bus_kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("min_ms");
        QTest::addColumn<int>("max_ms");
        const int timeout = system_bus::answer_timeout_ms();
        const QString mute = QStringLiteral("the system bus does not answer") + within_the_deadline();

        QTest::newRow("no bus") << "none"
                                << "no system bus: " << 0 << late_ms;
        QTest::newRow("bus daemon hangs") << "frozen" << mute << earliest_timeout_ms() << timeout + late_ms;
        QTest::newRow("bus goes away") << "gone"
                                       << "the system bus closed the connection" << 0 << ready_within_ms + late_ms;
        // Peers that take the connection and never answer, one per kind of address.
        for (const char *kind : {"unix:path=", "unix:abstract=", "tcp:", "unixexec:", "list"})
            QTest::newRow(qPrintable(QStringLiteral("silent %1").arg(QLatin1String(kind))))
                << kind << mute << earliest_timeout_ms() << timeout + late_ms;
        // The library's own connect waits for room in the queue for ever.
        QTest::newRow("connect never ends")
            << "full queue" << QStringLiteral("the system bus does not take the connection") + within_the_deadline()
            << earliest_timeout_ms() << timeout + late_ms;
    }

    void goes_on_without_wake_ups()
    {
        QFETCH(QString, bus_kind);
        QFETCH(QString, reason);
        QFETCH(int, min_ms);
        QFETCH(int, max_ms);

        silent_bus_peer peer;
        QVERIFY(aim_at(bus_kind, peer));
        if (bus_kind == QLatin1String("frozen"))
            bus->freeze();
        int event_ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++event_ticks; });
        ticker.start(event_tick_ms);
        const int threads_before = thread_count();

        auto watch = std::make_unique<resume_watch>();
        QSignalSpy listening(watch.get(), &resume_watch::listening);
        QSignalSpy unavailable(watch.get(), &resume_watch::unavailable);
        QElapsedTimer clock;
        clock.start();
        watch->start();
        QVERIFY2(clock.elapsed() < prompt_ms, qPrintable(QString::number(clock.elapsed())));
        if (bus_kind == QLatin1String("gone")) {
            QVERIFY(listening.wait(ready_within_ms));
            bus->stop();
        }
        QVERIFY(unavailable.wait(max_ms + late_ms));
        const qint64 elapsed = clock.elapsed();
        ticker.stop();
        QVERIFY2(elapsed >= min_ms && elapsed < max_ms, qPrintable(QString::number(elapsed)));
        if (min_ms > 0)
            QVERIFY2(event_ticks >= least_event_ticks, qPrintable(QString::number(event_ticks)));
        const QString why = unavailable.at(0).at(0).toString();
        QVERIFY2(why.startsWith(reason), qPrintable(why));
        QCOMPARE(watch->why(), why);
        QVERIFY(!watch->is_listening());
        // Said once.
        QTest::qWait(quiet_ms);
        QCOMPARE(unavailable.count(), 1);

        clock.restart();
        watch.reset();
        QVERIFY2(clock.elapsed() < prompt_ms, qPrintable(QString::number(clock.elapsed())));
        // Nothing is left running: a thread stuck in its connect ends once the peer goes.
        peer.stop();
        QVERIFY2(threads_back_to(threads_before, late_ms), qPrintable(QString::number(thread_count())));
    }

    void stops_at_once_data()
    {
        QTest::addColumn<QString>("bus_kind"); // see aim_at(); "frozen": the daemon stops once listened to
        QTest::addColumn<bool>("wait_until_listening");

        QTest::newRow("inside the connect") << "full queue" << false;
        QTest::newRow("waiting for the handshake") << "unix:path=" << false;
        QTest::newRow("listening") << "test" << true;
        QTest::newRow("listening to a hung bus") << "frozen" << true;
    }

    // stop() is immediate wherever the bus holds the thread, and nothing is
    // said after it, not even when the deadline passes.
    void stops_at_once()
    {
        QFETCH(QString, bus_kind);
        QFETCH(bool, wait_until_listening);

        silent_bus_peer peer;
        QVERIFY(aim_at(bus_kind, peer));
        const int threads_before = thread_count();
        resume_watch watch;
        QSignalSpy listening(&watch, &resume_watch::listening);
        QSignalSpy unavailable(&watch, &resume_watch::unavailable);
        watch.start();
        if (wait_until_listening)
            QVERIFY(listening.wait(ready_within_ms));
        else
            QTest::qWait(quiet_ms);
        if (bus_kind == QLatin1String("frozen"))
            bus->freeze();

        QElapsedTimer clock;
        clock.start();
        watch.stop();
        QVERIFY2(clock.elapsed() < prompt_ms, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!unavailable.wait(system_bus::answer_timeout_ms()));
        QCOMPARE(listening.count(), wait_until_listening ? 1 : 0);
        peer.stop();
        bus->stop();
        QVERIFY2(threads_back_to(threads_before, late_ms), qPrintable(QString::number(thread_count())));
    }
};

QTEST_GUILESS_MAIN(test_resume_watch)
#include "test_resume_watch.moc"
