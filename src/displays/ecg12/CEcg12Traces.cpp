// Traces: the lead's samples (recorded or derived), their scaling and filtering, and the reduction
// to one stroke per pixel column in normal or smooth rendering.
#include "displays/ecg12/CEcg12Renderer.h"

#include "displays/ecg12/Ecg12Geometry.h"
#include "displays/ecg12/Ecg12Leads.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/CExtentProbeDC.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pixel offset of a sample: p x v x R x s x 0.000005 is 10 mm/mV at sensitivity x1 with R in nV.
// The factor is single precision, which puts 1 mV one pixel short of 40 at 4 px/mm.
constexpr float SCALE_PER_NV = 0.000005f;
constexpr double MM_PER_MS = 0.025;
constexpr double MS_PER_US = 0.001;
constexpr int LABEL_OFFSET_MM = 5;
constexpr int LABEL_HEIGHT_MM = 4;
constexpr COLORREF DARK_GREY = RGB(96, 96, 96);
constexpr COLORREF MID_GREY = RGB(128, 128, 128);
constexpr COLORREF LIGHT_GREY = RGB(192, 192, 192);
// Columns a stroke group reaches back from its own column: the smooth drawer's pending run.
constexpr int TRACE_REACH_PX = 32;
// Samples the high-cut filter runs over before a trace that starts left of the visible part, so its
// state there matches a trace drawn from the cell's start (the filter settles within milliseconds).
constexpr int64_t FILTER_WARM_SAMPLES = 2048;
// How many columns back a smooth line's lead-in looks for a sloped step, and how much further each
// next look goes back from where a line level since before then came onto its row.
constexpr int64_t LEAD_IN_COLUMNS = 64;
constexpr int64_t LEAD_IN_GROWTH = 4;
// Columns a walk that finds where a level line began goes past the sample it starts from, so that
// it ends on whole columns of the level.
constexpr int64_t LEVEL_OVERLAP_COLUMNS = 3;

} // namespace

int CEcg12Renderer::FindChannelIndex(uint16_t wLeadCode) const {
    for (int i = 0; i < FrameChannelCount(); ++i) {
        const MferAttributes* pChannel = FrameChannel(i);
        if (pChannel != nullptr && pChannel->m_wLeadCode == wLeadCode)
            return i;
    }
    return -1;
}

const MferAttributes* CEcg12Renderer::FindChannel(uint16_t wLeadCode) const {
    return FrameChannel(FindChannelIndex(wLeadCode));
}

const MferAttributes* CEcg12Renderer::ScalingAttributes(uint16_t wLeadCode) const {
    const MferAttributes* pChannel = FindChannel(wLeadCode);
    return pChannel != nullptr ? pChannel : DerivedLeadAttributes();
}

// A lead computed from the recorded limb leads lasts exactly as long as the shorter of them, at
// their sampling interval, whatever the frame states; its scale stays the frame's.
const MferAttributes* CEcg12Renderer::DerivedLeadAttributes() const {
    const MferAttributes* pShorter = nullptr;
    for (const uint16_t wLimb : {LEAD_I, LEAD_II, LEAD_III}) {
        const MferAttributes* pLimb = FindChannel(wLimb);
        if (pLimb != nullptr && (pShorter == nullptr || MferSampleCount(*pLimb) < MferSampleCount(*pShorter)))
            pShorter = pLimb;
    }
    if (pShorter == nullptr)
        return m_pFrameAttr;
    m_derivedLead = *m_pFrameAttr;
    m_derivedLead.m_nSamplingInterval = pShorter->m_nSamplingInterval;
    m_derivedLead.m_nSequences = pShorter->m_nSequences;
    m_derivedLead.m_nBlockLength = pShorter->m_nBlockLength;
    return &m_derivedLead;
}

std::optional<SSampleArray> CEcg12Renderer::ChannelSamples(uint16_t wLeadCode) const {
    const int nChannel = FindChannelIndex(wLeadCode);
    if (nChannel < 0)
        return std::nullopt;
    // By channel index, so the array is the one whose attributes give its length.
    const int16_t* pSamples = m_pHost->GetFrameSamples(m_nFrame, nChannel);
    const MferAttributes& attr = *FrameChannel(nChannel);
    return SSampleArray{pSamples, pSamples != nullptr ? MferSampleCount(attr) : 0, CNullSample(attr)};
}

