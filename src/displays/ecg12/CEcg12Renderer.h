#pragma once

#include "displays/common/CSampleRunReducer.h"
#include "displays/common/CShadedColumnPainter.h"
#include "displays/ecg12/CCellPosition.h"
#include "displays/ecg12/CHighCutFilter.h"
#include "displays/ecg12/CLeadLevelIndex.h"
#include "displays/ecg12/CLeadSource.h"
#include "displays/ecg12/CSmoothLineDrawer.h"
#include "mfer/MferAttributes.h"
#include "platform/CPen.h"
#include "platform/CPoint.h"
#include "platform/ColorRef.h"
#include "view/CRenderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CDC;
struct ViewSettings;

// The standard 12-lead ECG sheet: a millimetre grid at 25 mm/s and 10 mm/mV, a label column with
// calibration pulses, one cell per lead in four layouts, and the mouse measurement of amplitude,
// interval and heart rate that also serves the other displays. The class is split by concern:
// this file's .cpp holds set-up and the lead-set analysis, CEcg12Sheet.cpp the layouts and grids,
// CEcg12Traces.cpp the traces and CEcg12Measure.cpp the mouse.
class CEcg12Renderer : public CRenderer {
public:
    CEcg12Renderer() = default;
    ~CEcg12Renderer() override = default;

    void Setup(IDisplayHost* pHost, int nPixelsPerMm, const MferAttributes* pFrameAttr) override;
    void Draw(CDC* pDC) override;
    double GetPaperUnitsPerMm() const override { return m_nPixelsPerMm; }
    SPaperScale GetPaperScale() const override;
    // Where a page may cut the sheet: between rows (full display) or strips (page display).
    SRowBreaks GetPaperRowBreaks() const override;

    // The value and interval measurement, which also serves the other displays but the long-term
    // strip; the inverted cursor is a cross-hair or a caliper.
    int OnMouseMove(unsigned nFlags, int x, int y) override;
    int OnLButtonDown(unsigned nFlags, int x, int y) override;
    int OnLButtonUp(unsigned nFlags, int x, int y) override;
    void EraseCursor() override;
    int ResetMeasure() override;
    void ForgetRecording() override;
    // The text of the measurement label last shown.
    const std::string& GetMeasureText() const { return m_strMeasure; }
    // The measurement label the window shows now: its text as drawn and its top-left corner in
    // window coordinates.
    struct SMeasureLabel {
        std::string strText;
        CPoint ptTopLeft;
    };
    std::optional<SMeasureLabel> GetShownLabel() const;

private:
    // The previous pixel column of a trace.
    struct SColumn {
        int16_t nHi = 0;
        int16_t nLo = 0;
        int16_t nThird = 0;
        int16_t nRep = 0;
        int nCol = 0;
    };
    // Where a cell's trace starts and which of its samples can reach the visible part of the sheet.
    struct STraceSpan {
        int x = 0;
        int nBaseline = 0;
        int64_t nFirst = 0;
        int64_t nBegin = 0;
        int64_t nEnd = 0;
        double dPixelsPerSample = 0;
    };
    // Where a walk along a cell's samples stands: the reduction of the samples read so far to pixel
    // columns (which also holds the sample the walk reads next), the last column closed, and whether
    // a smooth line there is what a walk from the cell's start would have.
    struct STraceWalk {
        CSampleRunReducer<CCellPosition> runs;
        SColumn prev;
        int64_t nClosed = 0;
        bool bSettled = false;
        int nLastDy = 0; // rows the smooth line moved at its last sloped step; 0 after a gap
    };
    // The filter and smooth line a trace starts with, which every walk that draws nothing starts from.
    struct STraceStart {
        CHighCutFilter filter;
        CSmoothLineDrawer smooth;
    };

