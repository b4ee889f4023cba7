#include "presence_watch.h"

presence_watch::presence_watch(QObject *parent) : QObject(parent)
{
    settle_timer.setSingleShot(true);
    poll_timer.setSingleShot(true);
    // A coarse timer lets the system bundle wake-ups of an idle program.
    poll_timer.setTimerType(Qt::CoarseTimer);
    connect(&settle_timer, &QTimer::timeout, this, &presence_watch::fire);
    connect(&poll_timer, &QTimer::timeout, this, [this] { request(0); });
}

void presence_watch::start(bool poll)
{
    polling = poll;
    if (started)
        return;
    started = true;
    request(0);
}

void presence_watch::stop()
{
    started = false;
    settle_timer.stop();
    poll_timer.stop();
}

void presence_watch::library_event()
{
    heard = true;
    poll_timer.stop();
    request(settle_ms);
}

void presence_watch::resumed()
{
    request(0);
}

void presence_watch::set_busy(bool on)
{
    if (busy == on)
        return;
    busy = on;
    if (busy) {
        settle_timer.stop();
        poll_timer.stop();
    } else {
        request(0);
    }
}

void presence_watch::request(int delay_ms)
{
    // Busy: the end of the update asks again anyway.
    if (!started || busy || settle_timer.isActive())
        return;
    poll_timer.stop();
    int delay = delay_ms;
    if (since_last.isValid())
        delay = qMax<qint64>(delay, min_gap_ms - since_last.elapsed());
    settle_timer.start(qMax(0, delay));
}

void presence_watch::fire()
{
    if (!started || busy)
        return;
    since_last.start();
    emit due();
    schedule_poll();
}

void presence_watch::schedule_poll()
{
    if (started && polling && !heard && !busy)
        poll_timer.start(poll_ms);
}
