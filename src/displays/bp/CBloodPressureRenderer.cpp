#include "displays/bp/CBloodPressureRenderer.h"

#include "displays/ecg12/CEcg12Renderer.h"
#include "displays/ecg12/RecordLength.h"
#include "displays/common/CPixelColumnReducer.h"
#include "displays/eeg/PixelOffset.h"
#include "displays/general/BandLines.h"
#include "mfer/CMferFrame.h"
#include "mfer/CNullSample.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int BP_PIXELS_PER_MM = 4;
constexpr int BLACK_BACKGROUND = 3;
constexpr COLORREF CR_BLACK = RGB(0, 0, 0);
constexpr COLORREF CR_WHITE = RGB(255, 255, 255);
constexpr COLORREF CR_GRID = RGB(0, 128, 0);
constexpr COLORREF CR_SCALE = RGB(208, 208, 0);
// On paper the page stays white: the grid keeps its green, the scale and labels are dark enough
// to read, and no solid toner is laid down.
constexpr COLORREF CR_SCALE_ON_PAPER = RGB(112, 112, 0);
constexpr COLORREF CR_LABEL_ON_PAPER = RGB(0, 0, 0);

constexpr int ROW_SPACING_MM = 20;
constexpr int GRID_STEP_MM = 5;
constexpr int ROWS_PER_GRID_STEP = ROW_SPACING_MM / GRID_STEP_MM; // horizontal lines per row
constexpr int TICKED_VERTICAL_LINES = 2;                           // every second line: every 10 mm
// A tick covers 2 pixels either side of its line; on the grid's edges only the side inside it.
constexpr int TICK_REACH = 2;
constexpr int GRID_RIGHT_MARGIN_MM = 5;
constexpr int64_t MILLISECONDS_PER_COLUMN = 40; // 1 mm at 25 mm/s
constexpr int64_t PARTIAL_COLUMN_EXTRA = 5;
// Keeps grid coordinates inside int for absurd durations; a day is about 2.2 million columns.
constexpr int64_t MAX_GRID_PIXELS = INT_MAX / 2;

constexpr int LABEL_HEIGHT_MM = 4;
constexpr int LABEL_INDENT_MM = 5;
constexpr int LABEL_RISE_MM = 15;
constexpr int SCALE_TEXT_INDENT = 10;
constexpr int SCALE_TEXT_RISE = 20;
constexpr float SCALE_100_MM_HG = 0.2f;
constexpr float SCALE_200_MM_HG = 0.4f;
constexpr double PIXELS_PER_MICROSECOND_PER_MM = 0.025 * 0.001; // 25 mm/s

constexpr uint16_t LEAD_II = 2;
constexpr uint16_t LEAD_V1 = 3;
constexpr uint16_t LEAD_V5 = 7;
constexpr uint16_t LAST_ECG_LEAD = 127;
constexpr uint16_t ARTERIAL_PRESSURE = 143;
constexpr uint16_t ELECTROPHYSIOLOGY = 262;
constexpr int PRESSURE_ROW = 8;

// 10 mm per millivolt at x1 for ECG leads and unknown channels; the pressure's factor makes 100 mmHg
// the sample value 800 on its scale. Single precision, as the scale lines use.
constexpr float ECG_SCALE = 0.000005f;
constexpr float PRESSURE_FULL_SCALE = 0.00005f;
constexpr float PRESSURE_SCALE = 0.00025f;
// A channel of unknown kind stays inside its 20 mm row.
constexpr int16_t OTHER_CHANNEL_LIMIT = 40;

// Pen 0 is the full colour; the ramp fades toward the black page.
constexpr int COLOUR_LEVELS[SMOOTH_PEN_COUNT] = {255, 248, 240, 232, 224, 216, 208, 192,
                                                    160, 128, 96,  80,  64,  48,  32,  16};
constexpr int GREY_TOP = 255;
constexpr int GREY_STEP = 16;

enum class ERamp { Grey, Red, Green, Cyan, Yellow };

SmoothRamp MakeRamp(ERamp eRamp) {
    SmoothRamp acrRamp{};
    for (int k = 0; k < SMOOTH_PEN_COUNT; ++k) {
        const int I = COLOUR_LEVELS[k];
        switch (eRamp) {
        case ERamp::Red:
            acrRamp[k] = RGB(I, 0, 0);
            break;
        case ERamp::Green:
            acrRamp[k] = RGB(0, I, 0);
            break;
        case ERamp::Cyan:
            acrRamp[k] = RGB(0, I, I);
            break;
        case ERamp::Yellow:
            acrRamp[k] = RGB(I, I, 0);
            break;
        case ERamp::Grey: {
            const int G = k == 0 ? GREY_TOP : GREY_TOP + 1 - GREY_STEP * k;
            acrRamp[k] = RGB(G, G, G);
            break;
        }
        }
    }
    return acrRamp;
}

