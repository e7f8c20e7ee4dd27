/*
 * The lead code of each channel picks both its height and its drawing. Calibrated leads feed one
 * CSmoothLineDrawer, whose pens BeginTrace creates for each run and whose held-back segment
 * EndTrace flushes at each gap. Raw channels draw envelopes and keep no state between runs.
 */
#include "displays/general/CType30Renderer.h"

#include "mfer/MferAttributes.h"
#include "view/IDisplayHost.h"

namespace {

constexpr SBandLayout TYPE30_LAYOUT = {.nBandMm = 30, .nMsPerMm = 20, .dMmPerMs = 0.05};

constexpr int PARTIAL_COLUMNS = 1;
constexpr int EXTENT_MARGIN_MM = 5;
constexpr COLORREF CR_TRACE = RGB(0, 0, 0);
// Channels below this code are ECG leads in millivolts; the others carry raw units.
constexpr uint16_t FIRST_RAW_LEAD = 128;
// Codes from here on have no lead name of their own.
constexpr uint16_t FIRST_UNNAMED_LEAD = 256;
constexpr int RAW_UNITS_PER_PIXEL = 4;

struct SSoundBandLabel {
    uint16_t wLeadCode;
    const char* pszLabel;
};

// Low, middle and high frequency bands of the heart sounds.
constexpr SSoundBandLabel SOUND_BAND_LABELS[] = {{513, "L"}, {514, "M"}, {515, "H"}};

bool IsRawChannel(const MferAttributes& attr) {
    return attr.m_wLeadCode >= FIRST_RAW_LEAD;
}

} // namespace

CType30Renderer::CType30Renderer() : CChannelBandRenderer(TYPE30_LAYOUT) {}

void CType30Renderer::LoadColors() {
    m_nBackColor = BAND_SCHEME_GREEN;
    m_crWave = CR_TRACE;
}

void CType30Renderer::DrawBackground(CDC* pDC) {
    const int64_t s = m_nPixelsPerMm;
    const int64_t nColumns = GetPaperColumns(PARTIAL_COLUMNS);
    // The extent adds 5 mm of margin to the right of the paper: 503 columns at 10 px/mm give 5080
    // px.
    m_rcExtent = ClampedExtent((nColumns + EXTENT_MARGIN_MM) * s, int64_t{GetPaperHeightMm()} * s);
    DrawGrid(pDC, nColumns, GetBandScheme(m_nBackColor));
}

std::string CType30Renderer::BandLabel(int nChannel, const MferAttributes* pAttr) const {
    if (pAttr == nullptr)
        return {};
    // Codes below 256 take the host's label. From 256 on, only codes 513 to 515 get a label; the
    // rest get an empty one.
    if (pAttr->m_wLeadCode < FIRST_UNNAMED_LEAD)
        return m_pHost->GetChannelLabel(nChannel);
    for (const SSoundBandLabel& label : SOUND_BAND_LABELS)
        if (label.wLeadCode == pAttr->m_wLeadCode)
            return label.pszLabel;
    return {};
}

int16_t CType30Renderer::SampleHeight(int16_t nSample, const MferAttributes& attr) const {
    if (IsRawChannel(attr))
        return static_cast<int16_t>(nSample / RAW_UNITS_PER_PIXEL);
    return CalibratedHeight(nSample, attr);
}

void CType30Renderer::DrawColumn(CDC* pDC, const SBandColumn& column, int y0, const MferAttributes& attr) {
    if (IsRawChannel(attr)) {
        DrawEnvelope(pDC, column, y0);
        return;
    }
    const int ox = m_ptOrigin.x;
    // The line joins the previous column's top to this column's top, ignoring the rest of the
    // column's range.
    m_smoothLine.DrawSmoothLine(pDC, ox + column.xPrev, y0 - column.hiPrev, ox + column.x, y0 - column.hi);
}

void CType30Renderer::EndTrace(CDC* pDC, const SBandColumn& column, int y0, const MferAttributes& attr) {
    // Raw channels hold nothing back; leads flush at the top of the last closed column.
    if (!IsRawChannel(attr))
        m_smoothLine.FlushSmoothLine(pDC, m_ptOrigin.x + column.x, y0 - column.hi);
}
