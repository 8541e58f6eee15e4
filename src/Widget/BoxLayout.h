#ifndef OSTRAGUITOOLKIT_BOXLAYOUT_H
#define OSTRAGUITOOLKIT_BOXLAYOUT_H

#include "Core/GUIToolkitGlobal.h"

#include <QBoxLayout>
#include <QWidgetItem>

class QSpacerItem;

namespace OstraGUIToolkit {

// Item helpers that work on any layout.
class OSTRAGUITOOLKIT_EXPORT CLayoutFunction
{
public:
    // -1 when the layout is null or does not hold the item.
    static int IndexOfItem(const QLayout* layout, QLayoutItem* item);
    // Takes out the first item of the widget; the caller owns it. Null when
    // there is none.
    static QLayoutItem* TakeItem(QLayout* layout, const QWidget* widget);
    // Deletes every item; widgets stay alive, sub-layouts go with their items.
    static void RemoveAllItem(QLayout* layout);
};

// A left-to-right box layout with insert-before-widget helpers.
class OSTRAGUITOOLKIT_EXPORT CHBoxLayout : public QBoxLayout, public CLayoutFunction
{
public:
    explicit CHBoxLayout(QWidget* parent = nullptr);

    void AddWidget(QWidget* widget);
    void InsertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    // A `before` that is not in the layout appends.
    void InsertWidget(QWidget* before, QWidget* widget, int stretch = 0,
                      Qt::Alignment alignment = Qt::Alignment());
    void AddItem(QLayoutItem* item, int stretch = 0);
    int IndexOfItem(QLayoutItem* item) const;
    void InsertItem(QWidget* before, QLayoutItem* item, int stretch = 0);
    void InsertItem(int index, QLayoutItem* item);
    void InsertSpacerItem(QWidget* before, QSpacerItem* spacer);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);
};

// A layout item that centres its widget on the parent's width rather than
// on its cell, never left of the cell. The layout still gives it the whole
// cell: the alignment is kept here, not in QLayoutItem.
class OSTRAGUITOOLKIT_EXPORT CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget* widget, Qt::Alignment alignment);

    void setGeometry(const QRect& rect) override;

private:
    Qt::Alignment m_alignment;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_BOXLAYOUT_H
