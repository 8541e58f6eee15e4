#ifndef OSTRAGUITOOLKIT_TREEVIEW_H
#define OSTRAGUITOOLKIT_TREEVIEW_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/AbstractItemView.h"

namespace OstraGUIToolkit {

// A tree without grid lines that keeps tri-state check boxes consistent:
// a state change is pushed down to the children (column 0) and, in the
// default mode, up to the parents; rows inserted or removed under a parent
// with a check state recount it. It also expands, collapses and reports
// whole subtrees.
class OSTRAGUITOOLKIT_EXPORT CTreeView : public CAbstractItemView
{
    Q_OBJECT

public:
    // Values outside 0-2 may be stored, hence the int type.
    enum AutoChnageCheck : int { CheckDownAndUp = 0, CheckDownOnly = 1, CheckOff = 2 };
    Q_ENUM(AutoChnageCheck)
    enum ExpandState : int { AllCollapsed = 0, PartlyExpanded = 1, AllExpanded = 2 };
    Q_ENUM(ExpandState)

    explicit CTreeView(QWidget* parent = nullptr);

    void SetAutoChangeCheckbox(CTreeView::AutoChnageCheck enumMode);
    void setModel(QAbstractItemModel* model) override;

    void UpdateChildCheckState(const QModelIndex& miIndex);
    // An invalid index stands for the invisible root.
    void ExpandAll(const QModelIndex& miIndex);
    void CollapseAll(const QModelIndex& miIndex);
    bool GetExpandState(CTreeView::ExpandState& enumState, const QModelIndex& miIndex) const;
    bool GetFirstExpandState(CTreeView::ExpandState& enumState, const QModelIndex& miIndex) const;

protected slots:
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight) override;
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight,
                     const QVector<int>& roles) override;
    void OnUpdateCheckState(const QModelIndex& miIndex);

private:
    uint CheckState(const QModelIndex& miIndex) const;
    bool HasCheckState(const QModelIndex& miIndex) const;
    // Writes a state unless the cell already holds it; false when refused.
    bool WriteCheckState(const QModelIndex& miIndex, uint uState);
    uint RecountChildren(const QModelIndex& miIndex) const;
    void SetExpandedAll(const QModelIndex& miIndex, bool bExpand);
    bool ExpandStateFrom(CTreeView::ExpandState& enumState, const QModelIndex& miIndex, bool bOwnState) const;

    AutoChnageCheck m_enumAutoChangeCheck = CheckDownAndUp;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TREEVIEW_H
