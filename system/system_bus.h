// The system bus through libdbus, for the Linux sleep lock and wake-up watch.
// Not QtDBus: it connects on a process-wide thread without a time limit, which
// a bus that accepts and never answers holds for ever (and the program's exit
// with it). Here every wait after the connect has a deadline, and the bus is
// spoken to on a thread of the caller's that takes no signals.
//
// The connect itself (the socket's connect, a unixexec: child) cannot be cut
// short: whoever waits for such a thread gives up on it after the deadline and
// leaves it to end on its own.
#pragma once

#include "bus_deadline.h"

#include <QByteArray>
#include <QString>

#include <dbus/dbus.h>

#include <chrono>
#include <functional>
#include <memory>
#include <pthread.h>

namespace system_bus {

using steady = std::chrono::steady_clock;

// logind, whom both the sleep lock and the wake-up watch talk to.
constexpr char login1_service[] = "org.freedesktop.login1";
constexpr char login1_path[] = "/org/freedesktop/login1";
constexpr char login1_manager[] = "org.freedesktop.login1.Manager";

// The longest one turn of a conversation blocks, so deadlines and stop
// requests are looked at often whatever the library does inside a turn.
constexpr int io_slice_ms = 50;

// DBUS_SYSTEM_BUS_ADDRESS by its bytes (an address is not text in any
// particular encoding), else the standard socket. May be a `;` list.
QByteArray address();

struct error {
    error() { dbus_error_init(&value); }
    ~error() { dbus_error_free(&value); }
    error(const error &) = delete;
    error &operator=(const error &) = delete;
    QString name() const { return QString::fromUtf8(value.name ? value.name : ""); }
    QString message() const { return QString::fromUtf8(value.message ? value.message : ""); }
    DBusError value;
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
using connection_ptr = std::unique_ptr<DBusConnection, connection_closer>;
using message_ptr = std::unique_ptr<DBusMessage, message_unref>;

// Asked at least every io_slice_ms while a call waits; true ends the wait.
using stop_check = std::function<bool()>;
enum class call_end { answered, timed_out, disconnected, stopped };

// Sends `message` and runs the connection (the bus's handshake included)
// until the answer comes, the deadline passes or `stopped` says so. Messages
// that arrive meanwhile go to the connection's filters. The connection must
// be this thread's alone.
message_ptr call(DBusConnection *bus, DBusMessage *message, steady::time_point deadline, call_end &end,
                 const stop_check &stopped = stop_check());

// A private connection to the first address of the list that takes it; null
// with `why` when none does. May block for as long as the peer lets it.
connection_ptr open(const QByteArray &address_list, QString &why);
// The bus's handshake: Hello, answered by the deadline. False with `why`.
bool say_hello(DBusConnection *bus, steady::time_point deadline, QString &why,
               const stop_check &stopped = stop_check());
// Both: a connection ready for calls, or null with `why`.
connection_ptr connect(const QByteArray &address_list, steady::time_point deadline, QString &why);

// "text (name)" of an error answer.
QString error_text(DBusMessage *answer);

// Starts `run(argument)` on a thread that takes no signals, so none
// interrupts its waits; they stay with the threads that handle them.
// 0, or the error number.
int start_thread(pthread_t &thread, void *(*run)(void *), void *argument);

} // namespace system_bus
