/*
 * Keeps the check states of a tree in step by writing them back into the model. A write travels on
 * when the model answers it with dataChanged: UpdateChildCheckState pushes the state one level
 * down, the rest of dataChanged takes it one level up, and the next call continues from there.
 * WriteCheckState ends the chain by skipping equal values. Separate recursive methods expand,
 * collapse or summarise subtrees.
 */
#include "ItemView/TreeView.h"

namespace OstraGUIToolkit {

CTreeView::CTreeView(QWidget* parent)
    : CAbstractItemView(parent)
{
    ShowGridLine(false);
}

void CTreeView::SetAutoChangeCheckbox(CTreeView::AutoChnageCheck enumMode)
{
    // Nothing is recalculated here; the mode applies from the next change on. A stored value such
    // as 5 acts like CheckDownOnly, since only CheckOff stops the work and only CheckDownAndUp
    // climbs.
    m_enumAutoChangeCheck = enumMode;
}

void CTreeView::setModel(QAbstractItemModel* pModel)
{
    if (QAbstractItemModel* pOld = model()) {
        // Without this the replaced model would go on triggering recounts, and setting the same
        // model twice would double the connections.
        disconnect(pOld, &QAbstractItemModel::rowsInserted, this, &CTreeView::OnUpdateCheckState);
        disconnect(pOld, &QAbstractItemModel::rowsRemoved, this, &CTreeView::OnUpdateCheckState);
    }
    QTreeView::setModel(pModel);
    if (pModel) {
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CTreeView::OnUpdateCheckState);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CTreeView::OnUpdateCheckState);
    }
}

uint CTreeView::CheckState(const QModelIndex& miIndex) const
{
    // An invalid value reads as 0, a negative one as a large value.
    return model()->data(miIndex, Qt::CheckStateRole).toUInt();
}

bool CTreeView::HasCheckState(const QModelIndex& miIndex) const
{
    return model()->data(miIndex, Qt::CheckStateRole).isValid();
}

bool CTreeView::WriteCheckState(const QModelIndex& miIndex, uint uState)
{
    // An equal write would only come back as another change: with a model
    // that announces every write and refuses a child, the propagation would
    // never end.
    if (HasCheckState(miIndex) && CheckState(miIndex) == uState)
        return true;
    return model()->setData(miIndex, int(uState), Qt::CheckStateRole);
}

uint CTreeView::RecountChildren(const QModelIndex& miIndex) const
{
    bool bChecked = false;
    bool bUnchecked = false;
    const int nRows = model()->rowCount(miIndex);
    for (int r = 0; r < nRows; ++r) {
        // Only column 0 of the direct children counts. States 2 and 2 give Checked, 2 and 0 or 2
        // and 1 give PartiallyChecked, and no rows give Unchecked; a value above 2 is left out.
        const uint uState = CheckState(model()->index(r, 0, miIndex));
        if (uState == Qt::Checked)
            bChecked = true;
        else if (uState < Qt::Checked)
            bUnchecked = true;
    }
    if (bChecked && bUnchecked)
        return Qt::PartiallyChecked;
    return bChecked ? Qt::Checked : Qt::Unchecked;
}

void CTreeView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight)
{
    dataChanged(miTopLeft, miBottomRight, QVector<int>());
}

void CTreeView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight, const QVector<int>& roles)
{
    if (m_enumAutoChangeCheck != CheckOff && miTopLeft.isValid() && model() && HasCheckState(miTopLeft)) {
        // Down comes first: if a child refuses, the recount may change the state of this very
        // cell, and uState below must be read after that.
        UpdateChildCheckState(miTopLeft);
        const QModelIndex miParent = miTopLeft.parent();
        if (m_enumAutoChangeCheck == CheckDownAndUp && miParent.isValid()) {
            const uint uState = CheckState(miTopLeft);
            const uint uParent = CheckState(miParent);
            // While a parent pushes its state down, it already holds the same 0 or 2 as the child,
            // and neither this branch nor the Checked one touches it. Otherwise children 2 and 0
            // leave the parent partly checked, and 0 and 0 uncheck it.
            if (uState == Qt::Unchecked) {
                if (uParent == Qt::PartiallyChecked || uParent == Qt::Checked) {
                    bool bAnyChecked = false;
                    const int nRows = model()->rowCount(miParent);
                    for (int r = 0; r < nRows && !bAnyChecked; ++r)
                        bAnyChecked = model()->data(model()->index(r, 0, miParent), Qt::CheckStateRole).toBool();
                    if (HasCheckState(miParent))
                        WriteCheckState(miParent, bAnyChecked ? Qt::PartiallyChecked : Qt::Unchecked);
                }
            } else if (uState == Qt::PartiallyChecked) {
                WriteCheckState(miParent, Qt::PartiallyChecked);
            } else if (uState == Qt::Checked) {
                if (uParent == Qt::Unchecked || uParent == Qt::PartiallyChecked)
                    WriteCheckState(miParent, RecountChildren(miParent));
            }
        }
    }
    CAbstractItemView::dataChanged(miTopLeft, miBottomRight, roles);
}

