/*
 * Checks the synthetic Holter recording's length, its mix of beat kinds and its beat timing. Beat
 * times in seconds are converted to sample indices at the recording's rate. The tests require at
 * least 30 minutes of samples, more than 95% normal beats and at least five of each premature
 * kind. They also require the CM5 maximum to lie within two samples of each beat, and each
 * premature beat to arrive early and be followed by the pause its kind calls for.
 */
#include "CHolterRecording.h"
#include "MferCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

size_t SampleOf(const SBeat& beat, uint32_t nRateHz) {
    // Rounds to the nearest sample: a beat at 1.0123 s at 250 Hz falls on sample 253.
    return static_cast<size_t>(std::lround(beat.dTime * nRateHz));
}

} // namespace

TEST(CHolterRecordingTest, LastsHalfAnHourWithMostlyNormalBeats) {
    const CHolterRecording recording;
    const size_t nSamples = recording.Channels().Channels()[0].anSamples.size();
    EXPECT_GE(nSamples, 30u * 60u * recording.RateHz());
    std::map<uint16_t, int> counts;
    for (const SBeat& beat : recording.Rhythm().Beats()) {
        // Beats are tallied by the event code each kind maps to, so the checks below count stored
        // codes rather than kinds.
        ++counts[CHolterRecording::EventCode(beat.eKind)];
    }
    const int nBeats = static_cast<int>(recording.Rhythm().Beats().size());
    // Integer division: with 2000 beats, the normal count must be above 1900.
    EXPECT_GT(counts[EVENT_NORMAL], nBeats * 95 / 100);
    EXPECT_GE(counts[EVENT_VENTRICULAR], 5);
    EXPECT_GE(counts[EVENT_SUPRAVENTRICULAR], 5);
}

TEST(CHolterRecordingTest, EventPositionsLieOnTheRPeaksOfCm5) {
    const CHolterRecording recording;
    const std::vector<int16_t>& cm5 = *recording.Channels().Find(LEAD_CM5);
    constexpr size_t SEARCH = 10; // 40 ms either side
    for (const SBeat& beat : recording.Rhythm().Beats()) {
        const size_t nAt = SampleOf(beat, recording.RateHz());
        // Guards the upper end of the search window; the lower end, nAt - SEARCH, needs every beat
        // to lie at least 10 samples into the channel.
        ASSERT_LT(nAt + SEARCH, cm5.size());
        const auto itPeak = std::max_element(cm5.begin() + static_cast<long>(nAt - SEARCH),
                                             cm5.begin() + static_cast<long>(nAt + SEARCH + 1));
        // The peak may sit up to 2 samples from the rounded beat position; the streamed time names
        // the failing beat.
        EXPECT_LE(std::abs(static_cast<long>(itPeak - cm5.begin()) - static_cast<long>(nAt)), 2)
            << beat.dTime;
    }
}

TEST(CHolterRecordingTest, PrematureBeatsComeEarlyAndVentricularOnesPauseFully) {
    const CHolterRecording recording;
    const std::vector<SBeat>& aBeats = recording.Rhythm().Beats();
    // The first and last beats are skipped because each check needs a neighbour on both sides.
    for (size_t i = 1; i + 1 < aBeats.size(); ++i) {
        if (aBeats[i].eKind == EBeatKind::Normal) {
            continue;
        }
        const double dCoupling = aBeats[i].dTime - aBeats[i - 1].dTime;
        const double dPause = aBeats[i + 1].dTime - aBeats[i].dTime;
        // Every premature beat must come within 80% of the sinus interval, e.g. under 0.8 s when
        // dSinusRr is 1.0 s.
        EXPECT_LT(dCoupling, 0.8 * aBeats[i].dSinusRr) << aBeats[i].dTime;
        if (aBeats[i].eKind == EBeatKind::Ventricular) {
            // For ventricular beats, the coupling plus the pause must equal two sinus intervals,
            // e.g. 0.6 s + 1.4 s with a 1.0 s interval. Other premature kinds must total less than
            // that.
            EXPECT_NEAR(dCoupling + dPause, 2.0 * aBeats[i].dSinusRr, 1e-9) << aBeats[i].dTime;
        } else {
            EXPECT_LT(dCoupling + dPause, 2.0 * aBeats[i].dSinusRr) << aBeats[i].dTime;
        }
    }
}
