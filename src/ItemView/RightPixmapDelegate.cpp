/*
 * Two variants of the table delegate that change where an item's pixmaps go. The first aligns them
 * to the end of the row; the second adds two extra pixmaps after the regular ones. In the second,
 * drawing, hit testing and tooltips all ask GetItemPixmapRect for positions, so a layout change
 * belongs there and the three stay in agreement.
 */
#include "ItemView/RightPixmapDelegate.h"

#include "ItemView/AbstractItemView.h"
#include "ItemView/ItemRoles_p.h"

#include <QHelpEvent>
#include <QPainter>

namespace OstraGUIToolkit {

using namespace ItemRoles;

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(CAbstractItemView* pView)
    : CTableDelegate(pView)
{
}

// Right in a left-to-right layout, left in a right-to-left one, so the pixmaps sit where the
// reading direction ends.
Qt::Alignment CTreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                                    const QModelIndex& miIndex) const
{
    Q_UNUSED(miIndex)
    return option.direction == Qt::LeftToRight ? Qt::AlignRight : Qt::AlignLeft;
}

// The same flag for every item: the mouse-over state.
QStyle::State CTreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex& miIndex) const
{
    Q_UNUSED(miIndex)
    return QStyle::State_MouseOver;
}

CMoreRightPixmapDelegate::CMoreRightPixmapDelegate(CAbstractItemView* pView)
    : CTableDelegate(pView)
{
}

// The alignment should be the one ItemPixmapAlignment returns, since CheckMousePos and helpEvent
// use that to find the pixmaps again.
void CMoreRightPixmapDelegate::DrawMoreRightPixmap(QPainter* pPainter, const QStyleOptionViewItem& option,
                                                   const QModelIndex& miIndex, Qt::Alignment alignment) const
{
    for (int nRole : {kExtraPixmap1, kExtraPixmap2}) {
        if (Has(miIndex, nRole))
            pPainter->drawPixmap(GetItemPixmapRect(CItemDataRole(nRole), option, miIndex, alignment),
                                 Pixmap(miIndex, nRole));
    }
}

// The base class is asked first, so its hit wins where areas overlap.
CItemDataRole CMoreRightPixmapDelegate::CheckMousePos(const QPoint& ptPos, const QStyleOptionViewItem& option,
                                                      const QModelIndex& miIndex) const
{
    const CItemDataRole enumHit = CTableDelegate::CheckMousePos(ptPos, option, miIndex);
    if (enumHit != kNothingHit)
        return enumHit;
    const Qt::Alignment alignment = ItemPixmapAlignment(option, miIndex);
    for (int nRole : {kExtraPixmap1, kExtraPixmap2}) {
        if (GetItemPixmapRect(CItemDataRole(nRole), option, miIndex, alignment).contains(ptPos))
            return CItemDataRole(nRole);
    }
    return CItemDataRole(kNothingHit);
}

// Calls itself for the regular pixmaps when placing an extra one; that inner call ends in the base
// class and goes no deeper.
QRect CMoreRightPixmapDelegate::GetItemPixmapRect(CItemDataRole enumRole, const QStyleOptionViewItem& option,
                                                  const QModelIndex& miIndex, Qt::Alignment alignment) const
{
    if (enumRole == kPixmap1 || enumRole == kPixmap2 || enumRole == kPixmap3) {
        if (!(alignment & Qt::AlignRight))
            return CTableDelegate::GetItemPixmapRect(enumRole, option, miIndex, alignment);
        // Room for the two extra pixmaps right of the buttons.
        int nReserve = 0;
        // A null pixmap reserves nothing. Two pixmaps 16 wide with a spacing of 4 reserve 40,
        // which moves a right edge of 199 to 159.
        for (int nRole : {kExtraPixmap1, kExtraPixmap2}) {
            const QPixmap pixmap = Pixmap(miIndex, nRole);
            if (!pixmap.isNull())
                nReserve += pixmap.width() + m_iPixmapSpacing;
        }
        // Narrowed in a copy, because the caller's option must keep the full item rectangle.
        QStyleOptionViewItem optionNarrow(option);
        optionNarrow.rect.setRight(optionNarrow.rect.right() - nReserve);
        return CTableDelegate::GetItemPixmapRect(enumRole, optionNarrow, miIndex, alignment);
    }
    if (enumRole == kExtraPixmap1 || enumRole == kExtraPixmap2) {
        QRect rcLast;
        // Takes the first of these that has a rectangle as the one the extras follow.
        for (int nRole : {kPixmap3, kPixmap2, kPixmap1}) {
            rcLast = GetItemPixmapRect(CItemDataRole(nRole), option, miIndex, alignment);
            if (!rcLast.isNull())
                break;
        }
        // A null rectangle's right edge is -1.
        int x = qMax(rcLast.right(), option.rect.left());
        for (int nRole : {kExtraPixmap1, kExtraPixmap2}) {
            // A missing first extra takes no space, so the second moves into its place.
            if (!Has(miIndex, nRole))
                continue;
            const QRect rc = CentredBox(option.rect, x + m_iPixmapSpacing, Pixmap(miIndex, nRole).size());
            if (enumRole == nRole)
                return rc;
            x = rc.right();
        }
    }
    // Reached for other roles and for an extra the item doesn't have.
    return CTableDelegate::GetItemPixmapRect(enumRole, option, miIndex, alignment);
}

bool CMoreRightPixmapDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                         const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() == QEvent::ToolTip) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, miIndex);
        for (int nRole : {kExtraPixmap1, kExtraPixmap2}) {
            // The tip is stored under the pixmap's own role plus a fixed offset. If neither extra
            // shows one, the event goes on to the base class.
            const QVariant varTip = Data(miIndex, nRole + kTipOffset);
            if (varTip.isValid()
                && ShowPixmapTip(pEvent, pView, option,
                                 GetItemPixmapRect(CItemDataRole(nRole), option, miIndex, alignment), varTip))
                return true;
        }
    }
    return CTableDelegate::helpEvent(pEvent, pView, option, miIndex);
}

} // namespace OstraGUIToolkit
