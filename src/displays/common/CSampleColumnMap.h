#pragma once

#include <cstdint>

// Where each sample of a recording stands across pixel columns when a span of time fills a given
// number of columns: sample n, taken n x interval microseconds after the start, lies in column
// floor(n x interval x columns / span). A column holds a fractional number of samples and closes
// exactly where its share of the span ends, so that at any sampling rate every sample lies in one
// column, and columns counted on across the end of a span continue into the next one. Traces,
// labels and clicks that share one map agree to the pixel.
class CSampleColumnMap {
public:
    CSampleColumnMap(int64_t nIntervalUs, int64_t nSpanUs, int64_t nSpanColumns);

    // False without a time base: no sample has a column.
    bool IsValid() const { return m_nIntervalUs > 0 && m_nSpanUs > 0 && m_nSpanColumns > 0; }
    int64_t ColumnOf(int64_t nSample) const;
    // The first sample at or after the start of a column.
    int64_t FirstSampleOf(int64_t nColumn) const;

private:
    int64_t m_nIntervalUs;
    int64_t m_nSpanUs;
    int64_t m_nSpanColumns;
};
