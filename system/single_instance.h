// One run of the tool per machine, shared by the window and the command line
// so that two flashers never write the mouse at once.
//
// Linux: a listening socket in the abstract namespace. The kernel frees the
// name with the last descriptor, so a killed copy (root's too) never locks
// anyone out, and no file, folder or environment variable is involved. The
// socket also answers a second copy: it says whether a window or the command
// line holds it, a window of the same user comes to the front, and the same
// user (or root) may ask what the running copy is doing.
//
// Abstract names have no permissions: any local account can connect, and
// any can bind the name first. So the socket serves only its own account and
// root, each connection for a short while and a few at a time; everyone else
// gets the one-byte greeting and is closed at once, and a flood only makes it
// stop listening for a moment. Nothing another account does to the socket
// costs more than a bounded share of a core or any descriptor the update needs.
//
// Windows: the named object the tool has always used. A running window also
// answers a message of the same name sent to the desktop's windows: a second
// window's start brings it to the front, and a command line of the same
// account gets its report through a memory block only that account may open.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#if defined(Q_OS_WIN)
#include <QSharedMemory>
#endif

class QSocketNotifier;
class QTimer;

enum class instance_claim {
    claimed,
    other_copy_running, // another copy holds the guard: give way
    failed,             // the guard could not be made; `why` says why
};

enum class instance_role : char {
    window = 'W',
    command_line = 'C',
};

// What a second copy may ask the running one.
enum class instance_question {
    identify,       // only whether a window or the command line runs
    bring_to_front, // and a window of the same user comes to the front
    report,         // and, to the same user or root, what it is doing
};

// What a second copy learned about whatever holds the guard's name.
struct running_copy {
    bool answered = false; // it answered as this tool does (false: unknown, or a command line on Windows)
    instance_role role = instance_role::window;
    bool same_user = false;
    // The window was asked to come to the front, and will.
    bool brought_to_front = false;
    // What the running copy said of itself (report); empty when it said nothing.
    QByteArray report;

    // The holder as the kernel names it, also when it is no copy of the tool.
    bool holder_known = false;
    qint64 pid = 0; // 0: not known (another account's socket that does not listen)
    uint uid = 0;
    QString account; // the uid's name, or the number
    QString program; // the program's file name, or what the process calls itself

    // Whatever holds the name did not answer as the tool, and is no program
    // of ours that may only be busy: it keeps every copy of the tool out.
    bool is_foreign() const;
};

class single_instance : public QObject {
    Q_OBJECT

public:
    // Tests that start the real programs side by side keep apart through this
    // setting; copies with different values do not see each other.
    static constexpr const char *name_variable = "VYRN_INSTANCE_NAME";

    explicit single_instance(instance_role role, QObject *parent = nullptr);
    ~single_instance() override;

    // Whether VYRN_INSTANCE_NAME counts (the default); without it every copy
    // takes the machine-wide name. Before claim() and ask_running_copy().
    void set_name_setting_honoured(bool honoured);

    // What the running copy says to its own user's `report` question: a few
    // bytes (at most max_report_size), made when asked. Empty: nothing.
    using report_function = std::function<QByteArray()>;
    void set_report(report_function make_report);
    static constexpr int max_report_size = 4096;

    instance_claim claim(QString *why = nullptr);
    bool is_claimed() const;

    // After other_copy_running: what holds the guard. Waits at most about a
    // second for an answer, never for ever, whatever holds the name.
    running_copy ask_running_copy(instance_question question) const;

    // The guard's name: fixed, plus VYRN_INSTANCE_NAME when set and
    // honoured. Empty when that setting holds more than letters, digits, '.',
    // '_' and '-'.
    QString guard_name(QString *why = nullptr) const;

signals:
    // A second window of the same user started: show this one.
    void bring_to_front_requested();

private:
    void take_connections();
    void serve(int fd);
    void pause_listening(int milliseconds);

    instance_role own_role;
    bool name_setting_honoured = true;
    report_function make_report;
    int peers = 0;
#if defined(Q_OS_WIN)
    QSharedMemory segment;
    bool held = false;
    class window_listener;
    std::unique_ptr<window_listener> listener;
#else
    int listen_fd = -1;
    // Kept open to be given up when descriptors run out: then one waiting
    // connection can still be taken and closed instead of left to spin on.
    int reserve_fd = -1;
    QSocketNotifier *notifier = nullptr;
    QTimer *resume = nullptr;
    QElapsedTimer burst;
    int accepted_in_burst = 0;
#endif
};

// What holds the guard, for a second copy to name in the user's language:
// "the window", "the command line", "another user's window: account alice,
// program vyrn-updater, process 4242", …
QString running_copy_text(const running_copy &copy);
