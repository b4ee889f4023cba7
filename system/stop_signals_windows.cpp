/*
 * Hands held-off console requests to Qt: Windows runs on_console_event() on a thread of its own,
 * which leaves the request in pending_request for the timer or take_pending() to collect. Both
 * shared values are atomic for that reason.
 */
#include "stop_signals.h"

#include <QTimer>

#include <csignal>

#include <windows.h>

#include <atomic>

namespace {
// How often a held-off console request is picked up.
constexpr int poll_interval_ms = 100;

std::atomic<int> pending_request{0};
std::atomic<bool> holding_requests{false};

BOOL WINAPI on_console_event(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    if (!holding_requests.load())
        return FALSE; // the console's own handler ends the program
    int none = 0;
    // Stores only over 0, so repeated presses before the next look count as one request.
    // Ctrl+Break is reported as SIGINT too.
    pending_request.compare_exchange_strong(none, SIGINT);
    return TRUE;
}
} // namespace

stop_signals::stop_signals(QObject *parent) : QObject(parent)
{
    pending_request.store(0);
    SetConsoleCtrlHandler(on_console_event, TRUE);
    poll_timer = new QTimer(this);
    connect(poll_timer, &QTimer::timeout, this, &stop_signals::report_pending);
    poll_timer->start(poll_interval_ms);
}

stop_signals::~stop_signals()
{
    SetConsoleCtrlHandler(on_console_event, FALSE);
    holding_requests.store(false);
}

int stop_signals::take_requests()
{
    // Reads and clears in one step, so a request arriving in between is not lost.
    return pending_request.exchange(0);
}

void stop_signals::set_holding(bool on)
{
    holding_requests.store(on);
}
