/*
 * Gives a table view a (row, column) interface over a tree model that the widget creates for
 * itself. Text, check states and pixmaps follow one path: HasCell checks the cell, the model
 * builds an index, and data or setData does the work, so the model announces each write. Writing
 * text or placing a widget may first add one column at the end. Rows and columns change through
 * the model, which owns the items.
 */
#include "ItemView/TableWidget.h"

#include "ItemView/TreeViewModel.h"

#include <QItemSelectionModel>

namespace OstraGUIToolkit {

namespace {

constexpr int kRoleMaxLength = 377;
constexpr int kRoleHeaderCheckable = 386;
constexpr int kRolePixmap = 436;

} // namespace

CTableWidget::CTableWidget(QWidget* parent)
    : CTableView(parent)
{
    // The qualified call is needed: setModel of this class ignores its argument, so a plain call
    // would leave the view without a model. As a child of the widget, the model is deleted with
    // it.
    QTreeView::setModel(new CTreeViewModel(this));
}

void CTableWidget::setModel(QAbstractItemModel* model)
{
    Q_UNUSED(model)
}

CTreeViewModel* CTableWidget::Model() const
{
    return static_cast<CTreeViewModel*>(model());
}

bool CTableWidget::HasCell(int iRow, int iColumn) const
{
    // hasIndex tests row and column against the counts, while the model's own index() tests only
    // the row. Without this check a write to column 9 of a 3-column table would get a valid index
    // and give the item slots beyond the header.
    return Model()->hasIndex(iRow, iColumn);
}

// With 3 columns, iColumn 3 adds one column, 2 adds nothing, and 5 is refused because
// insertColumns takes no position above the count.
void CTableWidget::GrowToColumn(int iColumn)
{
    // Only a column at the end grows; further out the model refuses.
    if (iColumn >= Model()->columnCount())
        Model()->insertColumns(iColumn, 1);
}

QModelIndex CTableWidget::GetIndex(int iRow, int iColumn, const QModelIndex& miParent)
{
    return Model()->index(iRow, iColumn, miParent);
}

int CTableWidget::GetRowCount()
{
    return Model()->rowCount();
}

int CTableWidget::TopLevelItemCount() const
{
    return Model()->rowCount();
}

bool CTableWidget::AddTopLevelItem()
{
    return Model()->insertRows(0, 1);
}

int CTableWidget::AddBottomLevelItem()
{
    const QModelIndex miLast = Model()->index(Model()->rowCount() - 1, 0);
    // An empty table gives an invalid index, whose row is -1.
    const int nRow = miLast.row() + 1;
    // With 4 rows the last index has row 3 and the new row is 4; in an empty table it is 0.
    return Model()->insertRows(nRow, 1) ? nRow : -1;
}

QModelIndex CTableWidget::InsertRow()
{
    const int nRow = AddBottomLevelItem();
    return nRow < 0 ? QModelIndex() : Model()->index(nRow, 0);
}

int CTableWidget::InsertItem(int iRow)
{
    if (iRow < 0 || iRow >= Model()->rowCount())
        return -1;
    Model()->insertRows(iRow, 1);
    return iRow;
}

bool CTableWidget::RemoveItem(int iRow)
{
    if (iRow < 0 || iRow >= Model()->rowCount())
        return false;
    return Model()->removeRows(iRow, 1);
}

bool CTableWidget::TakeBottomLevelRow()
{
    const int nRows = Model()->rowCount();
    if (nRows == 0)
        return false;
    // The item is deleted by the model, not handed back to the caller.
    return Model()->removeRows(nRows - 1, 1);
}

void CTableWidget::AddTopLevelItems(const QList<CTreeViewItem*>& lstItems) const
{
    if (lstItems.isEmpty())
        return;
    // The items become children of the model's root, which deletes them when their rows are
    // removed or the model goes; the caller must not delete them afterwards.
    Model()->insertRows(Model()->rowCount(), lstItems);
}

void CTableWidget::Clear()
{
    // Only rows go: the header labels and the column count live in the model's root item and stay.
    Model()->Clear();
}

void CTableWidget::SetColumnCount(int iCount)
{
    if (iCount < 1)
        return;
    QStringList lstLabels;
    for (int i = 0; i < iCount; ++i)
        lstLabels.append(QString::number(i));
    SetHeaderLabels(lstLabels);
}

void CTableWidget::SetHeaderLabels(const QStringList& lstLabels)
{
    if (lstLabels.isEmpty())
        return;
    // The column count is adjusted first, because setHeaderData refuses a section at or beyond it.
    // With 5 columns and 3 labels, removeColumns(3, 2) drops columns 3 and 4; with 2 columns and 4
    // labels, insertColumns(2, 2) appends two.
    const int nWanted = lstLabels.size();
    const int nColumns = Model()->columnCount();
    if (nColumns < nWanted)
        Model()->insertColumns(nColumns, nWanted - nColumns);
    else if (nColumns > nWanted)
        Model()->removeColumns(nWanted, nColumns - nWanted);
    for (int i = 0; i < nWanted; ++i) {
        Model()->setHeaderData(i, Qt::Horizontal, lstLabels.at(i), Qt::ToolTipRole);
        Model()->setHeaderData(i, Qt::Horizontal, lstLabels.at(i), Qt::DisplayRole);
    }
}

bool CTableWidget::SetHeaderLabel(int iColumn, const QString& strLabel)
{
    if (iColumn < 0 || iColumn >= Model()->columnCount()) {
        qWarning("CTableWidget::SetHeaderLabel: column %d is not below the column count %d", iColumn,
                 Model()->columnCount());
        return false;
    }
    Model()->setHeaderData(iColumn, Qt::Horizontal, strLabel, Qt::ToolTipRole);
    return Model()->setHeaderData(iColumn, Qt::Horizontal, strLabel, Qt::DisplayRole);
}

void CTableWidget::SetHeaderCheckable(int iColumn, bool bCheckable)
{
    Model()->setHeaderData(iColumn, Qt::Horizontal, bCheckable, kRoleHeaderCheckable);
}

void CTableWidget::SetHeaderCheckState(int iColumn, bool bChecked)
{
    Model()->setHeaderData(iColumn, Qt::Horizontal, int(bChecked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    // Two leading spaces are cut from the label at each call, whatever the new state; the tool tip
    // keeps its text.
    const QString strText = Model()->headerData(iColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    if (strText.startsWith(QLatin1String("  ")))
        Model()->setHeaderData(iColumn, Qt::Horizontal, strText.mid(2), Qt::DisplayRole);
}

void CTableWidget::SetText(int iRow, int iColumn, const QString& strText)
{
    // Growing comes before the check, or HasCell would drop text meant for the column just past
    // the end.
    GrowToColumn(iColumn);
    if (!HasCell(iRow, iColumn))
        return;
    const QModelIndex miIndex = Model()->index(iRow, iColumn);
    Model()->setData(miIndex, strText, Qt::EditRole);
    Model()->setData(miIndex, strText, Qt::ToolTipRole);
}

void CTableWidget::SetTextToolTip(QModelIndex& miIndex, const QString& strText, const QString& strToolTip)
{
    // Only the row and column of the passed index are used. An invalid index has both at -1, adds
    // no column and fails HasCell.
    GrowToColumn(miIndex.column());
    if (!HasCell(miIndex.row(), miIndex.column()))
        return;
    const QModelIndex miCell = Model()->index(miIndex.row(), miIndex.column());
    Model()->setData(miCell, strText, Qt::EditRole);
    Model()->setData(miCell, strToolTip, Qt::ToolTipRole);
}

QString CTableWidget::GetText(int iRow, int iColumn)
{
    if (!HasCell(iRow, iColumn))
        return QString();
    return Model()->index(iRow, iColumn).data(Qt::DisplayRole).toString();
}

void CTableWidget::SetMaxLength(int iRow, int iColumn, int iLength)
{
    if (HasCell(iRow, iColumn))
        Model()->setData(Model()->index(iRow, iColumn), iLength, kRoleMaxLength);
}

bool CTableWidget::SetCheckState(int iRow, int iColumn, bool bChecked)
{
    if (!HasCell(iRow, iColumn))
        return false;
    return Model()->setData(Model()->index(iRow, iColumn), int(bChecked ? Qt::Checked : Qt::Unchecked),
                            Qt::CheckStateRole);
}

int CTableWidget::GetCheckState(int iRow, int iColumn)
{
    if (!HasCell(iRow, iColumn))
        return -1;
    // A cell that never got a state also reads as 0, the same as Qt::Unchecked.
    return Model()->index(iRow, iColumn).data(Qt::CheckStateRole).toInt();
}

void CTableWidget::SetButtonState(int iRow, int iColumn, const QPixmap& pixmap)
{
    if (HasCell(iRow, iColumn))
        Model()->setData(Model()->index(iRow, iColumn), pixmap, kRolePixmap);
}

void CTableWidget::SetButtonState(int iRow, int iColumn, const QString& strText, const QPixmap& pixmap)
{
    if (!HasCell(iRow, iColumn))
        return;
    const QModelIndex miIndex = Model()->index(iRow, iColumn);
    Model()->setData(miIndex, pixmap, kRolePixmap);
    Model()->setData(miIndex, strText, Qt::DisplayRole);
}

void CTableWidget::SetItemWidget(int iRow, int iColumn, QWidget* pWidget)
{
    GrowToColumn(iColumn);
    if (HasCell(iRow, iColumn))
        setIndexWidget(Model()->index(iRow, iColumn), pWidget);
}

QWidget* CTableWidget::GetItemWidget(int iRow, int iColumn)
{
    if (!HasCell(iRow, iColumn))
        return nullptr;
    return indexWidget(Model()->index(iRow, iColumn));
}

QFlags<Qt::ItemFlag> CTableWidget::GetFlags(int iRow, int iColumn)
{
    if (!HasCell(iRow, iColumn))
        return QFlags<Qt::ItemFlag>();
    return Model()->GetItem(Model()->index(iRow, iColumn))->GetFlags(iColumn);
}

void CTableWidget::SetFlags(int iRow, int iColumn, QFlags<Qt::ItemFlag> flags)
{
    if (HasCell(iRow, iColumn))
        Model()->GetItem(Model()->index(iRow, iColumn))->SetFlags(iColumn, flags);
}

CTreeViewItem* CTableWidget::GetItemFromIndex(const QModelIndex& miIndex)
{
    // The model's GetItem answers an invalid index with its hidden root; this test keeps the root
    // from callers.
    if (!miIndex.isValid())
        return nullptr;
    return Model()->GetItem(miIndex);
}

bool CTableWidget::SetUserDefineData(int iRow, int iColumn, const QVariant& value, int iRole)
{
    // A cell past the columns would give views a column they were never told
    // about.
    if (iColumn >= Model()->columnCount()) {
        qWarning("CTableWidget::SetUserDefineData: column %d is not below the column count %d", iColumn,
                 Model()->columnCount());
        return false;
    }
    // A missing row or a negative column needs no test here: the index comes out invalid and
    // setData returns false.
    return Model()->setData(Model()->index(iRow, iColumn), value, iRole);
}

QVariant CTableWidget::GetUserDefineData(int iRow, int iColumn, int iRole)
{
    return Model()->index(iRow, iColumn).data(iRole);
}

int CTableWidget::GetRowHeight(int x, int y)
{
    const QModelIndex miIndex = indexAt(QPoint(x, y));
    return miIndex.isValid() ? rowHeight(miIndex) : 0;
}

QModelIndex CTableWidget::SelectedModeIndex()
{
    // This is the current index, which need not be selected.
    return selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
}

} // namespace OstraGUIToolkit
