/*
 * CZelvoView ties a loaded recording to the display set's renderers: it picks a category from the
 * frame's waveform type (or the universal setting), sets that category's renderer up with itself
 * as host, draws, and sizes the scroll bars from the extent the renderer reports. Printing
 * measures the sheet once per job by drawing into a probe DC, builds a CPrintPageLayout from that
 * extent, trims the page range, and then draws each page through a paper mapping with a band
 * beneath it. View commands are table rows pairing a run action with an update rule, and OnCommand
 * runs nothing whose rule says disabled. Mouse presses go to the long-term renderer or to the
 * ECG12 "sheet", whose returned step is kept in m_nMeasureState. OnDraw swaps in print-only time
 * scale and smoothing and restores the user's values afterwards.
 */
#include "view/CZelvoView.h"

#include "doc/CZelvoDoc.h"
#include "platform/CDC.h"
#include "platform/MouseKeys.h"
#include "platform/ScrollBar.h"
#include "res/CStringTable.h"
#include "mfer/CMferFrame.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "res/Resource.h"
#include "view/CExtentProbeDC.h"
#include "view/CPrintBand.h"
#include "view/CRenderer.h"
#include "view/DecodedFrame.h"
#include "view/IDisplaySet.h"
#include "view/IViewDialogHost.h"

#include <algorithm>
#include <climits>

namespace {

// Fallback used when the window reports no positive logical DPI.
constexpr int DEFAULT_SCREEN_DPI = 96;
// Long-term scale in standard-screen pixels; DevicePixels converts it to the device's DPI.
constexpr int LONG_TERM_PIXELS_PER_MM = 4;
// Provisional page count for the print dialog; MeasurePrintJob replaces it with the layout's real
// count.
constexpr int PRINT_JOB_MAX_PAGE = 999;
constexpr int PAPER_UNITS_PER_MM = 40;
// Below this line of the long-term window a right click cannot open the detail window.
constexpr int LONG_TERM_CLICK_LIMIT_Y = 750;

// Scroll-bar line step for one display category.
struct SCategoryLine {
    int nCategory;
    CSize sizeLine;
};

// Long-term has no row because SetScrollSizesForCategory handles it before the lookup. Every other
// category GetCategory returns needs a row, since the lookup's result is used without a check.
constexpr SCategoryLine SCROLL_LINES[] = {
    {CATEGORY_ECG12, {100, 20}},          {CATEGORY_UNIVERSAL, {100, 15}}, {CATEGORY_EEG, {125, 15}},
    {CATEGORY_BLOOD_PRESSURE, {100, 20}}, {CATEGORY_TYPE30, {200, 40}},
};

// A string-table text with its "%d" placeholders filled in order.
std::string FormatText(std::string strText, int nFirst, int nSecond) {
    // Fills at most two placeholders, left to right. For example "%d/%d" with 3 and 7 gives "3/7".
    // Placeholders beyond the second stay as they are, and a text with fewer leaves the extra
    // values unused.
    for (const int nValue : {nFirst, nSecond}) {
        const size_t nPos = strText.find("%d");
        if (nPos == std::string::npos)
            break;
        // Replaces the two characters of "%d" with the number's digits.
        strText.replace(nPos, 2, std::to_string(nValue));
    }
    return strText;
}

} // namespace

// The screen DPI is read once here, and again on each screen draw.
CZelvoView::CZelvoView(CZelvoDoc& doc, IViewWindow& window, IProfile& profile, IDisplaySet& displays)
    : m_doc(doc), m_window(window), m_profile(profile), m_displays(displays), m_nScreenDpi(ScreenLogicalDpi()) {}

CZelvoView::~CZelvoView() = default;

// Rebuilds m_decodedFrame from the frame's stated attributes on every call. The pointer returned
// refers to that member, so a later call reassigns what an earlier caller still holds. Returns
// null when the document has no attributes for the frame.
const MferAttributes* CZelvoView::FrameAttributes() const {
    const MferAttributes* pStated = m_doc.GetFrameAttributes(m_nFrame);
    if (pStated == nullptr)
        return nullptr;
    m_decodedFrame = DecodedFrame(m_doc, m_nFrame, *pStated);
    return &m_decodedFrame;
}

const MferAttributes* CZelvoView::GetRootAttributes() const {
    return m_doc.GetRootAttributes();
}

const MferAttributes* CZelvoView::GetChannel(int nChannel) const {
    return m_doc.GetChannelAttributes(nChannel);
}

const MferAttributes* CZelvoView::GetFrameChannel(int nFrame, int nChannel) const {
    return m_doc.GetFrameChannelAttributes(nFrame, nChannel);
}

std::string CZelvoView::GetChannelLabel(int nChannel) const {
    return m_doc.GetFrameChannelLabel(m_nFrame, nChannel);
}

// Passes 0 as the document's second argument and narrows the channel to int16_t.
const int16_t* CZelvoView::GetFrameSamples(int nFrame, int nChannel) const {
    return m_doc.GetFrameSamples(nFrame, 0, static_cast<int16_t>(nChannel));
}

const CSampleSummary& CZelvoView::GetSampleSummary(const int16_t* pSamples, int64_t nCount, CNullSample null) const {
    return m_doc.GetSampleSummary(pSamples, nCount, null);
}

