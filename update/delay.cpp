#include "delay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
        wake.start(int(qMax<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}
