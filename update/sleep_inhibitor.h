// Keeps the computer from sleeping or shutting down while the mouse's
// firmware is written, where the system allows it to be asked.
//
// Linux: a "block" lock on sleep, idle and shutdown from logind over the
// system bus (DBUS_SYSTEM_BUS_ADDRESS or the standard socket), held as an
// open file descriptor. Windows: SetThreadExecutionState on the calling
// thread, so release() must come from the thread that acquired.
//
// Without it the update still runs: acquire() says why it has no lock and
// the caller logs that and goes on.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class QDBusUnixFileDescriptor;

class sleep_inhibitor {
public:
    // The longest acquire() waits for logind, so a hung logind cannot hold up an update.
    static constexpr int call_timeout_ms = 3000;

    sleep_inhibitor();
    sleep_inhibitor(const sleep_inhibitor &) = delete;
    sleep_inhibitor &operator=(const sleep_inhibitor &) = delete;
    ~sleep_inhibitor(); // releases

    // True when the lock is held, also when it already was. False with error().
    bool acquire();
    // Lets the computer sleep and shut down again; does nothing when not held.
    void release();
    bool held() const { return holding; }
    // Why the last acquire() failed, in a few words (e.g. "no logind on the
    // system bus: ..."); empty after a success.
    QString error() const { return reason; }

private:
#if !defined(Q_OS_WIN)
    // logind keeps the lock until every copy of this descriptor is closed.
    std::unique_ptr<QDBusUnixFileDescriptor> lock;
#endif
    bool holding = false;
    QString reason;
};