// A trace's colour on white paper: its hue where it carries meaning, black for the ECG leads.
COLORREF PaperColourOf(ERamp eRamp) {
    switch (eRamp) {
    case ERamp::Red:
        return RGB(192, 0, 0);
    case ERamp::Cyan:
        return RGB(0, 96, 128);
    case ERamp::Yellow:
        return RGB(128, 96, 0);
    case ERamp::Green:
    case ERamp::Grey:
        break;
    }
    return RGB(0, 0, 0);
}

// Paper takes no anti-aliasing ramp toward a black page: every pen is the trace's full colour.
SmoothRamp SolidRamp(COLORREF cr) {
    SmoothRamp acrRamp{};
    acrRamp.fill(cr);
    return acrRamp;
}

ERamp RampOf(uint16_t wLead) {
    if (wLead == 0)
        return ERamp::Grey;
    if (wLead <= LAST_ECG_LEAD)
        return ERamp::Green;
    if (wLead == ARTERIAL_PRESSURE)
        return ERamp::Red;
    if (wLead == ELECTROPHYSIOLOGY)
        return ERamp::Yellow;
    return ERamp::Cyan;
}

// Pixel offset of one sample for the channel's kind.
int16_t TraceOffset(uint16_t wLead, int bPressureScale, double dGain, int16_t nSample) {
    const double dValue = dGain * nSample;
    if (wLead >= 1 && wLead <= LAST_ECG_LEAD)
        return TruncToInt16(dValue * static_cast<double>(ECG_SCALE));
    if (wLead == ARTERIAL_PRESSURE)
        return TruncToInt16(
            dValue * static_cast<double>(bPressureScale != 0 ? PRESSURE_SCALE : PRESSURE_FULL_SCALE));
    return std::clamp(TruncToInt16(dValue * static_cast<double>(ECG_SCALE)),
                      static_cast<int16_t>(-OTHER_CHANNEL_LIMIT), OTHER_CHANNEL_LIMIT);
}

int ClampToInt(int64_t nValue) {
    return static_cast<int>(std::clamp<int64_t>(nValue, INT_MIN, INT_MAX));
}

} // namespace

void CBloodPressureRenderer::Setup(IDisplayHost* pHost, int, const MferAttributes* pFrameAttr) {
    m_pHost = pHost;
    m_pSettings = pHost != nullptr ? pHost->GetSettings() : nullptr;
    m_pFrameAttr = pFrameAttr;
    m_nBackColor = BLACK_BACKGROUND;
    m_crWave = CR_WHITE;
    // A monitor strip keeps its own scale whatever the zoom or the printer, and its size on a
    // high-density screen.
    m_nPixelsPerMm = pHost != nullptr ? pHost->DevicePixels(BP_PIXELS_PER_MM) : BP_PIXELS_PER_MM;
    m_nFrameIndex = static_cast<int16_t>(pHost != nullptr ? pHost->GetFrame() : 0);
}

// With the ECG view on, the 12-lead sheet is what was drawn.
double CBloodPressureRenderer::GetPaperUnitsPerMm() const {
    if (m_pSettings != nullptr && m_pSettings->m_bEcgView != 0)
        return m_ecgDisplay.GetPaperUnitsPerMm();
    return m_nPixelsPerMm;
}

// 25 mm/s; ECG leads at 5 mm/mV per sensitivity step, like the 12-lead sheet.
SPaperScale CBloodPressureRenderer::GetPaperScale() const {
    if (m_pSettings != nullptr && m_pSettings->m_bEcgView != 0)
        return m_ecgDisplay.GetPaperScale();
    constexpr double dNanovoltsPerMv = 1e6;
    const int nSensitivity = m_pSettings != nullptr ? m_pSettings->m_nSensitivity : 0;
    return {.dMmPerSecond = 1000.0 / MILLISECONDS_PER_COLUMN,
            .dGain = dNanovoltsPerMv * static_cast<double>(ECG_SCALE) * nSensitivity};
}

