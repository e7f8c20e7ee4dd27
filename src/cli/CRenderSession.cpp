/*
 * Runs the view in a CHeadlessViewWindow so the command line can paint, click, time, print and
 * report what a person would see. Open loads the file and builds the CZelvoView. Every other
 * method that reaches the view needs Open to have succeeded, because m_pView stays null until
 * then. SendMouse leaves the measurement label in m_measureLabel, and a detail window opened by
 * the strip leaves its state in m_detail and its failures in m_strDetailError, for WriteReport and
 * GetDetailError to read. Both printing paths share RunPrintJob, which applies the page limit and
 * keeps the count of pages needed.
 */
#include "cli/CRenderSession.h"

#include "app/CHeadlessDetailWindow.h"
#include "cli/CCommandLine.h"
#include "cli/CJsonWriter.h"
#include "displays/longterm/CDetailEventScript.h"
#include "displays/longterm/CDetailWaveWnd.h"
#include "platform/CImagePrintPages.h"
#include "platform/CPagedPrintPages.h"
#include "platform/MouseKeys.h"
#include "view/CPrintLoop.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

constexpr double MM_PER_INCH = 25.4;

} // namespace

// m_options is held by reference, so the options passed in must outlive the session.
CRenderSession::CRenderSession(const CRenderOptions& options)
    : m_options(options), m_window(options.sizeClient) {
    m_window.SetMessageEcho(&std::cerr);
}

int CRenderSession::Open() {
    // On failure the status is returned as is, and no view is built.
    if (const int nStatus = m_document.Open(m_options.strFile); nStatus != CLI_EXIT_OK)
        return nStatus;
    m_pView = std::make_unique<CZelvoView>(m_document.Doc(), m_window, m_profile, m_displays);
    // Once open, the document's messages go where the view's do.
    m_document.Doc().SetPrompt(&m_window);
    // The paint handler and the detail runner capture this, so they call back into this session.
    m_window.SetPaintHandler([this](CDC& dc) { m_pView->OnDraw(&dc); });
    m_pView->SetDetailWindowRunner([this](CDetailWaveWnd& wnd) { return RunDetailWindow(wnd); });
    m_pView->OnInitialUpdate();
    return CLI_EXIT_OK;
}

bool CRenderSession::ShowFrame(std::string& strError) {
    // Parsing keeps nFrame at 0 or more, so only the upper end is checked. A file with 1 frame and
    // --frame 2 reports "has 1 frame, counted from 0".
    const int nFrames = m_pView->GetFrameCount();
    if (m_options.nFrame >= nFrames) {
        strError = "--frame " + std::to_string(m_options.nFrame) + ": " + m_options.strFile + " has " +
                   std::to_string(nFrames) + (nFrames == 1 ? " frame" : " frames") + ", counted from 0";
        return false;
    }
    m_pView->SetFrame(m_options.nFrame);
    return true;
}

void CRenderSession::ApplySettings() {
    ViewSettings& s = *m_pView->GetSettings();
    // Only the options given change the settings. The flags can switch a setting on but never off,
    // and --filter adds FILTER_ON to the filter bits already set.
    if (m_options.nLayout)
        s.m_nLayout = *m_options.nLayout;
    if (m_options.nSensitivity)
        s.m_nSensitivity = *m_options.nSensitivity;
    if (m_options.nTimeScale)
        s.m_nTimeScale = *m_options.nTimeScale;
    if (m_options.nMouseMode)
        s.m_nMouseMode = *m_options.nMouseMode;
    if (m_options.bSmooth)
        s.m_bSmooth = 1;
    if (m_options.bFilter)
        s.m_nFilter |= FILTER_ON;
    if (m_options.bUniversal)
        s.m_bUniversal = 1;
    if (m_options.bEcgView)
        s.m_bEcgView = 1;
}

bool CRenderSession::PaintFirst() {
    m_window.RedrawNow();
    if (m_options.bFull) {
        const CRect& rcExtent = m_pView->GetExtent();
        // The extent is read only after the first paint. With a limit of 5000, an extent 6000 wide
        // is refused, and the window keeps its first picture.
        if (rcExtent.right > m_options.nFullLimit || rcExtent.bottom > m_options.nFullLimit)
            return false;
        // An empty extent leaves the client size as it was. Otherwise the window grows to the
        // whole drawing and is painted again, before any scrolling.
        if (rcExtent.right > 0 && rcExtent.bottom > 0) {
            m_window.SetClientSize(CSize(rcExtent.right, rcExtent.bottom));
            m_window.RedrawNow();
        }
    }
    if (m_options.ptScroll) {
        m_window.ScrollToPosition(*m_options.ptScroll);
        m_window.UpdateWindow();
    }
    return true;
}