// The universal setting overrides the waveform type, and any type not listed also falls back to
// the universal display.
int CZelvoView::GetCategory() const {
    if (m_settings.m_bUniversal)
        return CATEGORY_UNIVERSAL;
    switch (m_doc.GetWaveformType(m_nFrame)) {
    case MFER_WAVE_EEG:
        return CATEGORY_EEG;
    case MFER_WAVE_BLOOD_PRESSURE:
        return CATEGORY_BLOOD_PRESSURE;
    case MFER_WAVE_TYPE30:
        return CATEGORY_TYPE30;
    case MFER_WAVE_LONG_TERM:
        return CATEGORY_LONG_TERM;
    case MFER_WAVE_ECG12:
        return CATEGORY_ECG12;
    default:
        return CATEGORY_UNIVERSAL;
    }
}

// The ECG12 renderer owns the measurement cursor and state, so erasing and resetting the
// measurement always go through it, whatever the current category.
CRenderer& CZelvoView::Sheet() const {
    return m_displays.RendererOf(CATEGORY_ECG12);
}

// ---- First update --------------------------------------------------------------------------

void CZelvoView::OnInitialUpdate() {
    // Called on every first update, so samples learnt from a previous recording are never reused.
    Sheet().ForgetRecording();
    // Defaults apply only for a new path, or when the remembered frame no longer exists. Reopening
    // the same file with a valid frame keeps the frame and the user's settings.
    if (m_strLoadedPath != m_doc.GetPathName() || (m_nFrame > 0 && m_nFrame >= GetFrameCount())) {
        m_strLoadedPath = m_doc.GetPathName();
        m_nFrame = 0;
        ApplyFileDefaults();
    }
    // The first draw replaces these with the drawing's own sizes.
    m_window.SetScrollSizes(CSize(100, 100), CSize(), CSize());
}

void CZelvoView::ApplyFileDefaults() {
    // Clears the universal flag before GetCategory so the category comes from the waveform type,
    // not from an earlier toggle.
    m_nMeasureState = Sheet().ResetMeasure();
    m_settings.m_nTimeScale = STANDARD_TIME_SCALE;
    m_settings.m_bUniversal = 0;
    m_nCategory = GetCategory();
    // Long-term returns early: universal stays 0, the mouse mode is left as it was, and the zoom
    // cursor is shown.
    if (m_nCategory == CATEGORY_LONG_TERM) {
        m_window.SetCursor(m_hCurZoom);
        return;
    }
    // Universal is set only when the waveform type itself maps to the universal display.
    m_settings.m_bUniversal = m_nCategory == CATEGORY_UNIVERSAL ? 1 : 0;
    m_settings.m_nMouseMode = MOUSE_MODE_SCROLL;
    m_window.SetCursor(m_hCurHand);
}

// ---- Drawing ---------------------------------------------------------------------------------

int CZelvoView::CalcPixelsPerMm(CDC* pDC) const {
    // Paper is drawn in fortieths of a millimetre, whatever the printer, and the printing surface
    // maps them onto the device's true millimetres: the sheet's size does not depend on the
    // printer's resolution or on the screen's, and the scale's truncations stay far below 0.5 %.
    if (pDC->IsPrinting())
        return PAPER_UNITS_PER_MM;
    // Screen pixels per mm are the time scale minus 2; a time scale of 6 gives 4.
    const int nScreen = m_settings.m_nTimeScale - 2;
    // A high-density screen has more device pixels to the inch than the screen's logical
    // resolution the scale is made for: the sheet keeps its size in millimetres.
    const int nReference = ScreenLogicalDpi();
    const int nDevice = pDC->GetDeviceCaps(LOGPIXELSX);
    if (nDevice == nReference)
        return nScreen;
    // Scales by device over logical DPI and truncates: 4 px/mm at 144 device DPI against 96
    // logical gives 6.
    return static_cast<int>(nScreen * (static_cast<double>(nDevice) / nReference));
}

// Converts a size chosen for the logical screen into device pixels, using the DPI recorded at the
// last screen draw. During a print pass, or before any screen draw (m_nDeviceDpi ≤ 0), the size is
// returned unchanged. For example, 4 at 192 DPI against 96 gives 8.
int CZelvoView::DevicePixels(int nScreenPixels) const {
    const int nReference = ScreenLogicalDpi();
    if (m_bPrintPass || m_nDeviceDpi <= 0 || m_nDeviceDpi == nReference)
        return nScreenPixels;
    return static_cast<int>(nScreenPixels * (static_cast<double>(m_nDeviceDpi) / nReference));
}

int CZelvoView::ScreenLogicalDpi() const {
    const int nDpi = m_window.GetScreenLogPixelsX();
    return nDpi > 0 ? nDpi : DEFAULT_SCREEN_DPI;
}

void CZelvoView::OnDraw(CDC* pDC) {
    const CSize sizeClient = m_window.GetClientSize();
    // Without a loaded document the extent stays the client rectangle.
    m_rcExtent = CRect(CPoint(), sizeClient);
    if (m_doc.IsLoaded()) {
        m_nPixelsPerMm = CalcPixelsPerMm(pDC);
        const bool bPrinting = pDC->IsPrinting();
        // Tells DevicePixels not to rescale sizes while the printer is the target.
        m_bPrintPass = bPrinting;
        // Device DPI is recorded only from the screen, so the printer's resolution never leaks
        // into later screen sizes.
        if (!bPrinting)
            m_nDeviceDpi = pDC->GetDeviceCaps(LOGPIXELSX);
        // The user's time scale and smoothing are saved here because a print pass overwrites them.
        // Both are restored below.
        const int32_t nUserTimeScale = m_settings.m_nTimeScale;
        const int32_t bUserSmooth = m_settings.m_bSmooth;
        // Paper gets the standard scale and solid vector traces: the smoothing shades are for
        // the screen's pixels.
        if (bPrinting) {
            m_settings.m_nTimeScale = STANDARD_TIME_SCALE;
            m_settings.m_bSmooth = 0;
        } else {
            m_nScreenDpi = ScreenLogicalDpi();
        }
        // Recomputed on every draw, because commands may have changed the frame or the universal
        // setting since the last one.
        m_nCategory = GetCategory();
        DrawCategory(pDC);
        // A printer pass must not leave the screen's scroll bars in printer pixels.
        if (!bPrinting)
            SetScrollSizesForCategory(sizeClient);
        // Restored even after a screen draw, which leaves both values untouched anyway.
        m_settings.m_nTimeScale = nUserTimeScale;
        m_bPrintPass = false;
        m_settings.m_bSmooth = bUserSmooth;
    }
}

