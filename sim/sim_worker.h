// The library's own thread, on which callbacks reach the caller, as they do
// from the real library. Started on first use; stopped before the library's
// code goes away. On Windows the tasks run one at a time on the system's
// thread pool instead: a thread of our own could neither be joined while the
// library unloads (the loader lock) nor leave without pinning the library.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vyrn_sim {

class sim_worker {
public:
    sim_worker() = default;
    sim_worker(const sim_worker &) = delete;
    sim_worker &operator=(const sim_worker &) = delete;
    ~sim_worker();

    void post(int delay_ms, std::function<void()> task);
    // Drops tasks not yet started.
    void clear_pending();
    bool on_worker_thread() const;
#if defined(_WIN32)
    // The process is ending, not the library being freed: the pool's threads
    // are gone, and a task they were running will never be seen to end.
    static void process_is_ending();
#endif

private:
    using steady_clock = std::chrono::steady_clock;
    struct pending_task {
        steady_clock::time_point due;
        std::uint64_t sequence;
        std::function<void()> run;
    };

    void start_locked();
    void run();
    std::vector<pending_task>::iterator next_task();

    mutable std::mutex mutex_;
    std::vector<pending_task> tasks_;
    std::uint64_t next_sequence_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread::id thread_id_;
#if defined(_WIN32)
    friend void run_worker_tasks(sim_worker &worker);
    void wake_at_next_locked();
    // The pool's timer (a PTP_TIMER), made on first use.
    void *timer_ = nullptr;
#else
    std::condition_variable wake_;
    std::thread thread_;
#endif
};

} // namespace vyrn_sim
