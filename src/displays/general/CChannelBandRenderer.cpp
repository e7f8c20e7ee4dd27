/*
 * Paints a frame's channels as stacked bands. Setup stores the host, its settings, the pixel scale
 * and the frame attributes, then asks the subclass for colours. Draw fixes the origin, lets the
 * subclass draw the paper and set the extent, then draws each channel's label and trace. A trace
 * reads only the samples under the clip box and feeds their heights to one CColumnReducer per run
 * of data, handing each closed column to the subclass; a sample that CNullSample flags ends the
 * run through EndTrace. Sizes are worked in 64 bits and clamped to 2^30 before they become int.
 */
#include "displays/general/CChannelBandRenderer.h"

#include "displays/general/BandLines.h"
#include "mfer/CMferFrame.h"
#include "mfer/CNullSample.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The grid's top-left corner lies 12 mm right of and 5 mm below the device origin, and every band,
// label and trace position is offset from it.
constexpr int ORIGIN_X_MM = 12;
constexpr int ORIGIN_Y_MM = 5;
// Labels start 5 mm right of the origin and 15 mm above their band's baseline, in a font 4 mm
// high.
constexpr int LABEL_INDENT_MM = 5;
constexpr int LABEL_RAISE_MM = 15;
constexpr int LABEL_HEIGHT_MM = 4;
constexpr int HEAVY_EVERY_MM = 5;
// Sampling intervals are in microseconds; these convert them to the milliseconds of the layout's
// paper speed.
constexpr double MS_PER_MICROSECOND = 0.001;
constexpr uint64_t MICROSECONDS_PER_MS = 1000;
// Far beyond any device, yet clear of int overflow once offsets are added to it.
constexpr int64_t MAX_COORDINATE = int64_t{1} << 30;
// Wider than a smooth line's longest held-back flat run, 16 pixels.
constexpr int TRACE_MARGIN_PX = 20;
// Held in single precision like the other displays' scale factors: 1 mV at 10 mm/mV lands one
// pixel short of the exact value, as the displays agree.
constexpr float NANOVOLT_SCALE = 0.000005f;
// Clamp bound used before the cast to int64_t, so the conversion stays defined for any finite or
// infinite height.
constexpr double MAX_HEIGHT = 1e15;

LOGFONT LabelFont(int nPixelsPerMm) {
    return SwissFont(LABEL_HEIGHT_MM * nPixelsPerMm, "Times New Roman");
}

// Heights beyond 16 bits wrap, as every display's pixel offsets do.
int16_t TruncToInt16(double dValue) {
    // 1e15 fits in int64_t; the narrowing to int16_t then keeps the low 16 bits: 70000.7 becomes
    // 70000, then 4464.
    return static_cast<int16_t>(static_cast<int64_t>(std::clamp(dValue, -MAX_HEIGHT, MAX_HEIGHT)));
}

} // namespace

void CChannelBandRenderer::Setup(IDisplayHost* pHost, int nPixelsPerMm, const MferAttributes* pFrameAttr) {
    m_pHost = pHost;
    // Without a host, the settings stay null and the colours unloaded; Draw then returns at once.
    m_pSettings = pHost != nullptr ? pHost->GetSettings() : nullptr;
    m_nPixelsPerMm = nPixelsPerMm;
    m_pFrameAttr = pFrameAttr;
    // LoadColors runs only with a host, because a subclass may read the host's profile.
    if (pHost != nullptr)
        LoadColors();
}

SPaperScale CChannelBandRenderer::GetPaperScale() const {
    constexpr double dNanovoltsPerMv = 1e6;
    const int nSensitivity = m_pSettings != nullptr ? m_pSettings->m_nSensitivity : 0;
    // The gain comes to 5 per unit of sensitivity, carrying the float constant's rounding, and 0
    // without settings. A speed of 0.05 mm/ms gives 50 mm/s.
    return {.dMmPerSecond = m_layout.dMmPerMs * 1000.0,
            .dGain = dNanovoltsPerMv * static_cast<double>(NANOVOLT_SCALE) * nSensitivity};
}

void CChannelBandRenderer::Draw(CDC* pDC) {
    // The extent is cleared first, so an early return leaves it empty rather than holding the
    // previous draw's.
    m_rcExtent = CRect();
    if (m_pHost == nullptr || m_pFrameAttr == nullptr || m_nPixelsPerMm <= 0)
        return;
    m_ptOrigin = CPoint(ORIGIN_X_MM * m_nPixelsPerMm, ORIGIN_Y_MM * m_nPixelsPerMm);
    DrawBackground(pDC);
    m_nShownChannels = GetChannelCount();
    for (int i = 0; i < GetChannelCount(); ++i)
        DrawChannel(pDC, i);
}

int CChannelBandRenderer::GetChannelCount() const {
    // A negative or oversized channel count from the frame is clamped, which keeps the channel
    // loop and the paper height bounded.
    return std::clamp(m_pFrameAttr->m_nChannels, 0, MFER_MAX_CHANNELS);
}

