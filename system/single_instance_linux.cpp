#include "single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A second copy waits this long for the running one to answer; a copy busy in
// a device call answers late, and then it is only named in general terms.
constexpr int answer_wait_ms = 1000;
// The longest a connection may stay open, whatever it sends.
constexpr int request_wait_ms = 1000;
// Connections of the same user (or root) open at once; more are closed at once.
constexpr int max_peers = 4;
constexpr int listen_backlog = 16;
// Taken one after another before the event loop gets its turn again.
constexpr int accepts_per_wakeup = 8;
// More than this many connections within one burst_ms is a flood: the socket
// then stops listening for flood_pause_ms and the kernel refuses the rest.
constexpr int burst_ms = 100;
constexpr int burst_accepts = 32;
constexpr int flood_pause_ms = 100;
// Descriptors or memory ran out: listening again at once would only spin.
constexpr int descriptor_pause_ms = 500;
// The whole socket list is read from the kernel within this.
constexpr int socket_list_wait_ms = 500;
constexpr char ask_only = 'Q';
constexpr char ask_to_front = 'R';
constexpr char ask_report = 'S';

// The abstract address: a NUL, then the name; its length is part of the address.
socklen_t make_address(const QByteArray &name, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t length = std::min<std::size_t>(std::size_t(name.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

bool peer_credentials(int fd, ucred &credentials)
{
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && size == sizeof credentials;
}

QString errno_text(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

int open_reserve()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// Reads exactly `size` bytes before the deadline.
bool read_within(int fd, char *data, int size, const QElapsedTimer &since, int deadline_ms)
{
    int got = 0;
    while (got < size) {
        const qint64 left = deadline_ms - since.elapsed();
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, int(left)) != 1)
            return false;
        const ssize_t part = ::recv(fd, data + got, std::size_t(size - got), MSG_DONTWAIT);
        if (part <= 0 && !(part < 0 && (errno == EAGAIN || errno == EINTR)))
            return false;
        got += int(std::max<ssize_t>(part, 0));
    }
    return true;
}

QString account_name(uint uid)
{
    passwd entry{};
    passwd *found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid_t(uid), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// The program's file when this account may see it, else what the process
// calls itself (anyone may read that, and anyone may choose it).
QString program_name(qint64 pid)
{
    const QByteArray process = "/proc/" + QByteArray::number(pid);
    char target[4096];
    const ssize_t length = ::readlink(process + "/exe", target, sizeof target - 1);
    if (length > 0)
        return QFileInfo(QString::fromLocal8Bit(target, int(length))).fileName();
    QFile comm(QString::fromLatin1(process + "/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readLine(64).trimmed());
    return QString();
}

// The owner and inode of the socket bound to the abstract `name`, from the
// kernel's socket list: it names the account even of a socket that only
// holds the name without listening.
bool find_socket_owner(const QByteArray &name, uint &uid, quint64 &inode)
{
    const int list = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (list < 0)
        return false;
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = AF_UNIX;
    ask.request.udiag_states = ~0u;
    ask.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(list, &ask, sizeof ask, 0, reinterpret_cast<const sockaddr *>(&kernel), sizeof kernel)
        != ssize_t(sizeof ask)) {
        ::close(list);
        return false;
    }
    const QByteArray wanted = QByteArray(1, '\0') + name;
    bool found = false;
    bool done = false;
    QElapsedTimer waited;
    waited.start();
    QByteArray buffer(32768, '\0');
    while (!done) {
        pollfd wait{list, POLLIN, 0};
        const qint64 left = socket_list_wait_ms - waited.elapsed();
        if (left <= 0 || ::poll(&wait, 1, int(left)) != 1)
            break;
        const ssize_t got = ::recv(list, buffer.data(), std::size_t(buffer.size()), 0);
        if (got <= 0)
            break;
        std::size_t at = 0;
        while (at + sizeof(nlmsghdr) <= std::size_t(got)) {
            nlmsghdr header;
            std::memcpy(&header, buffer.constData() + at, sizeof header);
            if (header.nlmsg_len < sizeof header || at + header.nlmsg_len > std::size_t(got))
                break;
            if (header.nlmsg_type == NLMSG_DONE || header.nlmsg_type == NLMSG_ERROR) {
                done = true;
                break;
            }
            const std::size_t body = at + NLMSG_HDRLEN;
            unix_diag_msg socket_facts;
            if (header.nlmsg_type == SOCK_DIAG_BY_FAMILY && body + sizeof socket_facts <= at + header.nlmsg_len) {
                std::memcpy(&socket_facts, buffer.constData() + body, sizeof socket_facts);
                bool named = false;
                bool owned = false;
                quint32 owner = 0;
                std::size_t attribute_at = body + NLMSG_ALIGN(sizeof socket_facts);
                while (attribute_at + sizeof(rtattr) <= at + header.nlmsg_len) {
                    rtattr attribute;
                    std::memcpy(&attribute, buffer.constData() + attribute_at, sizeof attribute);
                    if (attribute.rta_len < sizeof attribute
                        || attribute_at + attribute.rta_len > at + header.nlmsg_len)
                        break;
                    const char *payload = buffer.constData() + attribute_at + RTA_LENGTH(0);
                    const std::size_t payload_size = attribute.rta_len - RTA_LENGTH(0);
                    if (attribute.rta_type == UNIX_DIAG_NAME)
                        named = QByteArray(payload, int(payload_size)) == wanted;
                    else if (attribute.rta_type == UNIX_DIAG_UID && payload_size >= sizeof owner) {
                        std::memcpy(&owner, payload, sizeof owner);
                        owned = true;
                    }
                    attribute_at += RTA_ALIGN(attribute.rta_len);
                }
                if (named && owned) {
                    uid = owner;
                    inode = socket_facts.udiag_ino;
                    found = true;
                }
            }
            at += NLMSG_ALIGN(header.nlmsg_len);
        }
    }
    ::close(list);
    return found;
}

// The process that holds the socket; only found among the processes this
// account may look into (all of them for root). 0 when none is.
qint64 process_holding(quint64 inode)
{
    const QByteArray wanted = "socket:[" + QByteArray::number(inode) + "]";
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return 0;
    qint64 holder = 0;
    while (holder == 0) {
        const dirent *process = ::readdir(processes);
        if (!process)
            break;
        bool number = false;
        const qint64 pid = QByteArray(process->d_name).toLongLong(&number);
        if (!number)
            continue;
        const QByteArray folder = "/proc/" + QByteArray(process->d_name) + "/fd";
        DIR *descriptors = ::opendir(folder.constData());
        if (!descriptors)
            continue;
        while (const dirent *descriptor = ::readdir(descriptors)) {
            char target[64];
            const ssize_t length =
                ::readlink((folder + '/' + descriptor->d_name).constData(), target, sizeof target - 1);
            if (length > 0 && QByteArray(target, int(length)) == wanted) {
                holder = pid;
                break;
            }
        }
        ::closedir(descriptors);
    }
    ::closedir(processes);
    return holder;
}

void describe_holder(running_copy &copy, qint64 pid, uint uid)
{
    copy.holder_known = true;
    copy.pid = pid;
    copy.uid = uid;
    copy.same_user = uid_t(uid) == ::geteuid();
    copy.account = account_name(uid);
    if (pid > 0)
        copy.program = program_name(pid);
}
} // namespace

// Here, where the platform's members are complete.
single_instance::single_instance(instance_role role, QObject *parent) : QObject(parent), own_role(role) {}

single_instance::~single_instance()
{
    // The connections still open: their notifiers go with this object, their sockets here.
    for (QSocketNotifier *connection : findChildren<QSocketNotifier *>()) {
        if (connection != notifier && connection->isEnabled())
            ::close(int(connection->socket()));
    }
    if (listen_fd >= 0)
        ::close(listen_fd);
    if (reserve_fd >= 0)
        ::close(reserve_fd);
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
    if (::listen(fd, listen_backlog) != 0) {
        const int error = errno;
        ::close(fd);
        if (why)
            *why = QStringLiteral("cannot listen on @%1: %2").arg(name, errno_text(error));
        return instance_claim::failed;
    }
    listen_fd = fd;
    reserve_fd = open_reserve();
    notifier = new QSocketNotifier(listen_fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &single_instance::take_connections);
    resume = new QTimer(this);
    resume->setSingleShot(true);
    connect(resume, &QTimer::timeout, notifier, [this] { notifier->setEnabled(true); });
    return instance_claim::claimed;
}

bool single_instance::is_claimed() const
{
    return listen_fd >= 0;
}

void single_instance::pause_listening(int milliseconds)
{
    // The kernel keeps the name and refuses connections beyond the backlog meanwhile.
    notifier->setEnabled(false);
    resume->start(milliseconds);
}

void single_instance::take_connections()
{
    for (int taken = 0; taken < accepts_per_wakeup; ++taken) {
        if (!burst.isValid() || burst.elapsed() >= burst_ms) {
            burst.start();
            accepted_in_burst = 0;
        }
        if (accepted_in_burst >= burst_accepts) {
            pause_listening(flood_pause_ms);
            return;
        }
        const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            ++accepted_in_burst;
            serve(fd);
            continue;
        }
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK)
            return;
        if (error == EINTR || error == ECONNABORTED)
            continue;
        if ((error == EMFILE || error == ENFILE) && reserve_fd >= 0) {
            // The reserve lets one waiting asker learn "no" rather than wait.
            ::close(reserve_fd);
            const int dropped = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (dropped >= 0)
                ::close(dropped);
            reserve_fd = open_reserve();
        }
        pause_listening(descriptor_pause_ms);
        return;
    }
}

void single_instance::serve(int fd)
{
    ucred peer{};
    if (!peer_credentials(fd, peer)) {
        ::close(fd);
        return;
    }
    const bool same_user = peer.uid == ::geteuid();
    const bool trusted = same_user || peer.uid == 0;
    const char role = char(own_role);
    // One byte into an empty socket buffer cannot block. Others learn only
    // that the tool runs, and are not served further.
    if (!trusted || peers >= max_peers) {
        ::send(fd, &role, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
        return;
    }
    if (::send(fd, &role, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
        ::close(fd);
        return;
    }
    ++peers;
    // The request comes asynchronously, so a peer that never sends cannot
    // stall the window or an update's waits.
    auto *request = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    const auto done = [this, request, fd] {
        if (!request->isEnabled())
            return;
        request->setEnabled(false);
        ::close(fd);
        --peers;
        request->deleteLater();
    };
    connect(request, &QSocketNotifier::activated, this, [this, done, fd, same_user] {
        char asked = 0;
        const bool read = ::recv(fd, &asked, 1, MSG_DONTWAIT) == 1;
        if (read && asked == ask_report) {
            const QByteArray report = make_report ? make_report().left(max_report_size) : QByteArray();
            const QByteArray answer = QByteArray(1, char(report.size() >> 8)) + char(report.size() & 0xff) + report;
            // Far less than an empty socket's buffer: it goes at once or not at all.
            ::send(fd, answer.constData(), std::size_t(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        done();
        // Only the same user may move this window.
        if (read && asked == ask_to_front && same_user && own_role == instance_role::window)
            emit bring_to_front_requested();
    });
    QTimer::singleShot(request_wait_ms, request, done);
}

running_copy single_instance::ask_running_copy(instance_question question) const
{
    running_copy copy;
    const QString name = guard_name();
    if (name.isEmpty())
        return copy;
    // Non-blocking: a holder whose queue is full refuses at once instead of
    // holding this copy.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return copy;
    QElapsedTimer waited;
    waited.start();
    sockaddr_un address;
    const QByteArray name_bytes = name.toUtf8();
    const socklen_t length = make_address(name_bytes, address);
    ucred holder{};
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 && peer_credentials(fd, holder)) {
        // The kernel names the process that listens, whatever it answers.
        describe_holder(copy, holder.pid, holder.uid);
        // What it says it is doing is believed only from this account or
        // root, as the holder serves only those: any account can hold the
        // name and answer.
        const bool trusted = uid_t(holder.uid) == ::geteuid() || holder.uid == 0;
        const bool reporting = question == instance_question::report && trusted;
        const char request = question == instance_question::bring_to_front ? ask_to_front
                             : reporting                                   ? ask_report
                                                                           : ask_only;
        char role = 0;
        // Another account's copy greets and closes without reading: its
        // greeting counts even when the question could not be sent.
        ::send(fd, &request, 1, MSG_NOSIGNAL);
        if (read_within(fd, &role, 1, waited, answer_wait_ms)
            && (role == char(instance_role::window) || role == char(instance_role::command_line))) {
            copy.answered = true;
            copy.role = instance_role(role);
            copy.brought_to_front =
                question == instance_question::bring_to_front && copy.same_user && copy.role == instance_role::window;
            char size[2];
            if (reporting && read_within(fd, size, 2, waited, answer_wait_ms)) {
                const int report_size = (int(uchar(size[0])) << 8) | int(uchar(size[1]));
                QByteArray report(report_size, '\0');
                if (report_size <= max_report_size
                    && read_within(fd, report.data(), report_size, waited, answer_wait_ms))
                    copy.report = report;
            }
        }
    } else {
        uint uid = 0;
        quint64 inode = 0;
        if (find_socket_owner(name_bytes, uid, inode))
            describe_holder(copy, process_holding(inode), uid);
    }
    ::close(fd);
    return copy;
}