// Clears filter availability and the zoom and mouse command enables before each draw. They stay
// off unless set again during Setup or Draw, which receive this view as host.
void CZelvoView::DrawCategory(CDC* pDC) {
    m_settings.m_nFilter &= ~FILTER_AVAILABLE;
    m_settings.m_bUniversal = 0;
    m_settings.m_bZoomCmds = 0;
    m_settings.m_bMouseCmds = 0;
    // Long-term ignores the time scale and uses a fixed 4 px/mm scaled to the device. This is
    // unscaled during a print pass.
    if (m_nCategory == CATEGORY_LONG_TERM)
        m_nPixelsPerMm = DevicePixels(LONG_TERM_PIXELS_PER_MM);
    else if (m_nCategory == CATEGORY_UNIVERSAL)
        m_settings.m_bUniversal = 1;
    CRenderer& renderer = m_displays.RendererOf(m_nCategory);
    renderer.Setup(this, m_nPixelsPerMm, FrameAttributes());
    renderer.Draw(pDC);
    // The view's extent becomes whatever the renderer reports it covered.
    m_rcExtent = renderer.m_rcExtent;
}

void CZelvoView::SetScrollSizesForCategory(CSize sizeClient) {
    const CSize sizeTotal(m_rcExtent.right, m_rcExtent.bottom);
    if (m_nCategory == CATEGORY_LONG_TERM) {
        // Long-term pages by the full width and a 25th of the height, and steps a 50th of the
        // width or 80 px. An extent of 1000×5000 gives a page of 1000×200 and a line of 20×80.
        m_window.SetScrollSizes(sizeTotal, CSize(m_rcExtent.right, m_rcExtent.bottom / 25),
                                CSize(m_rcExtent.right / 50, 80));
        return;
    }
    const auto it = std::find_if(std::begin(SCROLL_LINES), std::end(SCROLL_LINES),
                                 [&](const SCategoryLine& line) { return line.nCategory == m_nCategory; });
    // Other categories page by the client size and step by their table row.
    m_window.SetScrollSizes(sizeTotal, sizeClient, it->sizeLine);
}

// Draws the sheet, then copies its extent and shown-channel count into the blood-pressure
// renderer. Scroll sizes and the hidden-channel text for that category then read the sheet's
// result.
void CZelvoView::DrawEcgDisplay(CDC* pDC) {
    CRenderer& sheet = Sheet();
    sheet.Setup(this, m_nPixelsPerMm, FrameAttributes());
    sheet.Draw(pDC);
    CRenderer& bloodPressure = m_displays.RendererOf(CATEGORY_BLOOD_PRESSURE);
    bloodPressure.m_rcExtent = sheet.m_rcExtent;
    bloodPressure.m_nShownChannels = sheet.m_nShownChannels;
}

// ---- Printing --------------------------------------------------------------------------------

bool CZelvoView::OnPreparePrinting(CPrintInfo* pInfo) {
    // The inverted cursor is removed and the measurement dropped before the job, so neither
    // appears on paper.
    Sheet().EraseCursor();
    m_nMeasureState = Sheet().ResetMeasure();
    pInfo->SetMaxPage(PRINT_JOB_MAX_PAGE);
    m_bPrintJob = true;
    // With no layout, the first OnPrint call measures the job.
    m_pPrintLayout.reset();
    // The scrolled window rectangle and its units per mm are kept for printing only the current
    // screen later.
    m_rcScreenAtPrint = CRect(m_window.GetScrollPosition(), m_window.GetClientSize());
    m_dScreenUnitsPerMm = m_doc.IsLoaded() ? m_displays.RendererOf(m_nCategory).GetPaperUnitsPerMm() : 1.0;
    // Without a dialog host the job is accepted as it stands.
    const bool bAccepted = m_pDialogHost == nullptr || m_pDialogHost->RunPrintDialog(*pInfo);
    if (!bAccepted)
        m_bPrintJob = false;
    return bAccepted;
}

// m_bPrintJob is cleared by OnPrint on the last page, or when the user refuses.
void CZelvoView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    // After the last page the job ends here, whatever page range the dialog allowed.
    if (pInfo != nullptr && !m_bPrintJob)
        pInfo->m_bContinuePrinting = false;
}

// m_rcExtent is saved and restored so the probe's printer-scale extent does not replace the
// screen's. Negative extents report as 0.
CSize CZelvoView::GetDocExtent(CDC* pDC) {
    // The sheet is measured by drawing it once at the printer's scale without painting: every
    // display and layout then tiles by what it really covers on paper.
    CExtentProbeDC probe(*pDC);
    const CRect rcSaved = m_rcExtent;
    OnDraw(&probe);
    const CSize sizeExtent(std::max(0, m_rcExtent.right), std::max(0, m_rcExtent.bottom));
    m_rcExtent = rcSaved;
    return sizeExtent;
}

