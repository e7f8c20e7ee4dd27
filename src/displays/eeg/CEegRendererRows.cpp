/*
 * Draws the rows of the EEG sheet: montage derivations, the single-channel ECG and lead-160 rows,
 * and their repeated labels. Each row reads its channels with ReadChannel and resets the smooth
 * pens and a low-cut and high-cut filter pair with StartRow. VisibleRange finds the visible
 * samples plus a two-second lead-in. ReduceSampleRuns then calls back to filter and scale each
 * sample, draw each pixel column and break the line at null samples. After a gap, the filters
 * settle on the first new value so the trace does not jump. GetPaperScale reports the matching
 * print scale.
 */
#include "displays/eeg/CEegRenderer.h"

#include "displays/eeg/EegElectrode.h"
#include "displays/eeg/PixelOffset.h"
#include "displays/general/BandLines.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Applies at the standard density; VisibleRange scales it by the device density.
constexpr double PIXELS_PER_MICROSECOND = 0.000125; // 125 pixels per second
// At a 1000 µs sampling interval this is 2000 samples read before the left edge.
constexpr int64_t LEAD_IN_MICROSECONDS = 2000000;   // lets the filters settle before the left edge
// 1250 px is 10 s at 125 px/s, before density scaling.
constexpr int LABEL_STEP = 1250;                   // one label per 10 seconds
constexpr double MICROSECONDS_PER_LABEL = 10000000.0;
constexpr int LABEL_HEIGHT_MM = 4;
constexpr COLORREF CR_LABEL = RGB(0, 0, 255);
// Derivations are clipped at +-1500 units so that one artefact does not cover the rows around it.
constexpr int16_t DERIVATION_LIMIT = 1500;
// 10 uV per millimetre at sensitivity x1 (code 2) with the resolution in nanovolts.
constexpr double DERIVATION_SCALE = 0.00005;
// 10 mm per millivolt at x1; single precision, so 1 mV lands one pixel short of 40.
constexpr float SINGLE_CHANNEL_SCALE = 0.000005f;

LOGFONT LabelFont(int nHeight) {
    return SwissFont(nHeight, "arial");
}

// The two electrodes' names as "first - second"; empty when either code is not in the table.
std::string DerivationLabel(int nFirstCode, int nSecondCode) {
    const EegElectrode* pFirst = FindEegElectrode(nFirstCode);
    const EegElectrode* pSecond = FindEegElectrode(nSecondCode);
    if (pFirst == nullptr || pSecond == nullptr)
        return {};
    // Names convert to UTF-8 so that the full-width low line of the A1-A2 entry prints as text.
    return EegNameToUtf8(pFirst->m_pszName) + " - " + EegNameToUtf8(pSecond->m_pszName);
}

} // namespace

void CEegRenderer::SettleFilters(int16_t nValue) {
    m_hpf.SettleAt(nValue);
    // The high-cut settles on the low-cut's settled output, so the cascade starts as if the value
    // had been constant all along.
    m_lpf.SettleAt(m_hpf.m_dY1);
}

void CEegRenderer::EndLine(CDC* pDC, int xPrevious, int y) {
    // Straight-line drawing holds nothing back, so a gap needs no drawing.
    if (m_bSmooth)
        m_smooth.FlushSmoothLine(pDC, m_ptOrigin.x + xPrevious, y);
}

