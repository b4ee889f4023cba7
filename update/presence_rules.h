// When the mouse is looked at again while nothing else happens, as rules on a
// clock of the caller's (milliseconds, never going back): after the device
// library reports plugging or unplugging (once a burst has settled), at the
// start, after every update, after the machine wakes, and by polling only for
// a library that never reports anything. Never while an update runs, and at
// rest never twice within min_gap_ms.
#pragma once

#include <QtGlobal>

class presence_rules {
public:
    // A burst of events (a mouse arriving on two collections, a restart)
    // costs one inspection.
    static constexpr int settle_ms = 300;
    // A library flooding events cannot make the tool busier than this.
    static constexpr int min_gap_ms = 1000;
    // Only for a library that has never sent an event.
    static constexpr int poll_ms = 2000;
    static constexpr qint64 never = -1;

    // Inspections are due from now on, the first one at once. With `poll`,
    // also every poll_ms for as long as the library has sent no event.
    void start(qint64 now, bool poll);
    void stop();
    bool is_started() const { return started; }
    // The library reported something (any code).
    void library_event(qint64 now);
    // The machine woke from sleep.
    void resumed(qint64 now);
    // While busy (an update runs) nothing is due; one inspection follows.
    void set_busy(qint64 now, bool on);

    // The clock reached next_at(): true when an inspection is due now.
    bool advance(qint64 now);
    // When advance is to be called next; `never` when nothing is due.
    qint64 next_at() const;
    // Whether that is a poll, which may come a little late.
    bool next_is_poll() const;

private:
    void request(qint64 now, int delay_ms);

    qint64 settle_at = never;
    qint64 poll_at = never;
    qint64 last_due = never;
    bool started = false;
    bool polling = false;
    bool busy = false;
    bool heard = false;
};
