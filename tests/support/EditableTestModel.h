#ifndef OSTRA_TEST_EDITABLETESTMODEL_H
#define OSTRA_TEST_EDITABLETESTMODEL_H

#include <QAbstractTableModel>
#include <QMap>
#include <QVariant>
#include <QVector>

namespace OstraTest {

// A small editable table: any role per cell, row and column insertion and
// removal, row moves and resets, each announced as Qt asks. Unlike
// QStandardItemModel it supports moveRows.
class CEditableTestModel : public QAbstractTableModel
{
public:
    using Cell = QMap<int, QVariant>;

    explicit CEditableTestModel(int nRows = 0, int nColumns = 0, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Qt::EditRole is kept as Qt::DisplayRole; an invalid value clears the role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    // Replaces the contents with `nRows` x `nColumns` empty cells, as one reset.
    void Reset(int nRows, int nColumns);
    // Display texts, row by row, for quick fixtures.
    void SetTexts(const QVector<QStringList>& vecRows);

private:
    QVector<QVector<Cell>> m_vecRows;
    int m_nColumns = 0;
};

} // namespace OstraTest

#endif // OSTRA_TEST_EDITABLETESTMODEL_H