CLeadSource CEcg12Renderer::ResolveLead(uint16_t wLeadCode) const {
    CLeadSource lead(wLeadCode, static_cast<int16_t>(m_pFrameAttr->m_nNullValue),
                     CNullSample(*ScalingAttributes(wLeadCode)).IsStated());
    if (const std::optional<SSampleArray> recorded = ChannelSamples(wLeadCode))
        lead.SetRecorded(*recorded);
    else
        lead.SetLimbChannels(ChannelSamples(LEAD_I), ChannelSamples(LEAD_II), ChannelSamples(LEAD_III));
    return lead;
}

std::optional<int16_t> CEcg12Renderer::LeadValue(uint16_t wLeadCode, int64_t nIndex) const {
    return ResolveLead(wLeadCode).LeadValue(nIndex);
}

int64_t CEcg12Renderer::ScaledOffset(int16_t nValue, int32_t nResolution) const {
    const auto dUnits = static_cast<double>(static_cast<int64_t>(m_nPixelsPerMm) * nValue * nResolution);
    const auto dSensitivity = static_cast<double>(static_cast<float>(m_pSettings->m_nSensitivity));
    return static_cast<int64_t>(dUnits * dSensitivity * static_cast<double>(SCALE_PER_NV));
}

int16_t CEcg12Renderer::ScaleSample(int16_t nValue, int32_t nResolution) const {
    return static_cast<int16_t>(ScaledOffset(nValue, nResolution));
}

// The offset only ever grows, or only ever falls, with the value: the values that share one offset
// are those between the first and the last that have it.
std::pair<int16_t, int16_t> CEcg12Renderer::SameOffsetBand(int16_t nValue, int32_t nResolution) const {
    return {FarthestWithOffset(nValue, INT16_MIN, nResolution),
            FarthestWithOffset(nValue, INT16_MAX, nResolution)};
}

int16_t CEcg12Renderer::FarthestWithOffset(int16_t nValue, int32_t nLimit, int32_t nResolution) const {
    const int64_t nOffset = ScaledOffset(nValue, nResolution);
    int32_t nNear = nValue; // has the offset
    int32_t nFar = nLimit;  // the farthest that may have it
    while (nNear != nFar) {
        const int32_t nMid = nFar - (nFar - nNear) / 2;
        if (ScaledOffset(static_cast<int16_t>(nMid), nResolution) == nOffset)
            nNear = nMid;
        else
            nFar = nMid + (nFar > nNear ? -1 : 1);
    }
    return static_cast<int16_t>(nNear);
}

std::optional<int16_t> CEcg12Renderer::TraceValue(const CLeadSource& lead, int64_t nIndex,
                                                  int32_t nResolution) {
    const std::optional<int16_t> nValue = lead.LeadValue(nIndex);
    if (!nValue) {
        m_bFilterResumes = true;
        return std::nullopt;
    }
    const int32_t nScaled = ScaleSample(*nValue, nResolution);
    if ((m_pSettings->m_nFilter & FILTER_ON) == 0)
        return static_cast<int16_t>(nScaled);
    // After a gap the filter takes up the signal where it resumes, rather than ringing from the
    // step between the last value and the next.
    if (m_bFilterResumes)
        m_filter.SettleAt(nScaled);
    m_bFilterResumes = false;
    return static_cast<int16_t>(m_filter.FilterSample(nScaled));
}

void CEcg12Renderer::DrawLead(CDC* pDC, uint16_t wLeadCode, int x, int nBaseline, int nWidthMm,
                              int64_t nFirst) {
    // Flat parts in the trace colour, steep parts in three greys that soften a column's edges on
    // screen pixels; paper gets solid ink.
    const CShadedColumnPainter shading =
        m_bOnPaper ? CShadedColumnPainter(m_crWave, m_crWave, m_crWave, m_crWave)
                   : CShadedColumnPainter(m_crWave, DARK_GREY, MID_GREY, LIGHT_GREY);
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(CPen(1, m_crWave));
    m_smooth.CreateSmoothPens();
    const MferAttributes& attr = *ScalingAttributes(wLeadCode);
    m_filter.InitFilter(attr.m_nSamplingInterval);
    m_bFilterResumes = false;
    DrawLeadLabel(pDC, wLeadCode, x, nBaseline);
    STraceSpan span;
    span.x = x;
    span.nBaseline = nBaseline;
    span.nFirst = nFirst;
    if (FindTraceSpan(span, nWidthMm, attr))
        DrawTrace(pDC, span, ResolveLead(wLeadCode), attr.m_nResolution, shading);
}

