/*
 * Builds a 10 s phonocardiogram at 1000 Hz: ECG lead II plus three filtered heart-sound bands. The
 * ECG is quantised first, then each band from BANDS. All four use the same beat list, so sounds
 * line up with the R peaks. One CSampleRandom feeds the ECG noise and then each band's noise, in
 * table order.
 */
#include "CPhonocardiogramRecording.h"

#include "CEcgLeadModel.h"
#include "CRhythm.h"
#include "CSampleRandom.h"
#include "CSignal.h"
#include "MferCodes.h"
#include "SRecordingInfo.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double SECONDS = 10.0;
constexpr uint32_t RATE_HZ = 1000;
constexpr double MICROVOLTS_PER_UNIT = 1.0;
constexpr int8_t RESOLUTION_EXPONENT = -6;
constexpr uint32_t RESOLUTION_MANTISSA = 1;
constexpr uint64_t SEED = 3030;

// Heart-sound timing from the R peak; S2 moves with the QT interval.
constexpr double MITRAL_CLOSURE = 0.045;
// S1's two parts are fixed delays after R; only S2 depends on the cycle length.
constexpr double TRICUSPID_CLOSURE = 0.070;
constexpr double AORTIC_CLOSURE = 0.375;
constexpr double REFERENCE_RR = 60.0 / 70.0;
// The pulmonary component of S2 falls 20 ms after the aortic one in expiration and 45 ms in inspiration.
constexpr double SPLIT_EXPIRATION = 0.020;
constexpr double SPLIT_INSPIRATION = 0.045;
// Seconds per breath cycle that drives the S2 split.
constexpr double BREATH_PERIOD = 4.0;

struct SSoundBand {
    uint16_t wLead;
    double dHz; // centre of the filter band
    double dS1; // amplitudes in raw units
    double dS2;
    double dWidth; // s, standard deviation of a component's envelope
    double dNoise;
};

const SSoundBand BANDS[] = {
    {LEAD_SOUND_LOW, 35.0, 240.0, 160.0, 0.020, 5.0},
    {LEAD_SOUND_MEDIUM, 90.0, 170.0, 150.0, 0.013, 4.0},
    {LEAD_SOUND_HIGH, 200.0, 70.0, 100.0, 0.008, 3.0},
};

double Split(double t) {
    // The breath phase runs 0 to 1; the split is 20 ms at sin = -1 (t = 3 s), 45 ms at sin = 1 (t
    // = 1 s), 32.5 ms at t = 0.
    const double dInspiration = 0.5 * (1.0 + std::sin(2.0 * std::numbers::pi * t / BREATH_PERIOD));
    return SPLIT_EXPIRATION + (SPLIT_INSPIRATION - SPLIT_EXPIRATION) * dInspiration;
}

CSignal HeartSounds(const SSoundBand& band, const std::vector<SBeat>& aBeats, CSampleRandom& random) {
    CSignal sound(RATE_HZ, SECONDS);
    for (const SBeat& beat : aBeats) {
        // S2 scales like the ECG's T wave: at a 0.6 s sinus cycle, 0.375 × 0.837 ≈ 0.314 s after
        // R.
        const double dAortic = beat.dTime + AORTIC_CLOSURE * std::sqrt(beat.dSinusRr / REFERENCE_RR);
        sound.AddBurst(beat.dTime + MITRAL_CLOSURE, band.dS1, band.dWidth, band.dHz);
        // The tricuspid part is half the mitral amplitude, in the same band and envelope.
        sound.AddBurst(beat.dTime + TRICUSPID_CLOSURE, 0.5 * band.dS1, band.dWidth, band.dHz);
        sound.AddBurst(dAortic, band.dS2, band.dWidth, band.dHz);
        // The split is evaluated at the aortic time, not the R peak, and the pulmonary part is 0.6
        // of the aortic amplitude.
        sound.AddBurst(dAortic + Split(dAortic), 0.6 * band.dS2, band.dWidth, band.dHz);
    }
    sound.AddNoise(random, band.dNoise);
    return sound;
}

} // namespace

CPhonocardiogramRecording::CPhonocardiogramRecording() {
    CSampleRandom random(SEED);
    const CRhythm rhythm({SECONDS, 72.0, 0.0, 60.0, 0.0, 0.0, SEED});
    const CSignal ecg =
        CEcgLeadModel::ForLead(LEAD_II).Record(RATE_HZ, SECONDS, rhythm.Beats(), random, 6.0);
    // 1 µV per unit matches the 10^-6 V resolution Build declares.
    m_channels.Add(LEAD_II, ecg.Quantise(MICROVOLTS_PER_UNIT));
    for (const SSoundBand& band : BANDS) {
        // Band amplitudes are already raw units, so quantising at 1.0 keeps them as written.
        m_channels.Add(band.wLead, HeartSounds(band, rhythm.Beats(), random).Quantise(1.0));
    }
}

CMferWriter CPhonocardiogramRecording::Build() const {
    const SRecordingInfo info{true,
                              "MFER phonocardiogram",
                              "Zelvo Demo^ZP-4 PCG^1.1.0^ZP4-000512^L M H^synthetic",
                              "ZLV-000654",
                              "SAMPLE^PCG",
                              "Phonocardiogram at the apex with ECG lead II, 10 s. Synthetic recording.",
                              {2024, 8, 21, 11, 2, 50}};
    CMferWriter writer;
    info.WriteTo(writer);
    writer.WaveformType(TYPE_PHONOCARDIOGRAM)
        .Channels(static_cast<uint32_t>(m_channels.Count()))
        .BlockLength(RATE_HZ)
        .Sequences(static_cast<uint32_t>(SECONDS))
        .SamplingRateHz(RATE_HZ)
        .Resolution(UNIT_VOLT, RESOLUTION_EXPONENT, RESOLUTION_MANTISSA);
    m_channels.WriteLeadBlocks(writer);
    writer.Waveform16Interleaved(m_channels.SampleArrays(), static_cast<int>(RATE_HZ));
    return writer;
}