    // ---- Set-up and lead set (CEcg12Renderer.cpp)
    bool IsReady() const;
    void AnalyseLeadSet();
    void CorrectLayout();
    void CountShownChannels();
    int FrameChannelCount() const;
    const MferAttributes* FrameChannel(int nChannel) const;
    uint16_t ChannelLeadCode(int nChannel) const;
    uint16_t LeadCodeOfRow(int nRow) const;
    int64_t RecordWidthMm(int64_t nDurationMs) const;
    int64_t Channel0WidthMm() const;

    // ---- Sheet layout and grid (CEcg12Sheet.cpp)
    int Mm(int64_t nMm) const;
    void DrawLayout(CDC* pDC);
    void DrawFullLayout(CDC* pDC);
    void DrawSixByTwoLayout(CDC* pDC);
    void DrawThreeByFourLayout(CDC* pDC);
    void DrawPageLayout(CDC* pDC);
    int PageStripWidthMm(bool bFirstStrip) const;
    int64_t PageStripSamples(int nWidthMm) const;
    void DrawGrid(CDC* pDC, int x, int nWidthMm, int y, int nHeightMm);
    void DrawColumnGrid(CDC* pDC, int x, int nWidthMm, int y, int nHeightMm);
    void DrawGridBorder(CDC* pDC, int x, int xRight, int y, int yBottom, COLORREF cr) const;
    void DrawLabelColumn(CDC* pDC);
    void DrawCalibration(CDC* pDC, int nRows, int x, int y);
    // Width of a grid line of this colour, in logical units: heavier 5-mm lines on paper.
    int GridLineWidth(COLORREF cr) const;
    void HorzLine(CDC* pDC, int xFrom, int xTo, int y, COLORREF cr) const;
    void VertLine(CDC* pDC, int x, int yFrom, int yTo, COLORREF cr) const;

    // ---- Traces (CEcg12Traces.cpp)
    int FindChannelIndex(uint16_t wLeadCode) const;
    const MferAttributes* FindChannel(uint16_t wLeadCode) const;
    const MferAttributes* ScalingAttributes(uint16_t wLeadCode) const;
    const MferAttributes* DerivedLeadAttributes() const;
    std::optional<SSampleArray> ChannelSamples(uint16_t wLeadCode) const;
    CLeadSource ResolveLead(uint16_t wLeadCode) const;
    // The lead's sample; none where the recording holds no data for it.
    std::optional<int16_t> LeadValue(uint16_t wLeadCode, int64_t nIndex) const;
    // The sample's pixel offset from the baseline, before it is held in 16 bits.
    int64_t ScaledOffset(int16_t nValue, int32_t nResolution) const;
    int16_t ScaleSample(int16_t nValue, int32_t nResolution) const;
    // The lowest and highest values with the pixel offset of this one.
    std::pair<int16_t, int16_t> SameOffsetBand(int16_t nValue, int32_t nResolution) const;
    int16_t FarthestWithOffset(int16_t nValue, int32_t nLimit, int32_t nResolution) const;
    // The sample's pixel offset after scaling and filtering; none where the lead holds no data.
    std::optional<int16_t> TraceValue(const CLeadSource& lead, int64_t nIndex, int32_t nResolution);
    void DrawLead(CDC* pDC, uint16_t wLeadCode, int x, int nBaseline, int nWidthMm, int64_t nFirst);
    void DrawLeadLabel(CDC* pDC, uint16_t wLeadCode, int x, int nBaseline) const;
    bool FindTraceSpan(STraceSpan& span, int nWidthMm, const MferAttributes& attr) const;
    void DrawTrace(CDC* pDC, const STraceSpan& span, const CLeadSource& lead, int32_t nResolution,
                   const CShadedColumnPainter& shading);
    STraceWalk StartWalk(const STraceSpan& span, const CLeadSource& lead, int32_t nResolution, int64_t nFrom);
    STraceWalk LeadIn(CDC& dc, const STraceSpan& span, const CLeadSource& lead, int32_t nResolution,
                      const CShadedColumnPainter& shading);
    static int64_t SamplesOfColumns(const STraceSpan& span, int64_t nColumns);
    STraceWalk DryWalk(CDC& dry, const STraceStart& start, const STraceSpan& span, const CLeadSource& lead,
                       int32_t nResolution, const CShadedColumnPainter& shading, int64_t nFrom, int64_t nTo);
    int LevelEntryDy(CDC& dry, const STraceStart& start, const STraceSpan& span, const CLeadSource& lead,
                     int32_t nResolution, const CShadedColumnPainter& shading, int64_t nLevel);
    int64_t StretchStart(const STraceSpan& span, const CLeadSource& lead, int32_t nResolution, int64_t nTo);
    const CLeadLevelIndex& LevelIndex(const CLeadSource& lead);
    void WalkTrace(CDC* pDC, const STraceSpan& span, const CLeadSource& lead, int32_t nResolution,
                   const CShadedColumnPainter& shading, STraceWalk& walk, int64_t nEnd);
    void WarmFilter(const CLeadSource& lead, const STraceSpan& span, int32_t nResolution, int64_t nFrom);
    static void DrawNormalColumn(CDC* pDC, const STraceSpan& span, int x, int16_t nHi, int16_t nLo,
                                 SColumn& prev, const CShadedColumnPainter& shading);
    void DrawSmoothColumn(CDC* pDC, const STraceSpan& span, int x, int16_t nHi, int16_t nLo, SColumn& prev);

