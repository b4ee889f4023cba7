/*
 * Carries stop signals from the handler to Qt through a pipe: on_signal() writes one byte, the
 * notifier on the read end runs report_pending(), and take_requests() empties the pipe. The pipe
 * and the saved actions are file-wide because a signal handler is given no object. The pipe
 * therefore has to exist before the handlers are set and must outlive them.
 */
#include "stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int caught_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int caught_count = int(sizeof caught_signals / sizeof caught_signals[0]);
constexpr int read_end = 0;
constexpr int write_end = 1;

int signal_pipe[2] = {-1, -1};
struct sigaction previous_actions[caught_count];
struct sigaction previous_pipe_action;

void on_signal(int number)
{
    // Only async-signal-safe calls here; errno belongs to the interrupted code.
    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (::write(signal_pipe[write_end], &byte, 1) < 0) {
        // A full pipe already holds a request; one is enough.
    }
    errno = saved_errno;
}

// A blocking write end could hang the handler on a full pipe; a blocking read end would keep
// take_requests() waiting instead of ending its loop.
bool make_non_blocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}
} // namespace

stop_signals::stop_signals(QObject *parent) : QObject(parent)
{
    if (::pipe(signal_pipe) != 0 || !make_non_blocking(signal_pipe[read_end])
        || !make_non_blocking(signal_pipe[write_end])) {
        qWarning("%s: cannot watch for Ctrl+C; it will end the program at once",
                 qPrintable(QCoreApplication::applicationName()));
        return;
    }
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < caught_count; ++i)
        ::sigaction(caught_signals[i], &action, &previous_actions[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous_pipe_action);

    notifier = new QSocketNotifier(signal_pipe[read_end], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &stop_signals::report_pending);
}

stop_signals::~stop_signals()
{
    // Without a notifier the constructor returned before it changed a signal action, so there is
    // none to restore.
    if (!notifier)
        return;
    delete notifier;
    // The old actions come back before the pipe closes: a handler still set would write to a
    // closed descriptor, or to whatever file reused its number.
    for (int i = 0; i < caught_count; ++i)
        ::sigaction(caught_signals[i], &previous_actions[i], nullptr);
    ::sigaction(SIGPIPE, &previous_pipe_action, nullptr);
    for (int &fd : signal_pipe) {
        ::close(fd);
        fd = -1;
    }
}

int stop_signals::take_requests()
{
    int first = 0;
    if (signal_pipe[read_end] < 0)
        return 0;
    unsigned char bytes[16];
    ssize_t n = 0;
    // Reads on after the first byte, as leftovers would wake the notifier again. With SIGTERM (15)
    // then SIGINT (2) in the pipe, 15 is returned and 2 dropped.
    while ((n = ::read(signal_pipe[read_end], bytes, sizeof bytes)) > 0) {
        if (first == 0)
            first = bytes[0];
    }
    return first;
}

void stop_signals::set_holding(bool on)
{
    // Caught all the time; the command decides what a request means.
    Q_UNUSED(on)
}
