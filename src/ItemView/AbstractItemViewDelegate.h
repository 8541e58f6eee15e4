#ifndef OSTRAGUITOOLKIT_ABSTRACTITEMVIEWDELEGATE_H
#define OSTRAGUITOOLKIT_ABSTRACTITEMVIEWDELEGATE_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/ItemDataRole.h"

#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>

class QAbstractItemView;
class QHelpEvent;
class QHoverEvent;
class QMouseEvent;
class QPainter;

namespace OstraGUIToolkit {

// The row option that carries a view's grid-line and column-line settings to
// its delegate's PaintOther.
class OSTRAGUITOOLKIT_EXPORT CStyleOptionViewItemV5 : public QStyleOptionViewItem
{
public:
    // Copies the base part as it is, version included.
    CStyleOptionViewItemV5(const QStyleOptionViewItem& other);

    bool bShowGridLine = true;
    QColor colorGridLine = QColor(214, 214, 214);
    // Column number to width in pixels; filled only while column lines are on.
    QMap<int, int> mapColumnWidth;
    bool bShowColumnLine = false;
};

// The base of the toolkit's delegates. The views call OnMouseEvent,
// OnHoverEvent and helpEvent by name through the meta-object system, so a
// subclass takes part by redeclaring them as slots.
//
// A host's own delegate must spell these slots exactly as below: the option
// and index as const references and, for OnMouseEvent, the return type
// written in full as OstraGUIToolkit::CItemDataRole. moc records the return
// type as written, and the views ask for "OstraGUIToolkit::CItemDataRole";
// a bare CItemDataRole makes every invocation fail silently with "nothing
// hit".
class OSTRAGUITOOLKIT_EXPORT CAbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CAbstractItemViewDelegate(QObject* parent = nullptr);

    // Drawn over a painted row of a CAbstractItemView; the base draws the
    // grid line.
    virtual void PaintOther(QPainter* pPainter, const CStyleOptionViewItemV5& option,
                            const QModelIndex& miIndex) const;
    void DrawGridLine(QPainter* pPainter, const CStyleOptionViewItemV5& option, const QModelIndex& miIndex) const;

public slots:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& miIndex) override;
    void OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                      const QModelIndex& miIndex);
    // The role hit by the event; 356 for nothing.
    OstraGUIToolkit::CItemDataRole OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                const QStyleOptionViewItem& option, const QModelIndex& miIndex);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ABSTRACTITEMVIEWDELEGATE_H
