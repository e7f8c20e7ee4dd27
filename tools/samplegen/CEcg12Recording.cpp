#include "CEcg12Recording.h"

#include "CEcgLeadModel.h"
#include "CSampleRandom.h"
#include "CSignal.h"
#include "MferCodes.h"
#include "SRecordingInfo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double SECONDS = 10.0;
constexpr uint32_t RATE_HZ = 500;
constexpr double MICROVOLTS_PER_UNIT = 2.5;
constexpr int8_t RESOLUTION_EXPONENT = -7; // 25 x 10^-7 V = 2.5 uV
constexpr uint32_t RESOLUTION_MANTISSA = 25;
constexpr uint64_t RHYTHM_SEED = 12;
constexpr uint64_t NOISE_SEED = 1012;
constexpr double NOISE_MICROVOLTS = 5.0;
constexpr double WANDER_MICROVOLTS = 35.0;
constexpr double WANDER_HZ = 0.21;

const uint16_t g_anChestLeads[] = {LEAD_V1, LEAD_V2, LEAD_V3, LEAD_V4, LEAD_V5, LEAD_V6};

// Each call draws a phase and an amplitude, so every lead gets its own baseline wander of 17.5 to
// 35 uV at 0.21 Hz, plus noise.
CSignal RecordLead(uint16_t wLeadCode, const std::vector<SBeat>& aBeats, CSampleRandom& random) {
    CSignal signal(RATE_HZ, SECONDS);
    CEcgLeadModel::ForLead(wLeadCode).AddBeats(signal, aBeats);
    const double dPhase = random.Between(0.0, 2.0 * std::numbers::pi);
    const double dAmplitude = WANDER_MICROVOLTS * random.Between(0.5, 1.0);
    signal.Add(
        [=](double t) { return dAmplitude * std::sin(2.0 * std::numbers::pi * WANDER_HZ * t + dPhase); });
    signal.AddNoise(random, NOISE_MICROVOLTS);
    return signal;
}

CSignal Combine(const CSignal& a, double dFactorA, const CSignal& b, double dFactorB) {
    // Takes its rate and duration from a: 5000 samples at 500 Hz give 10 s. Here both inputs share
    // that rate and length.
    CSignal out(a.Rate(), static_cast<double>(a.Size()) / a.Rate());
    out.AddScaled(a, dFactorA);
    out.AddScaled(b, dFactorB);
    return out;
}

} // namespace

CEcg12Recording::CEcg12Recording(EEcg12Leads eLeads) : m_eLeads(eLeads) {
    // Beat timing has its own seed, so changing the noise draws does not move the beats.
    const CRhythm rhythm({SECONDS, 70.0, 0.0, 60.0, 0.0, 0.0, RHYTHM_SEED});
    CSampleRandom random(NOISE_SEED);
    const CSignal leadI = RecordLead(LEAD_I, rhythm.Beats(), random);
    const CSignal leadII = RecordLead(LEAD_II, rhythm.Beats(), random);
    m_channels.Add(LEAD_I, leadI.Quantise(MICROVOLTS_PER_UNIT));
    m_channels.Add(LEAD_II, leadII.Quantise(MICROVOLTS_PER_UNIT));
    if (eLeads == EEcg12Leads::AllTwelve) {
        // Einthoven's and Goldberger's relations, as the electrocardiograph derives them.
        m_channels.Add(LEAD_III, Combine(leadII, 1.0, leadI, -1.0).Quantise(MICROVOLTS_PER_UNIT));
        m_channels.Add(LEAD_AVR, Combine(leadI, -0.5, leadII, -0.5).Quantise(MICROVOLTS_PER_UNIT));
        m_channels.Add(LEAD_AVL, Combine(leadI, 1.0, leadII, -0.5).Quantise(MICROVOLTS_PER_UNIT));
        m_channels.Add(LEAD_AVF, Combine(leadII, 1.0, leadI, -0.5).Quantise(MICROVOLTS_PER_UNIT));
    }
    // Chest leads come after the limb leads, so the reduced set is ordered I, II, V1 to V6.
    for (uint16_t wLead : g_anChestLeads) {
        m_channels.Add(wLead, RecordLead(wLead, rhythm.Beats(), random).Quantise(MICROVOLTS_PER_UNIT));
    }
}

CMferWriter CEcg12Recording::Build() const {
    const bool bAllTwelve = m_eLeads == EEcg12Leads::AllTwelve;
    // The full set is written the way many carts do: little-endian, one block per lead. The reduced set is
    // big-endian in one-second blocks with channel blocks of no stated length.
    const uint32_t nBlockLength = bAllTwelve ? static_cast<uint32_t>(SECONDS) * RATE_HZ : RATE_HZ;
    const SRecordingInfo info{bAllTwelve,
                              "MFER resting 12-lead ECG",
                              "Zelvo Demo^ZR-12 resting^2.1.0^ZR12-004711^0.05-150Hz^synthetic",
                              "ZLV-000123",
                              "SAMPLE^RESTING",
                              "Resting ECG, supine, 10 s. Synthetic recording for demonstration.",
                              {2024, 3, 14, 9, 41, 27}};
    CMferWriter writer;
    info.WriteTo(writer);
    // The stated sequences are 5000 / nBlockLength, which is 1 or 10.
    writer.Text(TAG_FILTER, "0.05-150Hz")
        .WaveformType(TYPE_STANDARD_ECG)
        .Channels(static_cast<uint32_t>(m_channels.Count()))
        .BlockLength(nBlockLength)
        .Sequences(static_cast<uint32_t>(SECONDS) * RATE_HZ / nBlockLength)
        .SamplingRateHz(RATE_HZ)
        .Resolution(UNIT_VOLT, RESOLUTION_EXPONENT, RESOLUTION_MANTISSA)
        .DataType(DATA_TYPE_SIGNED16);
    m_channels.WriteLeadBlocks(writer, bAllTwelve);
    // Every channel shares the one frame block length.
    writer.Waveform16Interleaved(m_channels.SampleArrays(), static_cast<int>(nBlockLength));
    return writer;
}
