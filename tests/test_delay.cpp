// The pauses of an update: long enough for the mouse, never cut short, and
// spent asleep in the event loop so the window keeps painting.

#include "delay.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

class event_counter : public QObject {
public:
    int events = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            ++events;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

class test_delay : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Nothing a case posted may leak into the next one.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void waits_at_least_the_length_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("20 ms") << 20;
        QTest::newRow("150 ms") << 150;
    }

    void waits_at_least_the_length()
    {
        QFETCH(int, ms);
        QElapsedTimer clock;
        clock.start();
        delay_ms(ms);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= ms, qPrintable(QString::number(elapsed)));
        // Generous: only a wait that loses track of its deadline goes past it.
        QVERIFY2(elapsed < ms + 500, qPrintable(QString::number(elapsed)));
    }

    void handles_events_while_waiting()
    {
        qint64 fired_at = -1;
        QElapsedTimer clock;
        clock.start();
        QObject context; // cancels the timer if the wait ends before it
        QTimer::singleShot(10, &context, [&] { fired_at = clock.elapsed(); });
        delay_ms(100);
        QVERIFY(fired_at >= 10);
        QVERIFY2(fired_at < 100, qPrintable(QString::number(fired_at)));
        QVERIFY(clock.elapsed() >= 100);
    }

    // Other events keep waking the loop; each wake must not restart the wait.
    // Long enough that a loaded machine still wakes it several times (100 ms
    // now and then gave fewer than six).
    void busy_event_loop_does_not_stretch_the_wait()
    {
        const int wait_ms = 300;
        QTimer ticker;
        int ticks = 0;
        connect(&ticker, &QTimer::timeout, &ticker, [&] { ++ticks; });
        ticker.start(2);
        QElapsedTimer clock;
        clock.start();
        delay_ms(wait_ms);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(ticks > 5, qPrintable(QString::number(ticks)));
        QVERIFY2(elapsed >= wait_ms && elapsed < wait_ms + 500, qPrintable(QString::number(elapsed)));
    }

    void zero_or_negative_returns_without_handling_events_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
    }

    void zero_or_negative_returns_without_handling_events()
    {
        QFETCH(int, ms);
        event_counter target;
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        bool timer_ran = false;
        // Bound to target, so the timer dies with this frame if it never ran.
        QTimer::singleShot(0, &target, [&] { timer_ran = true; });

        QElapsedTimer clock;
        clock.start();
        delay_ms(ms);
        QVERIFY(clock.elapsed() < 50);
        QCOMPARE(target.events, 0);
        QVERIFY(!timer_ran);

        // Both were real and run in the next loop pass.
        QCoreApplication::sendPostedEvents(&target);
        QCOMPARE(target.events, 1);
        QTRY_VERIFY(timer_ran);
    }

    void sleeps_instead_of_spinning()
    {
        QElapsedTimer clock;
        const double cpu_before = cpu_seconds();
        clock.start();
        delay_ms(500);
        const double wall = double(clock.nsecsElapsed()) / 1e9;
        const double cpu = cpu_seconds() - cpu_before;
        QVERIFY(wall >= 0.5);
        QVERIFY2(cpu < 0.1 * wall, qPrintable(QStringLiteral("cpu %1 s over %2 s").arg(cpu).arg(wall)));
    }
};

QTEST_GUILESS_MAIN(test_delay)
#include "test_delay.moc"
