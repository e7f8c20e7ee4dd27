/*
 * Draws the toolbar's icons in code, not from image files. Each drawing function paints in units
 * of a 16 by 15 grid, and small helpers share the pen, the paper sheet, the magnifier, the
 * heartbeat trace and the arrowheads. Get finds the function for a command id in ICONS and renders
 * it at four scales into transparent pixmaps, which it gathers into one QIcon so that Qt can pick
 * the sharpest one for the screen. An id with no entry gives a null QIcon.
 */
#include "app/CToolbarIcons.h"

#include "res/Resource.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace {

// The drawing coordinates are in these units; each pixmap is this size times its scale.
constexpr int GRID_WIDTH = 16;
constexpr int GRID_HEIGHT = 15;
// Four pixmaps per icon: 16x15, 32x30, 48x45 and 64x60 pixels.
constexpr int SCALES[] = {1, 2, 3, 4};

const QColor CR_INK(0x20, 0x20, 0x20);
const QColor CR_PAPER(0xFF, 0xFF, 0xFF);
const QColor CR_FOLDER(0xE8, 0xB8, 0x4A);
const QColor CR_ACCENT(0x1F, 0x6F, 0xC8);
const QColor CR_TRACE(0xC8, 0x2A, 0x2A);
const QColor CR_GRID(0xF0, 0xA0, 0x80);

// Every stroke made through this helper has round caps and joins.
void Pen(QPainter& p, const QColor& cr, qreal dWidth = 1.0) {
    p.setPen(QPen(cr, dWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Outlines in ink and fills with paper; the ink pen stays set for the caller.
void Sheet(QPainter& p, const QRectF& rc) {
    Pen(p, CR_INK);
    p.setBrush(CR_PAPER);
    p.drawRect(rc);
}

// The horizontal bar is drawn for both zoom icons; only the plus adds the vertical one, so the two
// differ by a single stroke.
void Lens(QPainter& p, bool bPlus) {
    Pen(p, CR_INK, 1.5);
    p.setBrush(CR_PAPER);
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    Pen(p, CR_INK, 2.5);
    p.drawLine(QPointF(10.0, 10.0), QPointF(14.5, 13.5));
    Pen(p, CR_ACCENT, 1.5);
    p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
    if (bPlus)
        p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
}

void Trace(QPainter& p, qreal dTop) {
    // A flat baseline at dTop + 6 with a spike up to dTop and down to dTop + 9; for dTop 2.0 the
    // baseline lies at y 8 and the peak at y 2.
    QPainterPath path(QPointF(1.0, dTop + 6.0));
    for (const QPointF& pt : {QPointF(5.0, dTop + 6.0), QPointF(6.5, dTop + 5.0), QPointF(8.0, dTop + 6.0),
                              QPointF(9.0, dTop + 7.5), QPointF(10.0, dTop), QPointF(11.0, dTop + 9.0),
                              QPointF(12.0, dTop + 6.0), QPointF(15.0, dTop + 6.0)})
        path.lineTo(pt);
    Pen(p, CR_TRACE, 1.3);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// ptDirection is a unit vector along the arrow and ptSide is that vector turned a quarter turn.
// Each barb ends 2.5 back and 2 to one side: for tip (10, 1) and direction (0, -1), the barbs
// reach (12, 3.5) and (8, 3.5). The caller's current pen is used.
void Arrow(QPainter& p, QPointF ptTip, QPointF ptDirection) {
    const QPointF ptSide(-ptDirection.y(), ptDirection.x());
    p.drawLine(ptTip, ptTip - 2.5 * ptDirection + 2.0 * ptSide);
    p.drawLine(ptTip, ptTip - 2.5 * ptDirection - 2.0 * ptSide);
}

void DrawOpen(QPainter& p) {
    Pen(p, CR_INK);
    p.setBrush(CR_FOLDER);
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6.0, 3.5}, {7.5, 5.0}, {13.5, 5.0}, {13.5, 12.5}, {1.5, 12.5}}));
    p.setBrush(CR_FOLDER.lighter(120));
    // The front flap is filled 20 percent lighter than the back, so the two parts of the folder
    // stay apart.
    p.drawPolygon(QPolygonF({{1.5, 12.5}, {4.0, 7.5}, {15.5, 7.5}, {13.5, 12.5}}));
}

