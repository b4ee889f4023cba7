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

// Joining a thread from DllMain deadlocks on the loader lock, so on Windows the
// thread pins the module while it runs and leaves through
// FreeLibraryAndExitThread once idle: the library cannot be unmapped under it,
// and by the time its destructors run there is nothing left to join.
namespace {
constexpr auto idle_exit = std::chrono::seconds(2);

struct thread_start {
    sim_worker *worker;
    HMODULE module;
};
} // namespace

sim_worker::~sim_worker() = default;

unsigned long __stdcall sim_worker::thread_entry(void *start)
{
    const thread_start begin = *static_cast<thread_start *>(start);
    delete static_cast<thread_start *>(start);
    begin.worker->run();
    FreeLibraryAndExitThread(begin.module, 0); // does not return
}

void sim_worker::start_locked()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&sim_worker::thread_entry), &module))
        return;
    auto *start = new thread_start{this, module};
    HANDLE thread = CreateThread(nullptr, 0, &sim_worker::thread_entry, start, 0, nullptr);
    if (!thread) {
        delete start;
        FreeLibrary(module);
        return;
    }
    CloseHandle(thread);
    running_ = true;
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
    }
    wake_.notify_all();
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

void sim_worker::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    thread_id_ = std::this_thread::get_id();
    const auto has_work = [this] { return stopping_ || !tasks_.empty(); };
    while (!stopping_) {
        if (tasks_.empty()) {
#if defined(_WIN32)
            if (!wake_.wait_for(lock, idle_exit, has_work))
                break;
#else
            wake_.wait(lock, has_work);
#endif
            continue;
        }
        const auto next =
            std::min_element(tasks_.begin(), tasks_.end(), [](const pending_task &a, const pending_task &b) {
                return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
            });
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

} // namespace vyrn_sim
