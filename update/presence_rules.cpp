/*
 * Keeps two times, settle_at for a look already asked for and poll_at for the next poll, and tells
 * through advance when a look is due. Looks are asked for through request, which holds one at a
 * time; a poll that runs out becomes such a request, and the next poll is set only after a look.
 */
#include "presence_rules.h"

void presence_rules::start(qint64 now, bool poll)
{
    polling = poll;
    if (started)
        return;
    started = true;
    request(now, 0);
}

void presence_rules::stop()
{
    started = false;
    settle_at = never;
    poll_at = never;
}

void presence_rules::library_event(qint64 now)
{
    // Not reset by stop: one event ends polling for the life of the object.
    heard = true;
    poll_at = never;
    request(now, settle_ms);
}

void presence_rules::resumed(qint64 now)
{
    request(now, 0);
}

void presence_rules::set_busy(qint64 now, bool on)
{
    if (busy == on)
        return;
    busy = on;
    if (busy) {
        settle_at = never;
        poll_at = never;
    } else {
        request(now, 0);
    }
}

void presence_rules::request(qint64 now, int delay_ms)
{
    // Busy: the end of the update asks again anyway. A pending look is not
    // put off by later events, so a steady stream cannot starve it.
    if (!started || busy || settle_at != never)
        return;
    poll_at = never;
    qint64 at = now + delay_ms;
    // After a look at 5000, an event at 5200 would settle at 5500; the gap moves it to 6000.
    if (last_due != never)
        at = qMax(at, last_due + min_gap_ms);
    settle_at = at;
}

bool presence_rules::advance(qint64 now)
{
    if (settle_at != never && now >= settle_at) {
        settle_at = never;
        if (!started || busy)
            return false;
        last_due = now;
        if (polling && !heard)
            poll_at = now + poll_ms;
        return true;
    }
    if (poll_at != never && now >= poll_at) {
        poll_at = never;
        request(now, 0);
    }
    return false;
}

qint64 presence_rules::next_at() const
{
    return settle_at != never ? settle_at : poll_at;
}

bool presence_rules::next_is_poll() const
{
    return settle_at == never && poll_at != never;
}
