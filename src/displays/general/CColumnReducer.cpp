/*
 * Wraps CPixelColumnReducer, copying each closed column into an SBandColumn after moving the
 * current values into the previous-column fields.
 */
#include "displays/general/CColumnReducer.h"

CColumnReducer::CColumnReducer(double dPixelsPerSample, int64_t nFirst, int16_t yBefore)
    : m_reducer(static_cast<double>(nFirst) * dPixelsPerSample, dPixelsPerSample, yBefore) {
    m_column.x = m_reducer.CurrentX();
    m_column.lo = m_column.hi = yBefore;
}

bool CColumnReducer::Add(int16_t y) {
    const SPixelColumn* pClosed = m_reducer.Add(y);
    if (pClosed == nullptr)
        return false;
    SBandColumn& col = m_column;
    // The previous fields are filled before the new values overwrite them, so midPrev comes from
    // the old lo and hi.
    col.xPrev = col.x;
    col.midPrev = static_cast<int16_t>((col.lo + col.hi) / 2);
    col.hiPrev = col.hi;
    col.x = pClosed->m_nX;
    col.lo = pClosed->m_nLo;
    col.hi = pClosed->m_nHi;
    return true;
}
