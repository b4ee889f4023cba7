// Requests to stop the program (Ctrl+C, Ctrl+\, SIGTERM, a closed terminal) turned
// into a Qt signal, so the program decides what a stop means where it is.
//
// Unix: SIGINT, SIGQUIT, SIGTERM and SIGHUP are caught for the object's lifetime; the
// handler only writes the signal's number into a pipe, which a socket
// notifier reads whenever events are processed (the update's waits process
// them). SIGPIPE is ignored meanwhile, so a reader of the output that goes
// away cannot end the program mid-update.
//
// Windows: Ctrl+C and Ctrl+Break are only held off while holding(true);
// otherwise the console ends the program as usual. Held-off requests are
// picked up by a timer.
//
// One object at a time.
#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

class stop_signals : public QObject {
    Q_OBJECT

public:
    explicit stop_signals(QObject *parent = nullptr);
    ~stop_signals() override;
    stop_signals(const stop_signals &) = delete;
    stop_signals &operator=(const stop_signals &) = delete;

    // Reports the requests not yet reported (arrived) at once, without
    // waiting for events, and gives the first one's signal number, or 0.
    // Every request goes out through arrived: whoever listens to it for the
    // whole command hears them all.
    int take_pending();
    // While holding, a stop request never ends the program by itself.
    void set_holding(bool on);

signals:
    void arrived(int signal_number);

private:
    void report_pending();
    // The platform's part (stop_signals_<platform>.cpp): the first request
    // since the last look, or 0; every other one is dropped.
    int take_requests();

#if defined(Q_OS_WIN)
    QTimer *poll_timer = nullptr;
#else
    QSocketNotifier *notifier = nullptr;
#endif
};
