/*
 * Column summaries, and a closer whose extremes both start at the opening offset.
 */
#include "displays/common/CPixelColumnCloser.h"

#include <cstdlib>

int16_t SPixelColumn::Peak() const {
    return std::abs(m_nLo) >= std::abs(m_nHi) ? m_nLo : m_nHi;
}

int16_t SPixelColumn::Middle() const {
    // Summed in int: lo -3, hi 4 gives 0.
    return static_cast<int16_t>((m_nLo + m_nHi) / 2);
}

CPixelColumnCloser::CPixelColumnCloser(double dBaseX, double dOpenedAt, int16_t nOpening)
    : m_dBaseX(dBaseX), m_dNextEdge(NextEdgeAfter(dOpenedAt)), m_nLo(nOpening), m_nHi(nOpening) {}
