// One paint of a 1920 x 1080 client at 250 Hz and at 1 kHz: the long-term strip of a two-channel
// Holter recording and the universal display of twelve channels. A paint must cost about the same
// at either rate, since it draws the same pixel columns.

#include "CBenchView.h"
#include "CMferWriter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr CSize CLIENT_SIZE(1920, 1080);
constexpr int STRIP_SECONDS = 2 * 3600;
constexpr int UNIVERSAL_SECONDS = 10 * 60;
constexpr int UNIVERSAL_CHANNELS = 12;
constexpr uint16_t LONG_TERM_TYPE = 2;
constexpr uint16_t UNIVERSAL_TYPE = 50;

// A beat every 0.8 s with noise on it, the same in time whatever the rate.
std::vector<int16_t> Beats(int nRateHz, int nSeconds, int nChannel) {
    const size_t nSamples = static_cast<size_t>(nRateHz) * static_cast<size_t>(nSeconds);
    std::vector<int16_t> anSamples(nSamples);
    for (size_t i = 0; i < nSamples; ++i) {
        const double t = static_cast<double>(i) / nRateHz;
        const double dPhase = std::fmod(t + 0.05 * nChannel, 0.8);
        const double dSpike = dPhase < 0.024 ? 400.0 * (1.0 - std::abs(dPhase - 0.012) / 0.012) : 0.0;
        const double dNoise = static_cast<double>((i * 2654435761U >> 13) & 15) - 8.0;
        anSamples[i] = static_cast<int16_t>(dSpike + 60.0 * std::sin(6.0 * t) + dNoise);
    }
    return anSamples;
}

CMferWriter Recording(uint16_t wType, int nRateHz, int nSeconds, int nChannels) {
    std::vector<std::vector<int16_t>> aChannels;
    for (int c = 0; c < nChannels; ++c)
        aChannels.push_back(Beats(nRateHz, nSeconds, c));
    std::vector<const std::vector<int16_t>*> apChannels;
    for (const std::vector<int16_t>& channel : aChannels)
        apChannels.push_back(&channel);
    CMferWriter w;
    w.WaveformType(wType)
        .Channels(static_cast<uint32_t>(nChannels))
        .BlockLength(static_cast<uint32_t>(nRateHz));
    w.Sequences(static_cast<uint32_t>(nSeconds)).SamplingRateHz(static_cast<uint32_t>(nRateHz));
    w.Resolution(0, -9, 2500, 4);
    w.Waveform16Interleaved(apChannels, nRateHz);
    w.EndMark();
    return w;
}

CBenchView& OpenedOnce(uint16_t wType, int nRateHz, int nSeconds, int nChannels) {
    static std::vector<std::unique_ptr<CBenchView>> apOpened;
    const std::string strName = "rate-" + std::to_string(wType) + "-" + std::to_string(nRateHz);
    apOpened.push_back(
        std::make_unique<CBenchView>(Recording(wType, nRateHz, nSeconds, nChannels), strName, CLIENT_SIZE));
    return *apOpened.back();
}

// state.range(0): the sampling rate in Hz.
void BM_StripAtRate(benchmark::State& state) {
    const int nRateHz = static_cast<int>(state.range(0));
    static CBenchView& at250 = OpenedOnce(LONG_TERM_TYPE, 250, STRIP_SECONDS, 2);
    static CBenchView& at1000 = OpenedOnce(LONG_TERM_TYPE, 1000, STRIP_SECONDS, 2);
    (nRateHz == 250 ? at250 : at1000).PaintEachIterationDown(state, 500);
}

void BM_Universal12AtRate(benchmark::State& state) {
    const int nRateHz = static_cast<int>(state.range(0));
    static CBenchView& at250 = OpenedOnce(UNIVERSAL_TYPE, 250, UNIVERSAL_SECONDS, UNIVERSAL_CHANNELS);
    static CBenchView& at1000 = OpenedOnce(UNIVERSAL_TYPE, 1000, UNIVERSAL_SECONDS, UNIVERSAL_CHANNELS);
    (nRateHz == 250 ? at250 : at1000).PaintEachIteration(state, 500);
}

} // namespace

BENCHMARK(BM_StripAtRate)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Universal12AtRate)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
