#include "sleep_inhibitor.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <QCoreApplication>
#include <QThread>

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <unistd.h>
#endif

#if !defined(Q_OS_WIN)
namespace {

const char login1_service[] = "org.freedesktop.login1";
const char login1_path[] = "/org/freedesktop/login1";
const char login1_manager[] = "org.freedesktop.login1.Manager";
const char inhibit_method[] = "Inhibit";
const char lock_what[] = "sleep:idle:shutdown";
const char lock_who[] = "VYRN 303 Firmware Updater";
const char lock_why[] = "Writing the mouse's firmware";
// "block" stops sleep and shutdown outright; "delay" would only postpone them.
const char lock_mode[] = "block";

// The well-known place of the system bus when no address is given.
const char default_system_bus[] = "unix:path=/var/run/dbus/system_bus_socket";

constexpr int ms_per_second = 1000;
// The longest one turn of the bus conversation blocks, so the deadline is
// looked at often whatever the library does inside a turn.
constexpr int io_slice_ms = 50;
// How often the waiting thread handles its events: the window keeps painting.
constexpr int event_slice_ms = 16;
// The bus thread keeps the deadline itself; one still busy this long after it
// is stuck inside the library's connect (a peer that never completes it) and
// is left to end on its own.
constexpr int stuck_grace_ms = 250;

using steady = std::chrono::steady_clock;

int ms_until(steady::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady::now()).count();
    return int(std::max<decltype(left)>(left, 0));
}

QString seconds_text()
{
    return QString::number(sleep_inhibitor::lock_timeout_ms / ms_per_second);
}

struct bus_error {
    bus_error() { dbus_error_init(&error); }
    ~bus_error() { dbus_error_free(&error); }
    bus_error(const bus_error &) = delete;
    bus_error &operator=(const bus_error &) = delete;
    QString name() const { return QString::fromUtf8(error.name ? error.name : ""); }
    QString message() const { return QString::fromUtf8(error.message ? error.message : ""); }
    DBusError error;
};

struct connection_closer {
    void operator()(DBusConnection *bus) const
    {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
};
struct message_unref {
    void operator()(DBusMessage *message) const { dbus_message_unref(message); }
};
struct pending_unref {
    void operator()(DBusPendingCall *pending) const { dbus_pending_call_unref(pending); }
};
using connection_ptr = std::unique_ptr<DBusConnection, connection_closer>;
using message_ptr = std::unique_ptr<DBusMessage, message_unref>;

enum class call_end { answered, timed_out, disconnected };

// Sends `message` and runs the connection (the bus's handshake included) until
// the answer comes or the deadline passes. No main loop is involved: the
// connection is this thread's alone.
message_ptr call(DBusConnection *bus, DBusMessage *message, steady::time_point deadline, call_end &end)
{
    DBusPendingCall *sent = nullptr;
    if (!dbus_connection_send_with_reply(bus, message, &sent, DBUS_TIMEOUT_INFINITE) || !sent) {
        end = call_end::disconnected;
        return nullptr;
    }
    const std::unique_ptr<DBusPendingCall, pending_unref> pending(sent);
    while (!dbus_pending_call_get_completed(sent)) {
        const int left = ms_until(deadline);
        if (left <= 0) {
            dbus_pending_call_cancel(sent);
            end = call_end::timed_out;
            return nullptr;
        }
        if (!dbus_connection_read_write_dispatch(bus, std::min(left, io_slice_ms))
            && !dbus_pending_call_get_completed(sent)) {
            end = call_end::disconnected;
            return nullptr;
        }
    }
    end = call_end::answered;
    return message_ptr(dbus_pending_call_steal_reply(sent));
}

// The whole conversation with the bus and logind; on success `lock` is the
// descriptor logind handed out. Empty when the lock is held, else why not.
QString take_lock(const QByteArray &address, steady::time_point deadline, int &lock)
{
    bus_error error;
    // A list of addresses is tried in its order until one connects.
    const connection_ptr bus(dbus_connection_open_private(address.constData(), &error.error));
    if (!bus)
        return QStringLiteral("no system bus: ") + error.message();
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    const QString closed = QStringLiteral("the system bus closed the connection");

    // A bus takes nothing before Hello; its answer also ends the handshake.
    const message_ptr hello(
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello)
        return QStringLiteral("out of memory");
    call_end end;
    const message_ptr welcome = call(bus.get(), hello.get(), deadline, end);
    if (end == call_end::timed_out)
        return QStringLiteral("the system bus does not answer within %1 s").arg(seconds_text());
    if (end == call_end::disconnected || !welcome)
        return closed;
    if (dbus_message_get_type(welcome.get()) == DBUS_MESSAGE_TYPE_ERROR) {
        bus_error refused;
        dbus_set_error_from_message(&refused.error, welcome.get());
        return QStringLiteral("the system bus refused the connection: %1 (%2)").arg(refused.message(), refused.name());
    }
    if (!dbus_connection_can_send_type(bus.get(), DBUS_TYPE_UNIX_FD))
        return QStringLiteral("the system bus connection cannot pass file descriptors");

    const message_ptr inhibit(dbus_message_new_method_call(login1_service, login1_path, login1_manager, inhibit_method));
    const char *what = lock_what;
    const char *who = lock_who;
    const char *why = lock_why;
    const char *mode = lock_mode;
    if (!inhibit
        || !dbus_message_append_args(inhibit.get(), DBUS_TYPE_STRING, &what, DBUS_TYPE_STRING, &who,
                                     DBUS_TYPE_STRING, &why, DBUS_TYPE_STRING, &mode, DBUS_TYPE_INVALID))
        return QStringLiteral("out of memory");
    const message_ptr answer = call(bus.get(), inhibit.get(), deadline, end);
    const QString silent = QStringLiteral("logind did not answer within %1 s").arg(seconds_text());
    if (end == call_end::timed_out)
        return silent;
    if (end == call_end::disconnected || !answer)
        return closed;
    if (dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_ERROR) {
        bus_error refused;
        dbus_set_error_from_message(&refused.error, answer.get());
        if (dbus_error_has_name(&refused.error, DBUS_ERROR_SERVICE_UNKNOWN))
            return QStringLiteral("no logind on the system bus: ") + refused.message();
        if (dbus_error_has_name(&refused.error, DBUS_ERROR_NO_REPLY)
            || dbus_error_has_name(&refused.error, DBUS_ERROR_TIMEOUT)
            || dbus_error_has_name(&refused.error, DBUS_ERROR_TIMED_OUT))
            return silent;
        return QStringLiteral("logind refused the lock: %1 (%2)").arg(refused.message(), refused.name());
    }
    bus_error unreadable;
    int descriptor = -1;
    if (!dbus_message_get_args(answer.get(), &unreadable.error, DBUS_TYPE_UNIX_FD, &descriptor, DBUS_TYPE_INVALID)
        || descriptor < 0)
        return QStringLiteral("logind's answer holds no lock");
    lock = descriptor; // a copy of its own, from the library
    return QString();
}

// What the bus thread and the thread waiting for it share. Either may be the
// last to let go of it: the waiter leaves a thread stuck in connect behind.
struct lock_attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int lock = -1;
    QString reason;
};

