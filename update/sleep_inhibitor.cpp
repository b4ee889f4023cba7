#include "sleep_inhibitor.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <QAtomicInt>
#include <QFile>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#if !defined(Q_OS_WIN)
namespace {

const QString login1_service = QStringLiteral("org.freedesktop.login1");
const QString login1_path = QStringLiteral("/org/freedesktop/login1");
const QString login1_manager = QStringLiteral("org.freedesktop.login1.Manager");
const QString inhibit_method = QStringLiteral("Inhibit");
const QString lock_what = QStringLiteral("sleep:idle:shutdown");
const QString lock_who = QStringLiteral("VYRN 303 Firmware Updater");
const QString lock_why = QStringLiteral("Writing the mouse's firmware");
// "block" stops sleep and shutdown outright; "delay" would only postpone them.
const QString lock_mode = QStringLiteral("block");

constexpr int ms_per_second = 1000;

QAtomicInt connections_made;

// A private connection per lock: it reads DBUS_SYSTEM_BUS_ADDRESS now, where
// libdbus's shared one keeps the first value it saw for the whole process.
QDBusConnection connect_system_bus(const QString &name)
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, name)
                             : QDBusConnection::connectToBus(address, name);
}

// The well-known place of the system bus when no address is given.
const QString default_system_bus = QStringLiteral("unix:path=/var/run/dbus/system_bus_socket");
// How long the bus may take to answer its first line before it counts as hung.
constexpr int probe_timeout_ms = 1000;

class socket_fd {
public:
    explicit socket_fd(int descriptor) : fd(descriptor) {}
    ~socket_fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    socket_fd(const socket_fd &) = delete;
    socket_fd &operator=(const socket_fd &) = delete;
    int get() const { return fd; }

private:
    int fd;
};

bool wait_for(int fd, short events, int timeout_ms)
{
    pollfd entry{fd, events, 0};
    int ready;
    do
        ready = ::poll(&entry, 1, timeout_ms);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & events);
}

// Whether the bus answers at all, with a bound on the wait. QtDBus's own
// connect has none: a hung bus daemon would hold the update's start (and the
// program's exit) forever. Only a unix:path= address is probed; QtDBus takes
// any other form as it comes. Empty when the bus answered.
QString probe_bus(const QString &address_list)
{
    const QString address = address_list.section(QLatin1Char(';'), 0, 0);
    const QString prefix = QStringLiteral("unix:path=");
    if (!address.startsWith(prefix))
        return QString();
    const QByteArray path = QFile::encodeName(address.mid(prefix.size()).section(QLatin1Char(','), 0, 0));
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof peer.sun_path)
        return QString();
    std::memcpy(peer.sun_path, path.constData(), std::size_t(path.size()));

    const socket_fd bus(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (bus.get() < 0)
        return QStringLiteral("no system bus: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (::connect(bus.get(), reinterpret_cast<const sockaddr *>(&peer), sizeof peer) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return QStringLiteral("no system bus: %1: %2")
                .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
        if (!wait_for(bus.get(), POLLOUT, probe_timeout_ms))
            return QStringLiteral("the system bus does not take connections");
    }
    // The first bytes of the bus handshake; any bus answers them at once
    // (with a REJECTED line listing what it accepts).
    static const char hello[] = "\0AUTH\r\n";
    if (::send(bus.get(), hello, sizeof hello - 1, MSG_NOSIGNAL) != qint64(sizeof hello - 1))
        return QStringLiteral("the system bus does not answer");
    if (!wait_for(bus.get(), POLLIN, probe_timeout_ms))
        return QStringLiteral("the system bus does not answer within %1 s").arg(probe_timeout_ms / ms_per_second);
    return QString();
}

QString call_failure(const QDBusMessage &reply)
{
    const QDBusError error(reply);
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QStringLiteral("no logind on the system bus: ") + error.message();
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("logind did not answer within %1 s").arg(sleep_inhibitor::call_timeout_ms / ms_per_second);
    default:
        return QStringLiteral("logind refused the lock: %1 (%2)").arg(error.message(), error.name());
    }
}

std::unique_ptr<QDBusUnixFileDescriptor> take_lock(const QDBusConnection &bus, QString &reason)
{
    if (!bus.isConnected()) {
        reason = QStringLiteral("no system bus: ") + bus.lastError().message();
        return nullptr;
    }
    if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
        reason = QStringLiteral("the system bus connection cannot pass file descriptors");
        return nullptr;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(login1_service, login1_path, login1_manager, inhibit_method);
    call << lock_what << lock_who << lock_why << lock_mode;
    // Blocking without an event loop: nothing else of the tool runs meanwhile.
    const QDBusMessage reply = bus.call(call, QDBus::Block, sleep_inhibitor::call_timeout_ms);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        reason = call_failure(reply);
        return nullptr;
    }
    const QVariant answer = reply.arguments().value(0);
    if (answer.userType() != qMetaTypeId<QDBusUnixFileDescriptor>()
        || !answer.value<QDBusUnixFileDescriptor>().isValid()) {
        reason = QStringLiteral("logind's answer holds no lock");
        return nullptr;
    }
    return std::make_unique<QDBusUnixFileDescriptor>(answer.value<QDBusUnixFileDescriptor>());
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
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    reason = probe_bus(address.isEmpty() ? default_system_bus : address);
    if (!reason.isEmpty())
        return false;
    const QString name = QStringLiteral("vyrn_sleep_inhibitor_%1").arg(connections_made.fetchAndAddRelaxed(1));
    lock = take_lock(connect_system_bus(name), reason);
    // The lock is the descriptor alone; the connection is not needed to keep it.
    QDBusConnection::disconnectFromBus(name);
    if (!lock)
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
    lock.reset();
#endif
    holding = false;
}
