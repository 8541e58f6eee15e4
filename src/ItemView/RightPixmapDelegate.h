#ifndef OSTRAGUITOOLKIT_RIGHTPIXMAPDELEGATE_H
#define OSTRAGUITOOLKIT_RIGHTPIXMAPDELEGATE_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/TableDelegate.h"

namespace OstraGUIToolkit {

// The cell delegate with its buttons at the right end of the cell (the left
// end in a right-to-left layout), painted only in the hovered row. Hit tests
// do not depend on the hover: a hidden button still reports its role.
class OSTRAGUITOOLKIT_EXPORT CTreeViewWithRightPixmapDelegate : public CTableDelegate
{
    Q_OBJECT

public:
    explicit CTreeViewWithRightPixmapDelegate(CAbstractItemView* pView);

    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& miIndex) const override;
    QStyle::State ItemPixmapShowStateFlag(const QModelIndex& miIndex) const override;
};

// The cell delegate with two more pixmaps (roles 439, 440, tips 469, 470)
// after its three buttons.
class OSTRAGUITOOLKIT_EXPORT CMoreRightPixmapDelegate : public CTableDelegate
{
    Q_OBJECT

public:
    explicit CMoreRightPixmapDelegate(CAbstractItemView* pView);

    void DrawMoreRightPixmap(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& miIndex,
                             Qt::Alignment alignment) const override;
    CItemDataRole CheckMousePos(const QPoint& ptPos, const QStyleOptionViewItem& option,
                                const QModelIndex& miIndex) const override;
    QRect GetItemPixmapRect(CItemDataRole enumRole, const QStyleOptionViewItem& option, const QModelIndex& miIndex,
                            Qt::Alignment alignment) const override;

public slots:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& miIndex) override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_RIGHTPIXMAPDELEGATE_H
