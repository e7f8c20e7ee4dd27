/*
 * Synthesises a 30-second bedside-monitor recording: three ECG leads at 2 ms per sample and a
 * radial arterial pressure at 8 ms. All four are driven by one rhythm, so each pressure upstroke
 * follows its beat. The constructor generates and quantises the channels once. Build writes the
 * header and a block for each channel with its own lead, interval and resolution, then interleaves
 * the samples into 150 blocks whose length differs by channel.
 */
#include "CBloodPressureRecording.h"

#include "CEcgLeadModel.h"
#include "CPulseModel.h"
#include "CSampleRandom.h"
#include "CSignal.h"
#include "MferCodes.h"
#include "SRecordingInfo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double SECONDS = 30.0;
constexpr uint32_t BLOCKS = 150; // 200-ms blocks
constexpr uint32_t ECG_INTERVAL_US = 2000;
constexpr uint32_t PRESSURE_INTERVAL_US = 8000;
constexpr uint32_t US_PER_SECOND = 1000000;
// 30 * 1000000 / 2000 / 150 = 100 ECG samples per block, and the pressure line gives 25. Both
// divide exactly. Values of SECONDS or BLOCKS that do not divide would truncate, and samples would
// be lost.
constexpr uint32_t ECG_BLOCK_LENGTH =
    static_cast<uint32_t>(SECONDS) * US_PER_SECOND / ECG_INTERVAL_US / BLOCKS;
constexpr uint32_t PRESSURE_BLOCK_LENGTH =
    static_cast<uint32_t>(SECONDS) * US_PER_SECOND / PRESSURE_INTERVAL_US / BLOCKS;
constexpr int8_t MICROSECONDS_EXPONENT = -6;

constexpr double ECG_MICROVOLTS_PER_UNIT = 2.5;
constexpr int8_t ECG_RESOLUTION_EXPONENT = -7;
// 25 x 10^-7 V is 2.5 uV, which must match ECG_MICROVOLTS_PER_UNIT used in quantising.
constexpr uint32_t ECG_RESOLUTION_MANTISSA = 25;
// 0.125 mmHg per unit: 100 mmHg is the sample value 800.
constexpr double MM_HG_PER_UNIT = 0.125;
constexpr int8_t PRESSURE_RESOLUTION_EXPONENT = -3;
// 125 x 10^-3 is 0.125, which matches MM_HG_PER_UNIT.
constexpr uint32_t PRESSURE_RESOLUTION_MANTISSA = 125;

constexpr double DIASTOLIC = 80.0;
constexpr double SYSTOLIC = 120.0;
constexpr double RESPIRATORY_SWING_MM_HG = 2.5;
constexpr uint64_t SEED = 2020;

const uint16_t ECG_LEADS[] = {LEAD_II, LEAD_V1, LEAD_V5};

// Radial artery: a steep upstroke about 120 ms after the R peak, a late systolic shoulder from the reflected
// wave, the dicrotic notch and wave, and the diastolic run-off.
const CPulseModel ARTERIAL_PULSE({{0.23, 1.00, 0.035, 0.090},
                                   {0.34, 0.32, 0.040, 0.045},
                                   {0.50, 0.26, 0.028, 0.070},
                                   {0.62, 0.30, 0.120, 0.300}});

CSignal ArterialPressure(const CRhythm& rhythm, CSampleRandom& random) {
    // 1000000 / 8000 gives 125 Hz.
    CSignal pressure(US_PER_SECOND / static_cast<double>(PRESSURE_INTERVAL_US), SECONDS);
    ARTERIAL_PULSE.AddBeats(pressure, rhythm.WithLeadingBeat());
    // Scales the pulse to 80-120 mmHg first. The breathing swing and noise are added afterwards,
    // so the peaks can reach about 122.5 mmHg plus noise.
    pressure.MapRange(DIASTOLIC, SYSTOLIC);
    pressure.Add(
        [](double t) { return RESPIRATORY_SWING_MM_HG * std::sin(2.0 * std::numbers::pi * 0.25 * t); });
    pressure.AddNoise(random, 0.3);
    return pressure;
}