void CTreeView::UpdateChildCheckState(const QModelIndex& miIndex)
{
    if (m_enumAutoChangeCheck == CheckOff || !model() || !HasCheckState(miIndex))
        return;
    const uint uState = CheckState(miIndex);
    // A partly checked row says nothing about its single children, so pushing its state down would
    // overwrite them.
    if (uState != Qt::Unchecked && uState != Qt::Checked)
        return;
    bool bAllAccepted = true;
    const int nRows = model()->rowCount(miIndex);
    for (int r = 0; r < nRows; ++r) {
        if (!WriteCheckState(model()->index(r, 0, miIndex), uState))
            bAllAccepted = false;
    }
    // If the row was set to 2 and one of three children stays at 0, the recount turns the row into
    // PartiallyChecked, which is not pushed down again.
    if (!bAllAccepted)
        OnUpdateCheckState(miIndex);
}

void CTreeView::OnUpdateCheckState(const QModelIndex& miIndex)
{
    if (m_enumAutoChangeCheck == CheckOff || !model() || !HasCheckState(miIndex))
        return;
    // A new row without a state counts as unchecked, so inserting one under a checked parent with
    // checked children makes the parent partly checked.
    WriteCheckState(miIndex, RecountChildren(miIndex));
}

void CTreeView::ExpandAll(const QModelIndex& miIndex)
{
    SetExpandedAll(miIndex, true);
}

void CTreeView::CollapseAll(const QModelIndex& miIndex)
{
    SetExpandedAll(miIndex, false);
}

void CTreeView::SetExpandedAll(const QModelIndex& miIndex, bool bExpand)
{
    QAbstractItemModel* pModel = model();
    if (!pModel)
        return;
    if (miIndex.isValid()) {
        if (bExpand)
            expand(miIndex);
        else
            collapse(miIndex);
    }
    const int nRows = pModel->rowCount(miIndex);
    for (int r = 0; r < nRows; ++r)
        SetExpandedAll(pModel->index(r, 0, miIndex), bExpand);
}

bool CTreeView::GetExpandState(CTreeView::ExpandState& enumState, const QModelIndex& miIndex) const
{
    return ExpandStateFrom(enumState, miIndex, true);
}

bool CTreeView::GetFirstExpandState(CTreeView::ExpandState& enumState, const QModelIndex& miIndex) const
{
    return ExpandStateFrom(enumState, miIndex, false);
}

bool CTreeView::ExpandStateFrom(CTreeView::ExpandState& enumState, const QModelIndex& miIndex, bool bOwnState) const
{
    QAbstractItemModel* pModel = model();
    // A row without children has no expand state: false is returned and enumState stays as it was.
    if (!pModel || pModel->rowCount(miIndex) == 0)
        return false;
    // With the own state left out, both flags start true and the children decide; if all of them
    // are leaves, the collapsed test at the end wins.
    bool bAllExpanded = bOwnState ? isExpanded(miIndex) : true;
    bool bAllCollapsed = bOwnState ? !bAllExpanded : true;
    const int nRows = pModel->rowCount(miIndex);
    for (int r = 0; r < nRows && (bAllExpanded || bAllCollapsed); ++r) {
        ExpandState enumChild = AllCollapsed;
        if (!GetExpandState(enumChild, pModel->index(r, 0, miIndex)))
            continue;
        if (enumChild == AllCollapsed) {
            bAllExpanded = false;
        } else if (enumChild == AllExpanded) {
            bAllCollapsed = false;
        } else {
            bAllExpanded = false;
            bAllCollapsed = false;
        }
    }
    enumState = bAllCollapsed ? AllCollapsed : (bAllExpanded ? AllExpanded : PartlyExpanded);
    return true;
}

} // namespace OstraGUIToolkit