// The drawing is measured once per job, in the units the display draws on paper.
void CZelvoView::MeasurePrintJob(CDC* pDC, CPrintInfo* pInfo) {
    // The page's drawable width in millimetres, from its rectangle and the printer's DPI.
    m_dPaperWidthMm = CPrintPageLayout::DrawingWidthMm(pInfo->m_rectDraw, pDC->GetDeviceCaps(LOGPIXELSX));
    const CSize sizeExtent = GetDocExtent(pDC);
    // Read after the probe draw, so it describes the drawing at paper scale.
    const double dUnitsPerMm = m_doc.IsLoaded() ? m_displays.RendererOf(m_nCategory).GetPaperUnitsPerMm() : 1.0;
    const SRowBreaks breaks = m_doc.IsLoaded() ? m_displays.RendererOf(m_nCategory).GetPaperRowBreaks() : SRowBreaks{};
    m_pPrintLayout = std::make_unique<CPrintPageLayout>(pInfo->m_rectDraw, pDC->GetDeviceCaps(LOGPIXELSX),
                                                        dUnitsPerMm, sizeExtent, breaks);
    // The real page count replaces the provisional 999.
    pInfo->SetMaxPage(m_pPrintLayout->GetPageCount());
}

// A job over the page limit prints its first pages only if the user agrees; otherwise nothing.
bool CZelvoView::KeepWithinPageLimit(CPrintInfo* pInfo) const {
    // Counts the pages requested within the layout. For example, from 2 to 20 with 12 pages gives
    // 11. With a limit of 5 and the user's consent, the range ends at page 6.
    const int nLast = std::min(pInfo->m_nToPage, pInfo->GetMaxPage());
    const int nPages = nLast - pInfo->m_nFromPage + 1;
    if (pInfo->m_nPageLimit <= 0 || nPages <= pInfo->m_nPageLimit)
        return true;
    // Stored on the print info before the dialog is asked.
    pInfo->m_nPagesNeeded = nPages;
    if (m_pDialogHost == nullptr || !m_pDialogHost->ConfirmPageLimit(nPages, pInfo->m_nPageLimit))
        return false;
    pInfo->m_nToPage = pInfo->m_nFromPage + pInfo->m_nPageLimit - 1;
    return true;
}

// The job prints from the page that holds the window's top-left corner, on paper, to the one that
// holds its bottom-right corner; the page begun first becomes the first of them.
void CZelvoView::LimitToCurrentScreen(CPrintInfo* pInfo) const {
    // Screen units become paper units at the ratio of their units per mm: 4 on screen and 40 on
    // paper gives 10. The floor of 1e-9 avoids dividing by zero.
    const double dScale = m_pPrintLayout->GetUnitsPerMm() / std::max(m_dScreenUnitsPerMm, 1e-9);
    const auto OnPaper = [&](int nX, int nY) {
        // Clamping keeps scaled points non-negative and within int range before truncation.
        return CPoint(static_cast<int>(std::clamp(nX * dScale, 0.0, static_cast<double>(INT_MAX))),
                      static_cast<int>(std::clamp(nY * dScale, 0.0, static_cast<double>(INT_MAX))));
    };
    const CRect& rc = m_rcScreenAtPrint;
    pInfo->m_nFromPage = m_pPrintLayout->PageAt(OnPaper(rc.left, rc.top));
    // right−1 and bottom−1 are the last pixel inside the window rectangle.
    pInfo->m_nToPage = m_pPrintLayout->PageAt(OnPaper(rc.right - 1, rc.bottom - 1));
    pInfo->m_nCurPage = pInfo->m_nFromPage;
}

// The layout persists across pages until OnPreparePrinting resets it. Only the first page's call
// measures, limits and checks the range.
void CZelvoView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    m_nPixelsPerMm = CalcPixelsPerMm(pDC);
    if (!m_pPrintLayout) {
        MeasurePrintJob(pDC, pInfo);
        if (pInfo->m_bCurrentScreen)
            LimitToCurrentScreen(pInfo);
        if (!KeepWithinPageLimit(pInfo)) {
            // A refused page limit ends the job before anything is drawn.
            pInfo->m_bContinuePrinting = false;
            m_bPrintJob = false;
            return;
        }
    }
    const CPrintPageLayout& layout = *m_pPrintLayout;
    const int nPage = pInfo->m_nCurPage;
    // At the last page of the range or layout, the flag is cleared so OnPrepareDC stops the job
    // before the next page.
    if (nPage >= std::min(layout.GetPageCount(), pInfo->m_nToPage))
        m_bPrintJob = false;
    // Maps paper units onto this page's drawing area and shifts the sheet so this page's tile
    // lands there. OnDraw then draws the whole sheet as usual.
    pDC->SetPaperMapping(layout.GetUnitsPerMm(), layout.GetDrawingArea(nPage));
    pDC->SetWindowOrg(layout.GetTileOrigin(nPage));
    OnDraw(pDC);
    CPrintBand(*this, nPage, layout.GetPageCount()).Draw(pDC, layout.GetBandArea());
}

