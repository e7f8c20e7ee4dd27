/*
 * Builds a thirty-minute, two-lead ambulatory ECG. The constructor renders the CRhythm beats on
 * each lead through CEcgLeadModel, then adds baseline wander and noise and quantises at 2.5 µV per
 * unit, which is the 25 × 10^-7 V resolution Build declares. One CSampleRandom is drawn in lead
 * order: wander phase, then noise, for CM5, then V1. So reordering LEADS changes both channels.
 */
#include "CHolterRecording.h"

#include "CEcgLeadModel.h"
#include "CSampleRandom.h"
#include "CSignal.h"
#include "MferCodes.h"
#include "SRecordingInfo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double SECONDS = 30.0 * 60.0;
constexpr double MICROVOLTS_PER_UNIT = 2.5;
constexpr int8_t RESOLUTION_EXPONENT = -7;
constexpr uint32_t RESOLUTION_MANTISSA = 25;
constexpr uint64_t NOISE_SEED = 2002;
constexpr double NOISE_MICROVOLTS = 10.0;
constexpr double WANDER_MICROVOLTS = 80.0;

const SRhythmParams RHYTHM{SECONDS, 72.0, 12.0, 1500.0, 0.012, 0.010, 202};
const uint16_t LEADS[] = {LEAD_CM5, LEAD_V1};

// Breathing and body movement: a respiratory swing plus a slower drift.
double Wander(double t, double dPhase) {
    // A 0.25 Hz swing of 40 µV plus a 0.03 Hz drift of 80 µV; the doubled phase keeps the two from
    // lining up.
    return WANDER_MICROVOLTS * (0.5 * std::sin(2.0 * std::numbers::pi * 0.25 * t + dPhase) +
                                std::sin(2.0 * std::numbers::pi * 0.03 * t + 2.0 * dPhase));
}

} // namespace

CHolterRecording::CHolterRecording(uint32_t nRateHz) : m_nRateHz(nRateHz), m_rhythm(RHYTHM) {
    CSampleRandom random(NOISE_SEED);
    for (uint16_t wLead : LEADS) {
        CSignal signal(m_nRateHz, SECONDS);
        // Beats come before wander and noise, but all three only sum into the signal.
        CEcgLeadModel::ForLead(wLead).AddBeats(signal, m_rhythm.Beats());
        const double dPhase = random.Between(0.0, 2.0 * std::numbers::pi);
        signal.Add([dPhase](double t) { return Wander(t, dPhase); });
        signal.AddNoise(random, NOISE_MICROVOLTS);
        m_channels.Add(wLead, signal.Quantise(MICROVOLTS_PER_UNIT));
    }
}

uint32_t CHolterRecording::RateHz() const {
    return m_nRateHz;
}

uint16_t CHolterRecording::EventCode(EBeatKind eKind) {
    switch (eKind) {
    case EBeatKind::Ventricular:
        return EVENT_VENTRICULAR;
    case EBeatKind::Supraventricular:
        return EVENT_SUPRAVENTRICULAR;
    case EBeatKind::Normal:
        break;
    }
    // Normal, and any value outside the three listed kinds, maps to EVENT_NORMAL.
    return EVENT_NORMAL;
}

CMferWriter CHolterRecording::Build() const {
    const SRecordingInfo info{false,
                              "MFER long-term ECG",
                              "Zelvo Demo^ZH-2 Holter^1.4.2^ZH2-018332^0.5-40Hz^synthetic",
                              "ZLV-000456",
                              "SAMPLE^HOLTER",
                              "Ambulatory ECG, 30 min excerpt, CM5 and modified V1. Synthetic recording.",
                              {2024, 5, 2, 14, 5, 0}};
    // One-second blocks.
    const uint32_t nBlockLength = m_nRateHz;
    CMferWriter writer;
    info.WriteTo(writer);
    writer.Text(TAG_FILTER, "0.5-40Hz")
        .WaveformType(TYPE_LONG_TERM_ECG)
        .Channels(static_cast<uint32_t>(m_channels.Count()))
        .BlockLength(nBlockLength)
        .Sequences(static_cast<uint32_t>(SECONDS))
        .SamplingRateHz(m_nRateHz)
        .Resolution(UNIT_VOLT, RESOLUTION_EXPONENT, RESOLUTION_MANTISSA);
    m_channels.WriteLeadBlocks(writer);
    for (const SBeat& beat : m_rhythm.Beats()) {
        // Events are written before the waveform, each at the rounded R-peak sample: 12.3456 s at
        // 250 Hz gives lround(3086.4) = 3086.
        writer.Event(EventCode(beat.eKind), static_cast<uint32_t>(std::lround(beat.dTime * m_nRateHz)));
    }
    writer.Waveform16Interleaved(m_channels.SampleArrays(), static_cast<int>(nBlockLength));
    return writer;
}
