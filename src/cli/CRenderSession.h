#pragma once

#include "cli/CCliDocument.h"
#include "cli/CRenderOptions.h"
#include "displays/CDisplaySet.h"
#include "displays/ecg12/CEcg12Renderer.h"
#include "platform/CHeadlessViewWindow.h"
#include "platform/CMemoryProfile.h"
#include "view/CZelvoView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CDetailWaveWnd;
class IPrintPages;
class CJsonWriter;

// One headless window with the view in it, driven as a person would drive the real one.
class CRenderSession {
public:
    explicit CRenderSession(const CRenderOptions& options);

    // The exit status of opening the file.
    int Open();
    // The frame --frame names; false with strError set when the file has no such frame.
    bool ShowFrame(std::string& strError);
    void ApplySettings();
    // False, with nothing painted beyond the first window, when --full asks for a drawing wider or
    // taller than its limit.
    bool PaintFirst();
    // Sends "down:X,Y move:X,Y up:X,Y right:X,Y ..." to the view; false on a malformed event.
    bool SendMouse(const std::string& strScript, std::string& strError);
    double MedianPaintMs(int nRepeat);
    // The pages printed, -1 when the output could not be written or the job was over the page
    // limit; then GetPagesNeeded says how many it would have needed, and nothing was written.
    int PrintPages();
    int PrintPdf();
    int GetPagesNeeded() const { return m_nPagesNeeded; }
    bool SavePng(const std::string& strPath) const { return m_window.SavePng(strPath); }
    void WriteReport(CJsonWriter& json) const;

    // What the detail window opened by the strip showed after its events; empty when none opened.
    struct SDetailReport {
        int64_t nViewSample;
        int64_t nRangeStart;
        int nMeasureMode;
        int nMeasureStep;
    };
    // Set when the detail window's events or image failed.
    const std::string& GetDetailError() const { return m_strDetailError; }

    CZelvoView& View() { return *m_pView; }
    CHeadlessViewWindow& Window() { return m_window; }

private:
    CSize PageMm() const;
    CSize PagePixels() const;
    int RunDetailWindow(CDetailWaveWnd& wnd);
    int RunPrintJob(IPrintPages& pages);
    void WriteDetailReport(CJsonWriter& json) const;

    const CRenderOptions& m_options;
    CCliDocument m_document;
    CHeadlessViewWindow m_window;
    CDisplaySet m_displays{m_window};
    CMemoryProfile m_profile;
    std::unique_ptr<CZelvoView> m_pView;
    int m_nPagesNeeded = 0;
    unsigned m_nButtons = 0;
    std::optional<SDetailReport> m_detail;
    // The measurement label the window showed after the mouse events.
    std::optional<CEcg12Renderer::SMeasureLabel> m_measureLabel;
    std::string m_strDetailError;
};
