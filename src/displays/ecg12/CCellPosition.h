#pragma once

#include <cstdint>

// Where the samples of a 12-lead cell stand, in pixels from its first sample. Over the cell's first
// samples a position is a running sum, where columns have always fallen; beyond them it is the
// product of the index and the pixels per sample, which a paint far into a long cell finds without
// summing, so that the cell looks the same wherever it is scrolled.
class CCellPosition {
public:
    // At sample nIndex of the cell; Advance moves to the next sample.
    CCellPosition(int64_t nIndex, double dPixelsPerSample);

    int64_t Index() const { return m_nIndex; }
    double Get() const { return m_dPosition; }
    void Advance() {
        ++m_nIndex;
        m_dPosition = m_nIndex > RUNNING_SUM_SAMPLES ? static_cast<double>(m_nIndex) * m_dPixelsPerSample
                                                     : m_dPosition + m_dPixelsPerSample;
    }

private:
    static constexpr int64_t RUNNING_SUM_SAMPLES = 65536;

    int64_t m_nIndex;
    double m_dPixelsPerSample;
    double m_dPosition;
};