bool CRenderSession::SendMouse(const std::string& strScript, std::string& strError) {
    std::istringstream events(strScript);
    std::string event;
    // Events are separated by whitespace and handled in order. A bad event stops the rest, but the
    // events before it have already reached the view.
    while (events >> event) {
        char name[16] = {};
        CPoint pt;
        char trailing = 0;
        // Exactly three conversions are required, and the trailing %c refuses extra text. The name
        // takes at most 15 lowercase letters, so "down:10,20" is down at (10,20), while
        // "Down:10,20" fails.
        if (std::sscanf(event.c_str(), "%15[a-z]:%d,%d%c", name, &pt.x, &pt.y, &trailing) != 3) {
            strError = "mouse event \"" + event + "\" is not NAME:X,Y";
            return false;
        }
        const std::string kind = name;
        if (kind == "down") {
            // m_nButtons persists across events and across calls, so a move between down and up is
            // sent with the left button held.
            m_nButtons |= MK_LBUTTON;
            m_pView->OnLButtonDown(m_nButtons, pt);
        } else if (kind == "move") {
            m_pView->OnMouseMove(m_nButtons, pt);
        } else if (kind == "up") {
            m_nButtons &= ~MK_LBUTTON;
            m_pView->OnLButtonUp(m_nButtons, pt);
        } else if (kind == "right") {
            // A right click is a press and a release together, and it leaves m_nButtons unchanged.
            m_pView->OnRButtonDown(m_nButtons | MK_RBUTTON, pt);
            m_pView->OnRButtonUp(m_nButtons, pt);
        } else {
            strError = "mouse event \"" + kind + "\" is not down, move, up or right";
            return false;
        }
        m_window.UpdateWindow();
    }
    m_measureLabel = m_displays.Ecg12().GetShownLabel();
    return true;
}

