/*
 * Stores rows as items and shows them through the Qt model interface. Each item keeps, per column,
 * a list of role and value pairs; a hidden root item owns the rows, and its own column slots hold
 * the horizontal header and define the column count. An index carries its item as internal
 * pointer, and GetItem leads back to that item, or to the root for an invalid index. The model
 * wraps structural changes in begin and end signals, while calls made directly on an item notify
 * no view.
 */
#include "ItemView/TreeViewModel.h"

#include "ItemView/KeywordHighlight_p.h"

#include <QBrush>
#include <QColor>
#include <QDebug>
#include <QFont>

namespace OstraGUIToolkit {

namespace {

constexpr int kRoleFlags = 255;
constexpr int kRoleHyperlink = 559;
constexpr int kDefaultFlags = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable
                              | Qt::ItemIsEnabled;
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

int StoredRole(int iRole)
{
    // Editing and display share one entry, so text written under either role is read back under
    // both.
    return iRole == Qt::EditRole ? int(Qt::DisplayRole) : iRole;
}

} // namespace

CTreeViewItem::CTreeViewItem(CTreeViewItem* pParent)
    : m_pParent(pParent)
{
}

CTreeViewItem::~CTreeViewItem()
{
    // Deletes the whole subtree, but does not take this item out of its parent's list;
    // RemoveChildren does that before it deletes.
    qDeleteAll(m_lstChildren);
}

CTreeViewItem* CTreeViewItem::Child(int iRow)
{
    return (iRow >= 0 && iRow < m_lstChildren.size()) ? m_lstChildren.at(iRow) : nullptr;
}

int CTreeViewItem::ChildCount() const
{
    return m_lstChildren.size();
}

int CTreeViewItem::ColumnCount() const
{
    return m_vecColumns.size();
}

int CTreeViewItem::ChildNumber() const
{
    if (!m_pParent)
        return 0;
    // The position is searched, not stored, so it stays right after insertions; -1 means the
    // parent does not list this item.
    return m_pParent->m_lstChildren.indexOf(const_cast<CTreeViewItem*>(this));
}

CTreeViewItem* CTreeViewItem::parent() const
{
    return m_pParent;
}

void CTreeViewItem::SetParent(CTreeViewItem* pParent)
{
    m_pParent = pParent;
}

QVariant CTreeViewItem::data(int iColumn, int iRole) const
{
    // Slots are created on demand, so a cell that was never written may have none; it reads as an
    // invalid QVariant, like a role without an entry.
    if (iColumn < 0 || iColumn >= m_vecColumns.size())
        return QVariant();
    const int nRole = StoredRole(iRole);
    for (const CTreeViewItemData& entry : m_vecColumns.at(iColumn)) {
        if (entry.iRole == nRole)
            return entry.varValue;
    }
    return QVariant();
}

bool CTreeViewItem::SetData(int iColumn, int iRole, const QVariant& value)
{
    if (iColumn < 0)
        return false;
    const int nRole = StoredRole(iRole);
    // Writing column 4 of an item with 2 slots resizes it to 5, with empty slots between. On the
    // root this would add model columns without a signal, so setHeaderData checks the section
    // first.
    if (iColumn >= m_vecColumns.size())
        m_vecColumns.resize(iColumn + 1);
    QVector<CTreeViewItemData>& vecColumn = m_vecColumns[iColumn];
    for (CTreeViewItemData& entry : vecColumn) {
        if (entry.iRole == nRole) {
            if (!(entry.varValue == value))
                entry.varValue = value;
            // An equal value also returns true, so the model's setData announces such a write too.
            return true;
        }
    }
    vecColumn.append({nRole, value});
    return true;
}

bool CTreeViewItem::InsertChildren(int iPosition, int iCount, int iColumns)
{
    Q_UNUSED(iColumns)
    if (iPosition < 0 || iPosition > m_lstChildren.size())
        return false;
    for (int i = 0; i < iCount; ++i)
        m_lstChildren.insert(iPosition, new CTreeViewItem(this));
    return true;
}

bool CTreeViewItem::InsertChild(int iPosition, CTreeViewItem* pItem)
{
    if (iPosition < 0 || iPosition > m_lstChildren.size())
        return false;
    // Unlike InsertChilds, this leaves the parent pointer alone; the caller must have set it.
    m_lstChildren.insert(iPosition, pItem);
    return true;
}

bool CTreeViewItem::InsertChilds(int iPosition, const QList<CTreeViewItem*>& lstItems)
{
    if (iPosition < 0 || iPosition > m_lstChildren.size())
        return false;
    for (int i = 0; i < lstItems.size(); ++i) {
        lstItems.at(i)->SetParent(this);
        m_lstChildren.insert(iPosition + i, lstItems.at(i));
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int iPosition, int iCount)
{
    if (iPosition < 0 || iPosition + iCount > m_lstChildren.size())
        return false;
    // The following items move up after each removal, so the same position is taken each time.
    for (int i = 0; i < iCount; ++i)
        delete m_lstChildren.takeAt(iPosition);
    return true;
}

bool CTreeViewItem::InsertColumns(int iPosition, int iCount)
{
    if (iPosition < 0 || iCount < 1 || iPosition > m_vecColumns.size())
        return false;
    m_vecColumns.insert(iPosition, iCount, QVector<CTreeViewItemData>());
    // A child with fewer slots refuses and keeps its own subtree.
    for (CTreeViewItem* pChild : qAsConst(m_lstChildren))
        pChild->InsertColumns(iPosition, iCount);
    return true;
}

bool CTreeViewItem::RemoveColumns(int iPosition, int iCount)
{
    // Items may have fewer slots than the model has columns, so the range is cut to what exists:
    // removing 2 from position 3 takes one slot from an item with 4 and none from one with 2.
    const int nFirst = qMax(iPosition, 0);
    const int nEnd = qMin(iPosition + iCount, m_vecColumns.size());
    if (nFirst < nEnd)
        m_vecColumns.remove(nFirst, nEnd - nFirst);
    for (CTreeViewItem* pChild : qAsConst(m_lstChildren))
        pChild->RemoveColumns(iPosition, iCount);
    return true;
}

QFlags<Qt::ItemFlag> CTreeViewItem::GetFlags(int iColumn) const
{
    const QVariant value = data(iColumn, kRoleFlags);
    return QFlags<Qt::ItemFlag>(value.isValid() ? value.toInt() : kDefaultFlags);
}

void CTreeViewItem::SetFlags(int iColumn, QFlags<Qt::ItemFlag> flags)
{
    SetData(iColumn, kRoleFlags, int(flags));
}

void CTreeViewItem::ChangeFlags(int iColumn, bool bOn, QFlags<Qt::ItemFlag> flags)
{
    // The starting point is the effective set, defaults included, and the full result is stored.
    // Disabling an untouched cell turns 57 (1 + 8 + 16 + 32) into 25.
    QFlags<Qt::ItemFlag> current = GetFlags(iColumn);
    if (bOn)
        current |= flags;
    else
        current &= ~flags;
    SetFlags(iColumn, current);
}

void CTreeViewItem::SetEnabled(int iColumn, bool bEnabled)
{
    ChangeFlags(iColumn, bEnabled, Qt::ItemIsEnabled);
}

void CTreeViewItem::SetHyperlink(int iColumn, const QString& strText)
{
    SetData(iColumn, Qt::DisplayRole, strText);
    const QVariant varFont = data(iColumn, Qt::FontRole);
    QFont font = varFont.isValid() ? varFont.value<QFont>() : QFont();
    font.setUnderline(true);
    SetData(iColumn, Qt::FontRole, font);
    // CTreeViewModel::data returns this colour only while there are no keywords.
    SetData(iColumn, Qt::ForegroundRole, QBrush(QColor(0, 0, 255, 255), Qt::SolidPattern));
    SetData(iColumn, kRoleHyperlink, true);
}

CTreeViewModel::CTreeViewModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_pRootItem(new CTreeViewItem(nullptr))
{
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRootItem;
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    // An invalid index stands for the root, so one call serves top-level and nested parents alike.
    if (index.isValid()) {
        if (auto* pItem = static_cast<CTreeViewItem*>(index.internalPointer()))
            return pItem;
    }
    return m_pRootItem;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    // One level only.
    if (parent.isValid())
        return QModelIndex();
    // Only the row is checked here; a column beyond the count still gives a valid index.
    CTreeViewItem* pChild = m_pRootItem->Child(row);
    return pChild ? createIndex(row, column, pChild) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    // Rows directly under the root are top level and have no parent index, so the root itself is
    // not exposed.
    CTreeViewItem* pParent = GetItem(index)->parent();
    if (!pParent || pParent == m_pRootItem)
        return QModelIndex();
    return createIndex(pParent->ChildNumber(), 0, pParent);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_pRootItem->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    CTreeViewItem* pItem = GetItem(index);
    if (role == Qt::ForegroundRole) {
        // Without a keyword (none set, or the empty list of a cleared search)
        // the item's own foreground answers.
        const QStringList lstKeywords = HeaderKeywords(this);
        if (!lstKeywords.isEmpty())
            return KeywordHighlight(index, lstKeywords);
    }
    return pItem->data(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (!GetItem(index)->SetData(index.column(), role, value))
        return false;
    // The empty role list tells views that any role may have changed.
    emit dataChanged(index, index, QVector<int>());
    return true;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return kHeaderAlignment;
    if (orientation == Qt::Vertical)
        return m_mapVerticalHeader.value(section).value(StoredRole(role));
    return m_pRootItem->data(section, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (section < 0)
        return false;
    if (orientation == Qt::Vertical) {
        // Vertical sections are not checked against the row count, so a row can be labelled before
        // it exists.
        m_mapVerticalHeader[section][StoredRole(role)] = value;
        emit headerDataChanged(orientation, section, section);
        return true;
    }
    // A view must never see a column it was not told about.
    if (section >= m_pRootItem->ColumnCount()) {
        qWarning("CTreeViewModel::setHeaderData: section %d is not below the column count %d", section,
                 m_pRootItem->ColumnCount());
        return false;
    }
    m_pRootItem->SetData(section, role, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CTreeViewModel::insertRows(int position, int count, const QModelIndex& parent)
{
    // Bad positions are turned away before beginInsertRows, since a begin without a matching
    // change would put views out of step with the items.
    if (position < 0 || position > rowCount(parent))
        return false;
    if (count < 1)
        return true;
    beginInsertRows(parent, position, position + count - 1);
    const bool bResult = GetItem(parent)->InsertChildren(position, count, m_pRootItem->ColumnCount());
    endInsertRows();
    return bResult;
}

bool CTreeViewModel::insertColumns(int position, int count, const QModelIndex& parent)
{
    if (count < 1 || position < 0 || position > m_pRootItem->ColumnCount())
        return false;
    beginInsertColumns(parent, position, position + count - 1);
    const bool bResult = m_pRootItem->InsertColumns(position, count);
    endInsertColumns();
    return bResult;
}

bool CTreeViewModel::removeRows(int position, int count, const QModelIndex& parent)
{
    if (position < 0 || count < 1 || position + count > rowCount(parent))
        return false;
    beginRemoveRows(parent, position, position + count - 1);
    const bool bResult = GetItem(parent)->RemoveChildren(position, count);
    endRemoveRows();
    return bResult;
}

bool CTreeViewModel::removeColumns(int position, int count, const QModelIndex& parent)
{
    if (position < 0 || count < 1 || position + count > m_pRootItem->ColumnCount())
        return false;
    beginRemoveColumns(parent, position, position + count - 1);
    const bool bResult = m_pRootItem->RemoveColumns(position, count);
    endRemoveColumns();
    // Rows cannot be shown without columns, so they go with the last one. This waits until after
    // endRemoveColumns because the row removal sends its own begin and end pair.
    if (m_pRootItem->ColumnCount() == 0 && rowCount() > 0)
        removeRows(0, rowCount(), QModelIndex());
    return bResult;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemFlags(kDefaultFlags);
    return Qt::ItemFlags(int(GetItem(index)->GetFlags(index.column())));
}

bool CTreeViewModel::insertRow(CTreeViewItem* pItem, int position, const QModelIndex& parent)
{
    CTreeViewItem* pParent = GetItem(parent);
    // Ownership passes on success only: after false the item still belongs to the caller.
    if (!pItem || position < 0 || position > pParent->ChildCount())
        return false;
    beginInsertRows(parent, position, position);
    pItem->SetParent(pParent);
    const bool bResult = pParent->InsertChild(position, pItem);
    endInsertRows();
    return bResult;
}

bool CTreeViewModel::insertRows(int position, const QList<CTreeViewItem*>& lstItems, const QModelIndex& parent)
{
    if (position < 0 || position > rowCount(parent))
        return false;
    // An empty list succeeds without signals; it would otherwise announce a range that ends before
    // it starts.
    if (lstItems.isEmpty())
        return true;
    beginInsertRows(parent, position, position + lstItems.size() - 1);
    const bool bResult = GetItem(parent)->InsertChilds(position, lstItems);
    endInsertRows();
    return bResult;
}

void CTreeViewModel::Clear()
{
    // Rows are removed with their own signals first; the empty reset then makes views read
    // everything again. The root is kept, and with it the columns and header labels.
    if (rowCount() > 0)
        removeRows(0, rowCount(), QModelIndex());
    beginResetModel();
    endResetModel();
}

} // namespace OstraGUIToolkit
