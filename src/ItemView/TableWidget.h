#ifndef OSTRAGUITOOLKIT_TABLEWIDGET_H
#define OSTRAGUITOOLKIT_TABLEWIDGET_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/TableView.h"

#include <QPixmap>
#include <QStringList>

namespace OstraGUIToolkit {

class CTreeViewItem;
class CTreeViewModel;

// A ready-to-fill table over its own CTreeViewModel, with a (row, column)
// interface in the manner of QTableWidget. Cells carry the toolkit's roles,
// so the table's delegate draws their buttons, links and check boxes.
class OSTRAGUITOOLKIT_EXPORT CTableWidget : public CTableView
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);

    // Does nothing: the widget always shows its own model.
    void setModel(QAbstractItemModel* model) override;

    QModelIndex GetIndex(int iRow, int iColumn, const QModelIndex& miParent = QModelIndex());
    int GetRowCount();
    int TopLevelItemCount() const;
    bool AddTopLevelItem();
    // The new row, or -1 when refused.
    int AddBottomLevelItem();
    QModelIndex InsertRow();
    int InsertItem(int iRow);
    bool RemoveItem(int iRow);
    bool TakeBottomLevelRow();
    void AddTopLevelItems(const QList<CTreeViewItem*>& lstItems) const;
    void Clear();

    void SetColumnCount(int iCount);
    // Relabels in place: columns beyond the labels go, missing ones are
    // added at the end, and the cells of the remaining columns stay.
    void SetHeaderLabels(const QStringList& lstLabels);
    bool SetHeaderLabel(int iColumn, const QString& strLabel);
    void SetHeaderCheckable(int iColumn, bool bCheckable);
    void SetHeaderCheckState(int iColumn, bool bChecked);

    void SetText(int iRow, int iColumn, const QString& strText);
    void SetTextToolTip(QModelIndex& miIndex, const QString& strText, const QString& strToolTip);
    QString GetText(int iRow, int iColumn);
    void SetMaxLength(int iRow, int iColumn, int iLength);
    bool SetCheckState(int iRow, int iColumn, bool bChecked);
    // -1 for a missing cell.
    int GetCheckState(int iRow, int iColumn);
    void SetButtonState(int iRow, int iColumn, const QPixmap& pixmap);
    void SetButtonState(int iRow, int iColumn, const QString& strText, const QPixmap& pixmap);
    void SetItemWidget(int iRow, int iColumn, QWidget* pWidget);
    QWidget* GetItemWidget(int iRow, int iColumn);
    // 0 for a missing cell.
    QFlags<Qt::ItemFlag> GetFlags(int iRow, int iColumn);
    // Written into the item: the views hear nothing.
    void SetFlags(int iRow, int iColumn, QFlags<Qt::ItemFlag> flags);
    CTreeViewItem* GetItemFromIndex(const QModelIndex& miIndex);
    bool SetUserDefineData(int iRow, int iColumn, const QVariant& value, int iRole);
    QVariant GetUserDefineData(int iRow, int iColumn, int iRole);
    int GetRowHeight(int x, int y);
    QModelIndex SelectedModeIndex();

private:
    CTreeViewModel* Model() const;
    bool HasCell(int iRow, int iColumn) const;
    // A column equal to the column count is added at the end.
    void GrowToColumn(int iColumn);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABLEWIDGET_H
