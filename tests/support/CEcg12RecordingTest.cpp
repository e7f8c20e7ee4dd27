#include "CEcg12Recording.h"
#include "MferCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A missing lead records a failure and yields a static empty vector, so the test can continue.
const std::vector<int16_t>& Lead(const CChannelSet& channels, uint16_t wLead) {
    const std::vector<int16_t>* pSamples = channels.Find(wLead);
    EXPECT_NE(pSamples, nullptr) << wLead;
    static const std::vector<int16_t> anEmpty;
    return pSamples ? *pSamples : anEmpty;
}

int16_t Highest(const std::vector<int16_t>& anSamples) {
    return *std::max_element(anSamples.begin(), anSamples.end());
}

int16_t Lowest(const std::vector<int16_t>& anSamples) {
    return *std::min_element(anSamples.begin(), anSamples.end());
}

} // namespace

TEST(CEcg12RecordingTest, DerivedLimbLeadsFollowEinthovenAndGoldberger) {
    struct Case {
        uint16_t wLead;
        double dFactorI;
        double dFactorII;
    };
    const Case cases[] = {
        {LEAD_III, -1.0, 1.0}, {LEAD_AVR, -0.5, -0.5}, {LEAD_AVL, 1.0, -0.5}, {LEAD_AVF, -0.5, 1.0}};
    const CEcg12Recording recording(EEcg12Leads::AllTwelve);
    const auto& leadI = Lead(recording.Channels(), LEAD_I);
    const auto& leadII = Lead(recording.Channels(), LEAD_II);
    for (const Case& c : cases) {
        const auto& derived = Lead(recording.Channels(), c.wLead);
        ASSERT_EQ(derived.size(), leadI.size());
        double dWorst = 0.0;
        for (size_t i = 0; i < derived.size(); ++i) {
            const double dExpected = c.dFactorI * leadI[i] + c.dFactorII * leadII[i];
            dWorst = std::max(dWorst, std::abs(derived[i] - dExpected));
        }
        // Each lead is rounded to whole units on its own.
        EXPECT_LE(dWorst, 1.5) << c.wLead;
    }
}

TEST(CEcg12RecordingTest, ReducedSetCarriesTheSameHeart) {
    const CEcg12Recording full(EEcg12Leads::AllTwelve);
    const CEcg12Recording reduced(EEcg12Leads::IandIIWithChest);
    const uint16_t anExpected[] = {LEAD_I, LEAD_II, LEAD_V1, LEAD_V2, LEAD_V3, LEAD_V4, LEAD_V5, LEAD_V6};
    ASSERT_EQ(reduced.Channels().Count(), std::size(anExpected));
    for (size_t i = 0; i < std::size(anExpected); ++i) {
        const SChannelSamples& channel = reduced.Channels().Channels()[i];
        EXPECT_EQ(channel.wLeadCode, anExpected[i]);
        // Comparing whole vectors shows that the reduced recording does not recompute or rescale
        // the leads it keeps.
        EXPECT_EQ(channel.anSamples, Lead(full.Channels(), anExpected[i])) << anExpected[i];
    }
}

TEST(CEcg12RecordingTest, MorphologyDiffersBetweenLeadsAsInANormalEcg) {
    const CEcg12Recording recording(EEcg12Leads::AllTwelve);
    const CChannelSet& channels = recording.Channels();
    // aVR and V1 are mainly negative (inverted complex, rS); II and V5 mainly positive (qR).
    EXPECT_GT(-Lowest(Lead(channels, LEAD_AVR)), Highest(Lead(channels, LEAD_AVR)));
    // For V1 the deepest value must be more than twice the highest. For II and V5 it is the
    // reverse.
    EXPECT_GT(-Lowest(Lead(channels, LEAD_V1)), 2 * Highest(Lead(channels, LEAD_V1)));
    EXPECT_GT(Highest(Lead(channels, LEAD_II)), -2 * Lowest(Lead(channels, LEAD_II)));
    EXPECT_GT(Highest(Lead(channels, LEAD_V5)), -2 * Lowest(Lead(channels, LEAD_V5)));
    // The R wave grows from V1 to V4.
    const uint16_t anChest[] = {LEAD_V1, LEAD_V2, LEAD_V3, LEAD_V4};
    for (size_t i = 1; i < std::size(anChest); ++i) {
        // Each chest lead's highest sample must be strictly above the previous lead's.
        EXPECT_GT(Highest(Lead(channels, anChest[i])), Highest(Lead(channels, anChest[i - 1]))) << anChest[i];
    }
}
