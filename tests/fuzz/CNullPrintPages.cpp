/*
 * Draws each printed page onto one reused ARGB image whose resolution follows the requested dpi.
 * BeginPage clears the image to white and builds a painter and a printer surface over it, and
 * EndPage destroys them.
 */
#include "CNullPrintPages.h"

#include <cmath>

namespace {

constexpr double INCHES_PER_METRE = 1000.0 / 25.4;

} // namespace

CNullPrintPages::CNullPrintPages(CSize sizePage, int nDpi)
    : m_sizePage(sizePage), m_image(sizePage.cx, sizePage.cy, QImage::Format_ARGB32) {
    // For example, 36 dpi times 39.37 inches per metre is 1417.3, which rounds to 1417 dots per
    // metre.
    const int nDotsPerMetre = static_cast<int>(std::lround(nDpi * INCHES_PER_METRE));
    m_image.setDotsPerMeterX(nDotsPerMetre);
    m_image.setDotsPerMeterY(nDotsPerMetre);
}

CNullPrintPages::~CNullPrintPages() = default;

CDC* CNullPrintPages::BeginPage(int) {
    m_image.fill(Qt::white);
    m_pPainter = std::make_unique<QPainter>(&m_image);
    m_pDC = std::make_unique<CPrinterDC>(*m_pPainter);
    return m_pDC.get();
}

void CNullPrintPages::EndPage(int) {
    // The printer surface is released before the painter it holds a reference to.
    m_pDC.reset();
    m_pPainter.reset();
}
