/*
 * Blocks the caller while its thread's events go on being handled; the ticking overload adds a
 * repeating timer whose timeouts fire inside the plain wait.
 */
#include "delay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void delay_ms(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    // The timer only wakes the dispatcher at the deadline; between events the
    // thread sleeps in it instead of polling.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!deadline.hasExpired()) {
        // Set anew each round, since any event can end the wait early: 30 ms into 100 it is armed
        // for 70.
        wake.start(int(qMax<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void delay_ms(int milliseconds, int interval_ms, const std::function<void(int waited_ms)> &tick)
{
    if (!tick || milliseconds <= 0) {
        delay_ms(milliseconds);
        return;
    }
    QElapsedTimer waited;
    waited.start();
    QTimer ticker;
    ticker.setInterval(interval_ms);
    // A late tick is capped at the full length: 1003 ms into a 1000 ms wait reports 1000.
    QObject::connect(&ticker, &QTimer::timeout, [&] { tick(int(qMin<qint64>(waited.elapsed(), milliseconds))); });
    ticker.start();
    delay_ms(milliseconds);
}