void CBloodPressureRenderer::Draw(CDC* pDC) {
    m_ptOrigin = CPoint(0, 0);
    if (m_pHost == nullptr || m_pFrameAttr == nullptr) {
        m_rcExtent = CRect();
        return;
    }
    if (m_pSettings->m_bEcgView != 0) {
        m_pHost->DrawEcgDisplay(pDC);
        return;
    }
    m_rcClip = pDC->GetClipBox();
    m_bOnPaper = pDC->IsPrinting();
    DrawBackground(pDC);
    m_nShownChannels = 0;
    switch (m_pSettings->m_nLayout) {
    case LAYOUT_FULL:
        for (int c = 0; c < ChannelCount(); ++c)
            DrawTrace(pDC, c, c, 0);
        m_nShownChannels = ChannelCount();
        break;
    case LAYOUT_PRESSURE:
        DrawPressureLayout(pDC);
        break;
    default:
        DrawElectrophysiologyLayout(pDC);
        break;
    }
}

void CBloodPressureRenderer::DrawPressureLayout(CDC* pDC) {
    for (int c = 0; c < ChannelCount(); ++c) {
        const uint16_t wLead = LeadCodeOf(c);
        if (wLead == LEAD_II || wLead == LEAD_V1 || wLead == LEAD_V5 || wLead == ARTERIAL_PRESSURE)
            ++m_nShownChannels;
        switch (wLead) {
        case LEAD_II:
            DrawTrace(pDC, c, 0, 0);
            break;
        case LEAD_V1:
            DrawTrace(pDC, c, 1, 0);
            break;
        case LEAD_V5:
            DrawTrace(pDC, c, 2, 0);
            break;
        case ARTERIAL_PRESSURE:
            DrawScale(pDC, c, PRESSURE_ROW);
            DrawTrace(pDC, c, PRESSURE_ROW, 1);
            break;
        default:
            break;
        }
    }
}

void CBloodPressureRenderer::DrawElectrophysiologyLayout(CDC* pDC) {
    int nNextRow = 1;
    for (int c = 0; c < ChannelCount(); ++c) {
        const uint16_t wLead = LeadCodeOf(c);
        if (wLead == LEAD_II || wLead == ELECTROPHYSIOLOGY)
            ++m_nShownChannels;
        if (wLead == LEAD_II)
            DrawTrace(pDC, c, 0, 0);
        else if (wLead == ELECTROPHYSIOLOGY)
            DrawTrace(pDC, c, nNextRow++, 0);
    }
}

int CBloodPressureRenderer::ChannelCount() const {
    return std::clamp(m_pFrameAttr->m_nChannels, 0, MFER_MAX_CHANNELS);
}

int CBloodPressureRenderer::RowCount() const {
    // The waveform layout draws the pressure in its own row below the ECG rows: the sheet reaches
    // down to it, so that it can be scrolled to on a small screen.
    if (m_pSettings->m_nLayout == LAYOUT_PRESSURE)
        for (int c = 0; c < ChannelCount(); ++c)
            if (LeadCodeOf(c) == ARTERIAL_PRESSURE)
                return std::max(ChannelCount(), PRESSURE_ROW + 1);
    return ChannelCount();
}

uint16_t CBloodPressureRenderer::LeadCodeOf(int nChannel) const {
    const MferAttributes* pAttr = m_pHost->GetFrameChannel(m_nFrameIndex, nChannel);
    // A channel the frame does not carry matches no lead code a layout asks for.
    return pAttr != nullptr ? pAttr->m_wLeadCode : 0;
}

int CBloodPressureRenderer::Baseline(int nRow) const {
    return m_ptOrigin.y + ROW_SPACING_MM * m_nPixelsPerMm * (nRow + 1);
}

int64_t CBloodPressureRenderer::GridColumns() const {
    const int64_t nMilliseconds = DurationMs(*m_pFrameAttr);
    const int64_t nColumns = nMilliseconds / MILLISECONDS_PER_COLUMN +
                             (nMilliseconds % MILLISECONDS_PER_COLUMN != 0 ? PARTIAL_COLUMN_EXTRA : 0);
    return std::min(nColumns, MAX_GRID_PIXELS / m_nPixelsPerMm);
}

// ---- Grid ------------------------------------------------------------------------------------

