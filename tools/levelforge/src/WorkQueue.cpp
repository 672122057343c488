#include "WorkQueue.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <cstdio>
#include <thread>

namespace forge {

namespace {
// Which worker of run() the calling thread is, for the timeline's waits inside spread.
thread_local int currentWorker = 0;
}  // namespace

void WorkQueue::add(double cost, std::string name, std::function<void()> task) {
    {
        std::lock_guard<std::mutex> l(m_);
        items_.push(Item{cost, added_++, std::move(name), std::move(task)});
    }
    wake_.notify_one();
}

void WorkQueue::work(int worker) {
    currentWorker = worker;
    std::unique_lock<std::mutex> l(m_);
    for (;;) {
        // Done only when nothing is queued and no running task can queue more.
        wake_.wait(l, [&] { return !items_.empty() || busy_ == 0; });
        if (items_.empty()) break;
        Item it = std::move(const_cast<Item&>(items_.top()));
        items_.pop();
        ++busy_;
        l.unlock();
        const bool timed = !timelinePath_.empty();
        const auto start = std::chrono::steady_clock::now();
        it.task();
        const auto end = std::chrono::steady_clock::now();
        it.task = nullptr;  // let go of what the task held before the next one starts
        l.lock();
        --busy_;
        if (timed)
            spans_.push_back(Span{worker, std::move(it.name), std::chrono::duration<double>(start - t0_).count(),
                                  std::chrono::duration<double>(end - t0_).count()});
        if (items_.empty() && busy_ == 0) wake_.notify_all();
    }
}

void WorkQueue::spread(double cost, int count, const std::function<void(int)>& job) {
    struct Pieces {
        std::atomic<int> next{0};
        int done = 0;
        std::mutex m;
        std::condition_variable finished;
    };
    auto p = std::make_shared<Pieces>();
    // A helper touches job only after taking a piece, and the caller cannot return before that
    // piece is done; helpers that come too late find nothing left and leave.
    auto take = [p, &job, count] {
        for (int i; (i = p->next++) < count;) {
            job(i);
            std::lock_guard<std::mutex> l(p->m);
            if (++p->done == count) p->finished.notify_all();
        }
    };
    for (int i = 1; i < count; ++i) add(cost, "piece", take);
    take();
    // Pieces taken by others may still run. Rather than sit idle, the caller meanwhile does
    // queued work as dear as its own pieces (the pieces of other tasks), never anything longer,
    // so its own task is not held up.
    for (;;) {
        {
            std::lock_guard<std::mutex> l(p->m);
            if (p->done == count) return;
        }
        std::function<void()> other;
        {
            std::lock_guard<std::mutex> l(m_);
            if (!items_.empty() && items_.top().cost >= cost) {
                other = std::move(const_cast<Item&>(items_.top()).task);
                items_.pop();
            }
        }
        if (other) {
            other();
            continue;
        }
        // Nothing to help with: wait for the pieces, looking again now and then for new work.
        const auto start = std::chrono::steady_clock::now();
        bool finished;
        {
            std::unique_lock<std::mutex> l(p->m);
            finished = p->finished.wait_for(l, std::chrono::microseconds(300), [&] { return p->done == count; });
        }
        if (!timelinePath_.empty()) {
            const auto end = std::chrono::steady_clock::now();
            std::lock_guard<std::mutex> l(m_);
            spans_.push_back(Span{currentWorker, "waiting on pieces", std::chrono::duration<double>(start - t0_).count(),
                                  std::chrono::duration<double>(end - t0_).count()});
        }
        if (finished) return;
    }
}

void WorkQueue::run(int jobs) {
    t0_ = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int i = 1; i < std::max(1, jobs); ++i) pool.emplace_back([this, i] { work(i); });
    work(0);
    for (auto& t : pool) t.join();
    if (timelinePath_.empty()) return;
    std::sort(spans_.begin(), spans_.end(), [](const Span& x, const Span& y) { return x.start < y.start; });
    if (FILE* f = std::fopen(timelinePath_.c_str(), "w")) {
        for (const Span& s : spans_) std::fprintf(f, "%d\t%s\t%.4f\t%.4f\n", s.worker, s.name.c_str(), s.start, s.end);
        std::fclose(f);
    }
}

}  // namespace forge
