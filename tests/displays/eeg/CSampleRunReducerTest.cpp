#include "displays/common/CSampleRunReducer.h"
#include "displays/common/CRunningPosition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// What a reduction hands on, in order: "C x lo hi" for a closed column, "B" where a gap ends the
// line and "R x offset" where the line starts again.
std::string Reduce(double dPixelsPerSample, const std::vector<std::optional<int16_t>>& anOffsets) {
    CSampleRunReducer<CRunningPosition> runs(CRunningPosition(0.0, dPixelsPerSample),
                                             CPixelColumnCloser(0.0, 0.0, 0), false);
    std::string strEvents;
    for (const std::optional<int16_t>& nOffset : anOffsets)
        runs.Take(
            nOffset,
            [&](const SPixelColumn& column) {
                strEvents += "C " + std::to_string(column.m_nX) + " " + std::to_string(column.m_nLo) + " " +
                             std::to_string(column.m_nHi) + "; ";
            },
            [&] { strEvents += "B; "; },
            [&](int x, int16_t nValue) {
                strEvents += "R " + std::to_string(x) + " " + std::to_string(nValue) + "; ";
            });
    return strEvents;
}

TEST(SampleRunReducerTest, AGapDropsTheOpenColumnEndsTheLineOnceAndReopensAtItsOwnPixel) {
    // Two samples a pixel. The open column's 4 and 6 are dropped at the gap; the line reopens at
    // pixel 2 with 3, and the sample at pixel 3 closes that column.
    EXPECT_EQ(Reduce(0.5, {4, 6, std::nullopt, std::nullopt, 3, 5, 7, 1}), "B; R 2 3; C 3 3 7; ");
}

TEST(SampleRunReducerTest, ColumnsCloseAtEachWholePixelAfterTheSampleThatOpenedThem) {
    // 1.5 pixels a sample: every sample reaches a new pixel and closes a column there.
    EXPECT_EQ(Reduce(1.5, {2, -2, 5, 1}), "C 1 -2 2; C 3 -2 5; C 4 1 5; ");
    // After a gap the next column closes at the next whole pixel after the reopening sample's.
    EXPECT_EQ(Reduce(0.75, {1, std::nullopt, 2, 3, 4}), "B; R 1 2; C 2 2 3; C 3 3 4; ");
}

} // namespace
