#pragma once

#include "mfer/MferAttributes.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/IViewWindow.h"
#include "view/CCmdUI.h"
#include "view/CPrintInfo.h"
#include "view/CPrintPageLayout.h"
#include "view/CRenderer.h"
#include "view/CommandTable.h"
#include "view/DetailWindowRunner.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class CDC;
class CZelvoDoc;
class IProfile;
class IViewDialogHost;
class CRenderer;
class IDisplaySet;

// The one view of the open document: owns the display settings, derives the display category,
// carries out the View commands with their update rules, routes painting, printing, the mouse,
// the keys and scrolling to the display set it is given, and hosts those displays. It draws
// through CDC and asks its window through IViewWindow, so it runs the same on screen, on paper and
// headless.
class CZelvoView : public IDisplayHost {
public:
    // The displays must outlive the view.
    CZelvoView(CZelvoDoc& doc, IViewWindow& window, IProfile& profile, IDisplaySet& displays);
    ~CZelvoView() override;
    CZelvoView(const CZelvoView&) = delete;
    CZelvoView& operator=(const CZelvoView&) = delete;

    void SetDialogHost(IViewDialogHost* pHost) { m_pDialogHost = pHost; }
    // How the long-term strip's click shows the detail window; without a runner it is not shown.
    void SetDetailWindowRunner(DetailWindowRunner runner) { m_detailWindowRunner = std::move(runner); }
    const DetailWindowRunner& GetDetailWindowRunner() const override { return m_detailWindowRunner; }

    // Framework side: first update, painting and printing.
    void OnInitialUpdate();
    void OnDraw(CDC* pDC);
    bool OnPreparePrinting(CPrintInfo* pInfo);
    void OnBeginPrinting(CDC*, CPrintInfo*) {}
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo);
    void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    void OnEndPrinting(CDC*, CPrintInfo*) {}

    // Commands: true when the view handles the identifier.
    bool OnCommand(int nId);
    bool OnUpdateCommand(CCmdUI& cmdUI);

    // Mouse, keys and scrolling, in client coordinates.
    void OnMouseMove(unsigned nFlags, CPoint point);
    void OnLButtonDown(unsigned nFlags, CPoint point);
    void OnLButtonUp(unsigned nFlags, CPoint point);
    void OnRButtonDown(unsigned nFlags, CPoint point);
    void OnRButtonUp(unsigned nFlags, CPoint point);
    void OnKeyDown(unsigned nChar);
    void OnScroll(int nBar, int nScrollCode, int nPos);

    int GetCategory() const override;
    ViewSettings* GetSettings() override { return &m_settings; }
    const ViewSettings* GetSettings() const { return &m_settings; }

    // What the displays and the detail window ask of their host.
    CZelvoDoc* GetDocument() const { return &m_doc; }
    IViewWindow* GetWindow() const override { return &m_window; }
    IProfile* GetProfile() const override { return &m_profile; }
    // While printing: the page's width for the drawing, so that a display laid out by the window's
    // width fills the paper instead.
    double GetPaperWidthMm() const override { return m_dPaperWidthMm; }
    // Whether the display's printout fills the width of a portrait page better than that of a
    // landscape one, given each page's width for the drawing.
    bool FillsPortraitPaperBetter(double dPortraitWidthMm, double dLandscapeWidthMm) const;
    const MferAttributes* GetRootAttributes() const override;
    const MferAttributes* GetChannel(int nChannel) const override;
    const MferAttributes* GetFrameChannel(int nFrame, int nChannel) const override;
    std::string GetChannelLabel(int nChannel) const override;
    const int16_t* GetFrameSamples(int nFrame, int nChannel) const override;
    const CSampleSummary& GetSampleSummary(const int16_t* pSamples, int64_t nCount, CNullSample null) const override;
    void DrawEcgDisplay(CDC* pDC) override;
    void RedrawNow() override { m_window.RedrawNow(); }

    int CalcPixelsPerMm(CDC* pDC) const;
    // A size in screen pixels of a display drawn at a fixed scale, in the device pixels of the
    // screen paint: doubled at device pixel ratio 2, so that the display keeps its size. Printing
    // passes keep it as it is.
    int DevicePixels(int nScreenPixels) const override;
    // The scale the current display prints at.
    SPaperScale GetPaperScale() const;
    CSize GetDocExtent(CDC* pDC);

    int GetFrame() const override { return m_nFrame; }
    int GetFrameCount() const;
    // Shows another frame of the recording, from its start; an index beyond the frames is ignored.
    void SetFrame(int nFrame);
    // What the status bar says about the recording shown: which frame, when it has several, and
    // how many of the frame's channels the display leaves out and how to see them. Empty when
    // there is nothing to say.
    std::string GetStatusText() const;
    int GetPixelsPerMm() const { return m_nPixelsPerMm; }
    int GetMeasureState() const { return m_nMeasureState; }
    const CRect& GetExtent() const { return m_rcExtent; }

