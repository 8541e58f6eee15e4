#ifndef OSTRAGUITOOLKIT_TABLEVIEW_H
#define OSTRAGUITOOLKIT_TABLEVIEW_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/AbstractItemView.h"

namespace OstraGUIToolkit {

// A flat table: no indentation, no root decoration, no expansion on double
// click, and the cell delegate with two extra right pixmaps. A cell whose
// role 255 has Qt::ItemIsEditable opens its editor on a single left press.
class OSTRAGUITOOLKIT_EXPORT CTableView : public CAbstractItemView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

protected:
    bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABLEVIEW_H
