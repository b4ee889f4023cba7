// Keeps the computer from sleeping or shutting down while the mouse's
// firmware is written, where the system allows it to be asked.
//
// Linux: a "block" lock on sleep, idle and shutdown from logind over the
// system bus (DBUS_SYSTEM_BUS_ADDRESS, taken by its bytes, or the standard
// socket), held as an open file descriptor. The whole lock, from connecting to
// logind's answer, has one deadline (system_bus::answer_timeout_ms(), bus_deadline.h), whatever the address:
// the bus is spoken to on a short-lived thread of its own while the calling
// thread keeps processing events, so a bus that accepts and never answers
// costs the update that long and freezes nothing. Windows:
// SetThreadExecutionState on the calling thread, so release() must come from
// the thread that acquired.
//
// Without it the update still runs: acquire() says why it has no lock and
// the caller logs that and goes on.
#pragma once

#include <QString>
#include <QtGlobal>

class sleep_inhibitor {
public:
    sleep_inhibitor();
    sleep_inhibitor(const sleep_inhibitor &) = delete;
    sleep_inhibitor &operator=(const sleep_inhibitor &) = delete;
    ~sleep_inhibitor(); // releases

    // True when the lock is held, also when it already was. False with error().
    bool acquire();
    // Lets the computer sleep and shut down again; does nothing when not held.
    // True when a hold was given back that the system had in force.
    bool release();
    bool held() const { return holding; }
    // Why the last acquire() failed, in a few words (e.g. "no logind on the
    // system bus: ..."); empty after a success.
    QString error() const { return reason; }

private:
    // The platform's part (sleep_inhibitor_<platform>.cpp): false with
    // `reason` set; true when a hold in force was given back.
    bool take();
    bool give_back();

#if !defined(Q_OS_WIN)
    // logind keeps the lock until every copy of this descriptor is closed.
    int lock_fd = -1;
#endif
    bool holding = false;
    QString reason;
};
