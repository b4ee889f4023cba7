// The library's own thread, on which callbacks reach the caller, as they do
// from the real library. Started on first use; stopped before the library's
// code goes away.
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

private:
    using steady_clock = std::chrono::steady_clock;
    struct pending_task {
        steady_clock::time_point due;
        std::uint64_t sequence;
        std::function<void()> run;
    };

    void start_locked();
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<pending_task> tasks_;
    std::uint64_t next_sequence_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread::id thread_id_;
#if defined(_WIN32)
    static unsigned long __stdcall thread_entry(void *start);
#else
    std::thread thread_;
#endif
};

} // namespace vyrn_sim
