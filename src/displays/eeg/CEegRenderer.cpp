/*
 * Sets up the EEG renderer and draws its sheet: grid, ruler, one row per montage derivation, then
 * the ECG and lead-160 rows. Draw clears the extent and takes the clip box for this draw. It maps
 * lead codes to channels through FindChannels and sizes and paints the background. It then hands
 * each row to DrawDerivation or DrawSingleChannel and counts the distinct channels shown. Until
 * Setup has given it a host and frame attributes, Draw only clears the extent. Rows are placed by
 * Baseline.
 */
#include "displays/eeg/CEegRenderer.h"

#include "displays/common/DrawingLimits.h"
#include "displays/ecg12/RecordLength.h"
#include "displays/eeg/PixelOffset.h"
#include "displays/general/BandLines.h"
#include "mfer/CMferFrame.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <bitset>
#include <climits>

namespace {

constexpr int EEG_PIXELS_PER_MM = 4;
constexpr int ROW_SPACING_MM = 15;
// Trace speed at the standard density; DrawBackground rescales it by m_nPixelsPerMm /
// STANDARD_PIXELS_PER_MM.
constexpr int64_t TRACE_PIXELS_PER_SECOND = 125;
constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
constexpr double PAPER_MM_PER_SECOND = 30.0;
// The grid hangs on the visible left edge: a thin line every 0.2 s, a heavy one every second.
constexpr int GRID_STEP = 25;
constexpr int HEAVY_GRID_STEP = 125;
// The grid and the ruler both take one 0.2 s step per five pixels of clip width.
constexpr int GRID_LINES_PER_WIDTH = 5;
constexpr COLORREF CR_THIN_GRID = RGB(255, 255, 192);
constexpr COLORREF CR_HEAVY_GRID = RGB(255, 255, 0);

// A lead code whose top two bits are 01 is an electrode, and its low 7 bits are the electrode
// code. For example, 0x400C is code 12. The 7-bit mask keeps the index below EEG_ELECTRODE_CODES.
constexpr uint16_t ELECTRODE_KIND_MASK = 0xC000;
constexpr uint16_t ELECTRODE_KIND = 0x4000;
constexpr uint16_t ELECTRODE_CODE_MASK = 0x7F;
constexpr uint16_t LAST_ECG_LEAD = 127;
constexpr uint16_t LEAD160 = 160;

// Saturates instead of wrapping when a 64-bit extent exceeds int.
int ClampToInt(int64_t nValue) {
    return static_cast<int>(std::clamp<int64_t>(nValue, INT_MIN, INT_MAX));
}

} // namespace

void CEegRenderer::Setup(IDisplayHost* pHost, int, const MferAttributes* pFrameAttr) {
    m_pHost = pHost;
    m_pSettings = pHost != nullptr ? pHost->GetSettings() : nullptr;
    m_pFrameAttr = pFrameAttr;
    // The EEG sheet keeps its own scale whatever the zoom or the printer, and its size on a
    // high-density screen.
    m_nPixelsPerMm = pHost != nullptr ? pHost->DevicePixels(EEG_PIXELS_PER_MM) : EEG_PIXELS_PER_MM;
    // Drawing always uses block 0 of the lead table.
    m_nMontage = 0;
    m_bSmooth = m_pSettings != nullptr && m_pSettings->m_bSmooth != 0;
    m_crWave = RGB(0, 0, 0);
}

double CEegRenderer::GetPaperUnitsPerMm() const {
    return static_cast<double>(TRACE_PIXELS_PER_SECOND) / PAPER_MM_PER_SECOND;
}

