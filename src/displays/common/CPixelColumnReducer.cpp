#include "displays/common/CPixelColumnReducer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int16_t SPixelColumn::Peak() const {
    return std::abs(m_nLo) >= std::abs(m_nHi) ? m_nLo : m_nHi;
}

int16_t SPixelColumn::Middle() const {
    return static_cast<int16_t>((m_nLo + m_nHi) / 2);
}

CPixelColumnReducer::CPixelColumnReducer(int nBaseX, double dPixelsPerSample)
    : m_dBaseX(nBaseX), m_dPixelsPerSample(dPixelsPerSample) {}

CPixelColumnReducer::CPixelColumnReducer(double dStart, double dPixelsPerSample, int16_t nOpening)
    : m_dBaseX(0.0), m_dPixelsPerSample(dPixelsPerSample), m_dPosition(dStart),
      m_dNextEdge(std::trunc(dStart) + 1.0), m_nLo(nOpening), m_nHi(nOpening) {}