void CEcg12Renderer::DrawLeadLabel(CDC* pDC, uint16_t wLeadCode, int x, int nBaseline) const {
    const LOGFONT lf = SwissFont(Mm(LABEL_HEIGHT_MM), "Times New Roman");
    const CDCStateSaver saver(*pDC);
    pDC->SelectFont(CFont(lf));
    pDC->TextOut(x + Mm(LABEL_OFFSET_MM), nBaseline - Mm(LABEL_OFFSET_MM), LeadName(wLeadCode));
}

bool CEcg12Renderer::FindTraceSpan(STraceSpan& span, int nWidthMm, const MferAttributes& attr) const {
    const double dPps = m_nPixelsPerMm * MM_PER_MS * attr.m_nSamplingInterval * MS_PER_US;
    if (!(dPps > 0))
        return false;
    const int64_t nCount = MferSampleCount(attr);
    const double dFit = static_cast<double>(nWidthMm) * m_nPixelsPerMm / dPps;
    const int64_t nSamples = static_cast<double>(span.nFirst) + dFit < static_cast<double>(nCount)
                                 ? static_cast<int64_t>(dFit)
                                 : nCount - span.nFirst;
    // Only the samples whose columns can touch the visible part of the sheet are visited.
    const double dLeft = static_cast<double>(m_rcClip.left) - TRACE_REACH_PX - span.x;
    const double dRight = static_cast<double>(m_rcClip.right) + TRACE_REACH_PX - span.x;
    span.dPixelsPerSample = dPps;
    span.nBegin = dLeft > 0 ? static_cast<int64_t>(dLeft / dPps) : 0;
    span.nEnd = dRight > 0 ? std::min(nSamples, static_cast<int64_t>(std::ceil(dRight / dPps)) + 1) : 0;
    return span.nBegin < span.nEnd;
}

void CEcg12Renderer::WarmFilter(const CLeadSource& lead, const STraceSpan& span, int32_t nResolution,
                                int64_t nFrom) {
    if ((m_pSettings->m_nFilter & FILTER_ON) == 0)
        return;
    for (int64_t i = std::max<int64_t>(0, nFrom - FILTER_WARM_SAMPLES); i < nFrom; ++i)
        TraceValue(lead, span.nFirst + i, nResolution);
}

void CEcg12Renderer::DrawTrace(CDC* pDC, const STraceSpan& span, const CLeadSource& lead, int32_t nResolution,
                               const CShadedColumnPainter& shading) {
    STraceWalk walk = m_pSettings->m_bSmooth != 0 && span.nBegin > 0
                          ? LeadIn(*pDC, span, lead, nResolution, shading)
                          : StartWalk(span, lead, nResolution, span.nBegin);
    WalkTrace(pDC, span, lead, nResolution, shading, walk, span.nEnd);
}

CEcg12Renderer::STraceWalk CEcg12Renderer::StartWalk(const STraceSpan& span, const CLeadSource& lead,
                                                     int32_t nResolution, int64_t nFrom) {
    WarmFilter(lead, span, nResolution, nFrom);
    // The first value is read again by the walk. At the cell's start the filter sees it twice, as it
    // always has; a walk from further on reads it once, as the trace drawn from the start does.
    const CHighCutFilter filterBefore = m_filter;
    const bool bFilterResumes = m_bFilterResumes;
    const std::optional<int16_t> z = TraceValue(lead, span.nFirst + nFrom, nResolution);
    if (nFrom > 0) {
        m_filter = filterBefore;
        m_bFilterResumes = bFilterResumes;
    }
    // The walk goes on as if the sample before it had opened a column; at the cell's start, as if
    // the first sample had.
    const int16_t nOpening = z.value_or(0);
    CCellPosition position(std::max<int64_t>(nFrom - 1, 0), span.dPixelsPerSample);
    const double dOpenedAt = position.Get();
    if (nFrom > 0)
        position.Advance();
    // A smooth line drawn from the cell's start rises from the zero line. A walk that starts in a
    // gap is settled: what follows a gap does not depend on what came before it.
    return STraceWalk{.runs = CSampleRunReducer<CCellPosition>(
                          position, CPixelColumnCloser(0.0, dOpenedAt, nOpening), !z.has_value()),
                      .prev = SColumn{.nHi = nOpening,
                                      .nLo = nOpening,
                                      .nThird = 0,
                                      .nRep = nFrom == 0 ? int16_t{0} : nOpening,
                                      .nCol = static_cast<int>(dOpenedAt)},
                      .bSettled = nFrom == 0 || !z.has_value()};
}