void CEegRenderer::Draw(CDC* pDC) {
    m_ptOrigin = CPoint(0, 0);
    m_rcExtent = CRect();
    if (m_pHost == nullptr || m_pFrameAttr == nullptr)
        return;
    m_rcClip = pDC->GetClipBox();
    FindChannels();
    // A negative count from the table draws no derivations.
    const int nDerivations = std::max(0, m_leadTable.GetDerivationCount(m_nMontage));
    DrawBackground(pDC, nDerivations, ExtraRowCount());
    std::bitset<MFER_MAX_CHANNELS> shown;
    for (int r = 0; r < nDerivations; ++r) {
        const EegLeadRow row = m_leadTable.GetRow(m_nMontage, r + 1);
        // Codes outside 0 to 127 map to no channel.
        const auto channelOf = [this](int nCode) {
            return nCode >= 0 && nCode < EEG_ELECTRODE_CODES ? m_anElectrodeChannel[nCode] : -1;
        };
        const int nFirst = channelOf(row[0]);
        const int nSecond = channelOf(row[1]);
        // Only a pair with both channels present counts as shown. DrawDerivation is still called
        // and returns early for a missing side, leaving the row blank.
        if (nFirst >= 0 && nSecond >= 0)
            shown.set(static_cast<size_t>(nFirst)).set(static_cast<size_t>(nSecond));
        DrawDerivation(pDC, r, nFirst, nSecond);
    }
    int nRow = nDerivations;
    // The ECG row comes first, then lead 160, packed right after the derivations so a missing one
    // leaves no empty row.
    for (const int nChannel : {m_nEcgChannel, m_nLead160Channel}) {
        if (nChannel < 0)
            continue;
        shown.set(static_cast<size_t>(nChannel));
        DrawSingleChannel(pDC, nRow++, nChannel);
    }
    // A channel used by several rows counts once.
    m_nShownChannels = static_cast<int>(shown.count());
}

void CEegRenderer::FindChannels() {
    m_anElectrodeChannel.fill(-1);
    m_nEcgChannel = -1;
    m_nLead160Channel = -1;
    // Bounds the walk so every index fits the bitset in Draw.
    const int nChannels = std::clamp(m_pFrameAttr->m_nChannels, 0, MFER_MAX_CHANNELS);
    // Walk down so that the lowest channel index wins.
    for (int i = nChannels - 1; i >= 0; --i) {
        const MferAttributes* pAttr = m_pHost->GetFrameChannel(m_pHost->GetFrame(), i);
        if (pAttr == nullptr)
            continue;
        const uint16_t wLead = pAttr->m_wLeadCode;
        if ((wLead & ELECTRODE_KIND_MASK) == ELECTRODE_KIND)
            m_anElectrodeChannel[wLead & ELECTRODE_CODE_MASK] = i;
        else if (wLead >= 1 && wLead <= LAST_ECG_LEAD)
            m_nEcgChannel = i;
        else if (wLead == LEAD160)
            m_nLead160Channel = i;
    }
}

int CEegRenderer::ExtraRowCount() const {
    return (m_nEcgChannel >= 0 ? 1 : 0) + (m_nLead160Channel >= 0 ? 1 : 0);
}

bool CEegRenderer::ReadChannel(int nChannel, SRowSource& source) const {
    const int nFrame = m_pHost->GetFrame();
    const MferAttributes* pAttr = m_pHost->GetFrameChannel(nFrame, nChannel);
    if (pAttr == nullptr)
        return false;
    source.m_pSamples = m_pHost->GetFrameSamples(nFrame, nChannel);
    source.m_nSamples = MferSampleCount(*pAttr);
    source.m_nSamplingInterval = pAttr->m_nSamplingInterval;
    source.m_nResolution = pAttr->m_nResolution;
    source.m_null = CNullSample(*pAttr);
    return source.m_pSamples != nullptr && source.m_nSamples > 0;
}

int CEegRenderer::Baseline(int nRow) const {
    // Row n's baseline is (n + 1) row spacings below the origin. At 4 px/mm row 0 sits at y 60 and
    // row 1 at y 120.
    return m_ptOrigin.y + ROW_SPACING_MM * m_nPixelsPerMm * (nRow + 1);
}

// ---- Grid and ruler --------------------------------------------------------------------------

