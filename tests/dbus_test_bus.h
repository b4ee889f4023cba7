// D-Bus for tests: a private bus daemon per test, and the login1 stand-in
// (login1_stand_in.cpp) on it with what it saw. Both processes die with the
// test process, however it ends.
//
//   dbus_test_bus bus;
//   QVERIFY2(bus.start(), qPrintable(bus.error()));
//   qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
//   login1_stand_in_process logind;
//   QVERIFY2(logind.start(bus), qPrintable(logind.error()));
//   ... code under test ...
//   QVERIFY(logind.wait_for(QStringLiteral("released")));
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <vector>

// The system bus's deadline the cases of a test wait out, set for the whole
// test program: a short one, so that the quick label waits a silent bus out
// in a blink; the product's own where VYRN_TEST_REAL_DEADLINE is set (the
// real-time label runs one case so). Returns it.
int use_test_bus_deadline();

// A child process the kernel ends when the test process ends, in a process
// group of its own.
class guarded_process : public QProcess {
protected:
    void setupChildProcess() override;
};

class dbus_test_bus {
public:
    dbus_test_bus() = default;
    dbus_test_bus(const dbus_test_bus &) = delete;
    dbus_test_bus &operator=(const dbus_test_bus &) = delete;
    ~dbus_test_bus() { stop(); }

    // Starts dbus-daemon on a socket in a temporary folder; false with error().
    bool start();
    void stop();
    // Stops the daemon in its tracks (SIGSTOP): a hung bus. stop() ends it all the same.
    void freeze();
    // For DBUS_SYSTEM_BUS_ADDRESS; empty until started.
    QString address() const { return bus_address; }
    QString error() const { return failure; }

private:
    QTemporaryDir folder;
    guarded_process daemon;
    QString bus_address;
    QString failure;
};

// A bus peer that takes the connection and never says a word: a hung bus,
// reachable through each kind of bus address.
class silent_bus_peer {
public:
    enum class kind {
        unix_path,     // unix:path=
        unix_abstract, // unix:abstract=
        tcp,           // tcp: on the loopback address
        unixexec,      // unixexec: the login1 stand-in as a silent peer on its stdin
        full_backlog,  // unix:path= whose queue is full: the connect itself never ends
    };

    silent_bus_peer() = default;
    silent_bus_peer(const silent_bus_peer &) = delete;
    silent_bus_peer &operator=(const silent_bus_peer &) = delete;
    ~silent_bus_peer() { stop(); }

    bool start(kind how); // false with error()
    // Closes everything: a connect waiting in the full queue fails then.
    void stop();
    QString address() const { return bus_address; }
    QString error() const { return failure; }

private:
    QTemporaryDir folder;
    int listener = -1;
    std::vector<int> queued; // fill the queue of full_backlog
    QString bus_address;
    QString failure;
};

class login1_stand_in_process {
public:
    enum class reply { lock, error, silent }; // as --reply= of the program
    static constexpr int default_wait_ms = 5000;

    login1_stand_in_process() = default;
    login1_stand_in_process(const login1_stand_in_process &) = delete;
    login1_stand_in_process &operator=(const login1_stand_in_process &) = delete;
    ~login1_stand_in_process() { stop(); }

    // Starts it on `bus` and waits until it owns the name; false with error().
    bool start(const dbus_test_bus &bus, reply how = reply::lock);
    // Another program on the bus, owning no name, that sends logind's signals.
    bool start_stranger(const dbus_test_bus &bus);
    void stop();
    QString error() const { return failure; }

    // Sends PrepareForSleep(going_to_sleep) and waits until it went out; false on timeout.
    bool announce(bool going_to_sleep);

    // The lines of one kind ("inhibit", "released") that have come so far, each split
    // at its tabs, without the kind.
    QVector<QStringList> seen(const QString &kind);
    // Waits until `count` lines of the kind have come; false on timeout.
    bool wait_for(const QString &kind, int count = 1, int timeout_ms = default_wait_ms);

private:
    bool launch(const dbus_test_bus &bus, const QStringList &arguments);
    void read_lines();

    guarded_process process;
    QByteArray partial;
    QVector<QStringList> lines;
    QString failure;
};
