#ifndef OSTRAGUITOOLKIT_TREEVIEWMODEL_H
#define OSTRAGUITOOLKIT_TREEVIEWMODEL_H

#include "Core/GUIToolkitGlobal.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QVariant>
#include <QVector>

namespace OstraGUIToolkit {

// One stored value of a column. Qt::EditRole is stored as Qt::DisplayRole.
struct OSTRAGUITOOLKIT_EXPORT CTreeViewItemData
{
    int iRole = 0;
    QVariant varValue;
};

// A node of CTreeViewModel: per column a short list of (role, value) pairs,
// at most one per role. Flags live in role 255 (57 when unset). An item owns
// its children and destroys them with itself.
class OSTRAGUITOOLKIT_EXPORT CTreeViewItem
{
public:
    explicit CTreeViewItem(CTreeViewItem* pParent = nullptr);
    virtual ~CTreeViewItem();

    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    CTreeViewItem* Child(int iRow);
    int ChildCount() const;
    int ColumnCount() const;
    // -1 when the parent does not hold this item; 0 without a parent.
    int ChildNumber() const;
    CTreeViewItem* parent() const;
    void SetParent(CTreeViewItem* pParent);

    QVariant data(int iColumn, int iRole) const;
    // False for a negative column; otherwise true, also when nothing changed.
    bool SetData(int iColumn, int iRole, const QVariant& value);

    bool InsertChildren(int iPosition, int iCount, int iColumns);
    // Does not set the item's parent.
    bool InsertChild(int iPosition, CTreeViewItem* pItem);
    bool InsertChilds(int iPosition, const QList<CTreeViewItem*>& lstItems);
    bool RemoveChildren(int iPosition, int iCount);
    // Inserts empty slots at the position; the slots from there move right.
    bool InsertColumns(int iPosition, int iCount);
    bool RemoveColumns(int iPosition, int iCount);

    QFlags<Qt::ItemFlag> GetFlags(int iColumn) const;
    void SetFlags(int iColumn, QFlags<Qt::ItemFlag> flags);
    void ChangeFlags(int iColumn, bool bOn, QFlags<Qt::ItemFlag> flags);
    void SetEnabled(int iColumn, bool bEnabled);
    // Text, underlined font, blue foreground and role 559 = true.
    void SetHyperlink(int iColumn, const QString& strText);

private:
    QList<CTreeViewItem*> m_lstChildren;
    CTreeViewItem* m_pParent = nullptr;
    QVector<QVector<CTreeViewItemData>> m_vecColumns;
};

// A light one-level table over CTreeViewItems. The invisible root holds the
// horizontal header: section s is column s of the root. Vertical header data
// is kept apart, by section.
class OSTRAGUITOOLKIT_EXPORT CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit CTreeViewModel(QObject* parent = nullptr);
    ~CTreeViewModel() override;

    // The root for an invalid index.
    CTreeViewItem* GetItem(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Take ownership of the items; a refused insertion leaves them the
    // caller's.
    bool insertRow(CTreeViewItem* pItem, int position, const QModelIndex& parent = QModelIndex());
    bool insertRows(int position, const QList<CTreeViewItem*>& lstItems, const QModelIndex& parent = QModelIndex());
    // Removes every row, then resets; the header stays.
    void Clear();

private:
    CTreeViewItem* m_pRootItem = nullptr;
    QMap<int, QMap<int, QVariant>> m_mapVerticalHeader;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TREEVIEWMODEL_H
