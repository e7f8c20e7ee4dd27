/*
 * Builds the strip's geometry once, in the constructor, from the frame's sampling interval, sample
 * count and channel count and from the client width. The sample-to-column map is not stored:
 * Columns and FirstSampleOf rebuild it on each call from the kept interval, row time and width.
 */
#include "displays/longterm/CStripLayout.h"

#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int ROW_HEIGHT_MM = 20;
constexpr int MAX_CHANNELS_SHOWN = 2;

// Rows up to the one that holds the last sample.
int RowsOf(const CStripLayout& layout) {
    if (!layout.HasTimeBase() || layout.m_nWidth <= 0 || layout.m_nTotalSamples <= 0)
        return 0;
    // The last sample's column divided by the row width gives its row, and one more counts the
    // rows, so a partly filled last row is included; for example, with a width of 750 and the last
    // sample in column 1600, the result is 3 rows.
    const int64_t nRows = layout.Columns().ColumnOf(layout.m_nTotalSamples - 1) / layout.m_nWidth + 1;
    // The extent's height must stay an int.
    return static_cast<int>(std::min<int64_t>(nRows, INT_MAX / std::max(layout.m_nRowHeight, 1)));
}

} // namespace

CStripLayout::CStripLayout(const MferAttributes& frameAttr, int nPixelsPerMm, int nClientWidth)
    : m_nPixelsPerMm(nPixelsPerMm), m_nNarrowWidth(NarrowWidth(nPixelsPerMm)), m_nWidth(m_nNarrowWidth),
      m_nRowHeight(ROW_HEIGHT_MM * nPixelsPerMm), m_nRows(0), m_nSamplesPerRow(0),
      m_nSamplingInterval(std::max(frameAttr.m_nSamplingInterval, 0)), m_nRowMicroseconds(ROW_MICROSECONDS),
      m_nLabelStep(ROW_SECONDS), m_bWide(false), m_nTotalSamples(MferSampleCount(frameAttr)),
      m_nChannels(std::clamp(frameAttr.m_nChannels, 0, MAX_CHANNELS_SHOWN)) {
    // A client twice as wide as the strip shows one minute per row.
    if (nClientWidth >= 2 * m_nNarrowWidth) {
        m_bWide = true;
        m_nWidth = 2 * m_nNarrowWidth;
        m_nRowMicroseconds = 2 * ROW_MICROSECONDS;
        m_nLabelStep = 2 * ROW_SECONDS;
    }
    // With a 2000 us interval, a row holds 30,000,000 / 2000 = 15,000 samples, or 30,000 in wide
    // mode; an interval longer than the row time gives 0, so HasTimeBase is false.
    if (m_nSamplingInterval > 0)
        m_nSamplesPerRow = m_nRowMicroseconds / m_nSamplingInterval;
    // RowsOf reads the width, row height and samples per row, so it must run after they are final.
    m_nRows = RowsOf(*this);
}

CSampleColumnMap CStripLayout::Columns() const {
    return CSampleColumnMap(m_nSamplingInterval, m_nRowMicroseconds, m_nWidth);
}

int64_t CStripLayout::FirstSampleOf(int64_t nRow, int64_t nColumn) const {
    return Columns().FirstSampleOf(nRow * m_nWidth + nColumn);
}