double CRenderSession::MedianPaintMs(int nRepeat) {
    std::vector<double> times;
    // Paints into one reused off-screen image the size of the client, not into the window, with
    // the origin at the scroll position.
    QImage image = CRasterDC::CreateImage(m_window.GetClientSize(), RGB(255, 255, 255));
    for (int i = 0; i < nRepeat; ++i) {
        CRasterDC dc(image, m_window.GetScreenLogPixelsX());
        dc.SetWindowOrg(m_window.GetScrollPosition());
        const auto start = std::chrono::steady_clock::now();
        m_pView->OnDraw(&dc);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With an even count the upper middle is taken, so 2, 3, 5 and 9 ms give 5. With no repeats
    // the result is 0.
    return times.empty() ? 0.0 : times[times.size() / 2];
}

// The strip's click opens the detail window here without a screen: its events are sent, and its
// picture after them is written.
int CRenderSession::RunDetailWindow(CDetailWaveWnd& wnd) {
    CHeadlessDetailWindow window(wnd);
    window.Open();
    if (!m_options.strDetailMouse.empty())
        CDetailEventScript(wnd).Run(m_options.strDetailMouse, m_strDetailError);
    // A failed save is reported only when the script set no error, so the first failure is the one
    // kept.
    if (!m_options.strDetailOutput.empty() && !window.SavePng(m_options.strDetailOutput) &&
        m_strDetailError.empty())
        m_strDetailError = "cannot write " + m_options.strDetailOutput;
    // Recorded whatever happened above, so the report shows the window's state even after an
    // error.
    m_detail =
        SDetailReport{wnd.GetViewSample(), wnd.GetRangeStart(), wnd.GetMeasureMode(), wnd.GetMeasureStep()};
    // A window that never ended counts as cancelled.
    return window.IsEnded() ? window.GetResult() : IDCANCEL;
}

// As the desktop program turns its paper for the display being printed.
CSize CRenderSession::PageMm() const {
    // An explicit --page wins. Otherwise the view is asked whether portrait A4, short side by long
    // side, suits it better.
    if (m_options.sizePageMm)
        return *m_options.sizePageMm;
    constexpr int A4_LONG_SIDE_MM = 297;
    constexpr int A4_SHORT_SIDE_MM = 210;
    return m_pView->FillsPortraitPaperBetter(A4_SHORT_SIDE_MM, A4_LONG_SIDE_MM)
               ? CSize(A4_SHORT_SIDE_MM, A4_LONG_SIDE_MM)
               : CSize(A4_LONG_SIDE_MM, A4_SHORT_SIDE_MM);
}

CSize CRenderSession::PagePixels() const {
    // 210 mm at 600 dpi is 126000 / 25.4 = 4960.6, which rounds to 4961 pixels, and 297 mm gives
    // 7016.
    auto pixels = [&](int nMm) { return static_cast<int>(std::lround(nMm * m_options.nDpi / MM_PER_INCH)); };
    const CSize sizeMm = PageMm();
    return {pixels(sizeMm.cx), pixels(sizeMm.cy)};
}

int CRenderSession::RunPrintJob(IPrintPages& pages) {
    CPrintInfo info;
    info.m_nPageLimit = m_options.nMaxPages;
    const int nPages = CPrintLoop::Run(*m_pView, pages, info);
    // Copied out whatever Run returns, for GetPagesNeeded.
    m_nPagesNeeded = info.m_nPagesNeeded;
    return nPages;
}

int CRenderSession::PrintPages() {
    CImagePrintPages pages(m_options.strPrintFolder, PagePixels(), m_options.nDpi);
    const int nPages = RunPrintJob(pages);
    // A write failure gives -1 even when pages were counted.
    return pages.HasFailed() ? -1 : nPages;
}

// The PDF replaces the named file only once it is complete.
int CRenderSession::PrintPdf() {
    // Until commit the PDF goes to a temporary file, and QSaveFile discards it when commit is
    // never reached. So every early return leaves any existing file at the path untouched.
    QSaveFile file(QString::fromStdString(m_options.strOutput));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    QPdfWriter writer(&file);
    writer.setResolution(m_options.nDpi);
    const CSize sizeMm = PageMm();
    writer.setPageSize(QPageSize(QSizeF(sizeMm.cx, sizeMm.cy), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF());
    writer.setCreator("Zelvo");
    int nPages = -1;
    {
        // The pages object's scope ends before commit, so whatever it does as it is destroyed
        // happens before the file is committed.
        CPagedPrintPages pages(writer);
        nPages = RunPrintJob(pages);
        if (!pages.IsUsable())
            return -1;
    }
    return nPages >= 0 && file.commit() ? nPages : -1;
}

void CRenderSession::WriteReport(CJsonWriter& json) const {
    const ViewSettings& s = *m_pView->GetSettings();
    const CRect& rc = m_pView->GetExtent();
    json.Key("category");
    json.Int(m_pView->GetCategory());
    json.Key("pixelsPerMm");
    json.Int(m_pView->GetPixelsPerMm());
    json.Key("extent");
    json.BeginArray();
    for (const int n : {rc.left, rc.top, rc.right, rc.bottom})
        json.Int(n);
    json.EndArray();
    json.Key("settings");
    json.BeginObject();
    const std::pair<const char*, int32_t> fields[] = {
        {"m_nLayout", s.m_nLayout},           {"m_nLeadSetKind", s.m_nLeadSetKind},
        {"m_nSensitivity", s.m_nSensitivity}, {"m_nMouseMode", s.m_nMouseMode},
        {"m_bMouseCmds", s.m_bMouseCmds},     {"m_bUniversal", s.m_bUniversal},
        {"m_bEcgView", s.m_bEcgView},         {"m_bSmooth", s.m_bSmooth},
        {"m_nTimeScale", s.m_nTimeScale},     {"m_bZoomCmds", s.m_bZoomCmds},
        {"m_nFilter", s.m_nFilter},
    };
    for (const auto& [name, value] : fields) {
        json.Key(name);
        json.Int(value);
    }
    json.EndObject();
    json.Key("measureState");
    json.Int(m_pView->GetMeasureState());
    // Present only when SendMouse ran to its end and a label was recorded.
    if (m_measureLabel) {
        json.Key("measurement");
        json.BeginObject();
        json.Key("text");
        json.String(m_measureLabel->strText);
        json.Key("x");
        json.Int(m_measureLabel->ptTopLeft.x);
        json.Key("y");
        json.Int(m_measureLabel->ptTopLeft.y);
        json.EndObject();
    }
    json.Key("frame");
    json.Int(m_pView->GetFrame());
    json.Key("frames");
    json.Int(m_pView->GetFrameCount());
    json.Key("status");
    json.String(m_pView->GetStatusText());
    // Present only after a detail window has run.
    if (m_detail)
        WriteDetailReport(json);
}

void CRenderSession::WriteDetailReport(CJsonWriter& json) const {
    json.Key("detail");
    json.BeginObject();
    // The int fields are widened to int64_t so that one array type holds all four.
    const std::pair<const char*, int64_t> fields[] = {
        {"viewSample", m_detail->nViewSample},
        {"rangeStart", m_detail->nRangeStart},
        {"measureMode", m_detail->nMeasureMode},
        {"measureStep", m_detail->nMeasureStep},
    };
    for (const auto& [name, value] : fields) {
        json.Key(name);
        json.Int(value);
    }
    json.EndObject();
}
