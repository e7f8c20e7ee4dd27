/*
 * Holds one channel of evenly spaced samples at m_dRate and adds shapes into it: Gaussian bumps,
 * Gaussian-windowed bursts, functions over the whole signal, noise and scaled copies of other
 * channels. Every Add method sums into the existing values, so overlapping shapes add up. MapRange
 * and Quantise then fit the finished values to a display range or to 16-bit samples.
 */
#include "CSignal.h"

#include "CSampleRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

// Beyond five standard deviations a Gaussian adds less than one part in a hundred thousand.
constexpr double GAUSSIAN_REACH = 5.0;

// Unnormalised Gaussian: 1 at zero offset and about 0.61 one width away.
double Gaussian(double dOffset, double dWidth) {
    const double z = dOffset / dWidth;
    return std::exp(-0.5 * z * z);
}

} // namespace

CSignal::CSignal(double dRateHz, double dSeconds)
    : m_dRate(dRateHz), m_adValues(static_cast<size_t>(std::llround(dRateHz * dSeconds)), 0.0) {}

void CSignal::AddBump(double dTime, double dAmplitude, double dWidthBefore, double dWidthAfter) {
    // Evaluated only within GAUSSIAN_REACH widths of the peak, using one width before it and
    // another after it; at 500 Hz, a bump at 1.0 s with both widths 0.01 touches samples 475 to
    // 525.
    AddOver(dTime - GAUSSIAN_REACH * dWidthBefore, dTime + GAUSSIAN_REACH * dWidthAfter, [&](double t) {
        const double dOffset = t - dTime;
        return dAmplitude * Gaussian(dOffset, dOffset < 0.0 ? dWidthBefore : dWidthAfter);
    });
}

void CSignal::AddBurst(double dTime, double dAmplitude, double dWidth, double dFrequency) {
    AddOver(dTime - GAUSSIAN_REACH * dWidth, dTime + GAUSSIAN_REACH * dWidth, [&](double t) {
        const double dOffset = t - dTime;
        // A cosine at dFrequency under a symmetric Gaussian envelope, peaking at dTime.
        return dAmplitude * Gaussian(dOffset, dWidth) *
               std::cos(2.0 * std::numbers::pi * dFrequency * dOffset);
    });
}

void CSignal::Add(const std::function<double(double)>& fnOfTime) {
    for (size_t i = 0; i < m_adValues.size(); ++i) {
        m_adValues[i] += fnOfTime(TimeOf(i));
    }
}

void CSignal::AddNoise(CSampleRandom& random, double dSigma) {
    for (double& dValue : m_adValues) {
        // One Gaussian per sample, in order, advances the caller's random state by two uniform
        // draws per sample.
        dValue += dSigma * random.Gaussian();
    }
}

void CSignal::AddScaled(const CSignal& other, double dFactor) {
    if (other.Size() != Size()) {
        throw std::invalid_argument("signals of different lengths");
    }
    for (size_t i = 0; i < m_adValues.size(); ++i) {
        m_adValues[i] += dFactor * other.m_adValues[i];
    }
}

// Maps the minimum linearly to dLow and the maximum to dHigh; a flat signal, with zero span,
// becomes all dLow.
void CSignal::MapRange(double dLow, double dHigh) {
    if (m_adValues.empty()) {
        return;
    }
    const auto [itMin, itMax] = std::minmax_element(m_adValues.begin(), m_adValues.end());
    const double dMin = *itMin;
    const double dSpan = *itMax - dMin;
    for (double& dValue : m_adValues) {
        dValue = dSpan > 0.0 ? dLow + (dValue - dMin) * (dHigh - dLow) / dSpan : dLow;
    }
}

std::vector<int16_t> CSignal::Quantise(double dUnit) const {
    constexpr double INT16_LOWEST = std::numeric_limits<int16_t>::min();
    constexpr double INT16_HIGHEST = std::numeric_limits<int16_t>::max();
    std::vector<int16_t> anSamples;
    anSamples.reserve(m_adValues.size());
    for (double dValue : m_adValues) {
        // Values are counted in dUnit steps, rounded and clamped to the int16 range: 1.234 with a
        // unit of 0.005 gives 246.8, stored as 247.
        anSamples.push_back(static_cast<int16_t>(std::clamp(std::round(dValue / dUnit), INT16_LOWEST, INT16_HIGHEST)));
    }
    return anSamples;
}

void CSignal::AddOver(double dFrom, double dTo, const std::function<double(double)>& fnOfTime) {
    // The time window becomes whole sample indexes, rounded inward and clipped to the signal; if
    // the window lies outside the signal or the signal is empty, dFirst exceeds dLast and nothing
    // is added.
    const double dFirst = std::max(0.0, std::ceil(dFrom * m_dRate));
    const double dLast = std::min(static_cast<double>(m_adValues.size()) - 1.0, std::floor(dTo * m_dRate));
    for (double d = dFirst; d <= dLast; d += 1.0) {
        const auto i = static_cast<size_t>(d);
        m_adValues[i] += fnOfTime(TimeOf(i));
    }
}
