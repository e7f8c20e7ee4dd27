/*
 * Tests a reducer that takes one sample offset at a time and, each time its running pixel position
 * reaches a new whole pixel, hands back the column it just closed with its x and its low and high
 * offsets. The Reduce helper records the index of each closing sample and copies the column at
 * once rather than keeping the returned pointer.
 */
#include "displays/common/CPixelColumnReducer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One closed column and the index of the sample whose Add returned it.
struct SClosedColumn {
    int m_nSample;
    SPixelColumn m_column;
};

std::vector<SClosedColumn> Reduce(int nBaseX, double dPixelsPerSample,
                                  const std::vector<int16_t>& anOffsets) {
    CPixelColumnReducer reducer(nBaseX, dPixelsPerSample);
    std::vector<SClosedColumn> aClosed;
    for (size_t i = 0; i < anOffsets.size(); ++i)
        if (const SPixelColumn* pColumn = reducer.Add(anOffsets[i]))
            aClosed.push_back({static_cast<int>(i), *pColumn});
    return aClosed;
}

TEST(PixelColumnReducerTest, ColumnsCloseWhenTheRunningPositionReachesTheNextPixel) {
    // 0.1 pixel per sample summed in doubles: ten steps fall just short of one pixel.
    const std::vector<SClosedColumn> aClosed = Reduce(0, 0.1, std::vector<int16_t>(52, 0));
    // The first and last closes come on samples 11 and 51 because of the summed rounding; the
    // others fall on every tenth sample.
    ASSERT_EQ(aClosed.size(), 5u);
    const int anSamples[] = {11, 20, 30, 40, 51};
    for (size_t k = 0; k < aClosed.size(); ++k) {
        EXPECT_EQ(aClosed[k].m_nSample, anSamples[k]);
        // Counting from nBaseX 0, each close moves one pixel on, so the columns are 1 to 5.
        EXPECT_EQ(aClosed[k].m_column.m_nX, static_cast<int>(k) + 1);
    }
}

TEST(PixelColumnReducerTest, TheClosingSampleAlsoOpensTheNextColumn) {
    // Two samples per pixel, on from pixel 100.
    const std::vector<SClosedColumn> aClosed = Reduce(100, 0.5, {5, -3, 7, 2, -8, 1});
    ASSERT_EQ(aClosed.size(), 2u);
    EXPECT_EQ(aClosed[0].m_column.m_nX, 101);
    // The first column starts from zero and spans the samples up to the closing one.
    EXPECT_EQ(aClosed[0].m_column.m_nLo, -3);
    EXPECT_EQ(aClosed[0].m_column.m_nHi, 7);
    EXPECT_EQ(aClosed[1].m_column.m_nX, 102);
    EXPECT_EQ(aClosed[1].m_column.m_nLo, -8);
    // Its high of 7 comes from the sample that closed the first column, which also opens this one;
    // the column then takes 2 and closes on -8.
    EXPECT_EQ(aClosed[1].m_column.m_nHi, 7);
}

TEST(PixelColumnReducerTest, WideSamplesCloseAColumnEach) {
    const std::vector<SClosedColumn> aClosed = Reduce(0, 2.5, {1, 2, 3});
    ASSERT_EQ(aClosed.size(), 2u);
    // At 2.5 pixels a sample, a close can skip pixels: x goes from 2 straight to 5.
    EXPECT_EQ(aClosed[0].m_column.m_nX, 2);
    EXPECT_EQ(aClosed[1].m_column.m_nX, 5);
}

TEST(PixelColumnReducerTest, PeakIsTheExtremeFartherFromZeroAndTheLowOneOnATie) {
    // Peak returns whichever of m_nLo and m_nHi has the larger magnitude, and m_nLo when they tie;
    // Middle of -7 and 2 is -2, the halfway -2.5 taken toward zero.
    EXPECT_EQ((SPixelColumn{0, -5, 3}.Peak()), -5);
    EXPECT_EQ((SPixelColumn{0, -3, 5}.Peak()), 5);
    EXPECT_EQ((SPixelColumn{0, -4, 4}.Peak()), -4);
    EXPECT_EQ((SPixelColumn{0, -7, 2}.Middle()), -2);
}

} // namespace
