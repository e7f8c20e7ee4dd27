/*
 * Builds a 60 s polygraph: ECG CM5 at 250 Hz, chest volume and air flow at 25 Hz, and a finger
 * plethysmogram at 100 Hz. Add appends each quantised signal to m_channels and its format to
 * m_aFormats in step, so index i of one matches index i of the other. Build relies on that pairing
 * to write one channel block per channel, with block length equal to that channel's rate. Each
 * sequence is then one second for every channel.
 */
#include "CPolygraphRecording.h"

#include "CEcgLeadModel.h"
#include "CPulseModel.h"
#include "CRhythm.h"
#include "CSampleRandom.h"
#include "CSignal.h"
#include "MferCodes.h"
#include "SRecordingInfo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double SECONDS = 60.0;
constexpr uint64_t SEED = 5050;
constexpr int8_t MICROVOLT_EXPONENT = -6;
constexpr int8_t ECG_RESOLUTION_EXPONENT = -7;
constexpr uint32_t ECG_RESOLUTION_MANTISSA = 25;
constexpr double ECG_MICROVOLTS_PER_UNIT = 2.5;

constexpr double BREATH_PERIOD = 4.3;
constexpr double APNOEA_FROM = 33.0;
constexpr double APNOEA_UNTIL = 45.0;
// Depth multiplier for the first breath after the pause.
constexpr double RECOVERY_DEPTH = 1.6; // the first breaths after the pause are deeper
constexpr double BREATH_MICROVOLTS = 650.0;
constexpr double FLOW_SCALE = 0.8; // flow per unit of volume change per second
constexpr double PLETH_LOW = -500.0;
constexpr double PLETH_HIGH = 700.0;

constexpr SChannelFormat ECG_FORMAT{250, ECG_RESOLUTION_EXPONENT, ECG_RESOLUTION_MANTISSA,
                                     ECG_MICROVOLTS_PER_UNIT};
constexpr SChannelFormat RESPIRATION_FORMAT{25, MICROVOLT_EXPONENT, 1, 1.0};
constexpr SChannelFormat PLETH_FORMAT{100, MICROVOLT_EXPONENT, 1, 1.0};

// Finger plethysmogram: the pulse arrives about a quarter second after the R peak, with a dicrotic shoulder.
const CPulseModel PLETH_PULSE({{0.34, 1.00, 0.070, 0.160}, {0.62, 0.25, 0.050, 0.100}});

// Each breath inflates the chest to a peak 40 % into its cycle and lets it fall back more slowly.
CSignal ChestVolume() {
    CSignal volume(RESPIRATION_FORMAT.nRateHz, SECONDS);
    bool bAfterPause = false;
    // Breaths fall at 1.29, 5.59, 9.89 s and on; 35.69, 39.99 and 44.29 lie in the apnoea and are
    // skipped, so 48.59 s gets depth 1.6. Running to 64.3 s lets a breath past the end add its
    // rising edge.
    for (double t = 0.3 * BREATH_PERIOD; t < SECONDS + BREATH_PERIOD; t += BREATH_PERIOD) {
        if (t > APNOEA_FROM && t < APNOEA_UNTIL) {
            bAfterPause = true;
            continue;
        }
        const double dDepth = bAfterPause ? RECOVERY_DEPTH : 1.0;
        bAfterPause = false;
        // Rise width 0.4 × 4.3 / 2.5 = 0.688 s, fall width 1.032 s.
        volume.AddBump(t, dDepth * BREATH_MICROVOLTS, 0.40 * BREATH_PERIOD / 2.5, 0.60 * BREATH_PERIOD / 2.5);
    }
    return volume;
}

CSignal AirFlow(const CSignal& volume) {
    CSignal flow(volume.Rate(), SECONDS);
    const std::vector<double>& adVolume = volume.Values();
    flow.Add([&](double t) {
        const auto i = static_cast<size_t>(std::lround(t * volume.Rate()));
        // A central difference inside the signal and a one-sided one at either end: interior span
        // is 2 / 25 = 0.08 s, edge span 0.04 s.
        const size_t nBefore = i > 0 ? i - 1 : i;
        const size_t nAfter = i + 1 < adVolume.size() ? i + 1 : i;
        const double dSpan = static_cast<double>(nAfter - nBefore) / volume.Rate();
        return FLOW_SCALE * (adVolume[nAfter] - adVolume[nBefore]) / dSpan;
    });
    return flow;
}

