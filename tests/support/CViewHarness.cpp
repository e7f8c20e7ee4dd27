/*
 * Wires a document, a headless window, a profile and a display set to a real view, and routes
 * every paint of the window to the view's OnDraw. Opening from a writer goes through a uniquely
 * named temporary file, which the harness removes on the next open or on destruction. Opening from
 * a path runs the view's initial update even when the document refuses the file.
 */
#include "CViewHarness.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

CViewHarness::CViewHarness(CSize sizeClient) : m_window(sizeClient) {
    m_doc.SetPrompt(&m_window);
    m_pView = std::make_unique<CZelvoView>(m_doc, m_window, m_profile, m_displays);
    m_window.SetPaintHandler([this](CDC& dc) { m_pView->OnDraw(&dc); });
}

CViewHarness::~CViewHarness() {
    if (!m_strTempFile.empty())
        std::filesystem::remove(m_strTempFile);
}

bool CViewHarness::Open(const CMferWriter& writer) {
    static std::atomic<int> s_nCounter{0};
    if (!m_strTempFile.empty())
        std::filesystem::remove(m_strTempFile);
    // The process id plus a counter shared by all harnesses keeps names apart between test
    // processes and between repeated opens.
    m_strTempFile = (std::filesystem::temp_directory_path() / ("zelvo-harness-" + std::to_string(getpid()) +
                                                               "-" + std::to_string(s_nCounter++) + ".mwf"))
                        .string();
    return writer.WriteFile(m_strTempFile) && Open(m_strTempFile);
}

bool CViewHarness::Open(const std::string& strPath) {
    const bool bOpened = m_doc.OnOpenDocument(strPath) != 0;
    // Runs whether or not the open succeeded, so the view is always initialised against the
    // document's current state.
    m_pView->OnInitialUpdate();
    return bOpened;
}

const QImage& CViewHarness::Paint() {
    m_window.RedrawNow();
    return m_window.GetImage();
}

COLORREF CViewHarness::Pixel(int x, int y) const {
    const QRgb rgb = m_window.GetImage().pixel(x, y);
    // Converts Qt's pixel to COLORREF one channel at a time; alpha is dropped.
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
