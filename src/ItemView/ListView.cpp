/*
 * Both list classes swap in the toolkit's scroll bars in their constructors through one shared
 * helper.
 */
#include "ItemView/ListView.h"

#include "Widget/ScrollBar.h"

namespace OstraGUIToolkit {

namespace {

void InstallScrollBars(QAbstractScrollArea* pArea)
{
    // The scroll area deletes the old bar and takes ownership of the new one.
    pArea->setHorizontalScrollBar(new CHorScrollBar(nullptr));
    pArea->setVerticalScrollBar(new CVerScrollBar(nullptr));
    pArea->ensurePolished();
}

} // namespace

CListView::CListView(QWidget* parent)
    : QListView(parent)
{
    InstallScrollBars(this);
}

void CListView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    // Sent last, so receivers already see the new model.
    emit SignalModelChanged();
}

CListWidget::CListWidget(QWidget* parent)
    : QListWidget(parent)
{
    InstallScrollBars(this);
}

} // namespace OstraGUIToolkit
