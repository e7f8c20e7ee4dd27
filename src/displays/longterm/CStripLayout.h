#pragma once

#include "displays/common/CSampleColumnMap.h"

#include <cstdint>

struct MferAttributes;

// The strip's geometry for one recording and one client width: how many rows, how large, how many
// samples a row holds and how much time lies between two row labels. A recording without a time
// base (sampling interval 0) has no rows. Every sample lies in exactly one row, so a last row the
// recording fills only in part is a row too.
class CStripLayout {
public:
    CStripLayout(const MferAttributes& frameAttr, int nPixelsPerMm, int nClientWidth);

    bool HasTimeBase() const { return m_nSamplesPerRow > 0; }
    int TimeColumnWidth() const { return TIME_COLUMN_MM * m_nPixelsPerMm; }
    int Height() const { return m_nRows * m_nRowHeight; }
    // Sample to column of the strip, counted on from row to row: row = column / m_nWidth.
    CSampleColumnMap Columns() const;
    // The first sample of a row, or of a column in it.
    int64_t FirstSampleOf(int64_t nRow, int64_t nColumn = 0) const;

    static int NarrowWidth(int nPixelsPerMm) { return static_cast<int>(nPixelsPerMm * STRIP_WIDTH_MM); }

    static constexpr int TIME_COLUMN_MM = 13;
    static constexpr double STRIP_WIDTH_MM = 187.5;
    static constexpr int64_t ROW_MICROSECONDS = 30'000'000;
    static constexpr int ROW_SECONDS = 30;

    int m_nPixelsPerMm;
    int m_nNarrowWidth; // strip width of a 30-second row
    int m_nWidth;       // strip width as drawn, doubled in wide mode
    int m_nRowHeight;
    int m_nRows;
    int64_t m_nSamplesPerRow; // whole samples in a row's time, 0 when a row holds none
    int64_t m_nSamplingInterval;
    int64_t m_nRowMicroseconds;
    int m_nLabelStep; // seconds between two row labels
    bool m_bWide;
    int64_t m_nTotalSamples; // samples per channel the frame states
    int m_nChannels;         // channels shown, at most two
};