int CChannelBandRenderer::GetPaperHeightMm() const {
    // Twelve channels with 30 mm bands give 13 × 30 = 390 mm.
    return (GetChannelCount() + 1) * m_layout.nBandMm;
}

uint64_t CChannelBandRenderer::GetDurationMs() const {
    // In 64 bits: the 32-bit product of microseconds wraps after 71 minutes.
    const MferAttributes& attr = *m_pFrameAttr;
    const uint64_t nSamples = static_cast<uint64_t>(MferSampleCount(attr));
    if (nSamples == 0 || attr.m_nSamplingInterval <= 0)
        return 0;
    const uint64_t nInterval = static_cast<uint64_t>(attr.m_nSamplingInterval);
    // When samples × interval would pass 64 bits, the result saturates at the largest millisecond
    // count instead of wrapping.
    if (nSamples > std::numeric_limits<uint64_t>::max() / nInterval)
        return std::numeric_limits<uint64_t>::max() / MICROSECONDS_PER_MS;
    // For example, 5000 samples at 2000 µs are 10,000,000 µs, or 10000 ms.
    return nSamples * nInterval / MICROSECONDS_PER_MS;
}

int64_t CChannelBandRenderer::GetPaperColumns(int nExtraIfPartial) const {
    const uint64_t nDuration = GetDurationMs();
    const uint64_t nMsPerMm = static_cast<uint64_t>(m_layout.nMsPerMm);
    // For example, 10050 ms at 20 ms/mm gives 502 whole millimetres with 10 ms left over, so 503
    // when nExtraIfPartial is 1.
    const uint64_t nColumns =
        nDuration / nMsPerMm + (nDuration % nMsPerMm != 0 ? static_cast<uint64_t>(nExtraIfPartial) : 0);
    // Capped at 2^30, so later products with pixels per millimetre stay well inside int64_t.
    return static_cast<int64_t>(std::min<uint64_t>(nColumns, MAX_COORDINATE));
}

CRect CChannelBandRenderer::ClampedExtent(int64_t nWidth, int64_t nHeight) {
    // Negative sizes become 0 and huge ones 2^30, which fits in an int.
    return {0, 0, static_cast<int>(std::clamp<int64_t>(nWidth, 0, MAX_COORDINATE)),
            static_cast<int>(std::clamp<int64_t>(nHeight, 0, MAX_COORDINATE))};
}

int16_t CChannelBandRenderer::CalibratedHeight(int16_t nSample, const MferAttributes& attr) const {
    // m_pSettings must be set. For example, sample 200, resolution 1000, 8 px/mm and sensitivity 2
    // give 200 × 1000 × 8 × 2 × 0.000005 = 16 px.
    return TruncToInt16(static_cast<double>(nSample) * attr.m_nResolution * m_nPixelsPerMm *
                        m_pSettings->m_nSensitivity * static_cast<double>(NANOVOLT_SCALE));
}

void CChannelBandRenderer::DrawGrid(CDC* pDC, int64_t nColumns, const SBandScheme& scheme) const {
    const int64_t s = m_nPixelsPerMm;
    const int64_t ox = m_ptOrigin.x;
    const int64_t oy = m_ptOrigin.y;
    const int64_t nRows = GetPaperHeightMm();
    const int64_t xRight = ox + nColumns * s;
    const int64_t yBottom = oy + nRows * s;
    // The clip box's bounds go to each stepping call, so the lines are limited to the area being
    // repainted.
    const CRect rcClip = pDC->GetClipBox();
    const auto drawLines = [&](COLORREF cr, int64_t nStep) {
        // nRows / nStep and nColumns / nStep count the steps that fit; 390 mm of height gives 78
        // heavy rows.
        ForEachVisibleStep(oy, nStep * s, nRows / nStep, rcClip.top, rcClip.bottom,
                           [&](int64_t, int64_t y) { FillHorizontalLine(pDC, ox, xRight, y, cr); });
        ForEachVisibleStep(ox, nStep * s, nColumns / nStep, rcClip.left, rcClip.right,
                           [&](int64_t, int64_t x) { FillVerticalLine(pDC, x, oy, yBottom, cr); });
    };
    drawLines(scheme.crFine, 1);
    // The heavy lines are drawn second, so they cover the fine lines wherever both fall.
    drawLines(scheme.crHeavy, HEAVY_EVERY_MM);
}

void CChannelBandRenderer::DrawChannel(CDC* pDC, int nChannel) {
    // pAttr is null when the host has no such channel; the label is still drawn and only the trace
    // is skipped.
    const MferAttributes* pAttr = m_pHost->GetFrameChannel(m_pHost->GetFrame(), nChannel);
    const CPen pen(1, m_crWave);
    const CFont font(LabelFont(m_nPixelsPerMm));
    // The saver is declared after the pen and font, so it is destroyed first and restores the
    // context while they still exist.
    const CDCStateSaver saver(*pDC);
    pDC->SetTextColor(m_crWave);
    pDC->SelectPen(pen);
    pDC->SelectFont(font);
    // Band n's baseline lies n+1 bands below the origin, with its label and trace above it. At 10
    // px/mm with 30 mm bands, channel 0 gives y0 = 50 + 300 = 350.
    const int y0 = m_ptOrigin.y + m_layout.nBandMm * m_nPixelsPerMm * (nChannel + 1);
    DrawLabel(pDC, BandLabel(nChannel, pAttr), y0);
    if (pAttr != nullptr)
        DrawTrace(pDC, nChannel, y0, *pAttr);
}

