/*
 * Checks that each sample recording lists its channels' lead codes in the expected order.
 * LeadCodes reads the codes straight off the channel set, and each case compares whole vectors, so
 * a missing, extra or reordered channel fails. The expected EEG codes are built with Electrode,
 * which ORs an index into the electrode lead value.
 */
#include "CBloodPressureRecording.h"
#include "CEegRecording.h"
#include "CHolterRecording.h"
#include "CPhonocardiogramRecording.h"
#include "CPolygraphRecording.h"
#include "MferCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<uint16_t> LeadCodes(const CChannelSet& channels) {
    std::vector<uint16_t> awCodes;
    for (const SChannelSamples& channel : channels.Channels()) {
        awCodes.push_back(channel.wLeadCode);
    }
    return awCodes;
}

// constexpr, so the expected codes in the table are fixed at compile time.
constexpr uint16_t Electrode(uint16_t wCode) {
    return LEAD_EEG_ELECTRODE | wCode;
}

} // namespace

TEST(CSampleLeadCodesTest, EachRecordingCarriesTheLeadsItsDisplayLooksFor) {
    struct Case {
        std::string szName;
        std::vector<uint16_t> awActual;
        std::vector<uint16_t> awExpected;
    };
    // Each recording is built once, inside its case, and only its lead codes are kept.
    const Case cases[] = {
        {"holter", LeadCodes(CHolterRecording().Channels()), {LEAD_CM5, LEAD_V1}},
        {"eeg",
         LeadCodes(CEegRecording().Channels()),
         {Electrode(12), Electrode(13), Electrode(28), Electrode(29), Electrode(32), Electrode(33),
          Electrode(36), Electrode(37), Electrode(24), Electrode(25), Electrode(52), Electrode(53),
          Electrode(56), Electrode(57), Electrode(60), Electrode(61), Electrode(74), Electrode(75), LEAD_I}},
        {"bp",
         LeadCodes(CBloodPressureRecording().Channels()),
         {LEAD_II, LEAD_V1, LEAD_V5, LEAD_ARTERIAL_PRESSURE}},
        {"type30",
         LeadCodes(CPhonocardiogramRecording().Channels()),
         {LEAD_II, LEAD_SOUND_LOW, LEAD_SOUND_MEDIUM, LEAD_SOUND_HIGH}},
        {"universal",
         LeadCodes(CPolygraphRecording().Channels()),
         {LEAD_CM5, LEAD_UNSPECIFIED, LEAD_UNSPECIFIED, LEAD_UNSPECIFIED}},
    };
    for (const Case& c : cases) {
        // The case name in the failure output tells which recording differs.
        EXPECT_EQ(c.awActual, c.awExpected) << c.szName;
    }
}
