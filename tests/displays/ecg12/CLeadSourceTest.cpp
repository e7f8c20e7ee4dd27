/*
 * Checks that a lead reads samples by index, either from its own recorded array or computed from
 * whichever limb channels I, II and III the frame carries. Every read that cannot be made, whether
 * past an array's end, before index 0, on a missing channel or for a code that is not a limb lead,
 * gives the null value passed to the constructor. Extremes over a range must match the values that
 * LeadValue returns one by one.
 */
#include "displays/ecg12/CLeadSource.h"

#include "NullSampleValues.h"
#include "TestCaseName.h"

#include "mfer/MferAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <vector>

namespace {

// Of different lengths, so reads past the shortest array can be tested. At index 1, I = 200, II =
// 500 and III = 300 satisfy II = I + III, so any two of them give the third.
const std::vector<int16_t> anI = {100, 200, -300};
const std::vector<int16_t> anII = {300, 500, 100, 7};
const std::vector<int16_t> anIII = {200, 300, 400, 9, 11, 13};

SSampleArray Array(const std::vector<int16_t>& an) {
    return {an.data(), static_cast<int64_t>(an.size()), {}};
}

TEST(CLeadSourceTest, RecordedLeadReadsOnlyItsOwnSamples) {
    CLeadSource lead(1, NULL_SAMPLE);
    lead.SetRecorded(Array(anI));
    EXPECT_EQ(lead.LeadSample(0), 100);
    EXPECT_EQ(lead.LeadSample(2), -300);
    EXPECT_EQ(lead.LeadSample(3), NULL_SAMPLE);
    // A negative index is treated like one past the end.
    EXPECT_EQ(lead.LeadSample(-1), NULL_SAMPLE);
}

TEST(CLeadSourceTest, CarriedChannelWithoutSamplesReadsNull) {
    CLeadSource lead(2, NULL_SAMPLE);
    // A null data pointer gives no data, even inside the stated length of 10.
    lead.SetRecorded(SSampleArray{nullptr, 10, {}});
    EXPECT_EQ(lead.LeadSample(0), NULL_SAMPLE);
}

struct LimbCase {
    const char* m_pszName;
    uint16_t m_wCode;
    bool m_bI;
    bool m_bII;
    bool m_bIII;
    int64_t m_nIndex;
    int16_t m_nExpected;
};

class CLeadSourceLimbTest : public testing::TestWithParam<LimbCase> {};

TEST_P(CLeadSourceLimbTest, ComputesFromWhatTheFrameCarries) {
    const LimbCase& c = GetParam();
    CLeadSource lead(c.m_wCode, NULL_SAMPLE);
    auto carried = [](bool b, const std::vector<int16_t>& an) {
        // An absent channel is std::nullopt, so each case chooses which channels exist.
        return b ? std::optional<SSampleArray>(Array(an)) : std::nullopt;
    };
    lead.SetLimbChannels(carried(c.m_bI, anI), carried(c.m_bII, anII), carried(c.m_bIII, anIII));
    EXPECT_EQ(lead.LeadSample(c.m_nIndex), c.m_nExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Limbs, CLeadSourceLimbTest,
    testing::Values(LimbCase{"IIIFromIAndII", 61, true, true, false, 1, 300},
                    LimbCase{"AvrTruncatesTowardZero", 62, true, true, false, 2, 100},
                    LimbCase{"AvlFromIAndII", 63, true, true, false, 1, -50},
                    LimbCase{"AvfFromIAndII", 64, true, true, false, 1, 400},
                    LimbCase{"IFromIIAndIII", 1, false, true, true, 1, 200},
                    LimbCase{"IIFromIAndIII", 2, true, false, true, 1, 500},
                    LimbCase{"AvfFromIAndDerivedII", 64, true, false, true, 0, 250},
                    LimbCase{"AvrFromDerivedIAndII", 62, false, true, true, 0, -200},
                    // I has three samples: beyond them nothing can be computed.
                    LimbCase{"BeyondAShortInput", 61, true, true, false, 3, NULL_SAMPLE},
                    LimbCase{"BeyondAShortDerivedInput", 64, true, false, true, 4, NULL_SAMPLE},
                    LimbCase{"NoSecondLimbLead", 61, true, false, false, 0, NULL_SAMPLE},
                    LimbCase{"IIIIsNeverDerivedFromItself", 1, false, true, false, 0, NULL_SAMPLE},
                    LimbCase{"NotALimbLead", 3, true, true, true, 0, NULL_SAMPLE}),
    TestCaseName());

TEST(CLeadSourceTest, ComputedLeadsWrapToSixteenBits) {
    const std::vector<int16_t> anBig = {30000};
    CLeadSource lead(2, NULL_SAMPLE);
    // II = I + III = 60000, which does not fit in int16_t and is expected as its 16-bit wrap,
    // −5536.
    lead.SetLimbChannels(Array(anBig), std::nullopt, Array(anBig));
    EXPECT_EQ(lead.LeadSample(0), static_cast<int16_t>(60000));
}

struct ExtremesCase {
    const char* m_pszName;
    uint16_t m_wCode;
    bool m_bRecorded;
    bool m_bNullStated;
    size_t m_nLengthII;
};

class CLeadSourceExtremesTest : public testing::TestWithParam<ExtremesCase> {};

// The extremes of a range read the arrays directly where they can; they must be those of the values
// read one by one, samples without data and samples beyond a short array included.
TEST_P(CLeadSourceExtremesTest, AgreeWithTheValuesReadOneByOne) {
    const ExtremesCase& c = GetParam();
    MferAttributes attr{};
    attr.m_bNullValueStated = true;
    attr.m_nNullValue = NULL_SAMPLE;
    // Values from −100 to 99, with the phase giving each channel a different sequence.
    const auto wave = [](int nPhase, size_t nLength) {
        std::vector<int16_t> an(nLength);
        for (size_t i = 0; i < nLength; ++i)
            an[i] = static_cast<int16_t>((static_cast<int>(i) * 37 + nPhase) % 200 - 100);
        return an;
    };
    std::vector<int16_t> anLeadI = wave(0, 64);
    std::vector<int16_t> anLeadII = wave(90, c.m_nLengthII);
    anLeadI[10] = NULL_SAMPLE;
    anLeadII[31] = NULL_SAMPLE;
    const std::vector<int16_t> anLeadIII = wave(45, 64);
    const auto array = [&](const std::vector<int16_t>& an) {
        return SSampleArray{an.data(), static_cast<int64_t>(an.size()), CNullSample(attr)};
    };
    CLeadSource lead(c.m_wCode, NULL_SAMPLE, c.m_bNullStated);
    if (c.m_bRecorded)
        lead.SetRecorded(array(anLeadI));
    else if (c.m_wCode == 1)
        lead.SetLimbChannels(std::nullopt, array(anLeadII), array(anLeadIII));
    else
        lead.SetLimbChannels(array(anLeadI), array(anLeadII), std::nullopt);
    // 60..70 runs past the 64-sample arrays, and with a 40-sample II, 30..50 runs past II as well.
    for (const auto& [nFrom, nTo] : {std::pair<int64_t, int64_t>{0, 64}, {0, 10}, {5, 20}, {30, 50}, {60, 70}}) {
        SLeadExtremes expected;
        for (int64_t i = nFrom; i < nTo; ++i) {
            const std::optional<int16_t> nValue = lead.LeadValue(i);
            // A missing value sets the gap flag and, through INT16_MAX and INT16_MIN, leaves the
            // low and high unchanged.
            expected.bGap = expected.bGap || !nValue;
            expected.nLow = std::min(expected.nLow, nValue.value_or(INT16_MAX));
            expected.nHigh = std::max(expected.nHigh, nValue.value_or(INT16_MIN));
        }
        const SLeadExtremes extremes = lead.Extremes(nFrom, nTo);
        EXPECT_EQ(extremes.nLow, expected.nLow) << nFrom << ".." << nTo;
        EXPECT_EQ(extremes.nHigh, expected.nHigh) << nFrom << ".." << nTo;
        EXPECT_EQ(extremes.bGap, expected.bGap) << nFrom << ".." << nTo;
    }
}

INSTANTIATE_TEST_SUITE_P(Leads, CLeadSourceExtremesTest,
                         testing::Values(ExtremesCase{"Recorded", 1, true, true, 64},
                                         ExtremesCase{"RecordedNullNotStated", 1, true, false, 64},
                                         ExtremesCase{"III", 61, false, true, 64},
                                         ExtremesCase{"IIINullNotStated", 61, false, false, 64},
                                         ExtremesCase{"Avr", 62, false, true, 64},
                                         ExtremesCase{"Avl", 63, false, true, 64},
                                         ExtremesCase{"Avf", 64, false, true, 64},
                                         ExtremesCase{"AvfWithAShortII", 64, false, true, 40},
                                         ExtremesCase{"IFromIIAndIII", 1, false, true, 64},
                                         ExtremesCase{"NotALimbLead", 3, false, false, 64}),
                         TestCaseName());

} // namespace
