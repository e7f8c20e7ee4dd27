#pragma once

#include "displays/longterm/CDetailWaveWnd.h"
#include "displays/longterm/CEventIndex.h"
#include "platform/CPoint.h"
#include "view/CRenderer.h"

#include <cstdint>
#include <optional>

class CDC;
class CStripLayout;

// The long-term ECG strip: the recording cut into rows of 30 seconds (a minute when the window is
// wide), up to two channels as min/max envelopes at 50 uV per pixel, the elapsed time of each row
// on the left (on paper also the time of day) and the events written into the rows. A click opens the detail window on the
// clicked moment.
class CLongTermRenderer : public CRenderer {
public:
    void Setup(IDisplayHost* pHost, int nPixelsPerMm, const MferAttributes* pFrameAttr) override;
    void Draw(CDC* pDC) override;
    double GetPaperUnitsPerMm() const override { return m_nPixelsPerMm; }
    SPaperScale GetPaperScale() const override;
    double PaperWidthUsedMm(const MferAttributes& frameAttr, double dPageWidthMm) const override;
    SRowBreaks GetPaperRowBreaks() const override;

    // The cursor tells where a click opens the detail window; the strip measures nothing (step 0).
    int OnMouseMove(unsigned nFlags, int x, int y) override;
    int OnLButtonDown(unsigned nFlags, int x, int y) override;
    int OnLButtonUp(unsigned nFlags, int x, int y) override;

    // The sample under a client point of the strip, and where the detail window opens for it.
    struct SClickTarget {
        int64_t nClicked;
        int64_t nStart;
        int64_t nRangeStart;
    };
    bool ClickTarget(int x, int y, SClickTarget& target) const;

private:
    // The strip as the window shows it, or as a page of paper holds it.
    CStripLayout Layout(bool bOnPaper = false) const;
    int ClientWidth(bool bOnPaper = false) const;
    // The width a page leaves for the strip beside its time column.
    static int PaperStripWidth(double dPageWidthMm, int nPixelsPerMm);
    void DrawTimeColumn(CDC* pDC, const CStripLayout& layout) const;
    std::optional<int64_t> StartSecondOfDay() const;
    void DrawRowBands(CDC* pDC, const CStripLayout& layout) const;
    void DrawTraces(CDC* pDC, const CStripLayout& layout) const;
    void DrawChannelRow(CDC* pDC, const CStripLayout& layout, int nChannel, int nRow) const;
    void DrawEventMarks(CDC* pDC, const CStripLayout& layout);
    int Amplitude(int nValue, int64_t nResolution) const;
    CDetailWaveWnd::SChannel ChannelSamples(int nChannel, const CStripLayout& layout) const;
    const CEventIndex* RootEvents();
    void OpenDetailWindow(const SClickTarget& target);

    CPoint m_ptOrigin;
    IDisplayHost* m_pHost = nullptr;
    int m_nPixelsPerMm = 0;
    const MferAttributes* m_pFrameAttr = nullptr;
    CEventIndex m_frameEvents;
    CEventIndex m_rootEvents;
};
