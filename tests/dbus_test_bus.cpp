#include "dbus_test_bus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

// Generous: sanitizer builds start slowly on a machine shared with other builds.
constexpr int start_timeout_ms = 10000;
constexpr int stop_timeout_ms = 5000;

const QString bus_config = QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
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
    process.terminate();
    if (!process.waitForFinished(stop_timeout_ms)) {
        process.kill();
        process.waitForFinished(stop_timeout_ms);
    }
}

} // namespace

void guarded_process::setupChildProcess()
{
#if defined(Q_OS_LINUX)
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
}

bool dbus_test_bus::start()
{
    stop();
    failure.clear();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        failure = QStringLiteral("dbus-daemon is not installed (scripts/setup.sh installs it)");
        return false;
    }
    if (!folder.isValid()) {
        failure = QStringLiteral("no temporary folder: ") + folder.errorString();
        return false;
    }
    const QString socket = folder.filePath(QStringLiteral("bus_socket"));
    QFile::remove(socket); // left by an earlier start that was killed
    QFile config(folder.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || config.write(bus_config.arg(socket).toUtf8()) < 0 || !config.flush()) {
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
    stop();
    failure.clear();
    lines.clear();
    partial.clear();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString reply_name = how == reply::error    ? QStringLiteral("error")
                               : how == reply::silent ? QStringLiteral("silent")
                                                      : QStringLiteral("lock");
    process.start(QStringLiteral(VYRN_LOGIN1_STAND_IN), {QStringLiteral("--reply=") + reply_name});
    if (!wait_for(QStringLiteral("ready"), 1, start_timeout_ms)) {
        failure = QStringLiteral("the login1 stand-in did not get ready: ") + process.errorString();
        stop();
        return false;
    }
    return true;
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
        if (line.value(0) == kind)
            found << line.mid(1);
    }
    return found;
}

bool login1_stand_in_process::wait_for(const QString &kind, int count, int timeout_ms)
{
    QDeadlineTimer deadline(timeout_ms);
    for (;;) {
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
    partial += process.readAllStandardOutput();
    int end;
    while ((end = partial.indexOf('\n')) >= 0) {
        lines << QString::fromUtf8(partial.left(end)).split(QLatin1Char('\t'));
        partial.remove(0, end + 1);
    }
}