void DrawSave(QPainter& p) {
    Pen(p, CR_INK);
    p.setBrush(CR_ACCENT);
    p.drawRect(QRectF(1.5, 1.5, 13.0, 12.0));
    p.setBrush(CR_PAPER);
    p.drawRect(QRectF(4.5, 1.5, 7.0, 4.5));
    p.drawRect(QRectF(3.5, 8.5, 9.0, 5.0));
}

void DrawCut(QPainter& p) {
    Pen(p, CR_INK, 1.2);
    p.drawLine(QPointF(4.0, 1.0), QPointF(10.5, 9.5));
    p.drawLine(QPointF(12.0, 1.0), QPointF(5.5, 9.5));
    p.setBrush(Qt::NoBrush);
    Pen(p, CR_ACCENT, 1.5);
    p.drawEllipse(QPointF(4.0, 11.5), 2.5, 2.5);
    p.drawEllipse(QPointF(12.0, 11.5), 2.5, 2.5);
}

void DrawCopy(QPainter& p) {
    Sheet(p, QRectF(1.5, 1.5, 8.0, 9.0));
    Sheet(p, QRectF(6.5, 4.5, 8.0, 9.5));
    Pen(p, CR_ACCENT);
    for (const qreal y : {7.5, 9.5, 11.5})
        p.drawLine(QPointF(8.5, y), QPointF(12.5, y));
}

void DrawPaste(QPainter& p) {
    Pen(p, CR_INK);
    p.setBrush(CR_FOLDER);
    p.drawRect(QRectF(1.5, 2.5, 10.0, 11.5));
    p.setBrush(CR_INK);
    p.drawRect(QRectF(4.5, 1.0, 4.0, 2.5));
    Sheet(p, QRectF(7.5, 6.5, 7.0, 8.0));
}

void DrawPrint(QPainter& p) {
    Sheet(p, QRectF(4.5, 1.5, 7.0, 5.0));
    Pen(p, CR_INK);
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.drawRect(QRectF(1.5, 6.5, 13.0, 5.0));
    Sheet(p, QRectF(4.5, 10.5, 7.0, 4.0));
    Pen(p, CR_TRACE, 1.5);
    p.drawPoint(QPointF(12.5, 8.5));
}

void DrawDisplaySwitch(QPainter& p) {
    Pen(p, CR_INK);
    p.setBrush(CR_PAPER);
    for (const QRectF& rc : {QRectF(1.5, 1.5, 6.0, 5.5), QRectF(8.5, 1.5, 6.0, 5.5),
                             QRectF(1.5, 8.0, 6.0, 5.5), QRectF(8.5, 8.0, 6.0, 5.5)})
        p.drawRect(rc);
    Pen(p, CR_TRACE);
    for (const QPointF& pt : {QPointF(2.5, 4.5), QPointF(9.5, 4.5), QPointF(2.5, 11.0), QPointF(9.5, 11.0)})
        p.drawLine(pt, pt + QPointF(4.0, 0.0));
}

void DrawEcgView(QPainter& p) {
    Pen(p, CR_GRID, 0.8);
    // Lines at 2, 6, 10 and 14 across and at 2, 6, 10 and 14 down, inside the 16 by 15 grid.
    for (int i = 2; i < GRID_WIDTH; i += 4)
        p.drawLine(QPointF(i, 0.5), QPointF(i, 14.5));
    for (int i = 2; i < GRID_HEIGHT; i += 4)
        p.drawLine(QPointF(0.5, i), QPointF(15.5, i));
    Trace(p, 2.0);
}

void DrawMeasureValue(QPainter& p) {
    Trace(p, 3.0);
    Pen(p, CR_ACCENT, 1.2);
    p.drawLine(QPointF(10.0, 1.0), QPointF(10.0, 14.0));
    Arrow(p, QPointF(10.0, 1.0), QPointF(0.0, -1.0));
    Arrow(p, QPointF(10.0, 14.0), QPointF(0.0, 1.0));
}

void DrawMeasureInterval(QPainter& p) {
    Trace(p, 1.0);
    Pen(p, CR_ACCENT, 1.2);
    p.drawLine(QPointF(1.0, 12.5), QPointF(15.0, 12.5));
    Arrow(p, QPointF(1.0, 12.5), QPointF(-1.0, 0.0));
    Arrow(p, QPointF(15.0, 12.5), QPointF(1.0, 0.0));
}