void CBloodPressureRenderer::DrawBackground(CDC* pDC) {
    const int nWidthMm = static_cast<int>(GridColumns());
    const int nHeightMm = (RowCount() + 1) * ROW_SPACING_MM;
    const int nExtentWidth =
        ClampToInt((static_cast<int64_t>(nWidthMm) + GRID_RIGHT_MARGIN_MM) * m_nPixelsPerMm + m_ptOrigin.x);
    const int nExtentHeight = m_nPixelsPerMm * nHeightMm + 2 * m_ptOrigin.y;
    CRect rcPage = m_pHost->GetWindow()->GetClientRect();
    rcPage.right = std::max(rcPage.right, nExtentWidth);
    rcPage.bottom = std::max(rcPage.bottom, nExtentHeight);
    // Only the part the context shows is filled: a day-long page is millions of pixels wide.
    CRect rcVisible;
    if (!m_bOnPaper && m_nBackColor == BLACK_BACKGROUND && rcVisible.IntersectRect(rcPage, m_rcClip))
        pDC->FillRect(rcVisible, CR_BLACK);
    m_rcExtent = CRect(0, 0, nExtentWidth, nExtentHeight);

    // One-pixel lines and ticks, filled as rectangles: the same pixels as the grid pen at a fraction
    // of the cost, and only where the context shows them.
    DrawHorizontalGrid(pDC, nWidthMm, nHeightMm);
    DrawVerticalGrid(pDC, nWidthMm, nHeightMm);
}

void CBloodPressureRenderer::DrawHorizontalGrid(CDC* pDC, int nWidthMm, int nHeightMm) const {
    const int n = m_nPixelsPerMm;
    const int nTickReach = ScaledPixels(TICK_REACH, n);
    const int left = m_ptOrigin.x;
    const int top = m_ptOrigin.y;
    const int nLast = nHeightMm / GRID_STEP_MM;
    ForEachVisibleStep(top, GRID_STEP_MM * n, nLast, m_rcClip.top - nTickReach, m_rcClip.bottom + nTickReach,
                       [&](int64_t k, int64_t y) {
                           FillHorizontalLine(pDC, left, left + n * nWidthMm, y, CR_GRID);
                           if (k % ROWS_PER_GRID_STEP != 0)
                               return;
                           // Millimetre ticks hang into the grid from its top edge, stand on its bottom
                           // edge, and cross the row boundaries in between.
                           const int64_t yFirst = k == 0 ? y + 1 : y - nTickReach;
                           const int64_t yEnd = k == nLast && k != 0 ? y + 1 : y + nTickReach + 1;
                           ForEachVisibleStep(
                               left, n, nWidthMm, m_rcClip.left, m_rcClip.right,
                               [&](int64_t, int64_t x) { FillVerticalLine(pDC, x, yFirst, yEnd, CR_GRID); });
                       });
}

void CBloodPressureRenderer::DrawVerticalGrid(CDC* pDC, int nWidthMm, int nHeightMm) const {
    const int n = m_nPixelsPerMm;
    const int nTickReach = ScaledPixels(TICK_REACH, n);
    const int left = m_ptOrigin.x;
    const int top = m_ptOrigin.y;
    const int nLast = nWidthMm / GRID_STEP_MM;
    ForEachVisibleStep(left, GRID_STEP_MM * n, nLast, m_rcClip.left - nTickReach,
                       m_rcClip.right + nTickReach, [&](int64_t k, int64_t x) {
                           FillVerticalLine(pDC, x, top, top + n * nHeightMm, CR_GRID);
                           if (k % TICKED_VERTICAL_LINES != 0)
                               return;
                           const int64_t xFirst = k == 0 ? x + 1 : x - nTickReach;
                           const int64_t xEnd = k == nLast && k != 0 ? x + 1 : x + nTickReach + 1;
                           ForEachVisibleStep(top, n, nHeightMm, m_rcClip.top, m_rcClip.bottom,
                                              [&](int64_t, int64_t y) {
                                                  FillHorizontalLine(pDC, xFirst, xEnd, y, CR_GRID);
                                              });
                       });
}

// ---- mmHg scale ------------------------------------------------------------------------------

void CBloodPressureRenderer::DrawScale(CDC* pDC, int nChannel, int nRow) {
    const MferAttributes* pAttr = m_pHost->GetFrameChannel(m_nFrameIndex, nChannel);
    if (pAttr == nullptr)
        return;
    CFont font(SwissFont(LABEL_HEIGHT_MM * m_nPixelsPerMm, "Arial"));
    const CDCStateSaver saver(*pDC);
    pDC->SelectFont(font);
    pDC->SetTextColor(ScaleColour());
    pDC->SetBkMode(TRANSPARENT);

    // The pressure trace's factor puts 100 mmHg at sample value 800 and 200 mmHg at 1600, whatever
    // the resolution and sensitivity.
    const double dGain =
        static_cast<double>(pAttr->m_nResolution) * m_nPixelsPerMm * m_pSettings->m_nSensitivity;
    const int y0 = Baseline(nRow);
    DrawScaleLine(pDC, y0, "0 mmHg");
    DrawScaleLine(pDC, y0 - TruncToInt16(dGain * static_cast<double>(SCALE_100_MM_HG)), "100 mmHg");
    DrawScaleLine(pDC, y0 - TruncToInt16(dGain * static_cast<double>(SCALE_200_MM_HG)), "200 mmHg");
}

