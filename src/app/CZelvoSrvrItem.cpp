/*
 * Reports the item's content size for the content aspect only, and draws the first container item
 * into a fixed rectangle.
 */
#include "app/CZelvoSrvrItem.h"

#include "app/COleItemList.h"
#include "platform/CRect.h"

#include <QPainter>

namespace {

// The area, 1000 by 1000 units in the painter's window coordinates, where the first item is drawn.
constexpr CRect EMBEDDED_ITEM_RECT{10, 10, 1010, 1010};

} // namespace

bool CZelvoSrvrItem::OnGetExtent(int nDrawAspect, CSize& rSize) const {
    if (nDrawAspect != DVASPECT_CONTENT)
        return false;
    rSize = m_sizeContent;
    return true;
}

bool CZelvoSrvrItem::OnDraw(QPainter& painter, CSize&) const {
    // Setting the window equal to the viewport maps drawing coordinates one to one onto device
    // pixels.
    painter.setWindow(painter.viewport());
    if (const CZelvoCntrItem* pItem = m_items.GetFirstItem())
        pItem->Draw(painter, EMBEDDED_ITEM_RECT);
    return true;
}