struct bus_thread_start {
    std::shared_ptr<lock_attempt> attempt;
    QByteArray address;
    steady::time_point deadline;
};

void *run_bus_thread(void *argument)
{
    const std::unique_ptr<bus_thread_start> start(static_cast<bus_thread_start *>(argument));
    int lock = -1;
    const QString why = take_lock(start->address, start->deadline, lock);
    lock_attempt &attempt = *start->attempt;
    const std::lock_guard<std::mutex> guard(attempt.mutex);
    if (attempt.abandoned) {
        // Nobody waits for it any more: a lock taken now would never be released.
        if (lock >= 0)
            ::close(lock);
    } else {
        attempt.lock = lock;
        attempt.reason = why;
    }
    attempt.done = true;
    attempt.finished.notify_all();
    return nullptr;
}

// The caller keeps handling its events while it waits (a window stays
// responsive), when it is the thread that runs them.
bool handles_events_here()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace
#endif

sleep_inhibitor::sleep_inhibitor() = default;

sleep_inhibitor::~sleep_inhibitor()
{
    release();
}

bool sleep_inhibitor::acquire()
{
    if (holding)
        return true;
    reason.clear();
#if defined(Q_OS_WIN)
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0) {
        reason = QStringLiteral("Windows refused to keep the computer awake (error %1)").arg(GetLastError());
        return false;
    }
#else
    // One deadline for everything from here; a signal arriving meanwhile
    // neither cuts it short nor starts it again.
    const steady::time_point deadline = steady::now() + std::chrono::milliseconds(lock_timeout_ms);
    // By its bytes: a bus address is not text in any particular encoding.
    QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (address.isEmpty())
        address = default_system_bus;
    dbus_threads_init_default();

    const auto attempt = std::make_shared<lock_attempt>();
    auto *start = new bus_thread_start{attempt, address, deadline};
    // The bus thread takes no signals, so none interrupts its waits; they stay
    // with the threads that handle them.
    sigset_t all_signals;
    sigset_t previous;
    sigfillset(&all_signals);
    pthread_sigmask(SIG_SETMASK, &all_signals, &previous);
    pthread_t bus_thread;
    const int created = pthread_create(&bus_thread, nullptr, run_bus_thread, start);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (created != 0) {
        delete start;
        reason = QStringLiteral("no thread for the system bus: ") + QString::fromLocal8Bit(strerror(created));
        return false;
    }

    const steady::time_point give_up = deadline + std::chrono::milliseconds(stuck_grace_ms);
    const bool pump = handles_events_here();
    std::unique_lock<std::mutex> guard(attempt->mutex);
    while (!attempt->done && steady::now() < give_up) {
        if (pump) {
            guard.unlock();
            QCoreApplication::processEvents();
            guard.lock();
            if (attempt->done)
                break;
        }
        attempt->finished.wait_until(
            guard, pump ? std::min(give_up, steady::now() + std::chrono::milliseconds(event_slice_ms)) : give_up);
    }
    if (!attempt->done) {
        attempt->abandoned = true;
        guard.unlock();
        pthread_detach(bus_thread);
        reason = QStringLiteral("the system bus does not take the connection within %1 s").arg(seconds_text());
        return false;
    }
    lock_fd = attempt->lock;
    reason = attempt->reason;
    guard.unlock();
    pthread_join(bus_thread, nullptr);
    if (lock_fd < 0)
        return false;
#endif
    holding = true;
    return true;
}

void sleep_inhibitor::release()
{
    if (!holding)
        return;
#if defined(Q_OS_WIN)
    SetThreadExecutionState(ES_CONTINUOUS);
#else
    ::close(lock_fd);
    lock_fd = -1;
#endif
    holding = false;
}
