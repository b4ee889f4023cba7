// Tells when the machine has woken from sleep: a mouse may have been plugged
// or unplugged meanwhile without the device library noticing. Linux: logind's
// PrepareForSleep(false) on the system bus (DBUS_SYSTEM_BUS_ADDRESS, or the
// standard socket), heard only from the bus name's owner; elsewhere nothing is
// ever reported.
//
// Connecting and listening happen on a thread of the watch's own with its own
// libdbus connection; what it hears reaches this object's thread through the
// event queue. Nothing here waits for the bus: a bus that refuses, never
// answers or never even takes the connection only means no wake-ups, said
// once through unavailable(). The bus gets system_bus::answer_timeout_ms() to
// take the connection and the watch's match rules.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

struct resume_listener;

class resume_watch : public QObject {
    Q_OBJECT

public:
    explicit resume_watch(QObject *parent = nullptr);
    ~resume_watch() override; // stops
    resume_watch(const resume_watch &) = delete;
    resume_watch &operator=(const resume_watch &) = delete;

    // Starts listening and returns at once; listening() or unavailable()
    // follows. Only the first call counts.
    void start();
    // Ends the listening without waiting for the bus; nothing is reported
    // after it, and no thread stays behind except one the bus holds inside
    // its connect, which ends when the bus lets it go.
    void stop();
    bool is_listening() const { return heard_ready; }
    // Why there is no watching, once unavailable() came.
    QString why() const { return reason; }

signals:
    void resumed();
    void listening();
    void unavailable(const QString &why);

private slots:
    void on_ready();
    void on_failed(const QString &why);
    void on_woke();

private:
    // The platform's part (resume_watch_<platform>.cpp).
    void start_listening();
    void stop_listening();
    void give_up_on_connect();
    // After the listener's failure report: its thread ends right after it.
    void join_listener();

    std::shared_ptr<resume_listener> listener;
    QTimer connect_limit;
    QString reason;
    bool started = false;
    bool halted = false;
    bool heard_ready = false;
};
