// The asset build's worker queue: every task runs once, tasks queued by tasks included, and the
// dearest runs first.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace forge
