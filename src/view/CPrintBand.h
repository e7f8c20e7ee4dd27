#pragma once

#include "platform/CRect.h"

#include <string>

class CDC;
class CZelvoView;

// The identification band of a printed page: which recording, whose, when it was measured, the
// scale and filter it is printed with, the display, the page and the program. An unlabelled
// tracing is how it gets filed under the wrong patient.
class CPrintBand {
public:
    CPrintBand(const CZelvoView& view, int nPage, int nPages);

    // "rec01.mwf   Patient ID: 12345   Measured: 2024-05-01 10:20:30"
    const std::string& GetRecordLine() const { return m_strRecord; }
    // "25 mm/s   10 mm/mV   30 Hz high-cut   12-lead ECG: Full Display"
    const std::string& GetScaleLine() const { return m_strScale; }
    // "Page 1 / 3", and "Zelvo 0.1.0"
    const std::string& GetPageText() const { return m_strPage; }
    const std::string& GetProgramText() const { return m_strProgram; }

    // Writes the band into rcArea, device pixels of the page.
    void Draw(CDC* pDC, const CRect& rcArea) const;

private:
    std::string m_strRecord;
    std::string m_strScale;
    std::string m_strPage;
    std::string m_strProgram;
};
