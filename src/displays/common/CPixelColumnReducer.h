#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The lowest and highest pixel offsets of the samples that fell into one pixel column.
struct SPixelColumn {
    int m_nX = 0;
    int16_t m_nLo = 0;
    int16_t m_nHi = 0;

    // The extreme farther from the zero line; the low one on a tie.
    int16_t Peak() const;
    // Halfway between the extremes, rounded toward zero.
    int16_t Middle() const;
};

// Reduces a run of samples to one column per pixel: a running position advances by the pixels per
// sample, and a column closes when the position reaches the next whole pixel. The sample that closes
// a column also opens the next one, so neighbouring columns always touch.
class CPixelColumnReducer {
public:
    // Columns lie at trunc(nBaseX + position); the first closes once the position reaches 1.
    CPixelColumnReducer(int nBaseX, double dPixelsPerSample);
    // The position starts at dStart, the first column closes at the next whole pixel after it, and
    // its extremes start at nOpening.
    CPixelColumnReducer(double dStart, double dPixelsPerSample, int16_t nOpening);

    // The column the position lies in now.
    int CurrentX() const { return ColumnAt(m_dBaseX + m_dPosition); }

    // Takes the next sample's pixel offset; returns the column it closes, if it closes one, valid
    // until the next call. Inline, and without building a column per sample: it runs for every
    // sample shown.
    const SPixelColumn* Add(int16_t nOffset) {
        m_nLo = std::min(m_nLo, nOffset);
        m_nHi = std::max(m_nHi, nOffset);
        const SPixelColumn* pClosed = nullptr;
        if (m_dNextEdge <= m_dPosition) {
            m_closed = SPixelColumn{CurrentX(), m_nLo, m_nHi};
            pClosed = &m_closed;
            m_nLo = m_nHi = nOffset;
            m_dNextEdge = std::trunc(m_dPosition + 1.0);
        }
        m_dPosition += m_dPixelsPerSample;
        return pClosed;
    }

    // A sample without data: the position moves on, and whatever the open column held is dropped.
    void Skip() { m_dPosition += m_dPixelsPerSample; }
    // The first sample after a gap opens a column of its own at its position, joined to nothing
    // before it; returns that column's x.
    int Reopen(int16_t nOffset) {
        m_nLo = m_nHi = nOffset;
        const int x = CurrentX();
        m_dNextEdge = std::trunc(m_dPosition) + 1.0;
        m_dPosition += m_dPixelsPerSample;
        return x;
    }

private:
    // Far beyond any device or extent, and still clear of int overflow once offsets are added.
    static constexpr double MAX_COLUMN = 1 << 30;
    static int ColumnAt(double dPosition) { return static_cast<int>(std::min(dPosition, MAX_COLUMN)); }

    double m_dBaseX;
    double m_dPixelsPerSample;
    double m_dPosition = 0.0;
    double m_dNextEdge = 1.0;
    int16_t m_nLo = 0;
    int16_t m_nHi = 0;
    SPixelColumn m_closed;
};

// Reduces samples first to end-1 from x nFirstX on, and hands each pixel column they close to fnColumn; fnOffset gives
// sample i's pixel offset. A sample for which fnIsGap holds has no data: fnBreak marks where such
// a gap ends the line, fnResume(x, offset) where the line starts again after it.
template <class FnIsGap, class FnOffset, class FnColumn, class FnBreak, class FnResume>
void ReduceSampleRuns(int64_t nFirst, int64_t nEnd, int nFirstX, double dPixelsPerSample, FnIsGap&& fnIsGap,
                   FnOffset&& fnOffset, FnColumn&& fnColumn, FnBreak&& fnBreak, FnResume&& fnResume) {
    CPixelColumnReducer reducer(nFirstX, dPixelsPerSample);
    bool bInGap = false;
    for (int64_t i = nFirst; i < nEnd; ++i) {
        if (fnIsGap(i)) {
            if (!bInGap)
                fnBreak();
            bInGap = true;
            reducer.Skip();
        } else if (bInGap) {
            bInGap = false;
            const int16_t nOffset = fnOffset(i);
            fnResume(reducer.Reopen(nOffset), nOffset);
        } else if (const SPixelColumn* pColumn = reducer.Add(fnOffset(i))) {
            fnColumn(*pColumn);
        }
    }
}
