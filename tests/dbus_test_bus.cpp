#include "dbus_test_bus.h"

#include "bus_deadline.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Generous: sanitizer builds start slowly on a machine shared with other builds.
constexpr int start_timeout_ms = 10000;
constexpr int stop_timeout_ms = 5000;

const QString bus_config =
    QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");

void end_process(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first, then SIGKILL if the process is still there after 5 seconds, so a stuck child
    // holds the caller for about 10 seconds at worst.
    process.terminate();
    if (!process.waitForFinished(stop_timeout_ms)) {
        process.kill();
        process.waitForFinished(stop_timeout_ms);
    }
}

// Bus address values escape every byte outside [-0-9A-Za-z_/.\\*].
QString escaped_value(const QByteArray &bytes)
{
    QString value;
    for (const char c : bytes) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
                           || std::strchr("-_/.\\*", c) != nullptr;
        // In "%%1" the first percent sign stays and %1 becomes two hex digits, so a space turns
        // into %20. The uchar cast keeps bytes above 0x7f positive: 0xc3 gives %c3.
        value += plain ? QString(QLatin1Char(c)) : QStringLiteral("%%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return value;
}

QString system_error(const char *what)
{
    // Reads errno, so it has to run right after the failing call and before stop(), whose close()
    // calls may change errno.
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool silent_bus_peer::start(kind how)
{
    stop();
    failure.clear();
    if (how == kind::unixexec) {
        bus_address = QStringLiteral("unixexec:path=%1,argv0=login1_stand_in,argv1=%2")
                          .arg(escaped_value(QFile::encodeName(QStringLiteral(VYRN_LOGIN1_STAND_IN))),
                               escaped_value("--silent-peer"));
        return true;
    }
    if (!folder.isValid()) {
        failure = QStringLiteral("no temporary folder: ") + folder.errorString();
        return false;
    }
    if (how == kind::tcp) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof local;
        // Port 0 in the zeroed address lets the kernel pick a free port, and getsockname() writes
        // the chosen one back into local for the address below.
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || ::listen(listener, SOMAXCONN) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr *>(&local), &length) != 0) {
            failure = system_error("tcp listener");
            stop();
            return false;
        }
        bus_address = QStringLiteral("tcp:host=127.0.0.1,port=%1").arg(ntohs(local.sin_port));
        return true;
    }

    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    socklen_t length = sizeof local;
    if (how == kind::unix_abstract) {
        // A name of this test's own: a leading zero byte, then the folder's unique name.
        const QByteArray name = QFile::encodeName(folder.path()).replace('/', '_');
        // The copy starts at index 1 and leaves at least the last byte zero, so strlen() below
        // finds an end even when the name is cut.
        std::memcpy(local.sun_path + 1, name.constData(),
                    std::size_t(qMin<int>(name.size(), sizeof local.sun_path - 2)));
        // Every byte within this length belongs to an abstract name, so the unused zeros must not
        // count. A name of 20 bytes gives offsetof + 21.
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(local.sun_path + 1));
        bus_address = QStringLiteral("unix:abstract=%1").arg(escaped_value(QByteArray(local.sun_path + 1)));
    } else {
        // stop() closes the listener but leaves its file in the folder, and bind() fails on an
        // existing path, hence the unlink() below.
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("silent_socket")));
        // An equal length is refused too, which keeps room for the ending zero byte.
        if (std::size_t(path.size()) >= sizeof local.sun_path) {
            failure = QStringLiteral("the temporary folder's path is too long for a socket");
            return false;
        }
        ::unlink(path.constData());
        std::memcpy(local.sun_path, path.constData(), std::size_t(path.size()));
        bus_address = QStringLiteral("unix:path=%1").arg(escaped_value(path));
    }
    listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A queue of none: the kernel still takes one connection, and the next one waits.
    const int backlog = how == kind::full_backlog ? 0 : SOMAXCONN;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&local), length) != 0
        || ::listen(listener, backlog) != 0) {
        failure = system_error("unix listener");
        stop();
        return false;
    }
    if (how == kind::full_backlog) {
        // Nonblocking connects pile up until EAGAIN says that the queue is full. With a backlog of
        // 0 the first one succeeds and the second gets EAGAIN; a blocking connect made after that
        // hangs.
        for (;;) {
            const int filler = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (filler < 0) {
                failure = system_error("socket");
                stop();
                return false;
            }
            // Stored before connect(), so that stop() closes it whatever the outcome, the refused
            // last one included.
            queued.push_back(filler);
            if (::connect(filler, reinterpret_cast<sockaddr *>(&local), length) == 0)
                continue;
            if (errno == EAGAIN)
                break;
            failure = system_error("filling the queue");
            stop();
            return false;
        }
    }
    return true;
}

void silent_bus_peer::stop()
{
    // The -1 and the emptied list keep a second call, such as the destructor's, from closing a
    // descriptor twice. failure stays for error() to report.
    if (listener >= 0)
        ::close(listener);
    listener = -1;
    for (const int filler : queued)
        ::close(filler);
    queued.clear();
    bus_address.clear();
}

void guarded_process::setupChildProcess()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A group of its own: the kernel sends SIGHUP and SIGCONT to every
    // member of a group left orphaned with a stopped member, so a frozen
    // daemon in ctest's group ran again (and all the group was hung up) when
    // the shell that started ctest went away.
    setpgid(0, 0);
}

