/*
 * Sets the start position as Advance would reach it: summed nIndex times up to
 * RUNNING_SUM_SAMPLES, one product beyond.
 */
#include "displays/ecg12/CCellPosition.h"

CCellPosition::CCellPosition(int64_t nIndex, double dPixelsPerSample)
    : m_nIndex(nIndex), m_dPixelsPerSample(dPixelsPerSample), m_dPosition(0.0) {
    if (nIndex > RUNNING_SUM_SAMPLES) {
        m_dPosition = static_cast<double>(nIndex) * dPixelsPerSample;
        return;
    }
    for (int64_t k = 0; k < nIndex; ++k)
        m_dPosition += dPixelsPerSample;
}
