#include "mfer/CPieceQueue.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

using Pieces = std::vector<CPieceQueue::SPiece>;

// Whether the pieces, in any order, cover nFrom to nTo once, without gaps or overlaps.
bool CoverOnce(Pieces pieces, int64_t nFrom, int64_t nTo) {
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.nFrom < b.nFrom; });
    int64_t nNext = nFrom;
    for (const CPieceQueue::SPiece& piece : pieces) {
        if (piece.nFrom != nNext || piece.nTo <= piece.nFrom)
            return false;
        nNext = piece.nTo;
    }
    return nNext == nTo;
}

struct QueueCase {
    const char* m_pszName;
    int64_t nFrom;
    int64_t nTo;
    int64_t nPieceRounds;
    size_t nExpectedPieces;
};

class PieceQueueTest : public testing::TestWithParam<QueueCase> {};

// Taken from both ends in turn, the pieces are whole pieces but the last, and cover the run once.
TEST_P(PieceQueueTest, BothEndsTogetherCoverTheRunOnce) {
    const QueueCase& test = GetParam();
    CPieceQueue queue(test.nFrom, test.nTo, test.nPieceRounds);
    Pieces taken;
    for (bool bFront = true;; bFront = !bFront) {
        const auto piece = bFront ? queue.TakeFirst() : queue.TakeLast();
        if (!piece)
            break;
        taken.push_back(*piece);
    }
    EXPECT_EQ(taken.size(), test.nExpectedPieces);
    EXPECT_TRUE(CoverOnce(taken, test.nFrom, test.nTo));
    EXPECT_FALSE(queue.TakeFirst());
    EXPECT_FALSE(queue.TakeLast());
}

INSTANTIATE_TEST_SUITE_P(Runs, PieceQueueTest,
                         testing::Values(QueueCase{"WholePieces", 1000, 5000, 1000, 4},
                                         QueueCase{"ShortLastPiece", 0, 2500, 1000, 3},
                                         QueueCase{"OnePieceLongerThanTheRun", 7, 9, 1000, 1},
                                         QueueCase{"EmptyRun", 500, 500, 100, 0},
                                         QueueCase{"OneRoundPieces", 0, 5, 1, 5}),
                         TestCaseName());

// Two threads racing from the two ends: every piece goes to exactly one of them.
TEST(PieceQueueRaceTest, EveryPieceGoesToOneThread) {
    for (int nTrial = 0; nTrial < 200; ++nTrial) {
        CPieceQueue queue(0, 20'000, 7);
        Pieces front;
        std::thread other([&queue, &front] {
            while (const auto piece = queue.TakeFirst())
                front.push_back(*piece);
        });
        Pieces back;
        while (const auto piece = queue.TakeLast())
            back.push_back(*piece);
        other.join();
        Pieces all = front;
        all.insert(all.end(), back.begin(), back.end());
        ASSERT_TRUE(CoverOnce(all, 0, 20'000)) << "trial " << nTrial;
    }
}

} // namespace
