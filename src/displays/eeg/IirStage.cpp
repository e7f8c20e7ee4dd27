/*
 * Builds the coefficients of the two IirStage filters by mapping first-order analog filters
 * through the bilinear transform at the recording's sampling interval.
 */
#include "displays/eeg/IirStage.h"

namespace {

constexpr double SECONDS_PER_MICROSECOND = 0.000001;
// 1 / 0.3 s: the low-cut's time constant.
constexpr double LOW_CUT_RATE = 3.3333333333333335;
// 2 pi x 30 Hz in radians per second: the high-cut's corner.
constexpr double HIGH_CUT_OMEGA = 188.49555984;

double IntervalSeconds(int32_t nSamplingInterval) {
    return nSamplingInterval * SECONDS_PER_MICROSECOND;
}

} // namespace

IirStage IirStage::LowCut(int32_t nSamplingInterval) {
    // dTau holds the sampling interval T in seconds. Because b0 + b1 = 0, a constant input settles
    // to an output of zero.
    const double dTau = IntervalSeconds(nSamplingInterval);
    return {.m_dB0 = 2.0,
            .m_dB1 = -2.0,
            .m_dA0 = 2.0 + dTau * LOW_CUT_RATE,
            .m_dA1 = dTau * LOW_CUT_RATE - 2.0};
}

IirStage IirStage::HighCut(int32_t nSamplingInterval) {
    // dW is T times the corner frequency: at 1000 µs, dW = 0.1885 and a0 = 2.1885. The DC gain
    // (b0+b1)/(a0+a1) = 2dW/2dW is 1.
    const double dW = IntervalSeconds(nSamplingInterval) * HIGH_CUT_OMEGA;
    return {.m_dB0 = dW, .m_dB1 = dW, .m_dA0 = 2.0 + dW, .m_dA1 = dW - 2.0};
}
