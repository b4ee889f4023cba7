// One run of the tool per machine, shared by the window and the command line
// so that two flashers never write the mouse at once.
//
// Linux: a listening socket in the abstract namespace. The kernel frees the
// name with the last descriptor, so a killed copy (root's too) never locks
// anyone out, and no file, folder or environment variable is involved. The
// socket also answers a second copy: it says whether a window or the command
// line holds it, and a window of the same user comes to the front.
// Windows: the named object the tool has always used.
#pragma once

#include <QObject>
#include <QString>

#if defined(Q_OS_WIN)
#include <QSharedMemory>
#endif

class QSocketNotifier;

enum class instance_claim {
    claimed,
    other_copy_running, // another copy holds the guard: give way
    failed,             // the guard could not be made; `why` says why
};

enum class instance_role : char {
    window = 'W',
    command_line = 'C',
};

// What a second copy learned from the one that holds the guard.
struct running_copy {
    bool answered = false; // false: nothing known about it (no answer, Windows)
    instance_role role = instance_role::window;
    bool same_user = false;
    // The window was asked to come to the front, and will.
    bool brought_to_front = false;
};

class single_instance : public QObject {
    Q_OBJECT

public:
    // Tests that start the real programs side by side keep apart through this
    // setting; copies with different values do not see each other.
    static constexpr const char *name_variable = "VYRN_INSTANCE_NAME";

    explicit single_instance(instance_role role, QObject *parent = nullptr);
    ~single_instance() override;

    instance_claim claim(QString *why = nullptr);
    bool is_claimed() const;

    // After other_copy_running: what holds the guard. With bring_to_front, a
    // window of the same user is asked to come to the front.
    running_copy ask_running_copy(bool bring_to_front) const;

    // The guard's name: fixed, plus VYRN_INSTANCE_NAME when set. Empty when
    // that setting holds more than letters, digits, '.', '_' and '-'.
    static QString guard_name(QString *why = nullptr);

signals:
    // A second window of the same user started: show this one.
    void bring_to_front_requested();

private:
    void take_connection();

    instance_role own_role;
#if defined(Q_OS_WIN)
    QSharedMemory segment;
    bool held = false;
#else
    int listen_fd = -1;
    QSocketNotifier *notifier = nullptr;
#endif
};

// What holds the guard, for a second copy to name in the user's language:
// "the window", "the command line", "another user's window", …
QString running_copy_text(const running_copy &copy);
