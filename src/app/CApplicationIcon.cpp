/*
 * Renders the icon at seven pixel sizes from 16 to 256 and gathers them into one QIcon. For each
 * size the painter is scaled so that the 64-unit drawing fills the pixmap, letting Draw use fixed
 * coordinates. Draw paints a framed rounded sheet, four grid lines each way and the trace as one
 * polyline with round caps and joins.
 */
#include "app/CApplicationIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// GRID is the drawing's span in its own units; the scale for a pixmap is nSize / GRID, for example
// 16 / 64 = 0.25.
constexpr int GRID = 64;
constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 256};

const QColor CR_PAPER(0xFF, 0xF6, 0xEF);
const QColor CR_FRAME(0xC8, 0x64, 0x3C);
const QColor CR_GRID(0xF2, 0xB7, 0x9A);
const QColor CR_TRACE(0x1A, 0x1A, 0x1A);

// The trace's points in the drawing's own coordinates.
constexpr QPointF TRACE_POINTS[] = {{6, 38},  {18, 38}, {21, 34}, {24, 38}, {28, 38}, {31, 46}, {36, 12},
                                  {41, 42}, {44, 38}, {49, 38}, {53, 32}, {57, 38}, {62, 38}};

} // namespace

QIcon CApplicationIcon::Create() {
    QIcon icon;
    for (const int nSize : SIZES) {
        QPixmap pixmap(nSize, nSize);
        // The pixmap is cleared to transparent first, so the corners outside the rounded frame
        // stay see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(static_cast<qreal>(nSize) / GRID, static_cast<qreal>(nSize) / GRID);
        Draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void CApplicationIcon::Draw(QPainter& painter) {
    painter.setPen(QPen(CR_FRAME, 2));
    painter.setBrush(CR_PAPER);
    painter.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);
    painter.setPen(QPen(CR_GRID, 1));
    // Lines at 15, 27, 39 and 51 lie 12 units apart, inside the frame that spans 3 to 61.
    for (const int nAt : {15, 27, 39, 51}) {
        painter.drawLine(QPointF(3, nAt), QPointF(61, nAt));
        painter.drawLine(QPointF(nAt, 3), QPointF(nAt, 61));
    }
    QPainterPath trace(TRACE_POINTS[0]);
    for (const QPointF& pt : TRACE_POINTS)
        trace.lineTo(pt);
    painter.setPen(QPen(CR_TRACE, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trace);
}
