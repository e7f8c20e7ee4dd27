#include "platform/CPrinterDC.h"

#include "platform/QtColor.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Aliased painting takes whole coordinates as pixel centres, smooth painting as pixel corners.
// Between two centres a flat-capped line covers its start pixel and stops short of its end pixel,
// as on the screen.
constexpr double SMOOTH_PIXEL_CENTRE = 0.5;
constexpr double MM_PER_INCH = 25.4;
// Traces and figures on paper are never thinner than this, however fine the printer.
constexpr double MIN_LINE_MM = 0.2;

} // namespace

CPrinterDC::CPrinterDC(QPainter& painter) : m_painter(painter), m_text(*painter.device()) {}

// Inverting needs raster operations, which printers and PDF do not offer; there the figure is
// drawn in its own colour.
void CPrinterDC::ApplyRasterOp() {
    const QPaintEngine* pEngine = m_painter.paintEngine();
    const bool bInvert =
        GetROP2() == R2_NOT && pEngine != nullptr && pEngine->hasFeature(QPaintEngine::RasterOpModes);
    m_painter.setCompositionMode(bInvert ? QPainter::RasterOp_NotDestination
                                         : QPainter::CompositionMode_SourceOver);
}

void CPrinterDC::DrawDeviceLine(CPoint ptFrom, CPoint ptTo) {
    const CPen& pen = GetCurrentPen();
    ApplyRasterOp();
    m_painter.setRenderHint(QPainter::Antialiasing, m_bSmooth);
    const double dWidth = std::max<double>(pen.GetWidth(), MIN_LINE_MM * UnitsPerMm());
    m_painter.setPen(QPen(ToQColor(pen.GetColor()), dWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double dCentre = m_bSmooth ? SMOOTH_PIXEL_CENTRE : 0.0;
    m_painter.drawLine(QLineF(ptFrom.x + dCentre, ptFrom.y + dCentre, ptTo.x + dCentre, ptTo.y + dCentre));
}

void CPrinterDC::FillDeviceRect(const CRect& rect, COLORREF cr) {
    ApplyRasterOp();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const double dWidth = static_cast<double>(rect.right) - rect.left;
    const double dHeight = static_cast<double>(rect.bottom) - rect.top;
    m_painter.fillRect(QRectF(rect.left, rect.top, dWidth, dHeight), ToQColor(cr));
}

void CPrinterDC::DrawDeviceText(CPoint ptTopLeft, const std::string& strText) {
    m_text.Draw(m_painter, *this, ptTopLeft, strText);
}

CSize CPrinterDC::MeasureText(const std::string& strText) const {
    return m_text.Measure(GetCurrentFont().GetLogFont(), strText);
}

int CPrinterDC::GetLogPixelsX() const {
    return m_painter.device()->logicalDpiX();
}

double CPrinterDC::UnitsPerMm() const {
    return GetLogPixelsX() / MM_PER_INCH / m_dScale;
}

void CPrinterDC::SetPaperMapping(double dUnitsPerMm, const CRect& rcArea) {
    if (dUnitsPerMm <= 0.0)
        return;
    m_dScale = GetLogPixelsX() / MM_PER_INCH / dUnitsPerMm;
    m_rcArea = rcArea;
    m_bMapped = true;
    m_painter.resetTransform();
    m_painter.setClipRect(QRect(rcArea.left, rcArea.top, rcArea.Width(), rcArea.Height()));
    m_painter.setTransform(QTransform(m_dScale, 0, 0, m_dScale, rcArea.left, rcArea.top));
}

// Once mapped, the device shows the page area, measured in logical units.
CSize CPrinterDC::GetDeviceSize() const {
    if (m_bMapped) {
        return {static_cast<int>(std::ceil(m_rcArea.Width() / m_dScale)),
                static_cast<int>(std::ceil(m_rcArea.Height() / m_dScale))};
    }
    const QPaintDevice* pDevice = m_painter.device();
    return {pDevice->width(), pDevice->height()};
}