// A smooth line holds back flat runs, so how it goes on where the view begins depends on what came
// before. After a sloped step between two whole columns, or after a gap, it no longer does: the
// lead-in walks from far enough back to pass one, drawing nothing, and hands over its state at the
// span's beginning. A line level since before then depends only on the side it came onto its row
// from, which is looked for further back.
CEcg12Renderer::STraceWalk CEcg12Renderer::LeadIn(CDC& dc, const STraceSpan& span, const CLeadSource& lead,
                                                  int32_t nResolution, const CShadedColumnPainter& shading) {
    CExtentProbeDC dry(dc);
    const STraceStart start{m_filter, m_smooth};
    const int64_t nFrom = std::max<int64_t>(span.nBegin - SamplesOfColumns(span, LEAD_IN_COLUMNS), 0);
    STraceWalk walk = DryWalk(dry, start, span, lead, nResolution, shading, nFrom, span.nBegin);
    if (walk.bSettled)
        return walk;
    const CHighCutFilter filter = m_filter;
    const bool bFilterResumes = m_bFilterResumes;
    // The walk's first column may lack samples before its start; the next ones are whole and level.
    const int nEntryDy =
        LevelEntryDy(dry, start, span, lead, nResolution, shading, nFrom + SamplesOfColumns(span, 2));
    m_filter = filter;
    m_bFilterResumes = bFilterResumes;
    m_smooth.TakeUpLevelLine(&dry, span.x + walk.prev.nCol, span.nBaseline - walk.prev.nRep, nEntryDy);
    return walk;
}

int64_t CEcg12Renderer::SamplesOfColumns(const STraceSpan& span, int64_t nColumns) {
    return static_cast<int64_t>(static_cast<double>(nColumns) / span.dPixelsPerSample) + 1;
}

CEcg12Renderer::STraceWalk CEcg12Renderer::DryWalk(CDC& dry, const STraceStart& start, const STraceSpan& span,
                                                   const CLeadSource& lead, int32_t nResolution,
                                                   const CShadedColumnPainter& shading, int64_t nFrom,
                                                   int64_t nTo) {
    m_filter = start.filter;
    m_smooth = start.smooth;
    m_bFilterResumes = false;
    STraceWalk walk = StartWalk(span, lead, nResolution, nFrom);
    WalkTrace(&dry, span, lead, nResolution, shading, walk, nTo);
    return walk;
}

// The vertical step by which a smooth line, level from sample nLevel to the span's beginning, came
// onto its row; 0 where it began on the row. Each walk back starts before the stretch over which the
// lead's values keep one pixel offset: a lead held at one value for hours is passed over in one go,
// and only the stretch's start is walked, with the time the filter takes to settle after it.
int CEcg12Renderer::LevelEntryDy(CDC& dry, const STraceStart& start, const STraceSpan& span,
                                 const CLeadSource& lead, int32_t nResolution,
                                 const CShadedColumnPainter& shading, int64_t nLevel) {
    const int64_t nOverlap = SamplesOfColumns(span, LEVEL_OVERLAP_COLUMNS);
    const int64_t nSettle = ((m_pSettings->m_nFilter & FILTER_ON) != 0 ? FILTER_WARM_SAMPLES : 0) + nOverlap;
    for (int64_t nColumns = LEAD_IN_COLUMNS;; nColumns *= LEAD_IN_GROWTH) {
        // Past the stretch's start and the filter's settling the line is level on the same row, and
        // reaches into the level known from before.
        const int64_t nKnown = nLevel + nOverlap;
        const int64_t nStretch = StretchStart(span, lead, nResolution, nKnown);
        const int64_t nFrom = std::max<int64_t>(nStretch - SamplesOfColumns(span, nColumns), 0);
        const STraceWalk walk = DryWalk(dry, start, span, lead, nResolution, shading, nFrom,
                                        std::min(nKnown, nStretch + nSettle));
        if (walk.bSettled)
            return walk.nLastDy;
        nLevel = nFrom + SamplesOfColumns(span, 2);
    }
}