bool dbus_test_bus::start()
{
    stop();
    failure.clear();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        failure = QStringLiteral("dbus-daemon is not installed (scripts/setup.sh test installs it)");
        return false;
    }
    if (!folder.isValid()) {
        failure = QStringLiteral("no temporary folder: ") + folder.errorString();
        return false;
    }
    const QString socket = folder.filePath(QStringLiteral("bus_socket"));
    QFile::remove(socket); // left by an earlier start that was killed
    QFile config(folder.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate) || config.write(bus_config.arg(socket).toUtf8()) < 0
        || !config.flush()) {
        failure = QStringLiteral("cannot write the bus configuration: ") + config.errorString();
        return false;
    }
    config.close();

    // Its complaints (say, about the open file limit) only matter when it fails.
    daemon.setProcessChannelMode(QProcess::SeparateChannels);
    daemon.start(program, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
    QDeadlineTimer deadline(start_timeout_ms);
    while (!daemon.canReadLine()) {
        if (deadline.hasExpired() || daemon.state() == QProcess::NotRunning) {
            failure = QStringLiteral("dbus-daemon gave no address: %1 %2")
                          .arg(daemon.errorString(), QString::fromLocal8Bit(daemon.readAllStandardError()));
            stop();
            return false;
        }
        daemon.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    bus_address = QString::fromUtf8(daemon.readLine()).trimmed();
    return true;
}

void dbus_test_bus::freeze()
{
    // processId() is 0 without a running process, and kill() on 0 would stop the test's own
    // process group.
    if (daemon.state() == QProcess::Running)
        ::kill(pid_t(daemon.processId()), SIGSTOP);
}

void dbus_test_bus::stop()
{
    // A frozen daemon takes its SIGTERM only once it runs again.
    if (daemon.state() == QProcess::Running)
        ::kill(pid_t(daemon.processId()), SIGCONT);
    end_process(daemon);
    bus_address.clear();
}

bool login1_stand_in_process::start(const dbus_test_bus &bus, reply how)
{
    const QString reply_name = how == reply::error    ? QStringLiteral("error")
                               : how == reply::silent ? QStringLiteral("silent")
                                                      : QStringLiteral("lock");
    return launch(bus, {QStringLiteral("--reply=") + reply_name});
}

bool login1_stand_in_process::start_stranger(const dbus_test_bus &bus)
{
    return launch(bus, {QStringLiteral("--stranger")});
}

bool login1_stand_in_process::launch(const dbus_test_bus &bus, const QStringList &arguments)
{
    stop();
    failure.clear();
    // Lines of an earlier run must go, or an old "ready" would satisfy the wait below at once.
    lines.clear();
    partial.clear();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(VYRN_LOGIN1_STAND_IN), arguments);
    if (!wait_for(QStringLiteral("ready"), 1, start_timeout_ms)) {
        failure = QStringLiteral("the login1 stand-in did not get ready: ") + process.errorString();
        stop();
        return false;
    }
    return true;
}

bool login1_stand_in_process::announce(bool going_to_sleep)
{
    const QString command = going_to_sleep ? QStringLiteral("sleep") : QStringLiteral("wake");
    // Earlier "sent" lines stay in the list, so the wait is for one more: after one sleep, before
    // is 1 and the wake waits for the second.
    const int before = seen(QStringLiteral("sent")).size();
    process.write((command + QLatin1Char('\n')).toUtf8());
    process.waitForBytesWritten(default_wait_ms);
    return wait_for(QStringLiteral("sent"), before + 1);
}

void login1_stand_in_process::stop()
{
    // It waits for calls forever, so a plain kill is its normal end.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(stop_timeout_ms);
    }
}

QVector<QStringList> login1_stand_in_process::seen(const QString &kind)
{
    read_lines();
    QVector<QStringList> found;
    for (const QStringList &line : qAsConst(lines)) {
        // The line "released", tab, "3" comes back as just {"3"}. A bare "ready" comes back as an
        // empty list, which still counts in wait_for().
        if (line.value(0) == kind)
            found << line.mid(1);
    }
    return found;
}

bool login1_stand_in_process::wait_for(const QString &kind, int count, int timeout_ms)
{
    QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        // The lines are looked at before the exit check, so the output of a process that has just
        // ended still counts.
        if (seen(kind).size() >= count)
            return true;
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

void login1_stand_in_process::read_lines()
{
    // Without an event loop the output only arrives through the waitFor calls.
    while (process.state() == QProcess::Running && process.waitForReadyRead(0)) {
    }
    // A piece without its line break stays in partial for the next call: "sle" waits there until
    // "ep" and the line break arrive.
    partial += process.readAllStandardOutput();
    int end;
    while ((end = partial.indexOf('\n')) >= 0) {
        lines << QString::fromUtf8(partial.left(end)).split(QLatin1Char('\t'));
        partial.remove(0, end + 1);
    }
}

int use_test_bus_deadline()
{
    // Still far above what a private bus daemon takes to answer, loaded as it may be.
    constexpr int quick_deadline_ms = 600;
    system_bus::set_answer_timeout_ms(qEnvironmentVariableIsSet("VYRN_TEST_REAL_DEADLINE")
                                          ? system_bus::default_answer_timeout_ms
                                          : quick_deadline_ms);
    return system_bus::answer_timeout_ms();
}