// A derivation moves DERIVATION_SCALE pixels per nanovolt, per pixel of a millimetre, at x1.
SPaperScale CEegRenderer::GetPaperScale() const {
    constexpr double dNanovoltsPerMicrovolt = 1000.0;
    constexpr double dMicrosecondsPerSecond = 1e6;
    // Without settings the sensitivity is 0, giving a gain of 0 instead of a division by zero.
    const int nSensitivity = m_pSettings != nullptr ? m_pSettings->m_nSensitivity : 0;
    // At 4 px/mm and sensitivity 2: 1000 × 4 × 2 × 0.00005 = 0.4 px/µV. With 125 / 30 ≈ 4.17 paper
    // units per mm, the gain is about 10.4 µV per paper mm.
    const double dPixelsPerMicrovolt = dNanovoltsPerMicrovolt * m_nPixelsPerMm * nSensitivity * DERIVATION_SCALE;
    // 0.000125 × 1e6 / 4.17 gives back the 30 mm/s paper speed.
    return {.dMmPerSecond = PIXELS_PER_MICROSECOND * dMicrosecondsPerSecond / GetPaperUnitsPerMm(),
            .dGain = dPixelsPerMicrovolt > 0.0 ? GetPaperUnitsPerMm() / dPixelsPerMicrovolt : 0.0,
            .bMicrovoltsPerMm = true};
}

void CEegRenderer::StartRow(int32_t nSamplingInterval) {
    // Both filters restart for every row, so no row inherits another's history.
    m_smooth.CreateSmoothPens(g_acrSmoothGreys);
    m_hpf = IirStage::LowCut(nSamplingInterval);
    m_lpf = IirStage::HighCut(nSamplingInterval);
}

CEegRenderer::SRowRange CEegRenderer::VisibleRange(const SRowSource& source) const {
    SRowRange range;
    // At a 1000 µs interval this is 0.125 px per sample at the standard density.
    range.m_dPixelsPerSample =
        source.m_nSamplingInterval * PIXELS_PER_MICROSECOND * m_nPixelsPerMm / STANDARD_PIXELS_PER_MM;
    const double dLeft = m_rcClip.left / range.m_dPixelsPerSample;
    const double dRight = m_rcClip.right / range.m_dPixelsPerSample;
    // The lead-in is integer-divided in microseconds first: 2,000,000 / 1000 gives 2000 samples.
    const auto nLeadIn = static_cast<double>(LEAD_IN_MICROSECONDS / source.m_nSamplingInterval);
    // With the clip's left edge at 500 px and 0.125 px per sample, the edge is sample 4000 and
    // reading starts at 2000. Near the start it clamps to 0.
    range.m_nFirst = std::max<int64_t>(0, static_cast<int64_t>(dLeft - nLeadIn));
    // The end rounds the clip's right edge up to a sample, never past the channel's samples and
    // never below 0.
    range.m_nEnd = std::min(source.m_nSamples, static_cast<int64_t>(std::ceil(std::max(dRight, 0.0))));
    // The x of the first sample read, left of the clip edge when a lead-in applies.
    range.m_nFirstX = static_cast<int>(static_cast<double>(range.m_nFirst) * range.m_dPixelsPerSample);
    return range;
}

// ---- Derivation rows -------------------------------------------------------------------------

