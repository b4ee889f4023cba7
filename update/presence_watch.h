// Decides when the mouse is looked at again while nothing else happens:
// after the device library reports plugging or unplugging (once a burst has
// settled), at the start, after every update, after the machine wakes, and by
// polling only for a library that never reports anything. Never while an
// update runs, and at rest never twice within min_gap_ms.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class presence_watch : public QObject {
    Q_OBJECT

public:
    // A burst of events (a mouse arriving on two collections, a restart)
    // costs one inspection.
    static constexpr int settle_ms = 300;
    // A library flooding events cannot make the tool busier than this.
    static constexpr int min_gap_ms = 1000;
    // Only for a library that has never sent an event.
    static constexpr int poll_ms = 2000;

    explicit presence_watch(QObject *parent = nullptr);

    // Inspections are due from now on, the first one at once. With `poll`,
    // also every poll_ms for as long as the library has sent no event.
    void start(bool poll);
    void stop();
    bool is_started() const { return started; }

    // The library reported something (any code).
    void library_event();
    // The machine woke from sleep.
    void resumed();
    // While busy (an update runs) nothing is due; one inspection follows.
    void set_busy(bool on);
    bool heard_event() const { return heard; }

signals:
    void due();

private:
    void request(int delay_ms);
    void fire();
    void schedule_poll();

    QTimer settle_timer;
    QTimer poll_timer;
    QElapsedTimer since_last;
    bool started = false;
    bool polling = false;
    bool busy = false;
    bool heard = false;
};
