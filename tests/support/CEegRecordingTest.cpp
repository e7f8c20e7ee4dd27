/*
 * Checks two amplitude patterns of the synthetic EEG recording. Each check measures
 * root-mean-square amplitude over a window of seconds on channels looked up by lead code. The O1
 * level over 2 to 18 s must be more than three times its level over 22 to 38 s, and more than
 * twice the FP1 level over the same window. FP1's largest sample must pass 100 µV only in the
 * second 20 seconds.
 */
#include "CEegRecording.h"
#include "MferCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t RATE_HZ = 200;
constexpr double MICROVOLTS_PER_UNIT = 0.1;
constexpr uint16_t FP1 = LEAD_EEG_ELECTRODE | 12;
constexpr uint16_t LEAD_O1 = LEAD_EEG_ELECTRODE | 24;

// Turns the window from seconds into sample indices at 200 Hz, so 2.0 to 18.0 s covers samples 400
// to 3599. Squares are summed in double, and the result is scaled at 0.1 µV per unit. dTo must be
// greater than dFrom and must lie inside the channel.
double RmsMicrovolts(const std::vector<int16_t>& anSamples, double dFrom, double dTo) {
    double dSum = 0.0;
    const auto nFrom = static_cast<size_t>(dFrom * RATE_HZ);
    const auto nTo = static_cast<size_t>(dTo * RATE_HZ);
    for (size_t i = nFrom; i < nTo; ++i) {
        dSum += static_cast<double>(anSamples[i]) * anSamples[i];
    }
    return std::sqrt(dSum / static_cast<double>(nTo - nFrom)) * MICROVOLTS_PER_UNIT;
}

} // namespace

TEST(CEegRecordingTest, OccipitalAlphaIsBlockedWhenTheEyesOpen) {
    const CEegRecording recording;
    const std::vector<int16_t>& o1 = *recording.Channels().Find(LEAD_O1);
    const std::vector<int16_t>& fp1 = *recording.Channels().Find(FP1);
    EXPECT_GT(RmsMicrovolts(o1, 2.0, 18.0), 3.0 * RmsMicrovolts(o1, 22.0, 38.0));
    EXPECT_GT(RmsMicrovolts(o1, 2.0, 18.0), 2.0 * RmsMicrovolts(fp1, 2.0, 18.0));
}

TEST(CEegRecordingTest, BlinksAppearOverTheFrontalPolesOnlyWithTheEyesOpen) {
    const CEegRecording recording;
    const std::vector<int16_t>& fp1 = *recording.Channels().Find(FP1);
    // Samples 0 to 3999 are the first 20 s. Peaks are found in raw units and scaled afterwards:
    // 100 µV is 1000 units and 60 µV is 600.
    const auto itClosedPeak = std::max_element(fp1.begin(), fp1.begin() + 20 * RATE_HZ);
    const auto itOpenPeak = std::max_element(fp1.begin() + 20 * RATE_HZ, fp1.begin() + 40 * RATE_HZ);
    EXPECT_GT(*itOpenPeak * MICROVOLTS_PER_UNIT, 100.0);
    EXPECT_LT(*itClosedPeak * MICROVOLTS_PER_UNIT, 60.0);
}
