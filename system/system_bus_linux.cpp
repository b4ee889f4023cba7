/*
 * Runs libdbus conversations under the caller's deadline. connect() opens a private connection and
 * sends Hello through call(), the loop that turns the connection in short slices until an answer,
 * a stop, the deadline or a disconnect. Failures come back as null or false with the reason in
 * `why`, and the smart pointers release connection and messages on each way out.
 */
#include "system_bus.h"

#include <algorithm>
#include <atomic>
#include <csignal>

namespace system_bus {

namespace {

constexpr int ms_per_second = 1000;

// The well-known place of the system bus when no address is given.
const char default_address[] = "unix:path=/var/run/dbus/system_bus_socket";

// Rounded up, so 0.3 ms left gives 1 and not an early 0; a deadline already past gives 0, never a
// negative wait, which libdbus would take as endless.
int ms_until(steady::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady::now()).count();
    return int(std::max<decltype(left)>(left, 0));
}

} // namespace

QByteArray address()
{
    const QByteArray given = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    return given.isEmpty() ? QByteArray(default_address) : given;
}

namespace {
// Only stored and worded here: call() obeys the deadline it is given, so callers must derive that
// from this value for timeout_text() to be true.
std::atomic<int> answer_timeout{default_answer_timeout_ms};
} // namespace

int answer_timeout_ms()
{
    return answer_timeout.load();
}

void set_answer_timeout_ms(int milliseconds)
{
    answer_timeout = milliseconds;
}

// In seconds, with a fraction where needed: 2500 ms reads "2.5".
QString timeout_text()
{
    return QString::number(double(answer_timeout_ms()) / ms_per_second);
}

QString error_text(DBusMessage *answer)
{
    error refused;
    dbus_set_error_from_message(&refused.value, answer);
    return QStringLiteral("%1 (%2)").arg(refused.message(), refused.name());
}

message_ptr call(DBusConnection *bus, DBusMessage *message, steady::time_point deadline, call_end &end,
                 const stop_check &stopped)
{
    DBusPendingCall *sent = nullptr;
    // The library's own timeout is switched off, leaving the loop below as the only clock. `sent`
    // can stay null on success when the connection is already down.
    if (!dbus_connection_send_with_reply(bus, message, &sent, DBUS_TIMEOUT_INFINITE) || !sent) {
        end = call_end::disconnected;
        return nullptr;
    }
    const std::unique_ptr<DBusPendingCall, void (*)(DBusPendingCall *)> pending(sent, dbus_pending_call_unref);
    while (!dbus_pending_call_get_completed(sent)) {
        const int left = ms_until(deadline);
        const bool stopping = stopped && stopped();
        // A stop wins over a deadline that passes in the same turn. Cancelling makes the library
        // drop an answer that comes later.
        if (left <= 0 || stopping) {
            dbus_pending_call_cancel(sent);
            end = stopping ? call_end::stopped : call_end::timed_out;
            return nullptr;
        }
        // With 120 ms left the waits are at most 50, 50 and 20 ms. The turn that finds the
        // connection gone may also have completed the call, so that is checked again before giving
        // up.
        if (!dbus_connection_read_write_dispatch(bus, std::min(left, io_slice_ms))
            && !dbus_pending_call_get_completed(sent)) {
            end = call_end::disconnected;
            return nullptr;
        }
    }
    end = call_end::answered;
    // The stolen reply belongs to the caller and may be an error answer: `answered` does not mean
    // the call succeeded.
    return message_ptr(dbus_pending_call_steal_reply(sent));
}

connection_ptr open(const QByteArray &address_list, QString &why)
{
    dbus_threads_init_default();
    error failure;
    // A list of addresses is tried in its order until one connects.
    connection_ptr bus(dbus_connection_open_private(address_list.constData(), &failure.value));
    if (!bus) {
        why = QStringLiteral("no system bus: ") + failure.message();
        return nullptr;
    }
    // Otherwise libdbus could end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    return bus;
}

bool say_hello(DBusConnection *bus, steady::time_point deadline, QString &why, const stop_check &stopped)
{
    // A bus takes nothing before Hello; its answer also ends the handshake.
    const message_ptr hello(
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
    if (!hello) {
        why = QStringLiteral("out of memory");
        return false;
    }
    call_end end;
    const message_ptr welcome = call(bus, hello.get(), deadline, end, stopped);
    if (end == call_end::stopped) {
        why = QStringLiteral("stopped");
        return false;
    }
    if (end == call_end::timed_out) {
        why = QStringLiteral("the system bus does not answer within %1 s").arg(timeout_text());
        return false;
    }
    if (end == call_end::disconnected || !welcome) {
        why = QStringLiteral("the system bus closed the connection");
        return false;
    }
    if (dbus_message_get_type(welcome.get()) == DBUS_MESSAGE_TYPE_ERROR) {
        why = QStringLiteral("the system bus refused the connection: ") + error_text(welcome.get());
        return false;
    }
    return true;
}

connection_ptr connect(const QByteArray &address_list, steady::time_point deadline, QString &why)
{
    connection_ptr bus = open(address_list, why);
    if (!bus || !say_hello(bus.get(), deadline, why))
        return nullptr;
    return bus;
}

int start_thread(pthread_t &thread, void *(*run)(void *), void *argument)
{
    // A new thread starts with the creator's mask.
    sigset_t all_signals;
    sigset_t previous;
    sigfillset(&all_signals);
    // Blocked before the thread is created, so it has no moment with signals open. Signals sent to
    // the caller meanwhile stay pending until its mask is restored.
    pthread_sigmask(SIG_SETMASK, &all_signals, &previous);
    const int created = pthread_create(&thread, nullptr, run, argument);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return created;
}

} // namespace system_bus
