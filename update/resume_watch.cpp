#include "resume_watch.h"

#if !defined(Q_OS_WIN)
#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusError>
#endif

namespace {
#if !defined(Q_OS_WIN)
QAtomicInt connections_made;
#endif
} // namespace

resume_watch::resume_watch(QObject *parent) : QObject(parent) {}

resume_watch::~resume_watch()
{
#if !defined(Q_OS_WIN)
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
    if (!connection_name.isEmpty())
        return reason.isEmpty();
    // A private connection: it reads DBUS_SYSTEM_BUS_ADDRESS now.
    connection_name = QStringLiteral("vyrn_resume_watch_%1").arg(connections_made.fetchAndAddRelaxed(1));
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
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
    if (!going_to_sleep)
        emit resumed();
}
