// Requests to stop the program (Ctrl+C, Ctrl+\, SIGTERM, a closed terminal) turned
// into a Qt signal, so the command decides what a stop means where it is: at
// once before the mouse is touched, not at all while it is being written.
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

    // The first stop requested and not yet reported (its signal number), or 0.
    int take_pending();
    // While holding, a stop request never ends the program by itself.
    void set_holding(bool on);

signals:
    void arrived(int signal_number);

private:
    void report_pending();

#if defined(Q_OS_WIN)
    QTimer *poll_timer = nullptr;
#else
    QSocketNotifier *notifier = nullptr;
#endif
};

// What stop requests do to a flash: one before the first change of the mouse
// ends the run there, with nothing changed (and its signal gives the exit
// code); from that change on they are held off, and said so once.
class flash_stop_policy {
public:
    enum class step {
        stop,            // stop before the change
        keep_plugged_in, // the first change: ask people to keep the mouse plugged in
        go_on,
    };
    // A stop request (its signal number) while the update runs. True: say
    // now that it is held off.
    bool arrived(int signal_number);
    // The mouse is about to be changed. `take_pending` gives a stop request
    // not yet reported (0: none); it is asked only while none is known.
    template <typename F> step before_change(F take_pending)
    {
        if (asked == 0)
            asked = take_pending();
        return decide();
    }
    // The first stop request before the change, or 0.
    int stop_signal() const { return asked; }

private:
    step decide();

    bool changing = false;
    bool warned = false;
    int asked = 0;
};
