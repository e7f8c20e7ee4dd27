#include "displays/ecg12/CCellPosition.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A paint that starts far into a cell takes up the positions where one from the cell's start has
// them, to the last bit: the running sum over the first 65,536 samples, the product beyond.
TEST(CCellPositionTest, APositionTakenUpAnywhereIsTheOneReachedFromTheCellsStart) {
    for (const double dPixelsPerSample :
         {0.1, 0.2, 4 * 0.025 * 2777 * 0.001, 4 * 0.025 * 7812 * 0.001, 1.5625}) {
        CCellPosition walked(0, dPixelsPerSample);
        double dSum = 0.0;
        for (int64_t i = 0; i <= 70'000; ++i) {
            EXPECT_EQ(walked.Get(), i <= 65'536 ? dSum : static_cast<double>(i) * dPixelsPerSample) << i;
            if (i % 997 == 0 || (i >= 65'535 && i <= 65'538)) {
                EXPECT_EQ(CCellPosition(i, dPixelsPerSample).Get(), walked.Get()) << i;
            }
            walked.Advance();
            dSum += dPixelsPerSample;
        }
    }
}

} // namespace