void CChannelBandRenderer::DrawLabel(CDC* pDC, const std::string& strLabel, int y0) const {
    // Without a box of the context's background colour, which would hide a white label on black paper.
    const CDCStateSaver saver(*pDC);
    pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(m_ptOrigin.x + LABEL_INDENT_MM * m_nPixelsPerMm, y0 - LABEL_RAISE_MM * m_nPixelsPerMm,
                 strLabel);
}

void CChannelBandRenderer::DrawTrace(CDC* pDC, int nChannel, int y0, const MferAttributes& attr) {
    const int16_t* pSamples =
        m_pHost->GetFrameSamples(m_pHost->GetFrame(), nChannel);
    const int64_t nSamples = MferSampleCount(attr);
    // For example, 10 px/mm × 0.05 mm/ms × 2000 µs × 0.001 gives 1 px per sample.
    const double dPixelsPerSample =
        m_nPixelsPerMm * m_layout.dMmPerMs * attr.m_nSamplingInterval * MS_PER_MICROSECOND;
    // The negated comparison also rejects a NaN step.
    if (pSamples == nullptr || nSamples <= 0 || !(dPixelsPerSample > 0.0))
        return;
    const SSampleRange range = VisibleSamples(pDC->GetClipBox(), dPixelsPerSample, nSamples);
    if (range.nFirst >= range.nEnd)
        return;
    // From the recording's start the trace rises from the baseline at the grid's edge; scrolled
    // away from it, or resuming after samples without data, it enters at its first sample's own
    // height. A sample without data ends the line drawn so far.
    const CNullSample null(attr);
    std::optional<CColumnReducer> reducer;
    for (int64_t j = range.nFirst; j < range.nEnd; ++j) {
        const int16_t nSample = pSamples[j];
        if (null.Is(nSample)) {
            // Column() still describes the last closed column, or the starting one if none has
            // closed.
            if (reducer)
                EndTrace(pDC, reducer->Column(), y0, attr);
            // Clearing the reducer makes the next sample with data start a new run with a fresh
            // BeginTrace.
            reducer.reset();
            continue;
        }
        const int16_t y = SampleHeight(nSample, attr);
        if (!reducer) {
            // At sample 0 the column before is at height 0, so the trace rises from the baseline;
            // elsewhere it starts at the sample's own height, so no jump appears.
            reducer.emplace(dPixelsPerSample, j, j == 0 ? int16_t{0} : y);
            BeginTrace();
        }
        if (reducer->Add(y))
            DrawColumn(pDC, reducer->Column(), y0, attr);
    }
}

CChannelBandRenderer::SSampleRange
CChannelBandRenderer::VisibleSamples(const CRect& rcClip, double dPixelsPerSample, int64_t nSamples) const {
    // Pixels are measured from the grid's left edge and widened by the margin, with the start
    // floored at 0. A clip of 100 to 900 with origin 120 gives 0 to 800.
    const int64_t nFrom = std::max<int64_t>(0, int64_t{rcClip.left} - m_ptOrigin.x - TRACE_MARGIN_PX);
    const int64_t nTo = int64_t{rcClip.right} - m_ptOrigin.x + TRACE_MARGIN_PX;
    const double dFirst = static_cast<double>(nFrom) / dPixelsPerSample;
    // A clip lying wholly past the recording gives an empty range.
    if (dFirst >= static_cast<double>(nSamples))
        return {nSamples, nSamples};
    const double dEnd = std::min(static_cast<double>(nTo) / dPixelsPerSample, static_cast<double>(nSamples));
    // The start truncates and the end rounds up after being capped at nSamples; at 0.5 px per
    // sample, pixels 0 to 800 give samples [0, 1600).
    return {static_cast<int64_t>(dFirst), static_cast<int64_t>(std::ceil(dEnd))};
}

void CChannelBandRenderer::DrawEnvelope(CDC* pDC, const SBandColumn& column, int y0) const {
    const int ox = m_ptOrigin.x;
    // Heights are measured upward while device y grows downward, hence y0 minus each height.
    if (column.lo == column.hi) {
        pDC->MoveTo(ox + column.xPrev, y0 - column.lo);
        pDC->LineTo(ox + column.x, y0 - column.hi);
        return;
    }
    pDC->MoveTo(ox + column.x, y0 - column.lo);
    pDC->LineTo(ox + column.x, y0 - column.hi);
    // The joining line runs from the previous column's middle to this column's middle.
    pDC->MoveTo(ox + column.xPrev, y0 - column.midPrev);
    pDC->LineTo(ox + column.x, y0 - (column.lo + column.hi) / 2);
}
