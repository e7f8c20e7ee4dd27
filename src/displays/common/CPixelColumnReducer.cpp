/*
 * One start offsets columns by nBaseX from position 0; the other starts the position at dStart,
 * base 0.
 */
#include "displays/common/CPixelColumnReducer.h"

CPixelColumnReducer::CPixelColumnReducer(int nBaseX, double dPixelsPerSample)
    : m_position(0.0, dPixelsPerSample), m_closer(nBaseX, 0.0, 0) {}

CPixelColumnReducer::CPixelColumnReducer(double dStart, double dPixelsPerSample, int16_t nOpening)
    : m_position(dStart, dPixelsPerSample), m_closer(0.0, dStart, nOpening) {}
