#pragma once

#include <cstdint>
#include <cstdlib>

// A signal for pixel pictures of traces: the same in time at every sampling rate, with steep and
// slow parts, and null samples in runs of every length.
namespace beatsignal {

constexpr int64_t SECOND_US = 1'000'000;

// A beat every 0.8 s (a 960-unit spike and a T wave) on a wandering baseline with a little noise, of
// its own phase and sign in each channel; sample i is taken t microseconds into the recording.
inline int16_t Sample(int64_t i, int64_t t, int nChannel) {
    const int64_t nPhase = (t + 41'000 * nChannel) % 800'000;
    const int64_t nSpike = nPhase < 30'000 ? 960 - std::abs(nPhase - 15'000) * 960 / 15'000 : 0;
    const int64_t nT =
        nPhase >= 250'000 && nPhase < 400'000 ? 200 - std::abs(nPhase - 325'000) * 200 / 75'000 : 0;
    const int64_t nWanderMs = (t / 1000 + 300 * nChannel) % 3700;
    const int64_t nWander = (nWanderMs < 1850 ? nWanderMs : 3700 - nWanderMs) * 240 / 1850 - 120;
    const int64_t nNoise = static_cast<int64_t>((static_cast<uint64_t>(i) * 2654435761U >> 13) & 15) - 8;
    const int64_t nSign = nChannel % 3 == 2 ? -1 : 1;
    return static_cast<int16_t>(nSign * (nSpike + nT) + nWander + nNoise);
}

// Whether the sample taken t microseconds into a recording of nEndUs holds no data: in every 10 s a
// run of 6 ms in a spike's rise, a run of 0.904 s that ends in a spike's rise, and single samples here
// and there; and the recording's last 0.7 s.
inline bool IsNull(int64_t t, int64_t nEndUs) {
    const int64_t tCycle = t % (10 * SECOND_US);
    const bool bShortRun = tCycle >= 3'205'000 && tCycle < 3'211'000;
    const bool bLongRun = tCycle >= 5'500'000 && tCycle < 6'404'000;
    const bool bLone = t % 997'000 < 1'000 && tCycle > 7'000'000;
    return bShortRun || bLongRun || bLone || t >= nEndUs - 700'000;
}

} // namespace beatsignal
