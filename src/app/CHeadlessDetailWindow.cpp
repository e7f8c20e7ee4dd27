/*
 * Lets CDetailWaveWnd run without a screen. The constructor attaches this object to the wnd, and
 * Open runs the wnd's dialog initialisation and one paint. Every paint clears the image and
 * redraws it in full. Scroll range, position, cursor and the end result are only recorded, so a
 * caller can read them back. The image stays null until SetClientSize creates it.
 */
#include "app/CHeadlessDetailWindow.h"

#include "displays/longterm/CDetailWaveWnd.h"
#include "platform/CRasterDC.h"
#include "platform/QtColor.h"

#include <QString>

namespace {

constexpr COLORREF CR_DIALOG_BACKGROUND = RGB(240, 240, 240);

} // namespace

CHeadlessDetailWindow::CHeadlessDetailWindow(CDetailWaveWnd& wnd, double dDevicePixelRatio)
    : m_wnd(wnd), m_dDevicePixelRatio(dDevicePixelRatio) {
    m_wnd.Attach(this);
}

void CHeadlessDetailWindow::Open() {
    m_wnd.OnInitDialog();
    RedrawNow();
}

bool CHeadlessDetailWindow::SavePng(const std::string& strPath) const {
    return m_image.save(QString::fromStdString(strPath), "PNG");
}

void CHeadlessDetailWindow::SetClientSize(CSize sizeClient) {
    // A new image replaces the old one, so anything drawn before the resize is gone until the next
    // paint.
    m_image = CRasterDC::CreateImage(sizeClient, CR_DIALOG_BACKGROUND);
}

void CHeadlessDetailWindow::SetScrollRange(int nMin, int nMax, bool) {
    m_nScrollMin = nMin;
    m_nScrollMax = nMax;
}

void CHeadlessDetailWindow::SetScrollPos(int nPos, bool) {
    m_nScrollPos = nPos;
}

void CHeadlessDetailWindow::RedrawNow() {
    ++m_nPaintCount;
    // Clearing first makes each paint start from the dialog background, not on top of whatever was
    // drawn through GetClientDC since the last paint.
    m_image.fill(ToQRgb(CR_DIALOG_BACKGROUND));
    CRasterDC dc(m_image);
    m_wnd.OnPaint(&dc);
}

std::unique_ptr<CDC> CHeadlessDetailWindow::GetClientDC() {
    // Drawing through this DC goes straight into the image outside any paint and does not raise
    // the paint count.
    return std::make_unique<CRasterDC>(m_image);
}

void CHeadlessDetailWindow::EndDialog(int nResult) {
    m_bEnded = true;
    m_nResult = nResult;
}
