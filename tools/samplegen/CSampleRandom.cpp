/*
 * Deterministic random numbers from a 64-bit state: Next advances and mixes the state, and
 * Uniform, Between and Gaussian all build on it, so a fixed call sequence from one seed repeats
 * exactly.
 */
#include "CSampleRandom.h"

#include <cmath>
#include <numbers>

namespace {

constexpr uint64_t GOLDEN_GAMMA = 0x9E3779B97F4A7C15ULL;
constexpr int MANTISSA_BITS = 53;
constexpr double MANTISSA_SCALE = 1.0 / static_cast<double>(1ULL << MANTISSA_BITS);

} // namespace

uint64_t CSampleRandom::Next() {
    // splitmix64
    uint64_t z = (m_nState += GOLDEN_GAMMA);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double CSampleRandom::Uniform() {
    // The top 53 bits, scaled by 2^-53, give a value in [0, 1).
    return static_cast<double>(Next() >> (64 - MANTISSA_BITS)) * MANTISSA_SCALE;
}

double CSampleRandom::Between(double dLow, double dHigh) {
    return dLow + (dHigh - dLow) * Uniform();
}

double CSampleRandom::Gaussian() {
    // Box-Muller; 1 - u keeps the logarithm away from zero.
    const double u = 1.0 - Uniform();
    const double v = Uniform();
    // Each call uses two uniform draws and returns one normal value with mean 0 and deviation 1.
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}