// The first sample of the stretch before nTo over which the lead's values keep the pixel offset of the
// sample before nTo.
int64_t CEcg12Renderer::StretchStart(const STraceSpan& span, const CLeadSource& lead, int32_t nResolution,
                                     int64_t nTo) {
    const std::optional<int16_t> nValue = lead.LeadValue(span.nFirst + nTo - 1);
    if (!nValue)
        return nTo;
    const auto [nLow, nHigh] = SameOffsetBand(*nValue, nResolution);
    return LevelIndex(lead).LastOutside(span.nFirst, span.nFirst + nTo, nLow, nHigh) + 1 - span.nFirst;
}

const CLeadLevelIndex& CEcg12Renderer::LevelIndex(const CLeadSource& lead) {
    for (const std::unique_ptr<CLeadLevelIndex>& pIndex : m_apLevelIndexes)
        if (pIndex->Indexes(lead))
            return *pIndex;
    return *m_apLevelIndexes.emplace_back(std::make_unique<CLeadLevelIndex>(lead));
}

void CEcg12Renderer::ForgetRecording() {
    m_apLevelIndexes.clear();
}

// Samples without data leave a gap: the trace stops at the last column before them and starts again
// at the column of the first sample after them.
void CEcg12Renderer::WalkTrace(CDC* pDC, const STraceSpan& span, const CLeadSource& lead, int32_t nResolution,
                               const CShadedColumnPainter& shading, STraceWalk& walkOut, int64_t nEnd) {
    const bool bSmooth = m_pSettings->m_bSmooth != 0;
    // Walked on a local copy, which the calls below cannot reach, so it can stay in registers.
    STraceWalk walk = walkOut;
    const auto closeColumn = [&](const SPixelColumn& column) {
        const int x = span.x + column.m_nX;
        if (bSmooth) {
            const int16_t nRepBefore = walk.prev.nRep;
            DrawSmoothColumn(pDC, span, x, column.m_nHi, column.m_nLo, walk.prev);
            if (walk.prev.nRep != nRepBefore) {
                walk.nLastDy = nRepBefore - walk.prev.nRep;
                // The walk's first column may lack samples before its start; the next ones are whole.
                walk.bSettled = walk.bSettled || walk.nClosed >= 2;
            }
        } else {
            DrawNormalColumn(pDC, span, x, column.m_nHi, column.m_nLo, walk.prev, shading);
        }
        walk.prev.nCol = column.m_nX;
        ++walk.nClosed;
    };
    const auto breakLine = [&] {
        if (bSmooth)
            m_smooth.FlushSmoothLine(pDC, span.x + walk.prev.nCol, span.nBaseline - walk.prev.nRep);
        walk.bSettled = true;
        walk.nLastDy = 0;
    };
    const auto resumeLine = [&](int nCol, int16_t nOffset) {
        walk.prev = SColumn{.nHi = nOffset, .nLo = nOffset, .nThird = 0, .nRep = nOffset, .nCol = nCol};
    };
    for (int64_t i = walk.runs.Position().Index(); i < nEnd; i = walk.runs.Position().Index())
        walk.runs.Take(TraceValue(lead, span.nFirst + i, nResolution), closeColumn, breakLine, resumeLine);
    walkOut = walk;
}

void CEcg12Renderer::DrawNormalColumn(CDC* pDC, const STraceSpan& span, int x, int16_t nHi, int16_t nLo,
                                      SColumn& prev, const CShadedColumnPainter& shading) {
    // Held in 16 bits, as the column's samples are.
    const SShadedColumn col =
        CShadedColumnPainter::Column(x, static_cast<int16_t>(nHi + 1), static_cast<int16_t>(nLo - 1));
    shading.Draw(pDC, span.nBaseline, col, {span.x + prev.nCol, prev.nHi, prev.nLo, prev.nThird});
    prev.nHi = static_cast<int16_t>(col.hi);
    prev.nLo = static_cast<int16_t>(col.lo);
    prev.nThird = static_cast<int16_t>(col.third);
}

void CEcg12Renderer::DrawSmoothColumn(CDC* pDC, const STraceSpan& span, int x, int16_t nHi, int16_t nLo,
                                      SColumn& prev) {
    // The column's extreme farther from the zero line stands for it.
    const int16_t nRep = std::abs(nLo) >= std::abs(nHi) ? nLo : nHi;
    m_smooth.DrawSmoothLine(pDC, span.x + prev.nCol, span.nBaseline - prev.nRep, x, span.nBaseline - nRep);
    prev.nRep = nRep;
}