void WriteChannelBlock(CMferWriter& writer, uint8_t byChannel, uint16_t wLead, const SChannelFormat& format) {
    writer.ChannelBlock(byChannel, [wLead, &format](CMferWriter& block) {
        // A lead code of 0 gets no lead item in the block.
        if (wLead != 0) {
            block.LeadCode(wLead);
        }
        block.BlockLength(format.nRateHz)
            .SamplingRateHz(format.nRateHz)
            .Resolution(UNIT_VOLT, format.nResolutionExponent, format.nResolutionMantissa);
    });
}

} // namespace

CPolygraphRecording::CPolygraphRecording() {
    CSampleRandom random(SEED);
    // The rhythm runs 1.5 s past the recording, so pulses arriving after a late R peak still fall
    // inside the pleth.
    const CRhythm rhythm({SECONDS + 1.5, 64.0, 4.0, 40.0, 0.0, 0.0, SEED});

    const CSignal ecg =
        CEcgLeadModel::ForLead(LEAD_CM5).Record(ECG_FORMAT.nRateHz, SECONDS, rhythm.Beats(), random, 10.0);
    Add(LEAD_CM5, ecg, ECG_FORMAT);

    CSignal volume = ChestVolume();
    // Flow is taken before the volume's noise is added, so it derives from the clean volume.
    const CSignal flow = AirFlow(volume);
    volume.AddNoise(random, 8.0);
    Add(LEAD_UNSPECIFIED, volume, RESPIRATION_FORMAT);

    CSignal pleth(PLETH_FORMAT.nRateHz, SECONDS);
    // WithLeadingBeat is used here, not Beats, so the pleth can start with a pulse already under
    // way.
    PLETH_PULSE.AddBeats(pleth, rhythm.WithLeadingBeat());
    // MapRange gets -500 and 700 before the noise, so the noise lies on top of the mapped range.
    pleth.MapRange(PLETH_LOW, PLETH_HIGH);
    pleth.AddNoise(random, 6.0);
    Add(LEAD_UNSPECIFIED, pleth, PLETH_FORMAT);

    CSignal noisyFlow = flow;
    // The copy gets its own noise, so flow noise doesn't reach the volume channel.
    noisyFlow.AddNoise(random, 10.0);
    Add(LEAD_UNSPECIFIED, noisyFlow, RESPIRATION_FORMAT);
}

void CPolygraphRecording::Add(uint16_t wLeadCode, const CSignal& signal, const SChannelFormat& format) {
    m_channels.Add(wLeadCode, signal.Quantise(format.dMicrovoltsPerUnit));
    // m_aFormats must grow in step with m_channels; Build indexes both by the same i.
    m_aFormats.push_back(format);
}

CMferWriter CPolygraphRecording::Build() const {
    const SRecordingInfo info{false,
                              "MFER polygraph",
                              "Zelvo Demo^ZS-6 polygraph^2.0.3^ZS6-007001^0.1-35Hz^synthetic",
                              "ZLV-000987",
                              "SAMPLE^POLYGRAPH",
                              "Night polygraphy, 60 s excerpt with a central apnoea. Synthetic recording.",
                              {2024, 9, 30, 2, 47, 13}};
    CMferWriter writer;
    info.WriteTo(writer);
    writer.WaveformType(TYPE_POLYGRAPH)
        .Channels(static_cast<uint32_t>(m_channels.Count()))
        .Sequences(static_cast<uint32_t>(SECONDS))
        .BlockLength(ECG_FORMAT.nRateHz)
        .SamplingRateHz(ECG_FORMAT.nRateHz);
    std::vector<int> anBlockLengths;
    for (size_t i = 0; i < m_channels.Count(); ++i) {
        WriteChannelBlock(writer, static_cast<uint8_t>(i), m_channels.Channels()[i].wLeadCode, m_aFormats[i]);
        anBlockLengths.push_back(static_cast<int>(m_aFormats[i].nRateHz));
    }
    // Per-channel block lengths 250, 25, 100 and 25 follow the Add order in the constructor.
    writer.Waveform16Interleaved(m_channels.SampleArrays(), anBlockLengths);
    return writer;
}
