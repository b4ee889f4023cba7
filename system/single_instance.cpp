#include "single_instance.h"

#include <QCoreApplication>
#include <QRegularExpression>

#if !defined(Q_OS_WIN)
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {
const QString base_name = QStringLiteral("tarnwick_tools");
constexpr int longest_name_setting = 64;
#if !defined(Q_OS_WIN)
// A second copy waits this long for the running one to answer; a copy busy in
// a device call answers late, and then it is only named in general terms.
constexpr int answer_wait_ms = 1000;
// A connection that sends nothing is dropped after this.
constexpr int request_wait_ms = 2000;
constexpr char ask_only = 'Q';
constexpr char ask_to_front = 'R';

// The abstract address: a NUL, then the name; its length is part of the address.
socklen_t make_address(const QByteArray &name, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min<std::size_t>(std::size_t(name.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

bool peer_uid(int fd, uid_t &uid)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    uid = credentials.uid;
    return true;
}

QString errno_text(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}
#endif
} // namespace

QString single_instance::guard_name(QString *why)
{
    const QString setting = qEnvironmentVariable(name_variable);
    if (setting.isEmpty())
        return base_name;
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    if (setting.size() > longest_name_setting || !allowed.match(setting).hasMatch()) {
        if (why)
            *why = QStringLiteral("%1 may hold up to %2 letters, digits, '.', '_' and '-'")
                       .arg(QLatin1String(name_variable))
                       .arg(longest_name_setting);
        return QString();
    }
    return base_name + QLatin1Char('.') + setting;
}

single_instance::single_instance(instance_role role, QObject *parent) : QObject(parent), own_role(role) {}

#if defined(Q_OS_WIN)

single_instance::~single_instance() = default;

instance_claim single_instance::claim(QString *why)
{
    const QString name = guard_name(why);
    if (name.isEmpty())
        return instance_claim::failed;
    segment.setKey(name);
    // A named object vanishes with the last handle, a killed holder's too.
    if (segment.create(1, QSharedMemory::ReadWrite)) {
        held = true;
        return instance_claim::claimed;
    }
    if (segment.error() == QSharedMemory::AlreadyExists)
        return instance_claim::other_copy_running;
    if (why)
        *why = segment.errorString();
    return instance_claim::failed;
}

bool single_instance::is_claimed() const
{
    return held;
}

running_copy single_instance::ask_running_copy(bool) const
{
    return running_copy{};
}

void single_instance::take_connection() {}

#else

single_instance::~single_instance()
{
    if (listen_fd >= 0)
        ::close(listen_fd);
}

instance_claim single_instance::claim(QString *why)
{
    if (listen_fd >= 0)
        return instance_claim::claimed;
    const QString name = guard_name(why);
    if (name.isEmpty())
        return instance_claim::failed;
    // Close-on-exec: a file manager started from the window must not keep
    // the guard after the tool has ended.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        if (why)
            *why = QStringLiteral("no socket: %1").arg(errno_text(errno));
        return instance_claim::failed;
    }
    sockaddr_un address;
    const socklen_t length = make_address(name.toUtf8(), address);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EADDRINUSE)
            return instance_claim::other_copy_running;
        if (why)
            *why = QStringLiteral("cannot take the name @%1: %2").arg(name, errno_text(error));
        return instance_claim::failed;
    }
    if (::listen(fd, SOMAXCONN) != 0) {
        const int error = errno;
        ::close(fd);
        if (why)
            *why = QStringLiteral("cannot listen on @%1: %2").arg(name, errno_text(error));
        return instance_claim::failed;
    }
    listen_fd = fd;
    notifier = new QSocketNotifier(listen_fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &single_instance::take_connection);
    return instance_claim::claimed;
}

bool single_instance::is_claimed() const
{
    return listen_fd >= 0;
}

void single_instance::take_connection()
{
    const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return;
    uid_t uid = 0;
    const bool same_user = peer_uid(fd, uid) && uid == ::geteuid();
    const char role = char(own_role);
    // One byte into an empty socket buffer cannot block.
    if (::send(fd, &role, 1, MSG_NOSIGNAL) != 1) {
        ::close(fd);
        return;
    }
    // The request comes asynchronously, so a peer that never sends cannot
    // stall the window or an update's waits.
    auto *request = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    const auto done = [request, fd] {
        if (!request->isEnabled())
            return;
        request->setEnabled(false);
        ::close(fd);
        request->deleteLater();
    };
    connect(request, &QSocketNotifier::activated, this, [this, done, fd, same_user] {
        char asked = 0;
        const bool front = ::recv(fd, &asked, 1, 0) == 1 && asked == ask_to_front;
        done();
        // Only the same user may move this window; anyone may learn that it runs.
        if (front && same_user && own_role == instance_role::window)
            emit bring_to_front_requested();
    });
    QTimer::singleShot(request_wait_ms, request, done);
}

running_copy single_instance::ask_running_copy(bool bring_to_front) const
{
    running_copy copy;
    const QString name = guard_name();
    if (name.isEmpty())
        return copy;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return copy;
    sockaddr_un address;
    const socklen_t length = make_address(name.toUtf8(), address);
    uid_t uid = 0;
    const char request = bring_to_front ? ask_to_front : ask_only;
    pollfd wait{fd, POLLIN, 0};
    char role = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 && peer_uid(fd, uid)
        && ::send(fd, &request, 1, MSG_NOSIGNAL) == 1 && ::poll(&wait, 1, answer_wait_ms) == 1
        && ::recv(fd, &role, 1, 0) == 1
        && (role == char(instance_role::window) || role == char(instance_role::command_line))) {
        copy.answered = true;
        copy.role = instance_role(role);
        copy.same_user = uid == ::geteuid();
        copy.brought_to_front = bring_to_front && copy.same_user && copy.role == instance_role::window;
    }
    ::close(fd);
    return copy;
}

#endif

QString running_copy_text(const running_copy &copy)
{
    // Only people read it (the command line's --json speaks no language).
    if (!copy.answered)
        return QCoreApplication::translate("one_copy", "a window or the command line");
    if (!copy.same_user)
        return copy.role == instance_role::window
                   ? QCoreApplication::translate("one_copy", "another user's window")
                   : QCoreApplication::translate("one_copy", "another user's command line");
    return copy.role == instance_role::window ? QCoreApplication::translate("one_copy", "the window")
                                              : QCoreApplication::translate("one_copy", "the command line");
}