    // ---- Measurement (CEcg12Measure.cpp)
    CPoint ScrollPosition() const;
    int LeadRowAt(int sx, int sy) const;
    int PageStripAt(int sy) const;
    int PageRowAt(int sy, int nStrip) const;
    int SampleAt(int sx, int sy) const;
    int RowBaseline() const;
    void SetFirstPoint(int x, int y);
    void SetSecondPoint(int x, int y);
    bool IsOnLabelColumn(int sx) const;
    void DragScroll(int x, int y);
    int ScrollDelta(int nDelta, int nPos, int nLimit) const;
    void DrawValueMarks(CDC* pDC);
    void DrawValueMark(CDC* pDC, int nSample, int x);
    void DrawCrossCursor(int x, int y);
    void DrawCrossFigure(CDC* pDC, int x, int y) const;
    void DrawCaliper(int x, int y);
    void DrawCaliperFigure(CDC* pDC, int x) const;
    void ShowMeasurement(int nMode, int sx, int sy);
    std::string ValueLabel(int sx, int sy) const;
    std::string IntervalLabel(int nDistance) const;

    int32_t m_nBackColor = 0;
    COLORREF m_crWave = 0;
    int m_nMeasureStep = 0;
    bool m_bCursorShown = false;
    bool m_bLabelShown = false;
    CPoint m_ptLabel;
    bool m_bDragCaliper = false;
    bool m_bGridFromLeft = true;
    bool m_bOnPaper = false;
    CPoint m_ptCursor;
    CPoint m_ptFirst;
    CPoint m_ptSecond;
    int m_nMeasureRow = 0;
    int m_nFirstSample = 0;
    int m_nSecondSample = 0;
    IDisplayHost* m_pHost = nullptr;
    ViewSettings* m_pSettings = nullptr;
    int m_nPixelsPerMm = 0;
    const MferAttributes* m_pFrameAttr = nullptr;
    std::string m_strMeasure;
    int m_nLabelWidth = 0;
    int m_nLeadCount = 0;
    uint32_t m_dwLeadMask = 0;
    uint32_t m_nDeriveMode = 0;
    int m_nFrame = 0;
    int64_t m_nRecordWidthMm = 0;           // W: the longest channel's length at 25 mm/s
    mutable MferAttributes m_derivedLead{}; // what DerivedLeadAttributes hands out
    CRect m_rcClip;                         // the part of the sheet the context shows
    CSmoothLineDrawer m_smooth;
    CHighCutFilter m_filter;
    bool m_bFilterResumes = false; // a gap interrupted the filtered signal
    std::vector<std::unique_ptr<CLeadLevelIndex>> m_apLevelIndexes; // by lead, kept while the recording is
};
