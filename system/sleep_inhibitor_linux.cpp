#include "sleep_inhibitor.h"

#include "system_bus.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

using namespace system_bus;

const char inhibit_method[] = "Inhibit";
const char lock_what[] = "sleep:idle:shutdown";
const char lock_who[] = "VYRN 303 Firmware Updater";
const char lock_why[] = "Writing the mouse's firmware";
// "block" stops sleep and shutdown outright; "delay" would only postpone them.
const char lock_mode[] = "block";

// How often the waiting thread handles its events: the window keeps painting.
constexpr int event_slice_ms = 16;
// The bus thread keeps the deadline itself; one still busy this long after it
// is stuck inside the library's connect (a peer that never completes it) and
// is left to end on its own.
constexpr int stuck_grace_ms = 250;

// The whole conversation with the bus and logind; on success `lock` is the
// descriptor logind handed out. Empty when the lock is held, else why not.
QString take_lock(const QByteArray &address, steady::time_point deadline, int &lock)
{
    QString failure;
    const connection_ptr bus = system_bus::connect(address, deadline, failure);
    if (!bus)
        return failure;
    if (!dbus_connection_can_send_type(bus.get(), DBUS_TYPE_UNIX_FD))
        return QStringLiteral("the system bus connection cannot pass file descriptors");

    const message_ptr inhibit(
        dbus_message_new_method_call(login1_service, login1_path, login1_manager, inhibit_method));
    const char *what = lock_what;
    const char *who = lock_who;
    const char *why = lock_why;
    const char *mode = lock_mode;
    if (!inhibit
        || !dbus_message_append_args(inhibit.get(), DBUS_TYPE_STRING, &what, DBUS_TYPE_STRING, &who, DBUS_TYPE_STRING,
                                     &why, DBUS_TYPE_STRING, &mode, DBUS_TYPE_INVALID))
        return QStringLiteral("out of memory");
    call_end end;
    const message_ptr answer = call(bus.get(), inhibit.get(), deadline, end);
    const QString silent = QStringLiteral("logind did not answer within %1 s").arg(timeout_text());
    if (end == call_end::timed_out)
        return silent;
    if (end != call_end::answered || !answer)
        return QStringLiteral("the system bus closed the connection");
    if (dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_ERROR) {
        system_bus::error refused;
        dbus_set_error_from_message(&refused.value, answer.get());
        if (dbus_error_has_name(&refused.value, DBUS_ERROR_SERVICE_UNKNOWN))
            return QStringLiteral("no logind on the system bus: ") + refused.message();
        if (dbus_error_has_name(&refused.value, DBUS_ERROR_NO_REPLY)
            || dbus_error_has_name(&refused.value, DBUS_ERROR_TIMEOUT)
            || dbus_error_has_name(&refused.value, DBUS_ERROR_TIMED_OUT))
            return silent;
        return QStringLiteral("logind refused the lock: ") + error_text(answer.get());
    }
    system_bus::error unreadable;
    int descriptor = -1;
    if (!dbus_message_get_args(answer.get(), &unreadable.value, DBUS_TYPE_UNIX_FD, &descriptor, DBUS_TYPE_INVALID)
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

bool sleep_inhibitor::take()
{
    // One deadline for everything from here; a signal arriving meanwhile
    // neither cuts it short nor starts it again.
    const steady::time_point deadline = steady::now() + std::chrono::milliseconds(system_bus::answer_timeout_ms());
    const auto attempt = std::make_shared<lock_attempt>();
    auto *start = new bus_thread_start{attempt, system_bus::address(), deadline};
    pthread_t bus_thread;
    const int created = start_thread(bus_thread, run_bus_thread, start);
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
        reason = QStringLiteral("the system bus does not take the connection within %1 s").arg(timeout_text());
        return false;
    }
    lock_fd = attempt->lock;
    reason = attempt->reason;
    guard.unlock();
    pthread_join(bus_thread, nullptr);
    return lock_fd >= 0;
}

bool sleep_inhibitor::give_back()
{
    const bool closed = ::close(lock_fd) == 0;
    lock_fd = -1;
    return closed;
}
