#include "sleep_inhibitor.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <QAtomicInt>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QVariant>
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