void CEegRenderer::DrawDerivation(CDC* pDC, int nRow, int nFirstChannel, int nSecondChannel) {
    SRowSource first;
    SRowSource second;
    // A missing or unreadable channel on either side leaves the row empty, label included.
    if (nFirstChannel < 0 || nSecondChannel < 0 || !ReadChannel(nFirstChannel, first) ||
        !ReadChannel(nSecondChannel, second))
        return;
    // The first electrode's channel times and scales the row; both arrays bound the reads.
    SRowSource source = first;
    source.m_nSamples = std::min(first.m_nSamples, second.m_nSamples);
    // A zero or negative interval would make VisibleRange divide by zero.
    if (source.m_nSamplingInterval <= 0)
        return;

    // Restores the text colour, pen and font when the row returns.
    const CDCStateSaver saver(*pDC);
    pDC->SetTextColor(CR_LABEL);
    pDC->SelectPen(CPen(1, m_crWave));
    StartRow(source.m_nSamplingInterval);
    pDC->SelectFont(CFont(LabelFont(LABEL_HEIGHT_MM * m_nPixelsPerMm)));

    const int y0 = Baseline(nRow);
    const EegLeadRow codes = m_leadTable.GetRow(m_nMontage, nRow + 1);
    DrawRowLabels(pDC, y0, DerivationLabel(codes[0], codes[1]), source);

    // With resolution 100, 4 px/mm and sensitivity 2, the gain is 800. A clipped 1500 then moves
    // 1500 × 800 × 0.00005 = 60 px, which is 15 mm.
    const double dGain =
        static_cast<double>(source.m_nResolution) * m_nPixelsPerMm * m_pSettings->m_nSensitivity;
    const SRowRange range = VisibleRange(source);
    int xPrevious = range.m_nFirstX;
    int16_t nPreviousMiddle = 0;
    bool bResumes = false;
    ReduceSampleRuns(
        range.m_nFirst, range.m_nEnd, range.m_nFirstX, range.m_dPixelsPerSample,
        [&](int64_t i) { return first.m_null.Is(first.m_pSamples[i]) || second.m_null.Is(second.m_pSamples[i]); },
        [&](int64_t i) {
            const auto v = static_cast<int16_t>(second.m_pSamples[i] - first.m_pSamples[i]);
            // Only the first value after a gap settles the filters.
            if (bResumes)
                SettleFilters(v);
            bResumes = false;
            const int16_t u = TruncToInt16(m_hpf.Step(v));
            const int16_t w = TruncToInt16(m_lpf.Step(u));
            // For example, w = -2000 becomes -1500 and w = 1499 passes unchanged.
            const int16_t nClipped =
                std::abs(w) >= DERIVATION_LIMIT
                    ? static_cast<int16_t>(w > 0 ? DERIVATION_LIMIT : -DERIVATION_LIMIT)
                    : w;
            return TruncToInt16(nClipped * dGain * DERIVATION_SCALE);
        },
        [&](const SPixelColumn& column) {
            // Each column is joined to the previous column's middle, so both must be updated after
            // it.
            DrawDerivationColumn(pDC, y0, xPrevious, nPreviousMiddle, column);
            xPrevious = column.m_nX;
            nPreviousMiddle = column.Middle();
        },
        [&] {
            // The previous column's middle is where any held-back flat run ends.
            EndLine(pDC, xPrevious, y0 - nPreviousMiddle);
            bResumes = true;
        },
        [&](int x, int16_t nOffset) {
            // The first value after a gap becomes the start point of the next column's line.
            xPrevious = x;
            nPreviousMiddle = nOffset;
        });
}

void CEegRenderer::DrawRowLabels(CDC* pDC, int y0, const std::string& strLabel,
                                        const SRowSource& source) const {
    if (strLabel.empty())
        return;
    // One label per started 10 seconds; only those that reach into the visible part are written.
    const double dLabels =
        static_cast<double>(source.m_nSamples) * source.m_nSamplingInterval / MICROSECONDS_PER_LABEL;
    const int x0 = m_ptOrigin.x + EEG_TRACE_MARGIN_MM * m_nPixelsPerMm;
    const int nWidth = pDC->GetTextExtent(strLabel).cx;
    const int64_t nLabelStep = ScaledPixels(LABEL_STEP, m_nPixelsPerMm);
    // The floor division may start one label before the visible part but never skips one that
    // reaches into it. With x0 20, width 60, step 1250 and clip left 3000, it gives 2920 / 1250 =
    // 2.
    const int64_t nFirst =
        std::max<int64_t>(0, (static_cast<int64_t>(m_rcClip.left) - x0 - nWidth) / nLabelStep);
    for (int64_t k = nFirst; static_cast<double>(k) < dLabels; ++k) {
        const int64_t x = x0 + nLabelStep * k;
        if (x >= m_rcClip.right)
            break;
        pDC->TextOut(static_cast<int>(x), y0, strLabel);
    }
}

