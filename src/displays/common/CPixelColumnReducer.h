#pragma once

#include "displays/common/CPixelColumnCloser.h"
#include "displays/common/CRunningPosition.h"
#include "displays/common/CSampleRunReducer.h"

#include <cstdint>
#include <optional>

// Reduces a run of samples to one column per pixel: a running position advances by the pixels per
// sample, and columns close by CPixelColumnCloser's rule.
class CPixelColumnReducer {
public:
    // Columns lie at trunc(nBaseX + position); the first closes once the position reaches 1.
    CPixelColumnReducer(int nBaseX, double dPixelsPerSample);
    // The position starts at dStart, the first column closes at the next whole pixel after it, and
    // its extremes start at nOpening.
    CPixelColumnReducer(double dStart, double dPixelsPerSample, int16_t nOpening);

    // The column the position lies in now.
    int CurrentX() const { return m_closer.ColumnAt(m_position.Get()); }

    // Takes the next sample's pixel offset; returns the column it closes, if it closes one, valid
    // until the next call.
    const SPixelColumn* Add(int16_t nOffset) {
        const SPixelColumn* pClosed = nullptr;
        m_closer.Add(m_position.Get(), nOffset, [&](const SPixelColumn& column) {
            m_closed = column;
            pClosed = &m_closed;
        });
        m_position.Advance();
        return pClosed;
    }

private:
    CRunningPosition m_position;
    CPixelColumnCloser m_closer;
    SPixelColumn m_closed;
};

// Reduces samples first to end-1 from x nFirstX on, and hands each pixel column they close to fnColumn;
// fnOffset gives sample i's pixel offset. A sample for which fnIsGap holds has no data: fnBreak marks where
// such a gap ends the line, fnResume(x, offset) where the line starts again after it.
template <class FnIsGap, class FnOffset, class FnColumn, class FnBreak, class FnResume>
void ReduceSampleRuns(int64_t nFirst, int64_t nEnd, int nFirstX, double dPixelsPerSample, FnIsGap&& fnIsGap,
                      FnOffset&& fnOffset, FnColumn&& fnColumn, FnBreak&& fnBreak, FnResume&& fnResume) {
    CSampleRunReducer<CRunningPosition> runs(CRunningPosition(0.0, dPixelsPerSample),
                                             CPixelColumnCloser(nFirstX, 0.0, 0), false);
    for (int64_t i = nFirst; i < nEnd; ++i)
        runs.Take(fnIsGap(i) ? std::nullopt : std::optional<int16_t>(fnOffset(i)), fnColumn, fnBreak,
                  fnResume);
}