// True only when portrait holds the drawing and uses a larger share of its width than landscape
// does. For example, 180 mm used of 190 portrait (0.947) against 180 of 277 landscape (0.650)
// gives true. With the default PaperWidthUsedMm, both shares are 1 and the answer is false.
bool CZelvoView::FillsPortraitPaperBetter(double dPortraitWidthMm, double dLandscapeWidthMm) const {
    const MferAttributes* pFrame = FrameAttributes();
    if (!m_doc.IsLoaded() || pFrame == nullptr || dPortraitWidthMm <= 0 || dLandscapeWidthMm <= 0)
        return false;
    const CRenderer& renderer = m_displays.RendererOf(GetCategory());
    const double dPortraitUsed = renderer.PaperWidthUsedMm(*pFrame, dPortraitWidthMm);
    const double dLandscapeUsed = renderer.PaperWidthUsedMm(*pFrame, dLandscapeWidthMm);
    return dPortraitUsed <= dPortraitWidthMm && dPortraitUsed / dPortraitWidthMm > dLandscapeUsed / dLandscapeWidthMm;
}

// Reads the scale from the renderer of the category last drawn or handled.
SPaperScale CZelvoView::GetPaperScale() const {
    return m_displays.RendererOf(m_nCategory).GetPaperScale();
}

// ---- Commands --------------------------------------------------------------------------------

// Each View command: what it does and its update rule. A new option is one row here, plus its
// identifier and strings in the resources.
const SCommandRow<CZelvoView>* CZelvoView::FindCommand(int nId) {
    using V = CZelvoView;
    // Built once on first use. Each row holds an id, a run action and an update rule. A null run
    // does nothing. A null update lets the command always run and leaves menu updating to others.
    // Layout ids map to layouts 0–3, and sensitivity ids to values 1, 2 and 4.
    static const SCommandRow<V> s_aCommands[] = {
        {ID_LAYOUT_FULL, [](V& v) { v.SetLayout(0); }, [](V& v) { return v.LayoutState(ID_LAYOUT_FULL); }},
        {ID_LAYOUT_6X2, [](V& v) { v.SetLayout(1); }, [](V& v) { return v.LayoutState(ID_LAYOUT_6X2); }},
        {ID_LAYOUT_3X4, [](V& v) { v.SetLayout(2); }, [](V& v) { return v.LayoutState(ID_LAYOUT_3X4); }},
        {ID_LAYOUT_PAGE, [](V& v) { v.SetLayout(3); }, [](V& v) { return v.LayoutState(ID_LAYOUT_PAGE); }},
        {ID_SENSITIVITY_HALF, [](V& v) { v.SetSensitivity(1); }, [](V& v) { return v.SensitivityState(1); }},
        {ID_SENSITIVITY_ONE, [](V& v) { v.SetSensitivity(2); }, [](V& v) { return v.SensitivityState(2); }},
        {ID_SENSITIVITY_TWO, [](V& v) { v.SetSensitivity(4); }, [](V& v) { return v.SensitivityState(4); }},
        {ID_ECG_VIEW, [](V& v) { v.OnToggleEcgView(); }, [](V& v) { return v.EcgViewState(); }},
        {ID_ECG_VIEW_BUTTON, [](V& v) { v.OnToggleEcgView(); }, [](V& v) { return v.EcgViewState(); }},
        {ID_MEASURE_VALUE, [](V& v) { v.SetMouseMode(MOUSE_MODE_VALUE, true); },
         [](V& v) { return v.MouseModeState(MOUSE_MODE_VALUE); }},
        {ID_MEASURE_INTERVAL, [](V& v) { v.SetMouseMode(MOUSE_MODE_INTERVAL, true); },
         [](V& v) { return v.MouseModeState(MOUSE_MODE_INTERVAL); }},
        {ID_MOUSE_SCROLL, [](V& v) { v.SetMouseMode(MOUSE_MODE_SCROLL, false); },
         [](V& v) { return v.MouseModeState(MOUSE_MODE_SCROLL); }},
        {ID_STANDARD_SCALE, [](V& v) { v.OnStandardScale(); }, [](V& v) { return v.ZoomState(); }},
        {ID_ZOOM_IN, [](V& v) { v.OnZoom(+1); }, [](V& v) { return v.ZoomState(); }},
        {ID_ZOOM_OUT, [](V& v) { v.OnZoom(-1); }, [](V& v) { return v.ZoomState(); }},
        {ID_SMOOTH, [](V& v) { v.Toggle(v.m_settings.m_bSmooth); },
         [](V& v) { return EnabledAndChecked(true, v.m_settings.m_bSmooth != 0); }},
        // Without a recording the item keeps the check it had.
        {ID_UNIVERSAL, [](V& v) { v.Toggle(v.m_settings.m_bUniversal); },
         [](V& v) {
             // Enabled only with a recording; a nullopt check leaves the item's check unchanged,
             // and no text is set.
             return SCommandState{v.IsLoaded(),
                                  v.IsLoaded() ? std::optional(v.m_settings.m_bUniversal != 0) : std::nullopt,
                                  std::nullopt};
         }},
        {ID_DISPLAY_COLOR,
         [](V& v) {
             // Redraws only when the dialog returns true.
             if (v.m_pDialogHost && v.m_pDialogHost->RunColorDialog(v))
                 v.RedrawNow();
         },
         [](V&) { return EnabledAndChecked(true, false); }},
        {ID_WAVE_INFO,
         [](V& v) {
             if (v.m_pDialogHost)
                 v.m_pDialogHost->RunWaveInfoDialog(v);
         },
         [](V& v) { return EnabledAndChecked(v.IsLoaded(), false); }},
        {ID_DISPLAY_SWITCH, [](V& v) { v.OnDisplaySwitch(); },
         [](V& v) {
             // The display switch is offered only for ECG12, blood-pressure and EEG displays.
             const int nCategory = v.GetCategory();
             return EnabledAndChecked(nCategory == CATEGORY_ECG12 || nCategory == CATEGORY_BLOOD_PRESSURE ||
                                          nCategory == CATEGORY_EEG,
                                      false);
         }},
        {ID_NEXT_FRAME, [](V& v) { v.SetFrame(v.m_nFrame + 1); },
         [](V& v) { return EnabledAndChecked(v.m_nFrame + 1 < v.GetFrameCount(), false); }},
        {ID_PREVIOUS_FRAME, [](V& v) { v.SetFrame(v.m_nFrame - 1); },
         [](V& v) { return EnabledAndChecked(v.IsLoaded() && v.m_nFrame > 0, false); }},
        // The filter's check shows whether it is on, also while the display offers no filter.
        {ID_HIGH_CUT_FILTER,
         [](V& v) {
             int32_t& nFilter = v.m_settings.m_nFilter;
             // When the filter is on, every bit except availability is cleared. When it is off,
             // the on bit is set. DrawCategory clears availability before each draw.
             nFilter = (nFilter & FILTER_ON) ? (nFilter & FILTER_AVAILABLE) : (nFilter | FILTER_ON);
             v.RedrawNow();
         },
         [](V& v) {
             return SCommandState{(v.m_settings.m_nFilter & FILTER_AVAILABLE) != 0,
                                  (v.m_settings.m_nFilter & FILTER_ON) != 0, std::nullopt};
         }},
        {ID_REMEASURE, [](V& v) { v.OnRemeasure(); }, nullptr},
        {ID_OLE_INSERT_NEW,
         [](V& v) {
             if (v.m_pDialogHost)
                 v.m_pDialogHost->InsertNewObject(v);
         },
         nullptr},
        {ID_CANCEL_EDIT_CNTR,
         [](V& v) {
             if (v.m_pDialogHost)
                 v.m_pDialogHost->CancelEditContainer(v);
         },
         nullptr},
        // A recording is only read: saving is never offered.
        {ID_FILE_SAVE, nullptr, [](V&) { return EnabledAndChecked(false, false); }},
        {ID_FILE_SAVE_AS, nullptr, [](V&) { return EnabledAndChecked(false, false); }},
    };
    return FindCommandRow(s_aCommands, nId);
}

