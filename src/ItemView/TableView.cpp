#include "ItemView/TableView.h"

#include "ItemView/ItemRoles_p.h"
#include "ItemView/RightPixmapDelegate.h"

#include <QMouseEvent>

namespace OstraGUIToolkit {

CTableView::CTableView(QWidget* parent)
    : CAbstractItemView(parent)
{
    setItemDelegate(new CMoreRightPixmapDelegate(this));
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
}

bool CTableView::edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event)
{
    // Qt's press handling asks with NoEditTriggers; a cell flagged editable
    // in role 255 answers as to a double click.
    if (event && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && trigger == QAbstractItemView::NoEditTriggers) {
        const uint uFlags = ItemRoles::Data(index, ItemRoles::kFlags).toUInt();
        trigger = (uFlags & Qt::ItemIsEditable) ? QAbstractItemView::DoubleClicked : QAbstractItemView::NoEditTriggers;
    }
    return QAbstractItemView::edit(index, trigger, event);
}

} // namespace OstraGUIToolkit