void WriteChannelBlock(CMferWriter& writer, uint8_t byChannel, uint16_t wLead, uint32_t nBlockLength,
                       uint32_t nIntervalUs, uint8_t byResolutionUnit, int8_t nResolutionExponent,
                       uint32_t nResolutionMantissa) {
    // Overrides the frame's interval and resolution for this channel. The interval is stated in
    // seconds times 10^-6 times nIntervalUs.
    writer.ChannelBlock(byChannel, [&](CMferWriter& block) {
        block.LeadCode(wLead)
            .DataType(DATA_TYPE_SIGNED16)
            .BlockLength(nBlockLength)
            .SamplingInterval(UNIT_SECOND, MICROSECONDS_EXPONENT, nIntervalUs)
            .Resolution(byResolutionUnit, nResolutionExponent, nResolutionMantissa);
    });
}

} // namespace

CBloodPressureRecording::CBloodPressureRecording() {
    CSampleRandom random(SEED);
    // A little longer than the recording, so the pressure wave does not stop short of its end.
    const CRhythm rhythm({SECONDS + 1.5, 78.0, 2.0, 20.0, 0.0, 0.0, SEED});
    for (uint16_t wLead : ECG_LEADS) {
        // All channels draw from one random stream: ECG leads first, then pressure. Reordering the
        // calls changes every sample.
        const CSignal ecg = CEcgLeadModel::ForLead(wLead).Record(
            US_PER_SECOND / static_cast<double>(ECG_INTERVAL_US), SECONDS, rhythm.Beats(), random, 8.0);
        m_channels.Add(wLead, ecg.Quantise(ECG_MICROVOLTS_PER_UNIT));
    }
    // 120 mmHg systolic quantises to 960.
    m_channels.Add(LEAD_ARTERIAL_PRESSURE, ArterialPressure(rhythm, random).Quantise(MM_HG_PER_UNIT));
}

double CBloodPressureRecording::UnitsPerMmHg() {
    // Gives 8 units per mmHg.
    return 1.0 / MM_HG_PER_UNIT;
}

CMferWriter CBloodPressureRecording::Build() const {
    const SRecordingInfo info{false,
                              "MFER bedside monitor",
                              "Zelvo Demo^ZM-8 monitor^5.2.0^ZM8-100244^0.5-40Hz^synthetic",
                              "ZLV-000321",
                              "SAMPLE^MONITOR",
                              "ICU bedside monitor, ECG and radial arterial pressure, 30 s. Synthetic.",
                              {2024, 7, 9, 3, 18, 6}};
    CMferWriter writer;
    info.WriteTo(writer);
    // The frame defaults match the ECG channels. Every channel still gets its own block in the
    // loop below.
    writer.WaveformType(TYPE_BLOOD_PRESSURE)
        .Channels(static_cast<uint32_t>(m_channels.Count()))
        .Sequences(BLOCKS)
        .BlockLength(ECG_BLOCK_LENGTH)
        .SamplingInterval(UNIT_SECOND, MICROSECONDS_EXPONENT, ECG_INTERVAL_US)
        .Resolution(UNIT_VOLT, ECG_RESOLUTION_EXPONENT, ECG_RESOLUTION_MANTISSA);
    std::vector<int> anBlockLengths;
    for (size_t i = 0; i < m_channels.Count(); ++i) {
        const uint16_t wLead = m_channels.Channels()[i].wLeadCode;
        const auto byChannel = static_cast<uint8_t>(i);
        // Pressure is recognised by its lead code, not its position, so the constructor's channel
        // order can change safely.
        if (wLead == LEAD_ARTERIAL_PRESSURE) {
            WriteChannelBlock(writer, byChannel, wLead, PRESSURE_BLOCK_LENGTH, PRESSURE_INTERVAL_US, UNIT_MM_HG,
                              PRESSURE_RESOLUTION_EXPONENT, PRESSURE_RESOLUTION_MANTISSA);
            anBlockLengths.push_back(static_cast<int>(PRESSURE_BLOCK_LENGTH));
        } else {
            WriteChannelBlock(writer, byChannel, wLead, ECG_BLOCK_LENGTH, ECG_INTERVAL_US, UNIT_VOLT,
                              ECG_RESOLUTION_EXPONENT, ECG_RESOLUTION_MANTISSA);
            anBlockLengths.push_back(static_cast<int>(ECG_BLOCK_LENGTH));
        }
    }
    // anBlockLengths follows channel order, matching SampleArrays index for index.
    writer.Waveform16Interleaved(m_channels.SampleArrays(), anBlockLengths);
    return writer;
}