// Returns false for ids outside the table. A disabled command is still reported as handled.
bool CZelvoView::OnCommand(int nId) {
    const SCommandRow<CZelvoView>* pRow = FindCommand(nId);
    if (pRow == nullptr)
        return false;
    // A command whose item is disabled is not carried out, whether it came by menu, key or button.
    if (pRow->pUpdate != nullptr && !pRow->pUpdate(*this).bEnabled)
        return true;
    if (pRow->pRun != nullptr)
        pRow->pRun(*this);
    return true;
}

// Returns false when the id is unknown or has no update rule, leaving the item to other handlers.
bool CZelvoView::OnUpdateCommand(CCmdUI& cmdUI) {
    const SCommandRow<CZelvoView>* pRow = FindCommand(cmdUI.m_nID);
    if (pRow == nullptr || pRow->pUpdate == nullptr)
        return false;
    pRow->pUpdate(*this).ApplyTo(cmdUI);
    return true;
}

int CZelvoView::GetFrameCount() const {
    return m_doc.IsLoaded() ? m_doc.GetFrameCount() : 0;
}

// Out-of-range frames and the current frame are ignored. The next and previous rules already
// disable the items at the ends.
void CZelvoView::SetFrame(int nFrame) {
    if (nFrame < 0 || nFrame >= GetFrameCount() || nFrame == m_nFrame)
        return;
    Sheet().EraseCursor();
    m_nFrame = nFrame;
    // Frames may hold different kinds of recording: each opens as a file of its kind would.
    ApplyFileDefaults();
    // A new frame starts at the top-left of its drawing.
    m_window.ScrollToPosition(CPoint());
    RedrawNow();
}

std::string CZelvoView::GetStatusText() const {
    const std::string strFrame = FrameText();
    const std::string strHidden = HiddenChannelsText();
    if (strFrame.empty() || strHidden.empty())
        return strFrame + strHidden;
    return strFrame + "    " + strHidden;
}

std::string CZelvoView::FrameText() const {
    const int nFrames = GetFrameCount();
    // A single frame or no recording shows no frame text.
    if (nFrames < 2)
        return {};
    return FormatText(CStringTable::Load(IDS_FRAME_OF_FRAMES), m_nFrame + 1, nFrames);
}

std::string CZelvoView::HiddenChannelsText() const {
    const MferAttributes* pFrame = FrameAttributes();
    if (pFrame == nullptr)
        return {};
    // Clamps the channel count to 0..MFER_MAX_CHANNELS. Hidden channels are the count minus those
    // shown: 16 channels with 12 shown gives 4, and shown ≥ count gives 0.
    const int nChannels = std::clamp(pFrame->m_nChannels, 0, MFER_MAX_CHANNELS);
    const int nHidden = nChannels - std::min(nChannels, m_displays.RendererOf(m_nCategory).m_nShownChannels);
    if (nHidden <= 0)
        return {};
    // The blood-pressure layouts pick channels, so its full layout shows them all; elsewhere the
    // universal display does.
    const bool bLayoutPicks = m_nCategory == CATEGORY_BLOOD_PRESSURE && m_settings.m_bEcgView == 0;
    return FormatText(CStringTable::Load(bLayoutPicks ? IDS_CHANNELS_NOT_SHOWN_FULL : IDS_CHANNELS_NOT_SHOWN_UNIVERSAL),
                      nHidden, nChannels);
}

void CZelvoView::SetLayout(int nLayout) {
    m_settings.m_nLayout = nLayout;
    RedrawNow();
}

