/*
 * Keeps a table in memory as a vector of rows, each a vector of cells that map a role to its
 * value, and serves it through Qt's model interface. The column count is stored apart from the
 * rows, so it holds even when there are none, and each row must stay exactly that long. The
 * functions that change the shape check their arguments first, then alter the vectors between Qt's
 * begin and end calls, which lets views and persistent indexes follow. A refused call returns
 * false and changes nothing.
 */
#include "EditableTestModel.h"

namespace OstraTest {

namespace {

// Folds the edit role into the display role on both reading and writing, so the two share one
// value; other roles pass through unchanged.
int StoredRole(int nRole)
{
    return nRole == Qt::EditRole ? int(Qt::DisplayRole) : nRole;
}

} // namespace

CEditableTestModel::CEditableTestModel(int nRows, int nColumns, QObject* parent)
    : QAbstractTableModel(parent)
{
    m_nColumns = qMax(0, nColumns);
    m_vecRows.resize(qMax(0, nRows));
    for (QVector<Cell>& vecRow : m_vecRows)
        vecRow.resize(m_nColumns);
}

int CEditableTestModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows, and a valid parent, meaning a cell, has
    // no children.
    return parent.isValid() ? 0 : m_vecRows.size();
}

int CEditableTestModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nColumns;
}

QVariant CEditableTestModel::data(const QModelIndex& index, int role) const
{
    // Also turns away an index of another model or one outside the present size, which the lookup
    // below could not take.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    // A role that was never set gives an invalid QVariant, as value() returns a default for a
    // missing key.
    return m_vecRows.at(index.row()).at(index.column()).value(StoredRole(role));
}

bool CEditableTestModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Cell& cell = m_vecRows[index.row()][index.column()];
    const int nRole = StoredRole(role);
    if (value.isValid())
        cell.insert(nRole, value);
    else
        cell.remove(nRole);
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags CEditableTestModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
}

bool CEditableTestModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // row may equal the row count, which appends.
    if (parent.isValid() || row < 0 || row > m_vecRows.size() || count < 1)
        return false;
    // Qt wants the last new row, not a count: row 2 with count 3 announces 2 to 4.
    beginInsertRows(parent, row, row + count - 1);
    m_vecRows.insert(row, count, QVector<Cell>(m_nColumns));
    endInsertRows();
    return true;
}

bool CEditableTestModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // With 5 rows, row 3 and count 2 pass (3 + 2 = 5), while count 3 is refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_vecRows.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_vecRows.remove(row, count);
    endRemoveRows();
    return true;
}

bool CEditableTestModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || column > m_nColumns || count < 1)
        return false;
    beginInsertColumns(parent, column, column + count - 1);
    // Without rows this loop does nothing and only the stored column count grows.
    for (QVector<Cell>& vecRow : m_vecRows)
        vecRow.insert(column, count, Cell());
    m_nColumns += count;
    endInsertColumns();
    return true;
}

bool CEditableTestModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || count < 1 || column + count > m_nColumns)
        return false;
    beginRemoveColumns(parent, column, column + count - 1);
    for (QVector<Cell>& vecRow : m_vecRows)
        vecRow.remove(column, count);
    m_nColumns -= count;
    endRemoveColumns();
    return true;
}

bool CEditableTestModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                  const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0
        || sourceRow + count > m_vecRows.size() || destinationChild < 0 || destinationChild > m_vecRows.size())
        return false;
    // Qt refuses a move into the moved block itself.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow + count - 1, destinationParent, destinationChild))
        return false;
    const QVector<QVector<Cell>> vecMoved = m_vecRows.mid(sourceRow, count);
    m_vecRows.remove(sourceRow, count);
    // destinationChild counts rows as they were before the removal, so a move downwards shifts it
    // back by count. Moving 2 rows from row 1 to before row 4 of A B C D E leaves A D E, and
    // inserting at 4 - 2 = 2 gives A D B C E.
    const int nTarget = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i)
        m_vecRows.insert(nTarget + i, vecMoved.at(i));
    endMoveRows();
    return true;
}

void CEditableTestModel::Reset(int nRows, int nColumns)
{
    beginResetModel();
    m_nColumns = qMax(0, nColumns);
    m_vecRows = QVector<QVector<Cell>>(qMax(0, nRows), QVector<Cell>(m_nColumns));
    endResetModel();
}

void CEditableTestModel::SetTexts(const QVector<QStringList>& vecRows)
{
    int nColumns = 0;
    // The longest row sets the width; the rows {a, b} and {c} give two columns, with the last cell
    // of the second row left empty.
    for (const QStringList& lstRow : vecRows)
        nColumns = qMax(nColumns, lstRow.size());
    Reset(vecRows.size(), nColumns);
    for (int r = 0; r < vecRows.size(); ++r) {
        for (int c = 0; c < vecRows.at(r).size(); ++c) {
            // A null text leaves the cell without data.
            if (!vecRows.at(r).at(c).isNull())
                m_vecRows[r][c].insert(Qt::DisplayRole, vecRows.at(r).at(c));
        }
    }
}

} // namespace OstraTest
