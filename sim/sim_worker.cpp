#include "sim_worker.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#if defined(_WIN32)
#define NOMINMAX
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

struct ThreadStart {
    Worker *worker;
    HMODULE module;
};
} // namespace

Worker::~Worker() = default;

unsigned long __stdcall Worker::thread_entry(void *start)
{
    const ThreadStart begin = *static_cast<ThreadStart *>(start);
    delete static_cast<ThreadStart *>(start);
    begin.worker->run();
    FreeLibraryAndExitThread(begin.module, 0); // does not return
}

void Worker::start_locked()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&Worker::thread_entry), &module))
        return;
    auto *start = new ThreadStart{this, module};
    HANDLE thread = CreateThread(nullptr, 0, &Worker::thread_entry, start, 0, nullptr);
    if (!thread) {
        delete start;
        FreeLibrary(module);
        return;
    }
    CloseHandle(thread);
    running_ = true;
}

#else

Worker::~Worker()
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

void Worker::start_locked()
{
    try {
        thread_ = std::thread(&Worker::run, this);
        running_ = true;
    } catch (const std::system_error &e) {
        std::fprintf(stderr, "libdc (simulated): no callback thread: %s\n", e.what());
    }
}

#endif

void Worker::post(int delay_ms, std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        tasks_.push_back({Clock::now() + std::chrono::milliseconds(delay_ms), next_sequence_++, std::move(task)});
        if (!running_)
            start_locked();
    }
    wake_.notify_all();
}

void Worker::clear_pending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
}

bool Worker::on_worker_thread() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_ && thread_id_ == std::this_thread::get_id();
}

void Worker::run()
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
        const auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task &a, const Task &b) {
            return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
        });
        if (next->due > Clock::now()) {
            wake_.wait_until(lock, next->due);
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