void CZelvoView::SetSensitivity(int nSensitivity) {
    m_settings.m_nSensitivity = nSensitivity;
    RedrawNow();
}

void CZelvoView::OnToggleEcgView() {
    // Turning the ECG view on resets the layout to full; turning it off keeps the layout.
    m_settings.m_bEcgView = !m_settings.m_bEcgView;
    if (m_settings.m_bEcgView)
        m_settings.m_nLayout = 0;
    RedrawNow();
}

void CZelvoView::SetMouseMode(int nMode, bool bHideCursor) {
    // Measuring modes hide the pointer; scroll mode keeps it.
    if (bHideCursor)
        m_window.SetCursor(ECursor::None);
    Sheet().EraseCursor();
    m_settings.m_nMouseMode = nMode;
    m_nMeasureState = Sheet().ResetMeasure();
    RedrawNow();
}

void CZelvoView::OnStandardScale() {
    // A shown measurement keeps the scale its numbers were taken at.
    if (m_nMeasureState > 0)
        return;
    Sheet().EraseCursor();
    m_settings.m_nTimeScale = STANDARD_TIME_SCALE;
    RedrawNow();
}

void CZelvoView::OnZoom(int nStep) {
    const int32_t nScale = m_settings.m_nTimeScale + nStep;
    // Steps outside MIN_TIME_SCALE..MAX_TIME_SCALE leave the scale and the display untouched.
    if (nScale < MIN_TIME_SCALE || nScale > MAX_TIME_SCALE)
        return;
    Sheet().EraseCursor();
    m_settings.m_nTimeScale = nScale;
    RedrawNow();
}

void CZelvoView::OnRemeasure() {
    Sheet().EraseCursor();
    m_nMeasureState = Sheet().ResetMeasure();
    RedrawNow();
}

void CZelvoView::OnDisplaySwitch() {
    int32_t& nLayout = m_settings.m_nLayout;
    const int32_t nBefore = nLayout;
    // Full always goes to 1. With a twelve-lead set (kind < 4), 1→2→0 and 3 stays. Otherwise only
    // 3 goes to 0, and 1 or 2 stay.
    if (nLayout == 0)
        nLayout = 1;
    else if (m_settings.m_nLeadSetKind < 4)
        nLayout = nLayout == 1 ? 2 : nLayout == 2 ? 0 : nLayout;
    else if (nLayout == 3)
        nLayout = 0;
    // Redraws only when the layout changed.
    if (nLayout != nBefore)
        RedrawNow();
}

// ---- Update rules ----------------------------------------------------------------------------

bool CZelvoView::IsLoaded() const {
    return m_doc.IsLoaded() != 0;
}

void CZelvoView::Toggle(int32_t& bSwitch) {
    // Stores 0 or 1 whatever the previous non-zero value was.
    bSwitch = !bSwitch;
    RedrawNow();
}

SCommandState CZelvoView::SensitivityState(int nSensitivity) const {
    return EnabledAndChecked(IsLoaded() && GetCategory() != CATEGORY_LONG_TERM,
                             m_settings.m_nSensitivity == nSensitivity);
}

SCommandState CZelvoView::MouseModeState(int nMode) const {
    return EnabledAndChecked(m_settings.m_bMouseCmds != 0, m_settings.m_nMouseMode == nMode);
}

SCommandState CZelvoView::ZoomState() const {
    return EnabledAndChecked(m_settings.m_bZoomCmds != 0, false);
}

SCommandState CZelvoView::EcgViewState() const {
    return EnabledAndChecked(GetCategory() == CATEGORY_BLOOD_PRESSURE, m_settings.m_bEcgView != 0);
}

// An update rule with a side effect: for sheet categories, every layout item except full may
// rewrite m_nLayout through ApplyLayoutRule before its check is computed.
SCommandState CZelvoView::LayoutState(int nId) {
    const int nCategory = GetCategory();
    const bool bSheet = nCategory == CATEGORY_ECG12 || nCategory == CATEGORY_BLOOD_PRESSURE;
    const bool bTwelveLeads = m_settings.m_nLeadSetKind < 4;
    // ECG wording is used for ECG12 displays and for blood pressure shown as ECG.
    const bool bEcgTexts = nCategory == CATEGORY_ECG12 || m_settings.m_bEcgView;
    if (bSheet && nId != ID_LAYOUT_FULL)
        ApplyLayoutRule(nId);
    struct SLayoutItem {
        int nId;
        int nLayout;
        bool bEnabled;
        unsigned nEcgText;
        unsigned nBloodPressureText;
    };
    const SLayoutItem items[] = {
        {ID_LAYOUT_FULL, 0, bSheet, IDS_LAYOUT_FULL, IDS_BP_LAYOUT_FULL},
        {ID_LAYOUT_6X2, 1, bSheet && bTwelveLeads, IDS_LAYOUT_6X2, IDS_BP_LAYOUT_WAVEFORM},
        {ID_LAYOUT_3X4, 2, bSheet && bTwelveLeads, IDS_LAYOUT_3X4, IDS_BP_LAYOUT_EP},
        {ID_LAYOUT_PAGE, 3, bSheet && !bTwelveLeads, 0, 0},
    };
    // Dereferenced unchecked: only the four layout ids in the table reach this.
    const SLayoutItem& item =
        *std::find_if(std::begin(items), std::end(items), [nId](const SLayoutItem& i) { return i.nId == nId; });
    SCommandState state = EnabledAndChecked(item.bEnabled, m_settings.m_nLayout == item.nLayout);
    // The page item has no text ids, so its menu text is left as it is.
    if (item.bEnabled && item.nEcgText != 0)
        state.text = CStringTable::Load(bEcgTexts ? item.nEcgText : item.nBloodPressureText);
    return state;
}

