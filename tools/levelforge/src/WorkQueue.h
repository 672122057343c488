// A worker pool whose tasks may queue further tasks, taken dearest first. The asset build
// splits a level into drawing and writing, and the writing only exists once the drawing is done;
// and the dearest work has to start first, or one long task runs alone at the end while the
// other workers wait.
// Every task writes only its own outputs, so the order they run in never shows in the files.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <vector>

namespace forge {

class WorkQueue {
public:
    // Higher cost runs sooner; among equal costs the earlier added goes first.
    void add(double cost, std::string name, std::function<void()> task);
    void run(int jobs);
    // From inside a task: runs job(0) .. job(count - 1), offering the pieces to idle workers at
    // the given cost and doing the rest itself; returns when all are done.
    void spread(double cost, int count, const std::function<void(int)>& job);

    // With a path set, run() writes one line per task: worker, name, start and end in seconds
    // from the start of run(), and the spans a task spent waiting on pieces others had taken
    // ("waiting on pieces", inside that task's own span). It shows where workers sat idle.
    void logTimelineTo(std::string path) { timelinePath_ = std::move(path); }

private:
    struct Item {
        double cost;
        long order;
        std::string name;
        std::function<void()> task;
    };
    struct Later {
        bool operator()(const Item& x, const Item& y) const {
            return x.cost != y.cost ? x.cost < y.cost : x.order > y.order;
        }
    };
    struct Span {
        int worker;
        std::string name;
        double start, end;
    };
    void work(int worker);

    std::mutex m_;
    std::condition_variable wake_;
    std::priority_queue<Item, std::vector<Item>, Later> items_;
    long added_ = 0;
    int busy_ = 0;
    std::string timelinePath_;
    std::vector<Span> spans_;
    std::chrono::steady_clock::time_point t0_;
};

}  // namespace forge