void CEegRenderer::DrawBackground(CDC* pDC, int nDerivations, int nExtraRows) {
    const int64_t nMilliseconds = DurationMs(*m_pFrameAttr);
    // The whole trace, rounded up, plus the margin; the duration fits 64 bits even at 125 px/s.
    const int64_t nPixelsPerSecond = TRACE_PIXELS_PER_SECOND * m_nPixelsPerMm / STANDARD_PIXELS_PER_MM;
    const int64_t nTracePixels =
        (nMilliseconds * nPixelsPerSecond + MILLISECONDS_PER_SECOND - 1) / MILLISECONDS_PER_SECOND;
    // The extra row puts the grid's bottom one full spacing below the last baseline.
    const int nRows = nDerivations + nExtraRows + 1;
    const int nGridHeight = m_nPixelsPerMm * ROW_SPACING_MM * nRows;
    // The width is the margin plus the trace, clamped to int. The height adds the origin's y above
    // and below.
    m_rcExtent = CRect(0, 0, ClampToInt(m_ptOrigin.x + EEG_TRACE_MARGIN_MM * m_nPixelsPerMm + nTracePixels),
                       nGridHeight + 2 * m_ptOrigin.y);
    DrawGrid(pDC, nGridHeight);
    DrawRuler(pDC);
}

void CEegRenderer::DrawGrid(CDC* pDC, int nGridHeight) const {
    // The grid spans W / 5 steps of 0.2 s from the visible left edge; lines right of the visible part
    // are never seen. Every fifth line is the heavy one of a whole second, drawn in place of the thin.
    const int nSteps = m_rcClip.Width() / GRID_LINES_PER_WIDTH;
    const int nThinPerHeavy = HEAVY_GRID_STEP / GRID_STEP;
    ForEachVisibleStep(m_ptOrigin.x + m_rcClip.left, ScaledPixels(GRID_STEP, m_nPixelsPerMm), nSteps,
                       m_rcClip.left, m_rcClip.right, [&](int64_t k, int64_t x) {
                           // Step k is heavy when k is a multiple of 5 (k = 0, 5, 10 …), counting
                           // from the clip's left edge.
                           const COLORREF crLine = k % nThinPerHeavy == 0 ? CR_HEAVY_GRID : CR_THIN_GRID;
                           FillVerticalLine(pDC, x, m_ptOrigin.y, m_ptOrigin.y + nGridHeight, crLine);
                       });
}

void CEegRenderer::DrawRuler(CDC* pDC) const {
    // Declared before the saver, so the saver is destroyed first and restores the old pen while
    // this one still exists.
    CPen pen(1, m_crWave);
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(pen);
    const int t = m_ptOrigin.y;
    const auto px = [this](int nPixels) { return ScaledPixels(nPixels, m_nPixelsPerMm); };
    // The ruler starts on its upper level, 2 scaled pixels below the top. Each PolylineTo
    // continues from the current point.
    pDC->MoveTo(m_ptOrigin.x, t + px(2));
    const int nSteps = m_rcClip.Width() / GRID_LINES_PER_WIDTH;
    // Uses the same step count as the grid, with k == nSteps adding one closing step.
    for (int k = 0; k <= nSteps; ++k) {
        // Computed in 64 bits so that large k or clip offsets cannot overflow before the bounds
        // test.
        const int64_t nX0 = int64_t{m_ptOrigin.x} + m_rcClip.left + int64_t{px(GRID_STEP)} * k;
        // A sheet as wide as the coordinates reach ends its ruler a tooth before their end.
        if (nX0 >= m_rcClip.right || nX0 > MAX_DEVICE_COORDINATE)
            break;
        const int x0 = static_cast<int>(nX0);
        if (k % (HEAVY_GRID_STEP / GRID_STEP) != 0) {
            // Two narrow teeth, 3 pixels deep, at the start and the middle of the 0.2 s step.
            const CPoint aTeeth[] = {{x0, t + px(5)},          {x0 + px(1), t + px(5)},
                                     {x0 + px(1), t + px(2)},  {x0 + px(12), t + px(2)},
                                     {x0 + px(12), t + px(5)}, {x0 + px(13), t + px(5)},
                                     {x0 + px(13), t + px(2)}, {x0 + px(25), t + px(2)}};
            // Each step ends at x0 + px(25), which is the next step's x0, so the polyline runs on
            // without a break.
            pDC->PolylineTo(aTeeth);
        } else {
            // One wide tooth marks the whole second.
            const CPoint aSecond[] = {{x0, t + px(5)},
                                      {x0 + px(13), t + px(5)},
                                      {x0 + px(13), t + px(2)},
                                      {x0 + px(25), t + px(2)}};
            pDC->PolylineTo(aSecond);
        }
    }
}
