// Painting speed of the EEG display (sixteen derivation rows and an ECG row) and the blood-pressure
// display (ECG leads at 250 Hz and arterial pressure at 125 Hz) on 24-hour recordings: a 1920 x 1080
// client at several scroll positions. The cost must follow the visible width, not the length.

#include "CBenchView.h"
#include "CMferWriter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Every waveform spans these 86,400 seconds.
constexpr int SECONDS = 24 * 3600;
constexpr CSize CLIENT_SIZE(1920, 1080);
constexpr double TWO_PI = 6.283185307179586;

constexpr uint16_t EEG_TYPE = 40;
constexpr int EEG_RATE_HZ = 128;
// OR-ed with each electrode number to form that channel's lead code.
constexpr uint16_t ELECTRODE = 0x4000;
// The built-in montage's sixteen electrodes and the two ear references.
constexpr uint16_t ELECTRODES[] = {12, 13, 28, 29, 32, 33, 36, 37, 24,
                                       25, 52, 53, 56, 57, 60, 61, 74, 75};

constexpr uint16_t BLOOD_PRESSURE = 20;
constexpr int ECG_RATE_HZ = 250;
constexpr int PRESSURE_RATE_HZ = 125;
// Five blocks a second divide both rates evenly: 250 / 5 = 50 ECG samples and 125 / 5 = 25
// pressure samples per block.
constexpr int BLOCKS_PER_SECOND = 5;

// A sine of the given frequency whose amplitude swings between 0.7 and 1.3 times dAmplitude with
// the slow sin(0.7 t) term; at 128 Hz that is 11,059,200 samples.
std::vector<int16_t> Wave(int nRateHz, double dAmplitude, double dHz, double dPhase) {
    std::vector<int16_t> anSamples(static_cast<size_t>(nRateHz) * SECONDS);
    for (size_t i = 0; i < anSamples.size(); ++i) {
        const double t = static_cast<double>(i) / nRateHz;
        // The peak, 1.3 * 400 = 520 for the largest wave here, stays well inside int16_t.
        anSamples[i] = static_cast<int16_t>(dAmplitude * std::sin(TWO_PI * dHz * t + dPhase) *
                                            (1.0 + 0.3 * std::sin(0.7 * t)));
    }
    return anSamples;
}

// Beat-like spikes at 72 per minute.
std::vector<int16_t> Ecg(int nRateHz, double dAmplitude) {
    std::vector<int16_t> anSamples(static_cast<size_t>(nRateHz) * SECONDS);
    // The sine's argument advances by 1.2π a second, and the even power 20 leaves a narrow
    // positive peak every half period, 1/1.2 s apart, which is 72 a minute.
    for (size_t i = 0; i < anSamples.size(); ++i)
        anSamples[i] = static_cast<int16_t>(
            dAmplitude * std::pow(std::sin(1.2 * TWO_PI * static_cast<double>(i) / nRateHz / 2.0), 20.0));
    return anSamples;
}

// Nineteen channels: the eighteen electrodes, then one ECG channel last.
CMferWriter MakeDayLongEeg() {
    // Three background rhythms shared among the electrodes keep the image small and the rows busy.
    static const std::vector<int16_t> s_aWaves[] = {Wave(EEG_RATE_HZ, 400, 10.0, 0.0),
                                                    Wave(EEG_RATE_HZ, 300, 6.0, 1.0),
                                                    Wave(EEG_RATE_HZ, 250, 18.0, 2.0)};
    // Static, like the waves above, so the 24-hour samples are computed once per process.
    static const std::vector<int16_t> s_anEcg = Ecg(EEG_RATE_HZ, 1000);
    CMferWriter w;
    const auto nChannels = static_cast<uint32_t>(std::size(ELECTRODES) + 1);
    // Block length equals the rate, so each sequence is one second, and SECONDS gives 86,400 of
    // them.
    w.WaveformType(EEG_TYPE).Channels(nChannels).BlockLength(EEG_RATE_HZ).Sequences(SECONDS);
    w.SamplingRateHz(EEG_RATE_HZ).Resolution(0, -9, 100, 4);
    std::vector<const std::vector<int16_t>*> apChannels;
    for (size_t c = 0; c < std::size(ELECTRODES); ++c) {
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& block) {
            block.LeadCode(static_cast<uint16_t>(ELECTRODE | ELECTRODES[c]));
        });
        // Electrode c shares rhythm c % 3: channels 0, 3, 6 and so on get the 10 Hz wave.
        apChannels.push_back(&s_aWaves[c % std::size(s_aWaves)]);
    }
    // Channel 18 gets lead code 1 and its own resolution in place of the shared one.
    w.ChannelBlock(static_cast<uint8_t>(nChannels - 1),
                   [](CMferWriter& block) { block.LeadCode(1).Resolution(0, -9, 1000, 4); });
    apChannels.push_back(&s_anEcg);
    w.Waveform16Interleaved(apChannels, EEG_RATE_HZ);
    return w;
}

