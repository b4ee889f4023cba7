// login1_stand_in: plays logind's Manager.Inhibit on a test bus, for tests of
// the sleep and shutdown lock. Start it through login1_stand_in_process
// (dbus_test_bus.h), which reads its lines for the test.
//
// Command line:
//   DBUS_SYSTEM_BUS_ADDRESS=<test bus> login1_stand_in [--reply=lock|error|silent] [--stranger]
//   login1_stand_in --silent-peer
// It owns org.freedesktop.login1 on that bus and serves Inhibit at
// /org/freedesktop/login1, interface org.freedesktop.login1.Manager:
//   lock (default)  answers with the write end of a fresh pipe as the lock
//   error           answers with org.freedesktop.DBus.Error.AccessDenied
//   silent          never answers, like a hung logind
// With --stranger it owns no name and serves nothing: another program on the
// bus that sends logind's signals.
// Lines on stdin: "sleep" or "wake" sends PrepareForSleep(true or false) as
// logind does before sleep and after waking.
// What it sees, one line each on stdout, fields separated by tabs:
//   ready                                   the name is owned; calls may come
//   inhibit <n> <what> <who> <why> <mode>   the n-th call (from 1) arrived
//   released <n>                            every copy of lock n is closed
//   sent <sleep|wake>                       the signal went out on the bus
// It runs until killed; exit code 2 when it cannot take the name.
// With --silent-peer it is a bus that never answers, for a unixexec: address:
// it reads what comes on stdin until the connection ends and writes nothing.

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void say(const QStringList &fields)
{
    std::fputs(qUtf8Printable(fields.join(QLatin1Char('\t')) + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

enum class reply_kind { lock, error, silent };

class manager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    explicit manager(reply_kind how) : kind(how) {}

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode)
    {
        const int number = ++calls;
        say({QStringLiteral("inhibit"), QString::number(number), what, who, why, mode});
        if (kind == reply_kind::error) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Permission denied"));
            return {};
        }
        if (kind == reply_kind::silent) {
            setDelayedReply(true);
            return {};
        }
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("no pipe"));
            return {};
        }
        watch_for_release(ends[0], number);
        // The descriptor object holds its own copy; ours must go, or the pipe never ends.
        QDBusUnixFileDescriptor lock(ends[1]);
        close(ends[1]);
        return lock;
    }

private:
    // Reading gives EOF once every copy of the write end is closed.
    void watch_for_release(int read_end, int number)
    {
        auto *notifier = new QSocketNotifier(read_end, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [notifier, read_end, number] {
            char byte;
            if (read(read_end, &byte, 1) > 0)
                return;
            say({QStringLiteral("released"), QString::number(number)});
            notifier->setEnabled(false);
            notifier->deleteLater();
            close(read_end);
        });
    }

    reply_kind kind;
    int calls = 0;
};

// Turns lines on stdin into PrepareForSleep signals.
class sleep_announcer : public QObject {
public:
    explicit sleep_announcer(const QDBusConnection &on) : bus(on), commands(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&commands, &QSocketNotifier::activated, this, &sleep_announcer::read_commands);
    }

private:
    void read_commands()
    {
        char chunk[256];
        const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            commands.setEnabled(false);
            return;
        }
        pending.append(chunk, int(got));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString command = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (command != QLatin1String("sleep") && command != QLatin1String("wake"))
                continue;
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                             QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("PrepareForSleep"));
            signal << (command == QLatin1String("sleep"));
            if (bus.send(signal))
                say({QStringLiteral("sent"), command});
        }
    }

    QDBusConnection bus;
    QSocketNotifier commands;
    QByteArray pending;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--silent-peer") == 0) {
        char ignored[256];
        while (read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
        }
        return 0;
    }
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    reply_kind kind = reply_kind::lock;
    bool stranger = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--stranger"))
            stranger = true;
        else if (argument == QLatin1String("--reply=error"))
            kind = reply_kind::error;
        else if (argument == QLatin1String("--reply=silent"))
            kind = reply_kind::silent;
        else if (argument != QLatin1String("--reply=lock")) {
            std::fprintf(stderr, "login1_stand_in: unknown argument %s\n", qUtf8Printable(argument));
            return 1;
        }
    }

    manager login1(kind);
    QDBusConnection bus = QDBusConnection::systemBus();
    sleep_announcer announcer(bus);
    if (stranger) {
        if (!bus.isConnected()) {
            std::fprintf(stderr, "login1_stand_in: no bus: %s\n", qUtf8Printable(bus.lastError().message()));
            return 2;
        }
        say({QStringLiteral("ready")});
        return application.exec();
    }
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &login1, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "login1_stand_in: cannot serve on the bus: %s\n",
                     qUtf8Printable(bus.lastError().message()));
        return 2;
    }
    say({QStringLiteral("ready")});
    return application.exec();
}

#include "login1_stand_in.moc"
