/*
 * Supplies the default delegate behavior behind the view: a line under each row, tooltips, and
 * event handlers that subclasses can refine. The view calls PaintOther after a row is painted, and
 * reaches the two event handlers by name.
 */
#include "ItemView/AbstractItemViewDelegate.h"
#include "ItemView/ItemRoles_p.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>

namespace OstraGUIToolkit {

// Copies only the standard part; the view's drawRow sets the line fields afterwards.
CStyleOptionViewItemV5::CStyleOptionViewItemV5(const QStyleOptionViewItem& other)
    : QStyleOptionViewItem(other)
{
}

CAbstractItemViewDelegate::CAbstractItemViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CAbstractItemViewDelegate::PaintOther(QPainter* pPainter, const CStyleOptionViewItemV5& option,
                                           const QModelIndex& miIndex) const
{
    DrawGridLine(pPainter, option, miIndex);
}

void CAbstractItemViewDelegate::DrawGridLine(QPainter* pPainter, const CStyleOptionViewItemV5& option,
                                             const QModelIndex& miIndex) const
{
    Q_UNUSED(miIndex)
    if (!pPainter || !option.bShowGridLine)
        return;
    // The painter is shared with the rows still to be drawn, so its pen must be restored.
    pPainter->save();
    pPainter->setPen(QPen(option.colorGridLine, 1, Qt::SolidLine));
    // QRect::bottom() is the last pixel inside the row: a row at y = 40 with height 20 gets its
    // line at 59, so the next row does not paint over it.
    pPainter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    pPainter->restore();
}

bool CAbstractItemViewDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                          const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(pEvent, pView, option, miIndex);

    // A header hands over the section's text in the option.
    if (pView->inherits("QHeaderView")) {
        // The tip disappears once the mouse leaves the given rectangle.
        QToolTip::showText(pEvent->globalPos(), option.text, pView, option.rect);
        return true;
    }
    // The item's own tooltip wins; otherwise its displayed text is used, so an item showing
    // "Report" without a tooltip gets "Report".
    QVariant value = miIndex.data(Qt::ToolTipRole);
    if (!ItemRoles::IsText(value))
        value = miIndex.data(Qt::DisplayRole);
    if (!ItemRoles::IsText(value))
        return false;
    QToolTip::showText(pEvent->globalPos(), value.toString(), pView, option.rect);
    return true;
}

void CAbstractItemViewDelegate::OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                             const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    Q_UNUSED(pHoverEvent)
    Q_UNUSED(pView)
    Q_UNUSED(option)
    Q_UNUSED(miIndex)
}

// The view compares the returned role with kNothingHit: on a left-button release, a different
// value adds the SignalClicked that carries the role.
CItemDataRole CAbstractItemViewDelegate::OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                      const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    Q_UNUSED(pMouseEvent)
    Q_UNUSED(pView)
    Q_UNUSED(option)
    Q_UNUSED(miIndex)
    return CItemDataRole(356);
}

} // namespace OstraGUIToolkit