// Four channels: three ECG leads at 250 Hz that share one sample vector, and a pressure channel at
// 125 Hz with its own block length, rate and resolution.
CMferWriter MakeDayLongBloodPressure() {
    static const std::vector<int16_t> s_anEcg = Ecg(ECG_RATE_HZ, 400);
    static const std::vector<int16_t> s_anPressure = Wave(PRESSURE_RATE_HZ, 150, 1.2, 0.0);
    constexpr int nEcgBlock = ECG_RATE_HZ / BLOCKS_PER_SECOND;
    constexpr int nPressureBlock = PRESSURE_RATE_HZ / BLOCKS_PER_SECOND;
    CMferWriter w;
    // Sequences = 86,400 * 5 = 432,000 blocks, each holding 0.2 s of every channel.
    w.WaveformType(BLOOD_PRESSURE)
        .Channels(4)
        .BlockLength(nEcgBlock)
        .Sequences(SECONDS * BLOCKS_PER_SECOND);
    w.SamplingRateHz(ECG_RATE_HZ).Resolution(0, -9, 2500, 4);
    const uint16_t anLeads[] = {2, 3, 7};
    for (uint8_t c = 0; c < 3; ++c)
        w.ChannelBlock(c, [&](CMferWriter& block) { block.LeadCode(anLeads[c]); });
    w.ChannelBlock(3, [](CMferWriter& block) {
        block.LeadCode(143)
            .BlockLength(nPressureBlock)
            .SamplingRateHz(PRESSURE_RATE_HZ)
            .Resolution(1, -3, 125, 4);
    });
    // The per-channel block lengths, 50, 50, 50 and 25, must match the channel blocks set above.
    w.Waveform16Interleaved({&s_anEcg, &s_anEcg, &s_anEcg, &s_anPressure},
                            {nEcgBlock, nEcgBlock, nEcgBlock, nPressureBlock});
    return w;
}

// state.range(0): scroll position in per mille of the scrollable width; state.range(1): smooth display.
void PaintAt(benchmark::State& state, CBenchView& recording) {
    // The flag stays set on the shared static recording until the next case overwrites it.
    recording.View().GetSettings()->m_bSmooth = static_cast<int32_t>(state.range(1));
    recording.PaintEachIteration(state, state.range(0));
}

void BM_EegDayLong(benchmark::State& state) {
    // Static: the day-long file is generated and opened once, then reused by every argument set.
    static CBenchView recording(MakeDayLongEeg(), "eeg", CLIENT_SIZE);
    PaintAt(state, recording);
}

void BM_BloodPressureDayLong(benchmark::State& state) {
    static CBenchView recording(MakeDayLongBloodPressure(), "bp", CLIENT_SIZE);
    PaintAt(state, recording);
}

} // namespace

// The product gives 4 positions × 2 smooth values = 8 cases; the blood-pressure benchmark below
// runs its 4 positions unsmoothed only.
BENCHMARK(BM_EegDayLong)
    ->ArgsProduct({{0, 250, 500, 1000}, {0, 1}})
    ->ArgNames({"permille", "smooth"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BloodPressureDayLong)
    ->ArgsProduct({{0, 250, 500, 1000}, {0}})
    ->ArgNames({"permille", "smooth"})
    ->Unit(benchmark::kMillisecond);
