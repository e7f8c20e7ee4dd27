/*
 * Checks the synthetic recording of three ECG leads plus arterial pressure. Pressure must swing
 * between about 80 and 120 mm Hg within each second, and every channel must span the same thirty
 * seconds at its own sampling rate.
 */
#include "CBloodPressureRecording.h"
#include "MferCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CBloodPressureRecordingTest, ArterialPressureSwingsBetween80And120MmHg) {
    const CBloodPressureRecording recording;
    const std::vector<int16_t>& pressure = *recording.Channels().Find(LEAD_ARTERIAL_PRESSURE);
    const double dUnits = CBloodPressureRecording::UnitsPerMmHg();
    // Look at each second: one beat or a little more, so one systole and one diastole.
    constexpr size_t SECOND = 125;
    // 3750 pressure samples over thirty seconds give 125 per second. The loop takes only whole
    // windows, 30 of them.
    for (size_t nStart = 0; nStart + SECOND <= pressure.size(); nStart += SECOND) {
        const auto [itLow, itHigh] =
            std::minmax_element(pressure.begin() + static_cast<long>(nStart),
                                pressure.begin() + static_cast<long>(nStart + SECOND));
        // Raw units are divided by UnitsPerMmHg before comparing, with 6 mm Hg of slack.
        EXPECT_NEAR(*itHigh / dUnits, 120.0, 6.0) << nStart;
        EXPECT_NEAR(*itLow / dUnits, 80.0, 6.0) << nStart;
    }
}

TEST(CBloodPressureRecordingTest, ChannelsCoverTheSameThirtySecondsAtTheirOwnRates) {
    const CBloodPressureRecording recording;
    const struct {
        uint16_t wLead;
        size_t nSamples;
    } expected[] = {{LEAD_II, 15000}, {LEAD_V1, 15000}, {LEAD_V5, 15000}, {LEAD_ARTERIAL_PRESSURE, 3750}};
    ASSERT_EQ(recording.Channels().Count(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Channel order is checked too: the three leads come first, at 15000 samples or 500 per
        // second, then pressure.
        EXPECT_EQ(recording.Channels().Channels()[i].wLeadCode, expected[i].wLead);
        EXPECT_EQ(recording.Channels().Channels()[i].anSamples.size(), expected[i].nSamples);
    }
}
