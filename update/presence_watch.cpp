/*
 * Drives the rules with one single-shot timer. Calls hand the current time to the rules, and arm
 * then sets the timer to whatever time they name; a timeout asks advance whether to emit due.
 */
#include "presence_watch.h"

presence_watch::presence_watch(QObject *parent) : QObject(parent)
{
    clock.start();
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &presence_watch::on_timer);
}

void presence_watch::start(bool poll)
{
    rules.start(now(), poll);
    arm();
}

void presence_watch::stop()
{
    rules.stop();
    arm();
}

void presence_watch::library_event()
{
    rules.library_event(now());
    arm();
}

void presence_watch::resumed()
{
    rules.resumed(now());
    arm();
}

void presence_watch::set_busy(bool on)
{
    rules.set_busy(now(), on);
    arm();
}

void presence_watch::on_timer()
{
    const bool is_due = rules.advance(now());
    // Armed before due is emitted, so a slot that calls set_busy or stop has the last word on the
    // timer.
    arm();
    if (is_due)
        emit due();
}

void presence_watch::arm()
{
    const qint64 at = rules.next_at();
    if (at == presence_rules::never) {
        timer.stop();
        return;
    }
    // A coarse timer lets the system bundle the wake-ups of an idle program.
    timer.setTimerType(rules.next_is_poll() ? Qt::CoarseTimer : Qt::PreciseTimer);
    timer.start(int(qMax<qint64>(0, at - now())));
}
