/*
 * Gives layouts null-checked helpers and a widget item that centres on the parent's width. The
 * static functions find items by walking a layout from index 0, and the horizontal box uses that
 * search to set the stretch of an item it has just added. Its adding and inserting methods log a
 * warning and leave the layout unchanged on null, otherwise QBoxLayout does the work. The centring
 * item stands apart: its layout passes it a cell, and it works out the widget's rectangle.
 */
#include "Widget/BoxLayout.h"

#include <QSpacerItem>
#include <QWidget>

namespace OstraGUIToolkit {

int CLayoutFunction::IndexOfItem(const QLayout* layout, QLayoutItem* item)
{
    if (!layout)
        return -1;
    // Compares pointers on the top level only; an item inside a nested layout is not found.
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item)
            return i;
    }
    return -1;
}

QLayoutItem* CLayoutFunction::TakeItem(QLayout* layout, const QWidget* widget)
{
    // A null widget would match spacers and sub-layouts.
    if (!layout || !widget)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->widget() == widget)
            return layout->takeAt(i);
    }
    return nullptr;
}

void CLayoutFunction::RemoveAllItem(QLayout* layout)
{
    if (!layout)
        return;
    // The rest move down after each take, so index 0 is the next item until takeAt() returns null.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

CHBoxLayout::CHBoxLayout(QWidget* parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
{
}

void CHBoxLayout::AddWidget(QWidget* widget)
{
    if (!widget) {
        qWarning("CHBoxLayout::AddWidget: Cannot add a null widget");
        return;
    }
    addWidget(widget, 0, Qt::Alignment());
}

void CHBoxLayout::InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!widget) {
        qWarning("CHBoxLayout::InsertWidget: Cannot insert a null widget");
        return;
    }
    insertWidget(index, widget, stretch, alignment);
}

void CHBoxLayout::InsertWidget(QWidget* before, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!before || !widget) {
        qWarning("CHBoxLayout::InsertWidget: Cannot insert before or insert a null widget");
        return;
    }
    insertWidget(indexOf(before), widget, stretch, alignment);
}

void CHBoxLayout::AddItem(QLayoutItem* item, int stretch)
{
    if (!item) {
        qWarning("CHBoxLayout::AddItem: Cannot add a null item");
        return;
    }
    addItem(item);
    // addItem() takes no stretch, so the factor is set afterwards on the index found by pointer.
    setStretch(IndexOfItem(item), stretch);
}

int CHBoxLayout::IndexOfItem(QLayoutItem* item) const
{
    // This member hides the inherited static of the same name, so the call has to be qualified.
    return CLayoutFunction::IndexOfItem(this, item);
}

void CHBoxLayout::InsertItem(QWidget* before, QLayoutItem* item, int stretch)
{
    if (!before || !item) {
        qWarning("CHBoxLayout::InsertItem: Cannot insert before or insert a null item");
        return;
    }
    insertItem(indexOf(before), item);
    // The index is searched anew: for an absent `before`, indexOf() gave -1, which is no position
    // to set a stretch on.
    setStretch(IndexOfItem(item), stretch);
}

void CHBoxLayout::InsertItem(int index, QLayoutItem* item)
{
    if (!item) {
        qWarning("CHBoxLayout::InsertItem: Cannot insert a null item");
        return;
    }
    insertItem(index, item);
}

void CHBoxLayout::InsertSpacerItem(QWidget* before, QSpacerItem* spacer)
{
    if (!before || !spacer) {
        qWarning("CHBoxLayout::InsertSpacerItem: Cannot insert before or insert a null spacer");
        return;
    }
    insertSpacerItem(indexOf(before), spacer);
}

void CHBoxLayout::AddLayout(QLayout* layout)
{
    if (!layout) {
        qWarning("CHBoxLayout::AddLayout: Cannot add a null layout");
        return;
    }
    addLayout(layout, 0);
}

void CHBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
}

void CHBoxLayout::SetLayoutSpacing(int spacing)
{
    setSpacing(spacing);
}

CWidgetItem::CWidgetItem(QWidget* widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
    , m_alignment(alignment)
{
}

void CWidgetItem::setGeometry(const QRect& rect)
{
    if (isEmpty())
        return;
    QWidget* item = widget();
    const QWidget* parent = item->parentWidget();
    if (!(m_alignment & Qt::AlignHCenter) || !parent) {
        QWidgetItem::setGeometry(rect);
        return;
    }

    QSize size = rect.size().boundedTo(maximumSize());
    if (m_alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) {
        QSize preferred = sizeHint();
        const QSizePolicy policy = item->sizePolicy();
        const QSize expanded = item->sizeHint().expandedTo(item->minimumSize());
        // The item's hint is 0 in a direction whose policy is Ignored; without the widget's own
        // size an aligned widget would shrink to nothing.
        if (policy.horizontalPolicy() == QSizePolicy::Ignored)
            preferred.setWidth(expanded.width());
        if (policy.verticalPolicy() == QSizePolicy::Ignored)
            preferred.setHeight(expanded.height());
        if (m_alignment & Qt::AlignHorizontal_Mask)
            size.setWidth(qMin(size.width(), preferred.width()));
        if (m_alignment & Qt::AlignVertical_Mask) {
            // Height for width depends on the width settled just above, so the order matters.
            if (hasHeightForWidth())
                size.setHeight(qMin(size.height(), heightForWidth(size.width())));
            else
                size.setHeight(qMin(size.height(), preferred.height()));
        }
    }

    // With a parent 400 wide and a widget 100 wide, x is 199 - 50 = 149; a cell starting at 200
    // moves it to 200.
    const int x = qMax(rect.left(), (parent->width() - 1) / 2 - size.width() / 2);
    int y = rect.top() + (rect.height() - size.height()) / 2;
    // QRect::bottom() is top + height - 1, hence the + 1: a cell from 10 with height 30 ends at
    // 39, and a widget 20 high starts at 20.
    if (m_alignment & Qt::AlignBottom)
        y = rect.bottom() - size.height() + 1;
    else if (m_alignment & Qt::AlignTop)
        y = rect.top();
    item->setGeometry(x, y, size.width(), size.height());
}

} // namespace OstraGUIToolkit
