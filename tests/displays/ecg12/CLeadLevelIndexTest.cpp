#include "displays/ecg12/CLeadLevelIndex.h"

#include "NullSampleValues.h"
#include "TestCaseName.h"

#include "mfer/MferAttributes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int64_t BLOCK = CLeadLevelIndex::BLOCK_SAMPLES;

// Five blocks at 100, with a 103 in the second block, a 97 in the fourth, and no data at the last
// sample of the first block.
std::vector<int16_t> Samples() {
    std::vector<int16_t> an(static_cast<size_t>(5 * BLOCK), 100);
    an[static_cast<size_t>(BLOCK - 1)] = NULL_SAMPLE;
    an[static_cast<size_t>(BLOCK + 500)] = 103;
    an[static_cast<size_t>(3 * BLOCK + 7)] = 97;
    return an;
}

struct LastOutsideCase {
    const char* m_pszName;
    int64_t nFrom;
    int64_t nTo;
    int16_t nLow;
    int16_t nHigh;
    int64_t nExpected;
};

class CLeadLevelIndexTest : public testing::TestWithParam<LastOutsideCase> {};

// Whole blocks are passed over by their extremes, parts of blocks read sample by sample; both must
// find the same sample, a sample without data included.
TEST_P(CLeadLevelIndexTest, FindsTheLastSampleOutsideTheBand) {
    const LastOutsideCase& c = GetParam();
    const std::vector<int16_t> an = Samples();
    MferAttributes attr{};
    attr.m_bNullValueStated = true;
    attr.m_nNullValue = NULL_SAMPLE;
    CLeadSource lead(1, NULL_SAMPLE, true);
    lead.SetRecorded({an.data(), static_cast<int64_t>(an.size()), CNullSample(attr)});
    const CLeadLevelIndex index(lead);
    EXPECT_EQ(index.LastOutside(c.nFrom, c.nTo, c.nLow, c.nHigh), c.nExpected);
    // Asked again, from blocks already summarised.
    EXPECT_EQ(index.LastOutside(c.nFrom, c.nTo, c.nLow, c.nHigh), c.nExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, CLeadLevelIndexTest,
    testing::Values(LastOutsideCase{"AboveInAWholeBlock", 0, 5 * BLOCK, 98, 102, 3 * BLOCK + 7},
                    LastOutsideCase{"BelowPassedOverWhenInside", 0, 5 * BLOCK, 97, 102, BLOCK + 500},
                    LastOutsideCase{"InAPartBlockAtTheEnd", 0, BLOCK + 501, 98, 102, BLOCK + 500},
                    LastOutsideCase{"NoDataCounts", 0, BLOCK + 500, 97, 103, BLOCK - 1},
                    LastOutsideCase{"NoneFromAPartBlockOn", BLOCK, 3 * BLOCK + 7, 97, 103, BLOCK - 1},
                    LastOutsideCase{"NoneInTheRange", BLOCK + 501, 3 * BLOCK + 7, 100, 100, BLOCK + 500},
                    LastOutsideCase{"BeyondTheSamplesIsNoData", 0, 6 * BLOCK, 0, 200, 6 * BLOCK - 1}),
    TestCaseName());

} // namespace
