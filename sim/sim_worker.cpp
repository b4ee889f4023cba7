#include "sim_worker.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#if defined(_WIN32)
// MinGW's C++ library defines NOMINMAX already.
#if !defined(NOMINMAX)
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace vyrn_sim {

#if defined(_WIN32)

// A pool thread returns into the system's code after each task, so nothing of
// ours runs once the timer is closed and its callbacks waited for, which the
// library's destructors can do while it unloads. A thread of our own would have
// to pin the library to leave safely, and a pinned library is never unloaded.
namespace {
bool process_ending = false;

// Relative due times are negative, in units of 100 ns.
constexpr long long filetime_units_per_ns = 100;

void __stdcall on_timer(PTP_CALLBACK_INSTANCE, void *worker, PTP_TIMER)
{
    run_worker_tasks(*static_cast<sim_worker *>(worker));
}
} // namespace

void run_worker_tasks(sim_worker &worker)
{
    worker.run();
}

void sim_worker::process_is_ending()
{
    process_ending = true;
}

sim_worker::~sim_worker()
{
    if (!timer_)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    if (process_ending)
        return;
    auto *timer = static_cast<PTP_TIMER>(timer_);
    SetThreadpoolTimer(timer, nullptr, 0, 0);
    // Freed from inside a task: it cannot wait for itself.
    if (!on_worker_thread())
        WaitForThreadpoolTimerCallbacks(timer, TRUE);
    CloseThreadpoolTimer(timer);
}

void sim_worker::start_locked()
{
    timer_ = CreateThreadpoolTimer(&on_timer, this, nullptr);
    if (!timer_) {
        std::fprintf(stderr, "libdc (simulated): no callback thread: error %lu\n", GetLastError());
        return;
    }
    running_ = true;
}

void sim_worker::wake_at_next_locked()
{
    const auto next = next_task();
    if (!timer_ || next == tasks_.end())
        return;
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(next->due - steady_clock::now()).count();
    ULARGE_INTEGER due;
    due.QuadPart = static_cast<ULONGLONG>(-std::max(1LL, ns / filetime_units_per_ns));
    FILETIME when;
    when.dwLowDateTime = due.LowPart;
    when.dwHighDateTime = due.HighPart;
    SetThreadpoolTimer(static_cast<PTP_TIMER>(timer_), &when, 0, 0);
}

// On a pool thread, whenever the timer fires: runs what is due, in order.
void sim_worker::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Another pool thread is at it, and takes what became due meanwhile.
    if (stopping_ || thread_id_ != std::thread::id())
        return;
    thread_id_ = std::this_thread::get_id();
    for (auto next = next_task(); !stopping_ && next != tasks_.end() && next->due <= steady_clock::now();
         next = next_task()) {
        std::function<void()> task = std::move(next->run);
        tasks_.erase(next);
        lock.unlock();
        task();
        lock.lock();
    }
    thread_id_ = std::thread::id();
    if (!stopping_)
        wake_at_next_locked();
}

#else

sim_worker::~sim_worker()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        if (thread_.get_id() == std::this_thread::get_id())
            thread_.detach(); // unloaded from inside a callback: cannot wait for ourselves
        else
            thread_.join();
    }
}

void sim_worker::start_locked()
{
    try {
        thread_ = std::thread(&sim_worker::run, this);
        running_ = true;
    } catch (const std::system_error &e) {
        std::fprintf(stderr, "libdc (simulated): no callback thread: %s\n", e.what());
    }
}

void sim_worker::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    thread_id_ = std::this_thread::get_id();
    const auto has_work = [this] { return stopping_ || !tasks_.empty(); };
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock, has_work);
            continue;
        }
        const auto next = next_task();
        if (next->due > steady_clock::now()) {
            // A copy: a task posted while we wait may move the vector's storage.
            const steady_clock::time_point due = next->due;
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(next->run);
        tasks_.erase(next);
        lock.unlock();
        task();
        lock.lock();
    }
    running_ = false;
    thread_id_ = std::thread::id();
}

#endif

void sim_worker::post(int delay_ms, std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        tasks_.push_back(
            {steady_clock::now() + std::chrono::milliseconds(delay_ms), next_sequence_++, std::move(task)});
        if (!running_)
            start_locked();
#if defined(_WIN32)
        wake_at_next_locked();
#endif
    }
#if !defined(_WIN32)
    wake_.notify_all();
#endif
}

void sim_worker::clear_pending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
}

bool sim_worker::on_worker_thread() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ && thread_id_ == std::this_thread::get_id();
}

std::vector<sim_worker::pending_task>::iterator sim_worker::next_task()
{
    return std::min_element(tasks_.begin(), tasks_.end(), [](const pending_task &a, const pending_task &b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
}

} // namespace vyrn_sim
