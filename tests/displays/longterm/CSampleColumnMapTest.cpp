#include "displays/common/CSampleColumnMap.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct ColumnCase {
    const char* m_pszName;
    int64_t nIntervalUs;
    int64_t nSample;
    int64_t nColumn;
};

class SampleColumnMapTest : public testing::TestWithParam<ColumnCase> {};

// A strip row: 30 seconds across 750 columns, 40 ms a column.
TEST_P(SampleColumnMapTest, SampleStandsInTheColumnOfItsMoment) {
    const ColumnCase& c = GetParam();
    const CSampleColumnMap map(c.nIntervalUs, 30'000'000, 750);
    EXPECT_EQ(map.ColumnOf(c.nSample), c.nColumn);
    // The column's first sample is the first one taken at or after the column starts.
    const int64_t nFirst = map.FirstSampleOf(c.nColumn);
    EXPECT_LE(nFirst, c.nSample);
    EXPECT_EQ(map.ColumnOf(nFirst), c.nColumn);
    EXPECT_LT(map.ColumnOf(nFirst - 1), c.nColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, SampleColumnMapTest,
    testing::Values(ColumnCase{"At250HzTenSamplesAColumn", 4000, 7519, 751},
                    ColumnCase{"At360HzFirstOfARow", 2777, 10'804, 750},
                    // 10,803 x 2777 us = 29.999 s: still the first row's last column.
                    ColumnCase{"At360HzLastOfARow", 2777, 10'803, 749},
                    ColumnCase{"At128Hz", 7812, 3841, 750},
                    ColumnCase{"At128HzBeforeRowEnd", 7812, 3840, 749},
                    ColumnCase{"BeforeTheFirstSample", 4000, -1, -1},
                    // Slower than a sample per column: columns without a first sample of their own.
                    ColumnCase{"AtOneHertz", 1'000'000, 3, 75}),
    TestCaseName());

TEST(SampleColumnMapExtremesTest, HugeIndexesSaturateInsteadOfWrapping) {
    const CSampleColumnMap map(std::numeric_limits<int32_t>::max(), 30'000'000, 1500);
    EXPECT_EQ(map.ColumnOf(std::numeric_limits<int64_t>::max()), std::numeric_limits<int64_t>::max());
    EXPECT_GT(map.ColumnOf(std::int64_t{1} << 40), 0);
    const CSampleColumnMap none(0, 30'000'000, 750);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.ColumnOf(1000), 0);
}

} // namespace