void CZelvoView::ApplyLayoutRule(int nId) {
    // Without a standard twelve-lead set only full and page display exist.
    int32_t& nLayout = m_settings.m_nLayout;
    const bool bTwelveLeads = m_settings.m_nLeadSetKind < 4;
    // Without twelve leads, layouts 1 and 2 become page layout: kind 5 with layout 2 gives 3.
    if (!bTwelveLeads && (nLayout == 1 || nLayout == 2))
        nLayout = 3;
    // With twelve leads, page layout reverts to full, but only when the page item's state is
    // queried.
    if (nId == ID_LAYOUT_PAGE && bTwelveLeads && nLayout == 3)
        nLayout = 0;
}

// ---- Mouse, keys and scrolling -----------------------------------------------------------------

void CZelvoView::SetupMouseRenderers() {
    // Every renderer a mouse handler may call is set up with the current scale and frame before
    // the event is passed on.
    const MferAttributes* pFrame = FrameAttributes();
    for (const int nCategory : {CATEGORY_LONG_TERM, CATEGORY_ECG12, CATEGORY_UNIVERSAL})
        m_displays.RendererOf(nCategory).Setup(this, m_nPixelsPerMm, pFrame);
}

void CZelvoView::OnMouseMove(unsigned nFlags, CPoint point) {
    SetupMouseRenderers();
    m_nCategory = GetCategory();
    // The long-term renderer's returned step is ignored; only the sheet's result becomes
    // m_nMeasureState.
    if (m_nCategory == CATEGORY_LONG_TERM)
        m_displays.RendererOf(CATEGORY_LONG_TERM).OnMouseMove(nFlags, point.x, point.y);
    else
        m_nMeasureState = Sheet().OnMouseMove(nFlags, point.x, point.y);
}

void CZelvoView::OnLButtonDown(unsigned nFlags, CPoint point) {
    // The handlers read the renderers' view and frame, which a press without a move before it
    // would otherwise find from another display's last draw.
    SetupMouseRenderers();
    m_nCategory = GetCategory();
    if (m_nCategory == CATEGORY_LONG_TERM)
        m_displays.RendererOf(CATEGORY_LONG_TERM).OnLButtonDown(nFlags, point.x, point.y);
    else
        m_nMeasureState = Sheet().OnLButtonDown(nFlags, point.x, point.y);
}

void CZelvoView::OnLButtonUp(unsigned nFlags, CPoint point) {
    SetupMouseRenderers();
    m_nCategory = GetCategory();
    if (m_nCategory == CATEGORY_LONG_TERM)
        m_displays.RendererOf(CATEGORY_LONG_TERM).OnLButtonUp(nFlags, point.x, point.y);
    else
        m_nMeasureState = Sheet().OnLButtonUp(nFlags, point.x, point.y);
}

void CZelvoView::OnRButtonDown(unsigned, CPoint point) {
    m_nCategory = GetCategory();
    if (m_nCategory == CATEGORY_LONG_TERM) {
        // The threshold goes through DevicePixels so it matches the long-term drawing at the
        // device's DPI.
        m_window.SetCursor(point.y > DevicePixels(LONG_TERM_CLICK_LIMIT_Y) ? m_hCurNo : m_hCurZoom);
        return;
    }
    // One right click clears a shown measurement; the next returns to the standard scale.
    if (m_nMeasureState > 0)
        OnRemeasure();
    else
        OnStandardScale();
}

void CZelvoView::OnRButtonUp(unsigned, CPoint point) {
    m_nCategory = GetCategory();
    if (m_nCategory == CATEGORY_LONG_TERM)
        m_window.SetCursor(point.y > DevicePixels(LONG_TERM_CLICK_LIMIT_Y) ? m_hCurNo : m_hCurZoom);
}

// Keys map onto scroll-bar codes. End and Home move both bars, and other keys are ignored.
void CZelvoView::OnKeyDown(unsigned nChar) {
    switch (nChar) {
    case VK_PRIOR:
        OnScroll(SB_VERT, SB_PAGEUP, 0);
        break;
    case VK_NEXT:
        OnScroll(SB_VERT, SB_PAGEDOWN, 0);
        break;
    case VK_END:
        OnScroll(SB_VERT, SB_BOTTOM, 0);
        OnScroll(SB_HORZ, SB_RIGHT, 0);
        break;
    case VK_HOME:
        OnScroll(SB_VERT, SB_TOP, 0);
        OnScroll(SB_HORZ, SB_LEFT, 0);
        break;
    case VK_LEFT:
        OnScroll(SB_HORZ, SB_LINELEFT, 0);
        break;
    case VK_UP:
        OnScroll(SB_VERT, SB_LINEUP, 0);
        break;
    case VK_RIGHT:
        OnScroll(SB_HORZ, SB_LINERIGHT, 0);
        break;
    case VK_DOWN:
        OnScroll(SB_VERT, SB_LINEDOWN, 0);
        break;
    default:
        break;
    }
}

void CZelvoView::OnScroll(int nBar, int nScrollCode, int nPos) {
    Sheet().EraseCursor();
    // A measurement belongs to the picture it was taken on.
    if (m_nMeasureState > 0) {
        Sheet().EraseCursor();
        m_nMeasureState = Sheet().ResetMeasure();
        RedrawNow();
    }
    m_window.DefaultScroll(nBar, nScrollCode, nPos);
}
