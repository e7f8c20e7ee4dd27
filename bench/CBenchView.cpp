/*
 * Opens a recording by writing the writer's bytes to a temporary file, opening that file in a
 * document and deleting it, then builds a view over the document, the headless window, the memory
 * profile and the display set. The paint methods turn a per-mille fraction into a scroll offset.
 * They first paint once off-screen so the view's extent is known, then scroll the window and
 * repaint the client into one image on every benchmark iteration. A recording that did not open
 * makes the paint benchmark skip with an error.
 */
#include "CBenchView.h"

#include "platform/CRasterDC.h"

#include <QImage>

#include <algorithm>
#include <filesystem>

CBenchView::CBenchView(const CMferWriter& writer, const std::string& strName, CSize sizeClient)
    : m_window(sizeClient) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelvo-bench-" + strName + ".mwf");
    // WriteFile must succeed before the open is tried, and any nonzero result from OnOpenDocument
    // counts as opened.
    m_bOpen = writer.WriteFile(path.string()) && m_doc.OnOpenDocument(path.string()) != 0;
    // The file is removed right after the attempt, and the view below is built even when the open
    // failed.
    std::filesystem::remove(path);
    m_pView = std::make_unique<CZelvoView>(m_doc, m_window, m_profile, m_displays);
    m_pView->OnInitialUpdate();
}

void CBenchView::PaintEachIteration(benchmark::State& state, int64_t nPerMille) {
    // Clamped at zero, so a painting narrower than the client stays at offset 0. Example: extent
    // right 5000, client 1920, 500 per mille gives 3080 * 500 / 1000 = 1540.
    const int nScrollable = std::max(0, PaintedExtent().right - m_window.GetClientSize().cx);
    PaintEachIterationAt(state,
                         CPoint(static_cast<int>(static_cast<int64_t>(nScrollable) * nPerMille / 1000), 0));
}

void CBenchView::PaintEachIterationDown(benchmark::State& state, int64_t nPerMille) {
    const int nScrollable = std::max(0, PaintedExtent().bottom - m_window.GetClientSize().cy);
    PaintEachIterationAt(state,
                         CPoint(0, static_cast<int>(static_cast<int64_t>(nScrollable) * nPerMille / 1000)));
}

CRect CBenchView::PaintedExtent() {
    QImage image = CRasterDC::CreateImage(m_window.GetClientSize(), RGB(255, 255, 255));
    CRasterDC dc(image);
    // The pixels are thrown away; this draw only lays the view out.
    m_pView->OnDraw(&dc);
    return m_pView->GetExtent();
}

void CBenchView::PaintEachIterationAt(benchmark::State& state, CPoint ptScroll) {
    if (!m_bOpen) {
        state.SkipWithError("the recording did not open");
        return;
    }
    m_window.ScrollToPosition(ptScroll);
    QImage image = CRasterDC::CreateImage(m_window.GetClientSize(), RGB(255, 255, 255));
    CRasterDC dc(image);
    // The DC's origin matches the window's scroll, so the view draws the region the window shows.
    dc.SetWindowOrg(ptScroll.x, ptScroll.y);
    // Image and DC are made once, outside the loop, so only OnDraw is timed; each pass draws over
    // the last picture.
    for (auto _ : state) {
        m_pView->OnDraw(&dc);
        benchmark::DoNotOptimize(image.constBits());
    }
}
