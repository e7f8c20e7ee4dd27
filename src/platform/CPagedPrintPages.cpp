/*
 * Opens one painter on the paged device at the first page and reuses it for every later page,
 * turning the page with newPage. The destructor frees the context before it ends the painter.
 */
#include "platform/CPagedPrintPages.h"

#include <QPrinter>

CPagedPrintPages::~CPagedPrintPages() {
    m_pDC.reset();
    if (m_pPainter)
        m_pPainter->end();
}

CDC* CPagedPrintPages::BeginPage(int) {
    if (!m_pPainter) {
        m_pPainter = std::make_unique<QPainter>();
        m_bUsable = m_pPainter->begin(&m_device);
        if (!m_bUsable)
            return nullptr;
        m_pDC = std::make_unique<CPrinterDC>(*m_pPainter);
    } else {
        m_device.newPage();
    }
    return m_pDC.get();
}

// A printer drops the job; a PDF writer's caller does not keep the file.
void CPagedPrintPages::Abandon() {
    if (auto* pPrinter = dynamic_cast<QPrinter*>(&m_device))
        pPrinter->abort();
}

CRect CPagedPrintPages::GetDrawRect() const {
    // This is the page's printable area at the device's logical resolution, moved to start at 0,0.
    const QRect rect = m_device.pageLayout().paintRectPixels(m_device.logicalDpiX());
    return {0, 0, rect.width(), rect.height()};
}
