// Printing speed: a 20-second EEG (sixteen derivations and an ECG row at 500 Hz) printed whole into
// an A4 landscape PDF at 600 dpi, held in memory. The figure that matters is the time per page.

#include "CBenchView.h"
#include "CMferWriter.h"
#include "platform/CPagedPrintPages.h"
#include "view/CPrintInfo.h"
#include "view/CPrintLoop.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// SECONDS and RATE_HZ fix both the signal length and the blocking: 20 × 500 = 10,000 samples per
// channel, written as twenty one-second blocks of 500.
constexpr int SECONDS = 20;
constexpr int RATE_HZ = 500;
constexpr int PRINTER_DPI = 600;
constexpr CSize CLIENT_SIZE(1280, 1024);
constexpr double TWO_PI = 6.283185307179586;
constexpr uint16_t EEG_TYPE = 40;
constexpr uint16_t ELECTRODE = 0x4000;
// The built-in montage's sixteen electrodes and the two ear references.
constexpr uint16_t ELECTRODES[] = {12, 13, 28, 29, 32, 33, 36, 37, 24,
                                       25, 52, 53, 56, 57, 60, 61, 74, 75};

// A sine at dHz whose amplitude swings by ±30 % on a slow 0.7 rad/s envelope, truncated to int16;
// at an amplitude of 400 the peak is 400 × 1.3 = 520, well inside the int16 range.
std::vector<int16_t> Rhythm(double dAmplitude, double dHz) {
    std::vector<int16_t> anSamples(static_cast<size_t>(RATE_HZ) * SECONDS);
    for (size_t i = 0; i < anSamples.size(); ++i) {
        const double t = static_cast<double>(i) / RATE_HZ;
        anSamples[i] = static_cast<int16_t>(dAmplitude * std::sin(TWO_PI * dHz * t) * (1.0 + 0.3 * std::sin(0.7 * t)));
    }
    return anSamples;
}

// The three rhythms and the ECG are static: they are computed once, and apChannels holds pointers
// to them until Waveform16Interleaved has read them.
CMferWriter MakeTwentySecondEeg() {
    static const std::vector<int16_t> s_aRhythms[] = {Rhythm(400, 10.0), Rhythm(300, 6.0), Rhythm(250, 18.0)};
    static const std::vector<int16_t> s_anEcg = Rhythm(1000, 1.2);
    CMferWriter w;
    // 18 electrode entries plus one ECG row gives 19 channels.
    const auto nChannels = static_cast<uint32_t>(std::size(ELECTRODES) + 1);
    w.WaveformType(EEG_TYPE).Channels(nChannels).BlockLength(RATE_HZ).Sequences(SECONDS);
    w.SamplingRateHz(RATE_HZ).Resolution(0, -9, 100, 4);
    std::vector<const std::vector<int16_t>*> apChannels;
    for (size_t c = 0; c < std::size(ELECTRODES); ++c) {
        // Each electrode channel's lead code is the ELECTRODE flag ORed with its entry in
        // ELECTRODES.
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& block) {
            block.LeadCode(static_cast<uint16_t>(ELECTRODE | ELECTRODES[c]));
        });
        // Channel c takes rhythm c % 3, so channels 0, 1, 2, 3… get 10 Hz, 6 Hz, 18 Hz, 10 Hz…
        apChannels.push_back(&s_aRhythms[c % std::size(s_aRhythms)]);
    }
    // The last index, 18, is the ECG row, with lead code 1 and a resolution of its own.
    w.ChannelBlock(static_cast<uint8_t>(nChannels - 1),
                   [](CMferWriter& block) { block.LeadCode(1).Resolution(0, -9, 1000, 4); });
    apChannels.push_back(&s_anEcg);
    w.Waveform16Interleaved(apChannels, RATE_HZ);
    return w;
}

void BM_PrintEegPdf(benchmark::State& state) {
    // Static, so the recording is opened once for every run of this benchmark; if it failed, the
    // benchmark is skipped rather than timed.
    static CBenchView recording(MakeTwentySecondEeg(), "print-eeg", CLIENT_SIZE);
    if (!recording.IsOpen()) {
        state.SkipWithError("the recording did not open");
        return;
    }
    int64_t nPages = 0;
    // Each iteration builds a fresh buffer and writer, so the PDF setup is timed along with the
    // pages.
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PRINTER_DPI);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        CPagedPrintPages pages(writer);
        CPrintInfo info;
        // Run returns the number of pages it printed; the count adds up over all iterations.
        nPages += CPrintLoop::Run(recording.View(), pages, info);
    }
    // kAvgIterations divides the total by the iteration count, giving the pages per print; with
    // kIsRate | kInvert the second counter is elapsed seconds divided by pages, the time per page.
    state.counters["pages"] = benchmark::Counter(static_cast<double>(nPages), benchmark::Counter::kAvgIterations);
    state.counters["s_per_page"] =
        benchmark::Counter(static_cast<double>(nPages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

// Held to three iterations, since each one prints the whole recording.
BENCHMARK(BM_PrintEegPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
