/*
 * Maps each ECursor to a Qt cursor: Arrow and any value not listed get the arrow, the magnifier is
 * painted on each call, and the rest are standard shapes. The magnifier is drawn twice, first in
 * white with its pens widened by OUTLINE and then in black on top, leaving a white rim about one
 * unit wide on each side of every stroke.
 */
#include "app/CCursorSet.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int CURSOR_SIZE = 32;
constexpr qreal LENS_CENTRE = 12.0;
constexpr qreal LENS_RADIUS = 9.0;
constexpr qreal HANDLE_END = 29.0;
constexpr qreal LENS_PEN = 2.5;
constexpr qreal HANDLE_PEN = 5.0;
constexpr qreal OUTLINE = 2.0;

void DrawMagnifier(QPainter& painter, const QColor& cr, qreal dWiden) {
    // The handle starts 0.7 radius along each axis from the centre: 12 + 6.3 = 18.3, close to
    // where the 45° diagonal meets the lens rim (12 + 9 / √2 ≈ 18.36).
    const qreal dHandleStart = LENS_CENTRE + LENS_RADIUS * 0.7;
    painter.setPen(QPen(cr, HANDLE_PEN + dWiden, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(dHandleStart, dHandleStart), QPointF(HANDLE_END, HANDLE_END));
    painter.setPen(QPen(cr, LENS_PEN + dWiden));
    painter.drawEllipse(QPointF(LENS_CENTRE, LENS_CENTRE), LENS_RADIUS, LENS_RADIUS);
}

} // namespace

QCursor CCursorSet::Get(ECursor eCursor) {
    switch (eCursor) {
    case ECursor::None:
        return QCursor(Qt::BlankCursor);
    case ECursor::Hand:
        return QCursor(Qt::OpenHandCursor);
    case ECursor::Grab:
        return QCursor(Qt::ClosedHandCursor);
    case ECursor::No:
        return QCursor(Qt::ForbiddenCursor);
    case ECursor::Magnifier:
        return Magnifier();
    case ECursor::Wait:
        return QCursor(Qt::WaitCursor);
    case ECursor::Cross:
        return QCursor(Qt::CrossCursor);
    case ECursor::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

// A lens with a handle, white-edged so it reads on the dark and the light grids; the hot spot is
// the lens's top-left corner.
QCursor CCursorSet::Magnifier() {
    QPixmap pixmap(CURSOR_SIZE, CURSOR_SIZE);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawMagnifier(painter, Qt::white, OUTLINE);
    // The black pass comes second so that it lies over the white one.
    DrawMagnifier(painter, Qt::black, 0.0);
    painter.end();
    return QCursor(pixmap, 0, 0);
}
