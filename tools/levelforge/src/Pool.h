// A plain worker pool over a list of tasks: each worker takes the next task until none is left.
// Every task writes only its own outputs, so the order they run in never shows in the files.
#pragma once
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace forge {

// Runs job(0) .. job(count - 1) in any order, perhaps on several threads at once, and returns
// when all are done.
using Spread = std::function<void(int count, const std::function<void(int)>& job)>;

// Through spread when there is one, else one after another on the calling thread.
inline void inPiecesOf(const Spread& spread, int count, const std::function<void(int)>& job) {
    if (spread && count > 1) return spread(count, job);
    for (int i = 0; i < count; ++i) job(i);
}

inline void runTasks(const std::vector<std::function<void()>>& tasks, int jobs) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < tasks.size();) tasks[i]();
    };
    int n = std::max(1, std::min(jobs, int(tasks.size())));
    std::vector<std::thread> pool;
    for (int i = 1; i < n; ++i) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

inline int defaultJobs() {
    unsigned n = std::thread::hardware_concurrency();
    return n ? int(n) : 2;
}

}  // namespace forge