void DrawScroll(QPainter& p) {
    Pen(p, CR_INK, 1.3);
    const QPointF ptCentre(8.0, 7.5);
    for (const QPointF& ptDirection : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        // Each tip lies 6.5 units from the centre, for example (14.5, 7.5) for the right-hand
        // arrow.
        const QPointF ptTip = ptCentre + 6.5 * ptDirection;
        p.drawLine(ptCentre, ptTip);
        Arrow(p, ptTip, ptDirection);
    }
}

void DrawHighCutFilter(QPainter& p) {
    Pen(p, CR_INK);
    p.drawLine(QPointF(1.0, 13.5), QPointF(15.0, 13.5));
    QPainterPath path(QPointF(1.0, 4.0));
    path.lineTo(7.0, 4.0);
    path.cubicTo(QPointF(10.0, 4.0), QPointF(11.0, 8.0), QPointF(14.5, 13.0));
    Pen(p, CR_ACCENT, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void DrawStandardScale(QPainter& p) {
    Pen(p, CR_INK);
    p.setBrush(CR_PAPER);
    p.drawRect(QRectF(1.5, 3.5, 13.0, 8.0));
    // Ticks at x = 3.5, 5.5 ... 13.5; those with x % 4 == 3 (x = 3, 7, 11) reach up to 7.5 and the
    // others only to 9.5, giving alternating long and short marks.
    for (int x = 3; x < 14; x += 2)
        p.drawLine(QPointF(x + 0.5, 11.5), QPointF(x + 0.5, x % 4 == 3 ? 7.5 : 9.5));
}

void DrawZoomIn(QPainter& p) {
    Lens(p, true);
}

void DrawZoomOut(QPainter& p) {
    Lens(p, false);
}

void DrawAbout(QPainter& p) {
    Pen(p, CR_ACCENT);
    p.setBrush(CR_ACCENT);
    p.drawEllipse(QPointF(8.0, 7.5), 6.5, 6.5);
    Pen(p, CR_PAPER, 2.0);
    p.drawLine(QPointF(8.0, 6.5), QPointF(8.0, 11.0));
    p.drawPoint(QPointF(8.0, 4.0));
}

// Pairs a command id with its drawing function; ICONS is searched from the front, so the first
// entry for an id wins.
struct SIconEntry {
    int nId;
    void (*pfnDraw)(QPainter&);
};

constexpr SIconEntry ICONS[] = {
    {ID_FILE_OPEN, DrawOpen},
    {ID_FILE_SAVE, DrawSave},
    {ID_EDIT_CUT, DrawCut},
    {ID_EDIT_COPY, DrawCopy},
    {ID_EDIT_PASTE, DrawPaste},
    {ID_FILE_PRINT, DrawPrint},
    {ID_DISPLAY_SWITCH, DrawDisplaySwitch},
    {ID_ECG_VIEW_BUTTON, DrawEcgView},
    {ID_MEASURE_VALUE, DrawMeasureValue},
    {ID_MEASURE_INTERVAL, DrawMeasureInterval},
    {ID_MOUSE_SCROLL, DrawScroll},
    {ID_HIGH_CUT_FILTER, DrawHighCutFilter},
    {ID_STANDARD_SCALE, DrawStandardScale},
    {ID_ZOOM_IN, DrawZoomIn},
    {ID_ZOOM_OUT, DrawZoomOut},
    {ID_APP_ABOUT, DrawAbout},
};

} // namespace

QIcon CToolbarIcons::Get(int nId) {
    QIcon icon;
    for (const int nScale : SCALES) {
        QPixmap pixmap(GRID_WIDTH * nScale, GRID_HEIGHT * nScale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(nScale, nScale);
        // An unknown id returns before any pixmap is added; the painter still open on the pixmap
        // is ended by its destructor.
        if (!Draw(painter, nId))
            return QIcon();
        // The painter is ended before the pixmap is copied into the icon, so that no painting is
        // still pending on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

bool CToolbarIcons::Draw(QPainter& painter, int nId) {
    const auto it = std::find_if(std::begin(ICONS), std::end(ICONS),
                                 [nId](const SIconEntry& entry) { return entry.nId == nId; });
    if (it == std::end(ICONS))
        return false;
    it->pfnDraw(painter);
    return true;
}
