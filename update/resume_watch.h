// Tells when the machine has woken from sleep: a mouse may have been plugged
// or unplugged meanwhile without the device library noticing. Linux: logind's
// PrepareForSleep(false) on the system bus, where there is one; elsewhere
// nothing is ever reported.
#pragma once

#include <QObject>
#include <QString>

class resume_watch : public QObject {
    Q_OBJECT

public:
    explicit resume_watch(QObject *parent = nullptr);
    ~resume_watch() override;

    // Connects to the system bus (DBUS_SYSTEM_BUS_ADDRESS or the standard
    // one); false, with why(), when there is none to listen on.
    bool start();
    QString why() const { return reason; }

signals:
    void resumed();

private slots:
    void on_prepare_for_sleep(bool going_to_sleep);

private:
    // Named only once a connection to the bus was made.
    QString connection_name;
    QString reason;
    bool started = false;
};
