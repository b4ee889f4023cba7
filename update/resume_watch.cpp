/*
 * Listens on the system bus for logind's sleep signal and passes on only the waking half. start
 * checks for the bus's socket file, opens a connection of its own and subscribes; a step that
 * fails leaves its words in reason. Later calls repeat the first outcome without trying again. On
 * Windows nothing is connected and start returns false.
 */
#include "resume_watch.h"

#if !defined(Q_OS_WIN)
#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusError>
#include <QFileInfo>
#include <QStringList>
#endif

namespace {
#if !defined(Q_OS_WIN)
// QtDBus keeps connections by name, so two watches in one process need different names.
QAtomicInt connections_made;

// The well-known place of the system bus when no address is given.
const QString default_system_bus = QStringLiteral("unix:path=/var/run/dbus/system_bus_socket");

// The socket file of the first unix:path= address in the list, or an empty text.
QString socket_path(const QString &address_list)
{
    // "unix:path=/run/a,guid=12;unix:path=/run/b" gives "/run/a". An address without a path key
    // gives an empty text, and start then tries to connect without looking for a file first.
    const QString first = address_list.section(QLatin1Char(';'), 0, 0);
    if (!first.startsWith(QLatin1String("unix:")))
        return QString();
    const QStringList keys = first.mid(5).split(QLatin1Char(','));
    for (const QString &key : keys) {
        if (key.startsWith(QLatin1String("path=")))
            return key.mid(5);
    }
    return QString();
}
#endif
} // namespace

resume_watch::resume_watch(QObject *parent) : QObject(parent) {}

resume_watch::~resume_watch()
{
#if !defined(Q_OS_WIN)
    // QtDBus holds a named connection open until it is disconnected by name; the local object in
    // start going away does not close it.
    if (!connection_name.isEmpty())
        QDBusConnection::disconnectFromBus(connection_name);
#endif
}

bool resume_watch::start()
{
#if defined(Q_OS_WIN)
    reason = QStringLiteral("not watched on this system");
    return false;
#else
    // reason is filled only on failure, so it also serves as the remembered result.
    if (started)
        return reason.isEmpty();
    started = true;
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    // No socket, no bus (a container): QtDBus and its thread are not started for nothing.
    const QString socket = socket_path(address.isEmpty() ? default_system_bus : address);
    if (!socket.isEmpty() && !QFileInfo::exists(socket)) {
        reason = QStringLiteral("no system bus at %1").arg(socket);
        return false;
    }
    // A private connection: it reads DBUS_SYSTEM_BUS_ADDRESS now.
    connection_name = QStringLiteral("vyrn_resume_watch_%1").arg(connections_made.fetchAndAddRelaxed(1));
    QDBusConnection bus = address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, connection_name)
                                            : QDBusConnection::connectToBus(address, connection_name);
    if (!bus.isConnected()) {
        reason = QStringLiteral("no system bus: %1").arg(bus.lastError().message());
        return false;
    }
    if (!bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                     QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                     SLOT(on_prepare_for_sleep(bool)))) {
        reason = QStringLiteral("cannot listen for logind: %1").arg(bus.lastError().message());
        return false;
    }
    return true;
#endif
}

void resume_watch::on_prepare_for_sleep(bool going_to_sleep)
{
    // logind sends the signal twice, with true before sleep and with false after waking.
    if (!going_to_sleep)
        emit resumed();
}
