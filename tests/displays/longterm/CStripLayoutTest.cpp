/*
 * Builds a CStripLayout from a recording's sampling interval, sequence count, block length and
 * channel count, with the client width, and checks the derived row count, row width, samples per
 * row and label step. Row height is always 80 and at most two channels are laid out.
 */
#include "displays/longterm/CStripLayout.h"
#include "mfer/MferAttributes.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

namespace {

// One recording and client width with the layout it should give. For example, TenMinutesNarrow:
// 600 × 250 = 150,000 samples, 7,500 per 750-pixel row, so 20 rows.
struct LayoutCase {
    const char* m_pszName;
    int32_t nInterval;
    int32_t nSequences;
    int32_t nBlockLength;
    int nClientWidth;
    int nRows;
    int nWidth;
    // Truncated to whole samples: 30 s at 2777 us is 10,803.02, stored as 10,803.
    int64_t nSamplesPerRow;
    int nLabelStep;
};

class StripLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(StripLayoutTest, DerivesRowsWidthAndSamplesPerRow) {
    const LayoutCase& c = GetParam();
    MferAttributes attr{};
    attr.m_nSamplingInterval = c.nInterval;
    attr.m_nSequences = c.nSequences;
    attr.m_nBlockLength = c.nBlockLength;
    // Three channels go in, so the layout's two shows the cap.
    attr.m_nChannels = 3;
    const CStripLayout layout(attr, 4, c.nClientWidth);
    EXPECT_EQ(layout.m_nRows, c.nRows);
    EXPECT_EQ(layout.m_nWidth, c.nWidth);
    EXPECT_EQ(layout.m_nSamplesPerRow, c.nSamplesPerRow);
    EXPECT_EQ(layout.m_nLabelStep, c.nLabelStep);
    EXPECT_EQ(layout.m_nRowHeight, 80);
    EXPECT_EQ(layout.m_nChannels, 2) << "a third channel is never drawn";
}

// Width 1500 or more doubles the row to 1500 pixels, its samples and its label step; 1499 keeps
// 750. A zero interval gives no rows and no samples per row.
INSTANTIATE_TEST_SUITE_P(
    Recordings, StripLayoutTest,
    testing::Values(LayoutCase{"TenMinutesNarrow", 4000, 600, 250, 1280, 20, 750, 7500, 30},
                    LayoutCase{"TenMinutesWide", 4000, 600, 250, 1500, 10, 1500, 15000, 60},
                    LayoutCase{"JustBelowWide", 4000, 600, 250, 1499, 20, 750, 7500, 30},
                    // Every sample lies in a row: a last row filled in part is a row.
                    LayoutCase{"ThirtySecondsIsOneRow", 4000, 30, 250, 1280, 1, 750, 7500, 30},
                    LayoutCase{"ThirtyOneSecondsAreTwoRows", 4000, 31, 250, 1280, 2, 750, 7500, 30},
                    LayoutCase{"FourteenSecondsAreOneRow", 4000, 14, 250, 1280, 1, 750, 7500, 30},
                    LayoutCase{"NoSampleHasNoRow", 4000, 0, 250, 1280, 0, 750, 7500, 30},
                    // 2777 us: a row holds 10,803.02 samples; the last of 30 minutes' falls in row 59.
                    LayoutCase{"HalfHourAt360Hz", 2777, 648, 1000, 1280, 60, 750, 10803, 30},
                    // 21.6 million samples: in 32 bits the duration product wraps.
                    LayoutCase{"DayAt250Hz", 4000, 86400, 250, 1280, 2880, 750, 7500, 30},
                    LayoutCase{"DayAt1000HzWide", 1000, 86400, 1000, 1920, 1440, 1500, 60000, 60},
                    LayoutCase{"NoSamplingInterval", 0, 600, 250, 1280, 0, 750, 0, 30}),
    TestCaseName());

} // namespace
