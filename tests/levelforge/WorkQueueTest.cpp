// The asset build's worker queue: every task runs once, tasks queued by tasks included, and the
// dearest runs first.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestKit.h"
#include "WorkQueue.h"

namespace forge {
namespace {

TEST(WorkQueue, OneWorkerTakesTheDearestFirstAndEqualCostsInOrder) {
    WorkQueue q;
    std::string order;
    auto note = [&](char c) { return [&order, c] { order += c; }; };
    q.add(1, "a", note('a'));
    q.add(5, "b", note('b'));
    q.add(1, "c", note('c'));
    // A task queued while running still goes by cost against what is waiting.
    q.add(3, "d", [&] {
        order += 'd';
        q.add(2, "e", note('e'));
        q.add(0, "f", note('f'));
    });
    q.run(1);
    EXPECT_EQ(order, "bdeacf");
}

// Tasks that queue tasks that spread into pieces, on several workers: every task and every
// piece runs exactly once, and the queue is not done before the last of them.
TEST(WorkQueue, EveryTaskAndPieceRunsOnceOnManyWorkers) {
    for (int jobs : {1, 2, 7}) {
        WorkQueue q;
        constexpr int kTasks = 30, kPieces = 11;
        std::vector<std::atomic<int>> pieces(kTasks * kPieces);
        std::atomic<int> followUps{0};
        for (int t = 0; t < kTasks; ++t)
            q.add(t % 4, "task", [&, t] {
                q.add(-t, "follow-up", [&, t] {
                    q.spread(100, kPieces, [&, t](int i) { ++pieces[size_t(t * kPieces + i)]; });
                    // Every piece is done by the time spread returns.
                    for (int i = 0; i < kPieces; ++i) EXPECT_EQ(pieces[size_t(t * kPieces + i)].load(), 1);
                    ++followUps;
                });
            });
        q.run(jobs);
        EXPECT_EQ(followUps.load(), kTasks) << jobs << " workers";
        for (size_t i = 0; i < pieces.size(); ++i) ASSERT_EQ(pieces[i].load(), 1) << "piece " << i << ", " << jobs << " workers";
    }
}

// The timeline is how idle workers are found: a task whose pieces another worker took, and which
// then has nothing to do but wait, shows that wait inside its own span, on its own worker.
TEST(WorkQueue, TimelineShowsATaskWaitingOnPiecesOthersTook) {
    test::ScratchDir dir("workqueue-timeline");
    const std::string path = dir / "timeline.tsv";
    WorkQueue q;
    q.logTimelineTo(path);
    std::atomic<bool> helped{false};
    q.add(1, "spreader", [&] {
        const auto caller = std::this_thread::get_id();
        q.spread(100, 2, [&](int) {
            if (std::this_thread::get_id() != caller) {
                helped = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return;
            }
            // The caller's own piece lasts until the other worker has taken the second.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!helped && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        });
    });
    q.run(2);
    ASSERT_TRUE(helped.load()) << "the second worker never took a piece";

    struct Line {
        int worker;
        std::string name;
        double start, end;
    };
    std::vector<Line> lines;
    std::ifstream in(path);
    for (std::string row; std::getline(in, row);) {
        std::istringstream f(row);
        Line l;
        std::string w, s, e;
        std::getline(f, w, '\t');
        std::getline(f, l.name, '\t');
        std::getline(f, s, '\t');
        std::getline(f, e, '\t');
        l.worker = std::stoi(w);
        l.start = std::stod(s);
        l.end = std::stod(e);
        lines.push_back(l);
    }
    const Line* task = nullptr;
    int waits = 0;
    for (const Line& l : lines)
        if (l.name == "spreader") task = &l;
    ASSERT_NE(task, nullptr) << "no line for the task itself";
    for (const Line& l : lines) {
        if (l.name != "waiting on pieces") continue;
        EXPECT_EQ(l.worker, task->worker);
        EXPECT_GE(l.start, task->start);
        EXPECT_LE(l.end, task->end);
        ++waits;
    }
    EXPECT_GT(waits, 0) << "the task's wait for the other worker's piece is not in the timeline";
}

}  // namespace
}  // namespace forge