void CEegRenderer::DrawDerivationColumn(CDC* pDC, int y0, int xPrevious, int16_t nPreviousMiddle,
                                        const SPixelColumn& column) {
    const int xLeft = m_ptOrigin.x;
    const int x = xLeft + column.m_nX;
    if (m_bSmooth) {
        m_smooth.DrawSmoothLine(pDC, xLeft + xPrevious, y0 - nPreviousMiddle, x, y0 - column.Middle());
        return;
    }
    // A flat column draws a horizontal line at its own level, from the previous column's x.
    if (column.m_nLo == column.m_nHi) {
        pDC->MoveTo(xLeft + xPrevious, y0 - column.m_nLo);
        pDC->LineTo(x, y0 - column.m_nHi);
        return;
    }
    // The column's range, filled as the pen would draw it upward from the low end, then the line
    // through the middles of the neighbouring columns.
    FillVerticalLine(pDC, x, y0 - column.m_nHi + 1, y0 - column.m_nLo + 1, m_crWave);
    pDC->MoveTo(xLeft + xPrevious, y0 - nPreviousMiddle);
    pDC->LineTo(x, y0 - column.Middle());
}

// ---- ECG and lead-160 rows -------------------------------------------------------------------

void CEegRenderer::DrawSingleChannel(CDC* pDC, int nRow, int nChannel) {
    SRowSource source;
    // A zero or negative interval would make VisibleRange divide by zero.
    if (!ReadChannel(nChannel, source) || source.m_nSamplingInterval <= 0)
        return;
    const int y0 = Baseline(nRow);
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(CPen(1, m_crWave));
    StartRow(source.m_nSamplingInterval);
    {
        // Labelled like the derivations, with the channel's lead name.
        const CDCStateSaver labelSaver(*pDC);
        pDC->SetTextColor(CR_LABEL);
        pDC->SelectFont(CFont(LabelFont(LABEL_HEIGHT_MM * m_nPixelsPerMm)));
        DrawRowLabels(pDC, y0, m_pHost->GetChannelLabel(nChannel), source);
    }
    // The first column's LineTo starts here unless the resume callback moves the pen first.
    pDC->MoveTo(m_ptOrigin.x, y0);

    // At 4 px/mm, sensitivity 2 and resolution 1000, each sample unit moves 4 × 1000 × 2 ×
    // 0.000005 = 0.04 px.
    const double dGain =
        static_cast<double>(m_nPixelsPerMm) * source.m_nResolution * m_pSettings->m_nSensitivity;
    const SRowRange range = VisibleRange(source);
    int xPrevious = range.m_nFirstX;
    int16_t nPreviousPeak = 0;
    bool bResumes = false;
    ReduceSampleRuns(
        range.m_nFirst, range.m_nEnd, range.m_nFirstX, range.m_dPixelsPerSample,
        [&](int64_t i) { return source.m_null.Is(source.m_pSamples[i]); },
        [&](int64_t i) {
            // Only the high-cut applies: an ECG keeps its baseline and is not clipped.
            if (bResumes)
                m_lpf.SettleAt(source.m_pSamples[i]);
            bResumes = false;
            const int16_t v = TruncToInt16(m_lpf.Step(source.m_pSamples[i]));
            return TruncToInt16(v * dGain * static_cast<double>(SINGLE_CHANNEL_SCALE));
        },
        [&](const SPixelColumn& column) {
            const int x = m_ptOrigin.x + column.m_nX;
            // Single-channel rows follow each column's peak, unlike the middle that derivations
            // use.
            if (m_bSmooth)
                m_smooth.DrawSmoothLine(pDC, m_ptOrigin.x + xPrevious, y0 - nPreviousPeak, x,
                                        y0 - column.Peak());
            else
                pDC->LineTo(x, y0 - column.Peak());
            xPrevious = column.m_nX;
            nPreviousPeak = column.Peak();
        },
        [&] {
            EndLine(pDC, xPrevious, y0 - nPreviousPeak);
            bResumes = true;
        },
        [&](int x, int16_t nOffset) {
            xPrevious = x;
            nPreviousPeak = nOffset;
            // Moves the pen so that the next column's LineTo starts at the resumed sample, not at
            // the end of the gap.
            pDC->MoveTo(m_ptOrigin.x + x, y0 - nOffset);
        });
}
