#pragma once

#include <algorithm>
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

// How samples become pixel columns, given where each sample stands: a column closes when a sample's
// position reaches the next whole pixel after the sample that opened it, and the sample that closes
// it also opens the next one, so neighbouring columns always touch. Where the positions come from
// is the caller's: each display keeps its own time arithmetic.
class CPixelColumnCloser {
public:
    // Columns lie at trunc(dBaseX + position). The open column was opened at dOpenedAt by a sample
    // at nOpening, so the first closes once a position reaches the next whole pixel after dOpenedAt.
    CPixelColumnCloser(double dBaseX, double dOpenedAt, int16_t nOpening);

    // The column a position lies in.
    int ColumnAt(double dPosition) const {
        return static_cast<int>(std::min(m_dBaseX + dPosition, MAX_COLUMN));
    }

    // Takes the next sample's position and pixel offset, and hands the column it closes, if it
    // closes one, to fnClosed. Inline, and without keeping a column per sample: it runs for every
    // sample shown.
    template <class FnClosed> void Add(double dPosition, int16_t nOffset, FnClosed&& fnClosed) {
        m_nLo = std::min(m_nLo, nOffset);
        m_nHi = std::max(m_nHi, nOffset);
        if (m_dNextEdge > dPosition)
            return;
        fnClosed(SPixelColumn{ColumnAt(dPosition), m_nLo, m_nHi});
        Open(dPosition, nOffset);
    }

    // The first sample after a gap opens a column of its own at its position, joined to nothing
    // before it; returns that column's x.
    int Reopen(double dPosition, int16_t nOffset) {
        Open(dPosition, nOffset);
        return ColumnAt(dPosition);
    }

private:
    // Far beyond any device or extent, and still clear of int overflow once offsets are added.
    static constexpr double MAX_COLUMN = 1 << 30;

    void Open(double dPosition, int16_t nOffset) {
        m_nLo = m_nHi = nOffset;
        m_dNextEdge = NextEdgeAfter(dPosition);
    }
    // trunc(dPosition) + 1 for every position a display can reach, without a rounding call per
    // column.
    static double NextEdgeAfter(double dPosition) {
        return static_cast<double>(static_cast<int64_t>(dPosition)) + 1.0;
    }

    double m_dBaseX;
    double m_dNextEdge;
    int16_t m_nLo;
    int16_t m_nHi;
};
