/*
 * Loads a picture from an image file and draws it scaled into a given rectangle. While the item is
 * active in place, it adds a hatched frame outside that rectangle.
 */
#include "app/CZelvoCntrItem.h"

#include <QPainter>

namespace {

// The hatched border of an object open in place.
constexpr int ACTIVE_BORDER = 4;

} // namespace

// Returns null when the file cannot be loaded as an image, so callers must check the result before
// drawing.
std::unique_ptr<CZelvoCntrItem> CZelvoCntrItem::CreateFromFile(const QString& strPath) {
    QImage picture(strPath);
    if (picture.isNull())
        return nullptr;
    return std::unique_ptr<CZelvoCntrItem>(new CZelvoCntrItem(std::move(picture)));
}

void CZelvoCntrItem::Draw(QPainter& painter, const CRect& rcBounds) const {
    const QRect rect(rcBounds.left, rcBounds.top, rcBounds.Width(), rcBounds.Height());
    painter.drawImage(rect, m_picture);
    if (!m_bInPlaceActive)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::darkGray, Qt::BDiagPattern));
    // The frame lies wholly outside the picture as four strips ACTIVE_BORDER pixels thick. The top
    // and bottom strips span the widened width. The side strips cover only the picture's height,
    // so each corner is painted once.
    const QRect rcOuter = rect.adjusted(-ACTIVE_BORDER, -ACTIVE_BORDER, ACTIVE_BORDER, ACTIVE_BORDER);
    painter.drawRect(QRect(rcOuter.left(), rcOuter.top(), rcOuter.width(), ACTIVE_BORDER));
    painter.drawRect(QRect(rcOuter.left(), rect.bottom() + 1, rcOuter.width(), ACTIVE_BORDER));
    painter.drawRect(QRect(rcOuter.left(), rect.top(), ACTIVE_BORDER, rect.height()));
    painter.drawRect(QRect(rect.right() + 1, rect.top(), ACTIVE_BORDER, rect.height()));
}