private:
    // The frame the displays draw: its stated length cut to the samples its channels hold.
    const MferAttributes* FrameAttributes() const;
    int ScreenLogicalDpi() const;
    // The 12-lead sheet, whose measurement answers the mouse in every display but the long-term
    // strip.
    CRenderer& Sheet() const;
    void DrawCategory(CDC* pDC);
    void SetScrollSizesForCategory(CSize sizeClient);
    void ApplyFileDefaults();
    void SetupMouseRenderers();
    void MeasurePrintJob(CDC* pDC, CPrintInfo* pInfo);
    bool KeepWithinPageLimit(CPrintInfo* pInfo) const;
    void LimitToCurrentScreen(CPrintInfo* pInfo) const;

    void SetLayout(int nLayout);
    void SetSensitivity(int nSensitivity);
    void SetMouseMode(int nMode, bool bHideCursor);
    void OnStandardScale();
    void OnZoom(int nStep);
    void OnRemeasure();
    void OnDisplaySwitch();
    void OnToggleEcgView();
    // The View commands and their update rules.
    static const SCommandRow<CZelvoView>* FindCommand(int nId);
    bool IsLoaded() const;
    // Turns a display switch over and repaints.
    void Toggle(int32_t& bSwitch);
    SCommandState SensitivityState(int nSensitivity) const;
    SCommandState MouseModeState(int nMode) const;
    SCommandState ZoomState() const;
    SCommandState EcgViewState() const;
    // The layout items' state and titles; a sheet's layout that its leads cannot show is corrected
    // on the way.
    SCommandState LayoutState(int nId);
    void ApplyLayoutRule(int nId);
    std::string FrameText() const;
    std::string HiddenChannelsText() const;

    CZelvoDoc& m_doc;
    IViewWindow& m_window;
    IProfile& m_profile;
    IDisplaySet& m_displays;
    IViewDialogHost* m_pDialogHost = nullptr;
    DetailWindowRunner m_detailWindowRunner;

    int m_nFrame = 0;
    mutable MferAttributes m_decodedFrame{};
    std::string m_strLoadedPath;
    CRect m_rcExtent;
    int m_nPixelsPerMm = 0;
    int m_nCategory = 0;
    int m_nMeasureState = 0;
    int m_nScreenDpi;
    int m_nDeviceDpi = 0; // LOGPIXELSX of the last screen paint
    bool m_bPrintPass = false;
    bool m_bPrintJob = false;
    // The current print job's pages, measured on its first page.
    std::unique_ptr<CPrintPageLayout> m_pPrintLayout;
    // What the window showed when the job began, in the display's units, and those units per mm.
    CRect m_rcScreenAtPrint;
    double m_dScreenUnitsPerMm = 1.0;
    double m_dPaperWidthMm = 0.0;
    ViewSettings m_settings;
};