COLORREF CBloodPressureRenderer::ScaleColour() const {
    return m_bOnPaper ? CR_SCALE_ON_PAPER : CR_SCALE;
}

void CBloodPressureRenderer::DrawScaleLine(CDC* pDC, int y, const char* pszText) const {
    const int left = m_ptOrigin.x;
    FillHorizontalLine(pDC, left, left + m_nPixelsPerMm * GridColumns(), y, ScaleColour());
    pDC->TextOut(left + ScaledPixels(SCALE_TEXT_INDENT, m_nPixelsPerMm),
                 y - ScaledPixels(SCALE_TEXT_RISE, m_nPixelsPerMm), pszText);
}

// ---- Traces ----------------------------------------------------------------------------------

void CBloodPressureRenderer::DrawTrace(CDC* pDC, int nChannel, int nRow, int bPressureScale) {
    const MferAttributes* pAttr = m_pHost->GetFrameChannel(m_nFrameIndex, nChannel);
    const int16_t* pSamples =
        m_pHost->GetFrameSamples(m_nFrameIndex, nChannel);
    // A channel the shown frame does not carry, or without a time base, has nothing to draw.
    if (pAttr == nullptr || pSamples == nullptr || pAttr->m_nSamplingInterval <= 0)
        return;

    const COLORREF crLabel = m_bOnPaper ? CR_LABEL_ON_PAPER : m_crWave;
    const CDCStateSaver saver(*pDC);
    pDC->SetTextColor(crLabel);
    pDC->SelectPen(CPen(1, crLabel));
    pDC->SelectFont(CFont(SwissFont(LABEL_HEIGHT_MM * m_nPixelsPerMm, "Times New Roman")));
    const int y0 = Baseline(nRow);
    DrawTraceLabel(pDC, nChannel, y0);

    const uint16_t wLead = pAttr->m_wLeadCode;
    const double dGain =
        static_cast<double>(pAttr->m_nResolution) * m_nPixelsPerMm * m_pSettings->m_nSensitivity;
    const double dx = m_nPixelsPerMm * PIXELS_PER_MICROSECOND_PER_MM * pAttr->m_nSamplingInterval;
    m_smooth.CreateSmoothPens(m_bOnPaper ? SolidRamp(PaperColourOf(RampOf(wLead))) : MakeRamp(RampOf(wLead)));

    // Each channel keeps its own time base: only the samples under the visible columns are read.
    const int sx = m_rcClip.left;
    const double dSamplesPerPixel = 1.0 / dx;
    const int64_t nFirst = std::max<int64_t>(0, static_cast<int64_t>(sx * dSamplesPerPixel));
    const int64_t nEnd = std::min(
        MferSampleCount(*pAttr), static_cast<int64_t>(std::ceil((m_rcClip.Width() + sx) * dSamplesPerPixel)));
    const int left = m_ptOrigin.x;
    int xPrevious = 0;
    int16_t nPreviousPeak = 0;
    const CNullSample null(*pAttr);
    ReduceSampleRuns(
        nFirst, nEnd, sx, dx, [&](int64_t i) { return null.Is(pSamples[i]); },
        [&](int64_t i) { return TraceOffset(wLead, bPressureScale, dGain, pSamples[i]); },
        [&](const SPixelColumn& column) {
            m_smooth.DrawSmoothLine(pDC, left + xPrevious, y0 - nPreviousPeak, left + column.m_nX,
                                    y0 - column.Peak());
            xPrevious = column.m_nX;
            nPreviousPeak = column.Peak();
        },
        [&] { m_smooth.FlushSmoothLine(pDC, left + xPrevious, y0 - nPreviousPeak); },
        [&](int x, int16_t nOffset) {
            xPrevious = x;
            nPreviousPeak = nOffset;
        });
    m_smooth.FlushSmoothLine(pDC, left + xPrevious, y0 - nPreviousPeak);
}

void CBloodPressureRenderer::DrawTraceLabel(CDC* pDC, int nChannel, int y0) const {
    // White on the black page: an opaque text box would hide the label.
    const CDCStateSaver saver(*pDC);
    pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(m_ptOrigin.x + LABEL_INDENT_MM * m_nPixelsPerMm, y0 - LABEL_RISE_MM * m_nPixelsPerMm,
                 m_pHost->GetChannelLabel(nChannel));
}
