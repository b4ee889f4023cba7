#include "resume_watch.h"

#include "system_bus.h"

#include <QByteArray>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

using system_bus::steady;

// What the watch and its bus thread share. Either may be the last to let go
// of it: the watch leaves a thread stuck in its connect behind.
struct resume_listener {
    resume_listener() = default;
    resume_listener(const resume_listener &) = delete;
    resume_listener &operator=(const resume_listener &) = delete;
    ~resume_listener()
    {
        if (wake >= 0)
            ::close(wake);
    }

    std::mutex mutex;
    std::condition_variable finished;
    // Reports go here for as long as nobody abandoned the thread.
    resume_watch *owner = nullptr;
    // Inside the library's connect, which nothing cuts short.
    bool connecting = true;
    bool abandoned = false;
    bool done = false;
    std::atomic<bool> stopping{false};
    // Written once to end the listening at once.
    int wake = -1;
    QByteArray address;
    steady::time_point deadline;
    pthread_t thread{};
};

namespace {

using namespace system_bus;

const char sleep_signal[] = "PrepareForSleep";
const char owner_signal[] = "NameOwnerChanged";
// Only the bus says who owns logind's name; only that owner says the machine woke.
const char owner_rule[] = "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
                          "interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='org.freedesktop.login1'";
const char sleep_rule[] = "type='signal',sender='org.freedesktop.login1',path='/org/freedesktop/login1',"
                          "interface='org.freedesktop.login1.Manager',member='PrepareForSleep'";

// A thread still inside the library's connect this long after the deadline
// is left to end on its own.
constexpr int stuck_grace_ms = 250;
// Past its connect the thread looks at a stop request at least every io
// slice; the longest stop() waits for it, on a machine that is busy.
constexpr int stop_wait_ms = 10 * io_slice_ms;

const QString closed = QStringLiteral("the system bus closed the connection");

// Hands `slot` to the watch's thread, unless the watch has let go.
void report(resume_listener &listener, const char *slot, const QString &why = QString())
{
    const std::lock_guard<std::mutex> guard(listener.mutex);
    if (listener.abandoned)
        return;
    if (why.isEmpty())
        QMetaObject::invokeMethod(listener.owner, slot, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(listener.owner, slot, Qt::QueuedConnection, Q_ARG(QString, why));
}

struct listen_context {
    resume_listener *listener = nullptr;
    // logind's unique name on the bus; empty while nobody owns the name.
    QByteArray login1_owner;
};

bool sent_by(DBusMessage *message, const char *sender)
{
    const char *from = dbus_message_get_sender(message);
    return from && sender && sender[0] != '\0' && std::strcmp(from, sender) == 0;
}

DBusHandlerResult on_message(DBusConnection *, DBusMessage *message, void *data)
{
    listen_context &context = *static_cast<listen_context *>(data);
    if (dbus_message_is_signal(message, DBUS_INTERFACE_DBUS, owner_signal) && sent_by(message, DBUS_SERVICE_DBUS)) {
        const char *name = nullptr;
        const char *old_owner = nullptr;
        const char *new_owner = nullptr;
        system_bus::error unreadable;
        if (dbus_message_get_args(message, &unreadable.value, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &old_owner,
                                  DBUS_TYPE_STRING, &new_owner, DBUS_TYPE_INVALID)
            && std::strcmp(name, login1_service) == 0)
            context.login1_owner = new_owner;
    } else if (dbus_message_is_signal(message, login1_manager, sleep_signal)
               && dbus_message_has_path(message, login1_path) && sent_by(message, context.login1_owner.constData())) {
        dbus_bool_t going_to_sleep = TRUE;
        system_bus::error unreadable;
        if (dbus_message_get_args(message, &unreadable.value, DBUS_TYPE_BOOLEAN, &going_to_sleep, DBUS_TYPE_INVALID)
            && !going_to_sleep)
            report(*context.listener, "on_woke");
    }
    // Whatever else comes gets the library's own answers.
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

// Asks the bus itself; empty when the call went through (`answer` then holds
// its reply), else why not.
QString ask_bus(DBusConnection *bus, const char *method, const char *argument, const resume_listener &listener,
                message_ptr &answer)
{
    const message_ptr question(
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, method));
    if (!question || !dbus_message_append_args(question.get(), DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID))
        return QStringLiteral("out of memory");
    call_end end;
    answer = call(bus, question.get(), listener.deadline, end, [&listener] { return listener.stopping.load(); });
    if (end == call_end::stopped)
        return QStringLiteral("stopped");
    if (end == call_end::timed_out)
        return QStringLiteral("the system bus does not answer within %1 s").arg(timeout_text());
    if (end == call_end::disconnected || !answer)
        return closed;
    return QString();
}

QString add_match(DBusConnection *bus, const char *rule, const resume_listener &listener)
{
    message_ptr answer;
    const QString failure = ask_bus(bus, "AddMatch", rule, listener, answer);
    if (!failure.isEmpty())
        return failure;
    if (dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_ERROR)
        return QStringLiteral("the system bus refused to pass logind's signals: ") + error_text(answer.get());
    return QString();
}

// logind's unique name, or an empty one while logind is not on the bus.
QString ask_login1_owner(DBusConnection *bus, const resume_listener &listener, QByteArray &owner)
{
    message_ptr answer;
    const QString failure = ask_bus(bus, "GetNameOwner", login1_service, listener, answer);
    if (!failure.isEmpty())
        return failure;
    owner.clear();
    if (dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_ERROR) {
        // logind may come later; its arrival is heard.
        if (dbus_message_is_error(answer.get(), DBUS_ERROR_NAME_HAS_NO_OWNER))
            return QString();
        return QStringLiteral("the system bus does not say who logind is: ") + error_text(answer.get());
    }
    const char *name = nullptr;
    system_bus::error unreadable;
    if (!dbus_message_get_args(answer.get(), &unreadable.value, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
        return QStringLiteral("the system bus does not say who logind is: ") + unreadable.message();
    owner = name;
    return QString();
}

// Hands what arrives to the filters until the watch stops it or the bus goes
// away. Sleeps in poll() in between: an idle watch costs no wake-ups.
QString dispatch_until_stopped(DBusConnection *bus, resume_listener &listener)
{
    int bus_socket = -1;
    if (!dbus_connection_get_socket(bus, &bus_socket))
        return QStringLiteral("the system bus connection has no socket to wait on");
    for (;;) {
        while (dbus_connection_dispatch(bus) == DBUS_DISPATCH_DATA_REMAINS) {
        }
        if (!dbus_connection_get_is_connected(bus))
            return closed;
        const short to_send = dbus_connection_has_messages_to_send(bus) ? POLLOUT : 0;
        pollfd watched[] = {{bus_socket, short(POLLIN | to_send), 0}, {listener.wake, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            return QStringLiteral("cannot wait for the system bus: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (listener.stopping.load())
            return QString();
        if (watched[0].revents != 0 && !dbus_connection_read_write(bus, 0))
            return closed;
    }
}

// The whole life of the watch's connection; why it ended, empty when stopped.
QString listen_until_stopped(resume_listener &listener)
{
    // Before the connection, so it outlives the filter that points at it.
    listen_context context;
    context.listener = &listener;
    QString why;
    const connection_ptr bus = system_bus::open(listener.address, why);
    {
        const std::lock_guard<std::mutex> guard(listener.mutex);
        listener.connecting = false;
        if (listener.abandoned)
            return QString();
    }
    if (!bus)
        return why;
    const auto stopped = [&listener] { return listener.stopping.load(); };
    if (!say_hello(bus.get(), listener.deadline, why, stopped))
        return stopped() ? QString() : why;
    if (!dbus_connection_add_filter(bus.get(), on_message, &context, nullptr))
        return QStringLiteral("out of memory");
    // The owner's changes are heard before it is asked for, so none is missed.
    why = add_match(bus.get(), owner_rule, listener);
    if (why.isEmpty())
        why = ask_login1_owner(bus.get(), listener, context.login1_owner);
    if (why.isEmpty())
        why = add_match(bus.get(), sleep_rule, listener);
    if (!why.isEmpty())
        return stopped() ? QString() : why;
    report(listener, "on_ready");
    why = dispatch_until_stopped(bus.get(), listener);
    dbus_connection_remove_filter(bus.get(), on_message, &context);
    return why;
}

void *run_listener(void *argument)
{
    const std::unique_ptr<std::shared_ptr<resume_listener>> handed(
        static_cast<std::shared_ptr<resume_listener> *>(argument));
    const std::shared_ptr<resume_listener> listener = *handed;
    // The connection is closed by now: whoever joins this thread waits for nothing.
    const QString why = listen_until_stopped(*listener);
    if (!why.isEmpty())
        report(*listener, "on_failed", why);
    const std::lock_guard<std::mutex> guard(listener->mutex);
    listener->done = true;
    listener->finished.notify_all();
    return nullptr;
}

} // namespace

void resume_watch::start_listening()
{
    auto made = std::make_shared<resume_listener>();
    made->owner = this;
    made->address = system_bus::address();
    made->deadline = steady::now() + std::chrono::milliseconds(system_bus::answer_timeout_ms());
    made->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int created = errno;
    if (made->wake >= 0) {
        // The thread owns what it is handed once it runs.
        auto *handed = new std::shared_ptr<resume_listener>(made);
        created = system_bus::start_thread(made->thread, run_listener, handed);
        if (created != 0)
            delete handed;
    }
    if (created != 0) {
        QMetaObject::invokeMethod(this, "on_failed", Qt::QueuedConnection,
                                  Q_ARG(QString, QStringLiteral("no thread for the system bus: ")
                                                     + QString::fromLocal8Bit(std::strerror(created))));
        return;
    }
    listener = made;
    connect_limit.start(system_bus::answer_timeout_ms() + stuck_grace_ms);
}

void resume_watch::stop_listening()
{
    if (!listener)
        return;
    const std::shared_ptr<resume_listener> ending = std::move(listener);
    std::unique_lock<std::mutex> guard(ending->mutex);
    ending->abandoned = true;
    if (ending->connecting) {
        guard.unlock();
        pthread_detach(ending->thread);
        return;
    }
    ending->stopping = true;
    eventfd_write(ending->wake, 1);
    const bool ended =
        ending->finished.wait_for(guard, std::chrono::milliseconds(stop_wait_ms), [&ending] { return ending->done; });
    guard.unlock();
    if (ended)
        pthread_join(ending->thread, nullptr);
    else
        pthread_detach(ending->thread);
}

void resume_watch::give_up_on_connect()
{
    if (halted || !listener)
        return;
    std::unique_lock<std::mutex> guard(listener->mutex);
    // Past its connect the thread keeps the deadline itself and reports.
    if (!listener->connecting)
        return;
    listener->abandoned = true;
    guard.unlock();
    pthread_detach(listener->thread);
    listener.reset();
    on_failed(
        QStringLiteral("the system bus does not take the connection within %1 s").arg(system_bus::timeout_text()));
}

void resume_watch::join_listener()
{
    // The thread ends right after its report.
    if (listener) {
        pthread_join(listener->thread, nullptr);
        listener.reset();
    }
}
