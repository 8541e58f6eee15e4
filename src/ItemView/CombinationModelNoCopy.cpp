/*
 * Merges the trees of several source models into one. When the root model has rows, a single root
 * row stands at the top and the sources' top-level rows follow one another below it; otherwise
 * those rows form the top level themselves. The children of one source parent are described by a
 * record, and a merged index carries a pointer to the record of its parent, null for the root row.
 * Source signals are matched to a listed model by their sender and turned into merged
 * announcements. Headers and the column count come from the root model, which is accepted only
 * before sources are added.
 */
#include "ItemView/CombinationModelNoCopy.h"

#include "ItemView/KeywordHighlight_p.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QSet>
#include <QStandardItemModel>

namespace OstraGUIToolkit {

namespace {

// data() asks for this role on horizontal header section 0 to decide whether keyword highlighting
// is tried at all.
constexpr int kRoleKeywords = 407;
// flags() passes this role to GetMapping, so a key mapping can name another column whose flags
// answer for the cell.
constexpr int kRoleStateFlags = 361;

// Lists 0 to n - 1, so 3 gives {0, 1, 2}. A negative n counts as 0 and gives an empty list.
QVector<int> Identity(int n)
{
    QVector<int> vec(qMax(n, 0));
    for (int i = 0; i < vec.size(); ++i)
        vec[i] = i;
    return vec;
}

// Record keys: invalid indexes of different models compare equal, so the
// model goes beside the index.
struct RecordKey
{
    const QAbstractItemModel* pModel;
    QModelIndex miParent;

    bool operator==(const RecordKey& other) const { return pModel == other.pModel && miParent == other.miParent; }
};

// Found by QHash through argument-dependent lookup, as it stands in the namespace of RecordKey.
// The calls inside need the leading :: because this overload hides the global ones for a plain
// integer such as quintptr.
uint qHash(const RecordKey& key, uint seed = 0)
{
    return ::qHash(key.miParent, seed) ^ ::qHash(quintptr(key.pModel), seed);
}

} // namespace

// Holds the records, the list of sources and the state of half-finished announcements. Records
// live in two hashes that must agree: m_hashTable owns them, m_hashRecords finds them by model and
// source parent. A record has to outlive the merged indexes that point to it, so records are
// dropped inside a reset, a layout change or a row removal.
class CCombination_ModelPrivate : public QObject
{
public:
    // The listed sources. vecModels and vecObjects run in parallel by position; the two order
    // vectors translate between positions in that list and places in the merged order.
    struct ModelMappingParam
    {
        // From place to position in vecModels.
        QVector<int> vecMergedOrder;
        // From position in vecModels to place; -1 marks a source that has no place, either because
        // it is being inserted or because it is being removed.
        QVector<int> vecPlaces;
        QVector<QAbstractItemModel*> vecModels;
        // The same models as plain objects, taken while they lived, so that a
        // dying model is compared by address only.
        QVector<QObject*> vecObjects;

        // Makes the merged order equal to the list order again, which also replaces the -1 places
        // left by an insertion or a removal.
        void UpdateMapping()
        {
            vecMergedOrder = Identity(vecModels.size());
            vecPlaces = Identity(vecModels.size());
        }
    };

    // One record: how the children of one source parent appear in the merged model. With sources
    // of 3 and 2 top-level rows, the second source's top-level record has iBeginRow 3, so its
    // source row 1 is merged row 4.
    struct MappingParam
    {
        QAbstractItemModel* pModel = nullptr;
        // From shown position to source row. Its size is the row count the merged model reports
        // for this parent, so it may change only between a begin and an end announcement once
        // views know the parent.
        QVector<int> vecSourceRows;
        QVector<int> vecSourceColumns;
        // Merged row of position 0. It differs from 0 only in top-level records, because just
        // those share their merged parent with other sources.
        int iBeginRow = 0;
        // From source row to shown position, -1 while the source row is not shown. Its size is the
        // number of source rows last followed, which can exceed vecSourceRows.
        QVector<int> vecProxyRows;
        QVector<int> vecProxyColumns;
        // Source indexes directly below this parent that have records of their own. They are plain
        // indexes, so UpdateChildrenMapping must renew them when rows or columns shift.
        QVector<QModelIndex> vecMappedChildren;
        // The same members as vecMappedChildren, for a quick duplicate test. Both have to be
        // changed together.
        QSet<QModelIndex> setMappedChildren;
        // Its stored source parent (its entry in the table).
        QModelIndex miSourceParent;
        // The record of the source parent's parent, so that parents can be
        // answered without asking a dying model.
        MappingParam* pParentRecord = nullptr;
    };

    // What a layout change of one source has to restore.
    struct PendingLayout
    {
        // Merged persistent indexes before the change; lstSources and vecColumns hold the source
        // cell and the merged column for the same position.
        QModelIndexList lstFrom;
        QList<QPersistentModelIndex> lstSources;
        QVector<int> vecColumns;
        // Source parents that had records. Kept as persistent indexes so the source itself moves
        // them to their new places.
        QList<QPersistentModelIndex> lstParents;
    };

    explicit CCombination_ModelPrivate(CCombination_Model* pOwner)
        : q(pOwner)
    {
    }

    ~CCombination_ModelPrivate() override { DeleteAllRecords(); }

    CCombination_Model* q;
    ModelMappingParam m_order;
    // Set only while OnSourceModelDestroyed runs. The pointer may be compared but not called
    // through, since the model part of the object is already gone.
    QAbstractItemModel* m_pBeingDestroyed = nullptr;
    // Record of the root row. It is in neither hash, so it is deleted separately.
    MappingParam* m_pRootMapping = nullptr;
    // Owns the records, and gives the source parent under which each one is entered.
    QHash<MappingParam*, QModelIndex> m_hashTable;
    QHash<RecordKey, MappingParam*> m_hashRecords;
    // The host's root model, null until SetRootModel accepts one and again after it has been
    // destroyed.
    QAbstractItemModel* m_pRootModel = nullptr;
    QObject* m_pRootObject = nullptr;
    bool m_bRootDestroyed = false;
    QStandardItemModel* m_pDefaultRootModel = nullptr;
    // Whether the root row was shown, as last followed; read when the root
    // model dies and can no longer be asked.
    bool m_bRootShown = false;
    // -1: ask the root model; else whether it counts as having top-level rows.
    int m_iRootRowsOverride = -1;
    // True between beginResetModel and endResetModel for a first root row, so that the end is sent
    // exactly when a begin was.
    bool m_bRootResetPending = false;
    // The same pairing for a row removal begun when root rows were about to go.
    bool m_bRootRemovePending = false;
    // Sources whose announced reset has opened a reset here that is still to be closed.
    QSet<QAbstractItemModel*> m_setResetPending;
    // Sources whose column removal is carried out as a reset, begun before the columns go and
    // ended in SourceColumnsChanged.
    QSet<QAbstractItemModel*> m_setColumnResetPending;
    QHash<QAbstractItemModel*, PendingLayout> m_hashLayouts;

    // Null for the root row. For other merged indexes the pointer can be followed only while the
    // record exists, so kept indexes must first be looked up in m_hashTable, as
    // LayoutAboutToBeChanged does.
    static MappingParam* Record(const QModelIndex& index) { return static_cast<MappingParam*>(index.internalPointer()); }

    QAbstractItemModel* GetRootModel() const
    {
        if (m_pRootModel && !m_bRootDestroyed)
            return m_pRootModel;
        // Made on first need, even from const calls such as columnCount(). Once it exists
        // SetRootModel refuses, so the host has to set its root model before asking the merged
        // model about its shape.
        if (!m_pDefaultRootModel) {
            auto* self = const_cast<CCombination_ModelPrivate*>(this);
            self->m_pDefaultRootModel = new QStandardItemModel(q);
            q->ConnectRoot(m_pDefaultRootModel);
        }
        return m_pDefaultRootModel;
    }

    bool RootHasRows() const
    {
        // While the root model is dying, the override answers in its place, so the removal can be
        // announced without a call into it.
        if (m_iRootRowsOverride >= 0)
            return m_iRootRowsOverride > 0;
        return GetRootModel()->rowCount() > 0;
    }

    // True for the invisible parent of the root row: an invalid index while a root row is shown.
    bool IsValidRootParentIndex(const QModelIndex& parent) const { return !parent.isValid() && RootHasRows(); }

    // Tells whether an index is a root row. For a merged index that is the null record pointer; an
    // index of another model counts when it has no parent.
    bool IsValidRootIndex(const QModelIndex& index) const
    {
        if (!index.isValid() || !RootHasRows())
            return false;
        if (index.model() == q)
            return !index.internalPointer();
        return !index.parent().isValid();
    }

    // Unlike IsValidRootIndex this does not ask whether the root has rows, so a root index kept
    // from earlier is still recognised once the row is gone.
    bool IsOwnRootLike(const QModelIndex& index) const { return index.model() == q && !index.internalPointer(); }

    // Every invalid parent is reduced to a default index first, so that top-level records are
    // found under one key. Returns null when there is no record.
    MappingParam* FindRecord(const QAbstractItemModel* pModel, const QModelIndex& sourceParent) const
    {
        return m_hashRecords.value(RecordKey{pModel, sourceParent.isValid() ? sourceParent : QModelIndex()});
    }

    // Writes the source parent in three places that must agree: the record and both hashes. When a
    // record moves to a new parent index its old key has to be removed beforehand, or
    // m_hashRecords would still find it there.
    void EnterRecord(MappingParam* pRecord, const QModelIndex& sourceParent)
    {
        pRecord->miSourceParent = sourceParent;
        m_hashTable.insert(pRecord, sourceParent);
        m_hashRecords.insert(RecordKey{pRecord->pModel, sourceParent}, pRecord);
    }

    // Takes a record out of both hashes and hands it to the caller, who must delete it. The parent
    // record's list of children is not touched.
    MappingParam* TakeSourceIndexToIterator(const QModelIndex& sourceParent, const QAbstractItemModel* pModel)
    {
        MappingParam* pRecord =
            m_hashRecords.take(RecordKey{pModel, sourceParent.isValid() ? sourceParent : QModelIndex()});
        if (pRecord)
            m_hashTable.remove(pRecord);
        return pRecord;
    }

    // Writes the inverse of vecSource into vecProxy, which must already have the size of the
    // source side. With vecSource {0, 2} and three source rows, vecProxy becomes {0, -1, 1}.
    // Values out of range are passed over.
    static void BuildSourceToProxyMapping(const QVector<int>& vecSource, QVector<int>& vecProxy)
    {
        vecProxy.fill(-1);
        for (int i = 0; i < vecSource.size(); ++i) {
            const int v = vecSource.at(i);
            if (v >= 0 && v < vecProxy.size())
                vecProxy[v] = i;
        }
    }

    // Shows n source rows or columns in their own order, and discards whatever both lists held
    // before.
    static void SetIdentity(QVector<int>& vecSource, QVector<int>& vecProxy, int n)
    {
        vecSource = Identity(n);
        vecProxy = QVector<int>(vecSource.size(), -1);
        BuildSourceToProxyMapping(vecSource, vecProxy);
    }

    // The position showing source row (or column) s: read directly when the
    // two vectors are each other's inverse, else by the scan.
    static int FindPosition(const QVector<int>& vecSource, const QVector<int>& vecProxy, int s)
    {
        // The result is taken only if both lists agree. With vecSource {0, 2} and vecProxy {0, -1,
        // 1}, source row 2 gives position 1, while row 1 reads -1, is not in vecSource and ends as
        // -1 below.
        if (s >= 0 && s < vecProxy.size()) {
            const int p = vecProxy.at(s);
            if (p >= 0 && p < vecSource.size() && vecSource.at(p) == s)
                return p;
        }
        if (!vecSource.contains(s))
            return -1;
        for (int p : vecProxy) {
            if (p >= 0 && p < vecSource.size() && vecSource.at(p) == s)
                return p;
        }
        return -1;
    }

    // Takes a merged row, not a position. With iBeginRow 3 and two rows, merged rows 3 and 4 pass
    // and row 5 becomes position 2, which is past the end.
    static bool PositionShown(const MappingParam* pRecord, int row)
    {
        const int pos = row - pRecord->iBeginRow;
        return pos >= 0 && pos < pRecord->vecSourceRows.size() && pRecord->vecSourceRows.at(pos) != -1;
    }

    // Returns the existing record, or makes one with one row if the root model has rows. However
    // many rows the root model holds, just one is shown. After the host's root model has died no
    // new record is made.
    MappingParam* CreateRootMapping()
    {
        if (m_bRootDestroyed || m_pRootMapping)
            return m_pRootMapping;
        auto* pRecord = new MappingParam;
        pRecord->pModel = GetRootModel();
        if (RootHasRows())
            SetIdentity(pRecord->vecSourceRows, pRecord->vecProxyRows, 1);
        m_pRootMapping = pRecord;
        return pRecord;
    }

    // Finds or makes the record of a source parent from the source's present row and column
    // counts. Missing records of its ancestors are made as well, up to the top-level one, so that
    // pParentRecord leads from a nested record to the top.
    MappingParam* CreateMapping(const QModelIndex& sourceParentIn, QAbstractItemModel* pModel)
    {
        // A dying model cannot be asked for its counts.
        if (!pModel || pModel == m_pBeingDestroyed)
            return nullptr;
        const QModelIndex sourceParent = sourceParentIn.isValid() ? sourceParentIn : QModelIndex();
        if (MappingParam* pExisting = FindRecord(pModel, sourceParent))
            return pExisting;
        auto* pRecord = new MappingParam;
        pRecord->pModel = pModel;
        SetIdentity(pRecord->vecSourceRows, pRecord->vecProxyRows, pModel->rowCount(sourceParent));
        SetIdentity(pRecord->vecSourceColumns, pRecord->vecProxyColumns, pModel->columnCount(sourceParent));
        // For a source that is not listed yet this is the end of the sources already there;
        // InsertModel corrects it through UpdateAllRootMapping once the source has its position.
        pRecord->iBeginRow =
            (pModel != GetRootModel() && !sourceParent.isValid()) ? GetSourceRowToProxyRow(pModel, 0) : 0;
        EnterRecord(pRecord, sourceParent);
        if (sourceParent.isValid()) {
            const QModelIndex grandParent = sourceParent.parent();
            MappingParam* pParentRecord = FindRecord(pModel, grandParent);
            if (!pParentRecord)
                pParentRecord = CreateMapping(grandParent, pModel);
            if (!pParentRecord)
                return pRecord;
            pRecord->pParentRecord = pParentRecord;
            // The child may be listed already, and a second entry in the vector would outlive the
            // single removal done by RemoveFromMapping.
            if (!pParentRecord->setMappedChildren.contains(sourceParent)) {
                pParentRecord->setMappedChildren.insert(sourceParent);
                pParentRecord->vecMappedChildren.append(sourceParent);
            }
        }
        return pRecord;
    }

    // Deletes the record of a source parent together with the records below it, depth first.
    // Nothing happens if there is none. The caller must see to it that no merged index still needs
    // them.
    void RemoveFromMapping(const QModelIndex& sourceParent, const QAbstractItemModel* pModel)
    {
        MappingParam* pRecord = TakeSourceIndexToIterator(sourceParent, pModel);
        if (!pRecord)
            return;
        // The list is copied and cleared before going down, because each child takes itself out of
        // its parent's list when it is removed and would change the list being walked. With the
        // set already empty, that step also costs no search.
        const QVector<QModelIndex> vecChildren = pRecord->vecMappedChildren;
        pRecord->vecMappedChildren.clear();
        pRecord->setMappedChildren.clear();
        for (const QModelIndex& child : vecChildren)
            RemoveFromMapping(child, pModel);
        if (MappingParam* pParent = pRecord->pParentRecord) {
            if (pParent->setMappedChildren.remove(pRecord->miSourceParent))
                pParent->vecMappedChildren.removeOne(pRecord->miSourceParent);
        }
        delete pRecord;
    }

    // Takes every record of the model out of the table, without deleting it.
    QVector<MappingParam*> DetachModelRecords(const QAbstractItemModel* pModel)
    {
        QVector<MappingParam*> vecRecords;
        for (auto it = m_hashTable.begin(); it != m_hashTable.end();) {
            if (it.key()->pModel == pModel) {
                vecRecords.append(it.key());
                // Both hashes are emptied in step; the caller then owns the returned records and
                // their old indexes can still be compared or read until it deletes them.
                m_hashRecords.remove(RecordKey{pModel, it.value()});
                it = m_hashTable.erase(it);
            } else {
                ++it;
            }
        }
        return vecRecords;
    }

    // For use inside a reset or after the model's rows have been announced as removed, since
    // merged indexes into these records are left without a target.
    void DropModelRecords(const QAbstractItemModel* pModel) { qDeleteAll(DetachModelRecords(pModel)); }

    void DeleteAllRecords()
    {
        qDeleteAll(m_hashTable.keys());
        m_hashTable.clear();
        m_hashRecords.clear();
        delete m_pRootMapping;
        m_pRootMapping = nullptr;
    }

    // The top-level record and the eager records of a model, from its
    // current shape.
    void RebuildModelRecords(QAbstractItemModel* pModel)
    {
        // The top-level record must exist before the renumbering, which fills only records it
        // finds. The walk through the tree comes last and adds the nested ones.
        CreateMapping(QModelIndex(), pModel);
        UpdateAllRootMapping(0);
        UpdateModelMapping(pModel, QModelIndex());
    }

    // Merged row of a top-level source row, counted from the live row counts of the sources listed
    // before it. After a source of 3 rows, row 1 of the next is 4. For a model that is not listed
    // the row is ignored and the sum of the listed rows is returned.
    int GetSourceRowToProxyRow(const QAbstractItemModel* pModel, int row) const
    {
        int sum = 0;
        for (QAbstractItemModel* pListed : m_order.vecModels) {
            if (pListed == pModel)
                return sum + row;
            if (pListed && pListed != m_pBeingDestroyed)
                sum += pListed->rowCount();
        }
        return sum;
    }

    // Gives the merged rows of the source at a position as begin and one past the end. With
    // sources of 3 and 2 rows, position 1 gives 3 and 5; position -1 gives 0 and 0, which
    // InsertModel uses for an insertion at the front.
    void GetSourceModelToProxyRow(int position, int& begin, int& end) const
    {
        begin = 0;
        end = 0;
        for (int i = 0; i <= position && i < m_order.vecModels.size(); ++i) {
            QAbstractItemModel* pModel = m_order.vecModels.at(i);
            if (!pModel || pModel == m_pBeingDestroyed)
                continue;
            begin = end;
            end += pModel->rowCount();
        }
    }

    // Finds the source of a merged top-level row by taking off the shown rows of each source in
    // merged order until the rest is negative. With 3 and 2 rows, row 4 becomes 1, then -1, so it
    // is in the second. Null past the end.
    QAbstractItemModel* GetSourceModelByProxyRow(int row) const
    {
        for (int place : m_order.vecPlaces) {
            // A source without a place is on its way in or out and owns no merged row.
            if (place < 0 || place >= m_order.vecMergedOrder.size())
                continue;
            const int position = m_order.vecMergedOrder.at(place);
            if (position < 0 || position >= m_order.vecModels.size())
                return nullptr;
            QAbstractItemModel* pModel = m_order.vecModels.at(position);
            const MappingParam* pRecord = FindRecord(pModel, QModelIndex());
            if (!pRecord)
                continue;
            row -= pRecord->vecSourceRows.size();
            if (row < 0)
                return pModel;
        }
        return nullptr;
    }

    // The top-level record whose row range holds the merged row.
    MappingParam* TopLevelRecordAt(int row) const
    {
        for (QAbstractItemModel* pModel : m_order.vecModels) {
            MappingParam* pRecord = FindRecord(pModel, QModelIndex());
            // The ranges are half open, so a source without shown rows matches no row and a row on
            // the border goes to the later source.
            if (pRecord && row >= pRecord->iBeginRow &&
                row < pRecord->iBeginRow + pRecord->vecSourceRows.size())
                return pRecord;
        }
        return nullptr;
    }

    // Counted from the records, not from the sources, so the number changes at the moment a begin
    // and end announcement says so, even if a source is already ahead or still behind.
    int TopLevelRowSum() const
    {
        int sum = 0;
        for (QAbstractItemModel* pModel : m_order.vecModels) {
            if (const MappingParam* pRecord = FindRecord(pModel, QModelIndex()))
                sum += pRecord->vecSourceRows.size();
        }
        return sum;
    }

    // Rebuilds the top-level records from position from onward with the sources' live counts. With
    // 3, 2 and 4 rows and from 1, the second begins at 3 and the third at 5.
    void UpdateAllRootMapping(int from)
    {
        int begin = 0;
        for (int i = 0; i < m_order.vecModels.size(); ++i) {
            QAbstractItemModel* pModel = m_order.vecModels.at(i);
            if (!pModel || pModel == m_pBeingDestroyed)
                continue;
            const int rows = pModel->rowCount();
            if (i >= from) {
                if (MappingParam* pRecord = FindRecord(pModel, QModelIndex())) {
                    SetIdentity(pRecord->vecSourceRows, pRecord->vecProxyRows, rows);
                    SetIdentity(pRecord->vecSourceColumns, pRecord->vecProxyColumns, pModel->columnCount());
                    pRecord->iBeginRow = begin;
                }
            }
            // Sources before from are left as they are, but their rows still push the later ones
            // down.
            begin += rows;
        }
    }

    // Renumbers from the record lengths and leaves the row lists alone. During a removal
    // announcement the source still reports the old row count, so UpdateAllRootMapping would bring
    // the rows taken out back into the lists.
    void UpdateRootMappingProxyRowBegin()
    {
        int count = 0;
        for (QAbstractItemModel* pModel : m_order.vecModels) {
            if (MappingParam* pRecord = FindRecord(pModel, QModelIndex())) {
                pRecord->iBeginRow = count;
                count += pRecord->vecSourceRows.size();
            }
        }
    }

    // Makes records ahead of need for the source parents that have rows, going down through column
    // 0. The walk visits the whole subtree, so its cost grows with the source. Children below
    // other columns get their records when index() or rowCount() asks for them.
    void UpdateModelMapping(QAbstractItemModel* pModel, const QModelIndex& sourceParent)
    {
        const int n = pModel->rowCount(sourceParent);
        if (n < 1)
            return;
        if (!FindRecord(pModel, sourceParent) && !CreateMapping(sourceParent, pModel))
            return;
        for (int r = 0; r < n; ++r)
            UpdateModelMapping(pModel, pModel->index(r, 0, sourceParent));
    }

    // Translates a merged index to its source. The root row becomes the root model's index if
    // bRootAsParent is false; if it is true the result is invalid, which is the parent of the
    // sources' top-level rows.
    QModelIndex ProxyToSource(const QModelIndex& index, bool bRootAsParent) const
    {
        if (!index.isValid())
            return QModelIndex();
        if (index.model() != q) {
            qWarning("CCombinationModel: index from wrong model passed to ProxyToSource");
            return QModelIndex();
        }
        if (!bRootAsParent && IsValidRootIndex(index))
            return GetRootModel()->index(index.row(), index.column());
        const MappingParam* pRecord = Record(index);
        if (!pRecord)
            return QModelIndex();
        // From merged row to position in the record: with iBeginRow 3, merged row 4 is position 1.
        const int pos = index.row() - pRecord->iBeginRow;
        if (pos < 0 || pos >= pRecord->vecSourceRows.size())
            return QModelIndex();
        const int sourceRow = pRecord->vecSourceRows.at(pos);
        // The merged column count comes from the root model, so a cell can lie beyond the columns
        // of a narrower source. It is a valid merged index without a source cell.
        if (sourceRow == -1 || index.column() >= pRecord->vecSourceColumns.size())
            return QModelIndex();
        const int sourceColumn = pRecord->vecSourceColumns.at(index.column());
        if (sourceColumn == -1 || !pRecord->pModel || pRecord->pModel == m_pBeingDestroyed)
            return QModelIndex();
        return pRecord->pModel->index(sourceRow, sourceColumn, pRecord->miSourceParent);
    }

    // Translates a source index to the merged one. No record is made here, so a cell whose parent
    // has none gives an invalid index.
    QModelIndex SourceToProxy(const QModelIndex& sourceIndex) const
    {
        // An invalid source index stands for the parent of top-level source rows, which is the
        // root row when it is shown. parent() relies on this.
        if (!sourceIndex.isValid())
            return RootHasRows() ? q->createIndex(0, 0, nullptr) : QModelIndex();
        if (sourceIndex.model() == m_pBeingDestroyed)
            return QModelIndex();
        MappingParam* pRecord = FindRecord(sourceIndex.model(), sourceIndex.parent());
        if (!pRecord)
            return QModelIndex();
        const int row = FindPosition(pRecord->vecSourceRows, pRecord->vecProxyRows, sourceIndex.row());
        const int column = FindPosition(pRecord->vecSourceColumns, pRecord->vecProxyColumns, sourceIndex.column());
        if (row < 0 || column < 0)
            return QModelIndex();
        // The merged index carries the record of its parent, which is what lets ProxyToSource find
        // the way back.
        return q->createIndex(row + pRecord->iBeginRow, column, pRecord);
    }

    // The parent of a merged index from the records alone, for a source that
    // is being destroyed and can no longer be asked.
    QModelIndex ParentFromRecords(const MappingParam* pRecord) const
    {
        if (!pRecord->miSourceParent.isValid())
            return RootHasRows() ? q->createIndex(0, 0, nullptr) : QModelIndex();
        // Same result as SourceToProxy, but the parent's record comes from the stored link. Row
        // and column are read out of the stored index, which needs no call into its model.
        MappingParam* pParent = pRecord->pParentRecord;
        if (!pParent)
            return QModelIndex();
        const int row = FindPosition(pParent->vecSourceRows, pParent->vecProxyRows, pRecord->miSourceParent.row());
        const int column =
            FindPosition(pParent->vecSourceColumns, pParent->vecProxyColumns, pRecord->miSourceParent.column());
        if (row < 0 || column < 0)
            return QModelIndex();
        return q->createIndex(row + pParent->iBeginRow, column, pParent);
    }

    // Finds the source that supplies a row. A nested row is looked up through its source parent, a
    // top-level one through the range of merged rows it falls into. Null if the row is not shown.
    QAbstractItemModel* GetSourceModelByProxyIndex(const QModelIndex& index) const
    {
        const QModelIndex parent = index.model() ? index.parent() : QModelIndex();
        const QModelIndex sourceParent = ProxyToSource(parent, true);
        const MappingParam* pRecord = sourceParent.isValid() ? FindRecord(sourceParent.model(), sourceParent)
                                                             : TopLevelRecordAt(index.row());
        if (pRecord && PositionShown(pRecord, index.row()))
            return pRecord->pModel;
        return nullptr;
    }

    // --- following the sources ---

    void UpdateChildrenMapping(const QAbstractItemModel* pModel, const QModelIndex& parent, MappingParam* pRecord,
                               Qt::Orientation enumOrientation, int first, int last, int delta, bool bRemove)
    {
        // Renews the stored child indexes after the source has changed; index() below already
        // works in the new shape. Inserting 2 rows at 1 moves a child at row 3 to row 5. Removing
        // rows 1 to 2 drops children at those rows and moves one at row 4 to row 2.
        QVector<QModelIndex> vecKept;
        QVector<QModelIndex> vecDropped;
        QVector<QPair<MappingParam*, QModelIndex>> vecMoved;
        for (const QModelIndex& child : qAsConst(pRecord->vecMappedChildren)) {
            if (child.model() != pModel) {
                vecKept.append(child);
                continue;
            }
            const int pos = enumOrientation == Qt::Vertical ? child.row() : child.column();
            // Children before the change keep their position and their key.
            if (pos < first) {
                vecKept.append(child);
                continue;
            }
            if (bRemove && pos <= last) {
                vecDropped.append(child);
                continue;
            }
            const int newPos = bRemove ? pos - delta : pos + delta;
            const QModelIndex newIndex = enumOrientation == Qt::Vertical
                                             ? pModel->index(newPos, child.column(), parent)
                                             : pModel->index(child.row(), newPos, parent);
            // The source has no cell at the new position, so the record would have no parent to
            // stand for.
            if (!newIndex.isValid()) {
                vecDropped.append(child);
                continue;
            }
            vecKept.append(newIndex);
            if (MappingParam* pChild = FindRecord(pModel, child))
                vecMoved.append(qMakePair(pChild, newIndex));
        }
        // Dropped records go while the old keys are still in place, because they are found by the
        // old index, and another record may be about to take that key.
        for (const QModelIndex& child : qAsConst(vecDropped))
            RemoveFromMapping(child, pModel);
        pRecord->vecMappedChildren = vecKept;
        pRecord->setMappedChildren = QSet<QModelIndex>(vecKept.cbegin(), vecKept.cend());
        // Re-key: every old key goes first, so that one record's new key is
        // never taken out by another's old one.
        for (const auto& moved : qAsConst(vecMoved)) {
            const RecordKey oldKey{pModel, moved.first->miSourceParent};
            // The key is removed only if it still leads to this record.
            if (m_hashRecords.value(oldKey) == moved.first)
                m_hashRecords.remove(oldKey);
        }
        for (const auto& moved : qAsConst(vecMoved))
            EnterRecord(moved.first, moved.second);
    }

    // Rows or columns about to come: the parent needs a record.
    void SourceModelAboutToBeInserted(QAbstractItemModel* pModel, const QModelIndex& parent)
    {
        // Made before the source changes, the record holds the old counts, which
        // SourceModelInserted needs to announce the new rows.
        if (!FindRecord(pModel, parent))
            CreateMapping(parent, pModel);
    }

    // Follows rows the source has already inserted. For {0, 1, 2} and new rows 1 to 2, the list
    // first becomes {0, 3, 4} and, between begin and end, {0, 1, 2, 3, 4}.
    void SourceModelInserted(QAbstractItemModel* pModel, const QModelIndex& parent, int first, int last)
    {
        if (first < 0 || last < 0)
            return;
        MappingParam* pRecord = FindRecord(pModel, parent);
        if (!pRecord) {
            // A record made now already holds the new rows: nothing more to
            // insert or announce.
            CreateMapping(parent, pModel);
            return;
        }
        const int delta = last - first + 1;
        const int old = pRecord->vecProxyRows.size();
        // Rows starting beyond the known end mean that the records and the source no longer agree,
        // so single rows cannot be followed.
        if (first > old) {
            qWarning("CCombinationModel: invalid inserted rows reported by source model");
            // Rebuilt under a reset, so that no index keeps a dropped record.
            q->beginResetModel();
            DropModelRecords(pModel);
            RebuildModelRecords(pModel);
            q->endResetModel();
            return;
        }
        UpdateChildrenMapping(pModel, parent, pRecord, Qt::Vertical, first, last, delta, false);
        // The new source rows start as not shown; the shown positions are filled in after the
        // announcement has begun.
        pRecord->vecProxyRows.insert(first, delta, -1);
        // Rows appended at the end move no source row, so there is nothing to renumber.
        if (first < old) {
            for (int& v : pRecord->vecSourceRows) {
                if (v >= first)
                    v += delta;
            }
            BuildSourceToProxyMapping(pRecord->vecSourceRows, pRecord->vecProxyRows);
        }
        // A parent that had no rows may also have had no columns when its record was made. They
        // are read now, or its first children would map to no source cell.
        if (pModel->rowCount(parent) == delta && pRecord->vecProxyColumns.isEmpty())
            SetIdentity(pRecord->vecSourceColumns, pRecord->vecProxyColumns, pModel->columnCount(parent));
        // Without a merged parent there is nobody to announce the rows to. They stay at -1 in
        // vecProxyRows, and SourceModelRemoved copes with such rows.
        const QModelIndex proxyParent = SourceToProxy(parent);
        if (parent.isValid() && !proxyParent.isValid())
            return;
        q->beginInsertRows(proxyParent, pRecord->iBeginRow + first, pRecord->iBeginRow + last);
        // Must follow beginInsertRows, because rowCount() reads the size of this list. The
        // position is limited to the end of the list in case earlier source rows are not shown.
        for (int k = first; k <= last; ++k)
            pRecord->vecSourceRows.insert(qMin(k, pRecord->vecSourceRows.size()), k);
        BuildSourceToProxyMapping(pRecord->vecSourceRows, pRecord->vecProxyRows);
        // The rows of later sources move down, and have to be renumbered before endInsertRows lets
        // listeners ask for them.
        if (!parent.isValid())
            UpdateRootMappingProxyRowBegin();
        q->endInsertRows();
    }

    // Takes the rows out and completes the merged removal while the source still has them.
    // vecProxyRows keeps its length until SourceModelRemoved. Removing rows 1 to 2 of {0, 1, 2, 3}
    // leaves {0, 3} shown and {0, -1, -1, 1} in vecProxyRows. RemoveModel uses it for a whole
    // source.
    void SourceModelAboutToBeRemoved(QAbstractItemModel* pModel, const QModelIndex& parent, int first, int last,
                                     bool bRemoveModel)
    {
        // RemoveModel passes -1 as last for a source without shown rows, which ends here without
        // an announcement.
        if (first < 0 || last < 0)
            return;
        MappingParam* pRecord = FindRecord(pModel, parent);
        if (!pRecord)
            pRecord = CreateMapping(parent, pModel);
        if (!pRecord)
            return;
        const QModelIndex proxyParent = SourceToProxy(parent);
        if (parent.isValid() && !proxyParent.isValid())
            return;
        const int proxyFirst = FindPosition(pRecord->vecSourceRows, pRecord->vecProxyRows, first);
        const int proxyLast = FindPosition(pRecord->vecSourceRows, pRecord->vecProxyRows, last);
        // The announcement needs one unbroken range, so both ends must be shown and in order.
        if (proxyFirst < 0 || proxyLast < proxyFirst)
            return;
        q->beginRemoveRows(proxyParent, pRecord->iBeginRow + proxyFirst, pRecord->iBeginRow + proxyLast);
        pRecord->vecSourceRows.remove(proxyFirst, proxyLast - proxyFirst + 1);
        BuildSourceToProxyMapping(pRecord->vecSourceRows, pRecord->vecProxyRows);
        if (!parent.isValid())
            UpdateRootMappingProxyRowBegin();
        // The source loses its place before endRemoveRows, so listeners that look up a row no
        // longer meet it. Removing the middle of three leaves {0, 2} as merged order and {0, -1,
        // 1} as places; the list itself is shortened later by RemoveModel.
        if (bRemoveModel) {
            const int position = m_order.vecModels.indexOf(pModel);
            const int place = m_order.vecMergedOrder.indexOf(position);
            if (place >= 0)
                m_order.vecMergedOrder.remove(place);
            m_order.vecPlaces = QVector<int>(m_order.vecModels.size(), -1);
            BuildSourceToProxyMapping(m_order.vecMergedOrder, m_order.vecPlaces);
        }
        q->endRemoveRows();
    }

    // Second half of a removal, once the source has dropped the rows: source rows behind the gap
    // get their new numbers and child records follow. Nothing is announced, as the merged rows
    // went at the announcement.
    void SourceModelRemoved(QAbstractItemModel* pModel, const QModelIndex& parent, int first, int last)
    {
        if (first < 0 || last < 0)
            return;
        MappingParam* pRecord = FindRecord(pModel, parent);
        if (!pRecord)
            return;
        // Limited to the rows the record knows, so that the lists are not cut past their end.
        const int lastShown = qMin(last, pRecord->vecProxyRows.size() - 1);
        const int delta = lastShown - first + 1;
        if (delta > 0) {
            // Rows of a parent that is not shown were never taken out at the
            // announcement; they go here.
            QVector<int> vecRows;
            vecRows.reserve(pRecord->vecSourceRows.size());
            // After removing rows 1 to 2, {0, 3} becomes {0, 1}; had the rows still been in the
            // list, {0, 1, 2, 3} would give the same.
            for (int v : qAsConst(pRecord->vecSourceRows)) {
                if (v < first)
                    vecRows.append(v);
                else if (v > lastShown)
                    vecRows.append(v - delta);
            }
            pRecord->vecSourceRows = vecRows;
            pRecord->vecProxyRows.remove(first, delta);
            BuildSourceToProxyMapping(pRecord->vecSourceRows, pRecord->vecProxyRows);
            UpdateChildrenMapping(pModel, parent, pRecord, Qt::Vertical, first, lastShown, delta, true);
        }
        // A nested record without rows is deleted and made again on demand. The top-level record
        // stays, empty, because the source is still listed and its row range is read from it.
        if (pRecord->vecSourceRows.isEmpty()) {
            if (parent.isValid()) {
                RemoveFromMapping(parent, pModel);
            } else {
                // A copy, since RemoveFromMapping edits the record's own list.
                const QVector<QModelIndex> vecChildren = pRecord->vecMappedChildren;
                for (const QModelIndex& child : vecChildren)
                    RemoveFromMapping(child, pModel);
                pRecord->vecMappedChildren.clear();
                pRecord->setMappedChildren.clear();
            }
        }
        UpdateAllRootMapping(0);
    }

    // Source columns are not merged columns: the lists follow, and the rows
    // of the parent are announced as changed.
    void SourceColumnsChanged(QAbstractItemModel* pModel, const QModelIndex& parent, int first, int last,
                              bool bRemove)
    {
        if (first < 0 || last < 0)
            return;
        // The reset was opened before the columns went. The records are rebuilt from the new shape
        // and the reset is closed, so no separate change has to be announced.
        if (m_setColumnResetPending.remove(pModel)) {
            DropModelRecords(pModel);
            RebuildModelRecords(pModel);
            q->endResetModel();
            return;
        }
        MappingParam* pRecord = FindRecord(pModel, parent);
        if (!pRecord)
            pRecord = CreateMapping(parent, pModel);
        if (!pRecord)
            return;
        // The column lists are simply read again, as the source has already changed.
        SetIdentity(pRecord->vecSourceColumns, pRecord->vecProxyColumns, pModel->columnCount(parent));
        UpdateChildrenMapping(pModel, parent, pRecord, Qt::Horizontal, first, last, last - first + 1, bRemove);
        const QModelIndex proxyParent = SourceToProxy(parent);
        if (parent.isValid() && !proxyParent.isValid())
            return;
        // The span covers the parent's shown rows over the merged width, not the source's. With
        // iBeginRow 3, 2 rows and 4 merged columns it runs from (3, 0) to (4, 3). The empty role
        // list means that all roles may have changed.
        const int rows = pRecord->vecSourceRows.size();
        const int columns = q->columnCount();
        if (rows > 0 && columns > 0)
            emit q->dataChanged(q->createIndex(pRecord->iBeginRow, 0, pRecord),
                                q->createIndex(pRecord->iBeginRow + rows - 1, columns - 1, pRecord), {});
    }

    void SourceColumnsAboutToBeRemoved(QAbstractItemModel* pModel, const QModelIndex& parent, int first, int last)
    {
        // Records below the columns that go would be left to indexes that
        // were never told: rebuild under a reset instead.
        const MappingParam* pRecord = FindRecord(pModel, parent);
        // Without a record no merged index below this parent can exist.
        if (!pRecord)
            return;
        // One child in the range is enough: the reset is opened once and covers the others.
        for (const QModelIndex& child : pRecord->vecMappedChildren) {
            if (child.model() == pModel && child.column() >= first && child.column() <= last) {
                q->beginResetModel();
                m_setColumnResetPending.insert(pModel);
                return;
            }
        }
    }

    // Saves, before the source rearranges itself, what LayoutChanged needs to move the merged
    // persistent indexes. Row moves use the same pair of methods.
    void LayoutAboutToBeChanged(QAbstractItemModel* pModel)
    {
        // Sent before the list is read, so that persistent indexes made by listeners in answer to
        // it are included.
        emit q->layoutAboutToBeChanged();
        PendingLayout pending;
        const QModelIndexList lstPersistent = q->persistentIndexList();
        for (const QModelIndex& mi : lstPersistent) {
            MappingParam* pRecord = Record(mi);
            // The order of the tests matters: the table is searched by address alone, and only a
            // pointer found there may be followed. Root row indexes have no record and do not
            // move.
            if (!pRecord || !m_hashTable.contains(pRecord) || pRecord->pModel != pModel)
                continue;
            QModelIndex source = ProxyToSource(mi, false);
            // A cell beyond the source's columns has no source index to follow, so column 0 of its
            // row is followed instead and LayoutChanged puts the saved column back.
            if (!source.isValid() && PositionShown(pRecord, mi.row()))
                source = pModel->index(pRecord->vecSourceRows.at(mi.row() - pRecord->iBeginRow), 0,
                                       pRecord->miSourceParent);
            pending.lstFrom.append(mi);
            pending.lstSources.append(QPersistentModelIndex(source));
            pending.vecColumns.append(mi.column());
        }
        // Nested parents are kept because the eager walk reaches column 0 only; a parent in
        // another column would lose its record.
        for (auto it = m_hashTable.cbegin(); it != m_hashTable.cend(); ++it) {
            if (it.key()->pModel == pModel && it.value().isValid())
                pending.lstParents.append(QPersistentModelIndex(it.value()));
        }
        m_hashLayouts.insert(pModel, pending);
    }

    // Builds new records for the rearranged source and redirects the merged persistent indexes
    // from the old records to the new ones.
    void LayoutChanged(QAbstractItemModel* pModel)
    {
        // Without a saved state the announcement is made up for here, so that layoutChanged still
        // has its counterpart.
        if (!m_hashLayouts.contains(pModel))
            LayoutAboutToBeChanged(pModel);
        const PendingLayout pending = m_hashLayouts.take(pModel);
        // The old records are taken out but kept alive until the persistent indexes have been
        // changed, since lstFrom points to them. It also keeps a new record from getting an old
        // one's address.
        const QVector<MappingParam*> vecOld = DetachModelRecords(pModel);
        RebuildModelRecords(pModel);
        for (const QPersistentModelIndex& parent : pending.lstParents) {
            if (parent.isValid() && !FindRecord(pModel, parent))
                CreateMapping(parent, pModel);
        }
        QModelIndexList lstTo;
        for (int i = 0; i < pending.lstFrom.size(); ++i) {
            const QModelIndex source = pending.lstSources.at(i);
            QModelIndex to = source.isValid() ? SourceToProxy(source) : QModelIndex();
            // A merged index in column 4 of a source with two columns was followed through column
            // 0, and returns to column 4 here.
            if (to.isValid() && to.column() != pending.vecColumns.at(i))
                to = q->createIndex(to.row(), pending.vecColumns.at(i), to.internalPointer());
            // An entry is added even if the source cell is gone, because both lists must match
            // position by position; an invalid target makes the persistent index invalid.
            lstTo.append(to);
        }
        q->changePersistentIndexList(pending.lstFrom, lstTo);
        qDeleteAll(vecOld);
        emit q->layoutChanged();
    }

    // Drops every listed model with all its connections; the root model's
    // removals forget them.
    void ForgetSources()
    {
        // Uses the plain object pointers, and cuts the connections first so that later signals
        // from these sources are not delivered here. The caller must have announced the removal of
        // the rows shown.
        for (QObject* pObject : qAsConst(m_order.vecObjects))
            disconnect(pObject, nullptr, q, nullptr);
        qDeleteAll(m_hashTable.keys());
        m_hashTable.clear();
        m_hashRecords.clear();
        m_order.vecModels.clear();
        m_order.vecObjects.clear();
        delete m_pRootMapping;
        m_pRootMapping = nullptr;
        m_hashLayouts.clear();
        m_setResetPending.clear();
        m_setColumnResetPending.clear();
    }

    // Empties the list and the records but cuts only the destroyed signal. Other signals may still
    // arrive; SenderModel then finds no source for them and the slots return.
    void OnClearMapping()
    {
        qDeleteAll(m_hashTable.keys());
        m_hashTable.clear();
        m_hashRecords.clear();
        for (QObject* pObject : qAsConst(m_order.vecObjects))
            disconnect(pObject, SIGNAL(destroyed(QObject*)), q, SLOT(OnSourceModelDestroyed(QObject*)));
        m_order.vecModels.clear();
        m_order.vecObjects.clear();
        delete m_pRootMapping;
        m_pRootMapping = nullptr;
    }

    // Used by the destructor, so that a source or root model that dies later does not reach a slot
    // whose private part is gone.
    void Clear()
    {
        OnClearMapping();
        if (m_pRootObject)
            disconnect(m_pRootObject, SIGNAL(destroyed(QObject*)), q, SLOT(OnRootModelDestroyed(QObject*)));
        if (m_pDefaultRootModel)
            disconnect(m_pDefaultRootModel, SIGNAL(destroyed(QObject*)), q, SLOT(OnRootModelDestroyed(QObject*)));
    }

    // Looks the sender up by address and returns null if it is not a listed source. The slots take
    // null as the sign to ignore the signal.
    QAbstractItemModel* SenderModel(QObject* pSender) const
    {
        const int position = m_order.vecObjects.indexOf(pSender);
        return position < 0 ? nullptr : m_order.vecModels.at(position);
    }

    // The default root model counts even beside a host's one that has died, and a dead host model
    // no longer does.
    bool IsRootSender(QObject* pSender) const
    {
        return pSender && ((pSender == m_pRootObject && !m_bRootDestroyed) || pSender == m_pDefaultRootModel);
    }
};

using Private = CCombination_ModelPrivate;

CCombination_Model::CCombination_Model(QObject* parent)
    : QAbstractItemModel(parent)
    , CModelKeyMapping()
    , d(new CCombination_ModelPrivate(this))
{
}

// The private part has no QObject parent, so it is deleted here, after the connections that could
// still call into it have been cut.
CCombination_Model::~CCombination_Model()
{
    d->Clear();
    delete d;
    d = nullptr;
}

// Columns are added or removed at the right end of the root model. Going from 5 to 3 removes 2
// columns from column 3 on. Sources keep their own columns.
void CCombination_Model::SetColumnCount(int iCount)
{
    const int c = columnCount();
    if (iCount == c)
        return;
    if (iCount > c)
        insertColumns(qMax(c, 0), iCount - c);
    else
        removeColumns(qMax(iCount, 0), c - iCount);
}

// Accepted once, and only while there are no sources and no default root model; otherwise the call
// does nothing. The model is neither reparented nor deleted through this pointer, so its owner
// stays responsible for it.
void CCombination_Model::SetRootModel(QAbstractItemModel* pModel)
{
    if (!pModel || !d->m_order.vecModels.isEmpty() || d->m_pDefaultRootModel || d->m_pRootModel)
        return;
    d->m_pRootModel = pModel;
    d->m_pRootObject = pModel;
    // Remembered now because it can no longer be asked when the model is being destroyed.
    d->m_bRootShown = pModel->rowCount() > 0;
    ConnectRoot(pModel);
}

QAbstractItemModel* CCombination_Model::GetRootModel() const
{
    return d->GetRootModel();
}

bool CCombination_Model::AddModel(QAbstractItemModel* pModel)
{
    return InsertModel(GetModelCount(), pModel);
}

// Adds a source at a position in the list and announces its top-level rows as inserted. Refused
// for null, a source already listed, a position outside 0 to the count, and while the root model
// has no columns. Ownership of the source is not taken.
bool CCombination_Model::InsertModel(int iPosition, QAbstractItemModel* pModel)
{
    if (iPosition < 0 || !pModel || iPosition > GetModelCount() || d->m_order.vecModels.contains(pModel) ||
        columnCount() == 0)
        return false;
    int begin = 0;
    int start = 0;
    // The end of the source before the position is where the new rows start. With sources of 3 and
    // 2 rows, position 1 gives start 3.
    d->GetSourceModelToProxyRow(iPosition - 1, begin, start);
    // The record is made but emptied again, so that rowCount() does not count the new rows before
    // beginInsertRows.
    if (Private::MappingParam* pRecord = d->CreateMapping(QModelIndex(), pModel)) {
        pRecord->vecSourceRows.clear();
        pRecord->vecProxyRows.clear();
    }
    const int n = pModel->rowCount();
    if (n > 0)
        beginInsertRows(d->SourceToProxy(QModelIndex()), start, start + n - 1);
    // The three vectors grow in step. The place stays -1 until UpdateMapping, so that a row lookup
    // skips the new source.
    d->m_order.vecModels.insert(iPosition, pModel);
    d->m_order.vecObjects.insert(iPosition, pModel);
    d->m_order.vecPlaces.insert(iPosition, -1);

    // The slots find out which source is meant through sender(), so the same set of connections
    // serves each source.
    connect(pModel, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this,
            SLOT(OnSourceDataChanged(QModelIndex,QModelIndex)));
    connect(pModel, SIGNAL(rowsAboutToBeInserted(QModelIndex,int,int)), this,
            SLOT(OnSourceRowsAboutToBeInserted(QModelIndex,int,int)));
    connect(pModel, SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(OnSourceRowsInserted(QModelIndex,int,int)));
    connect(pModel, SIGNAL(columnsAboutToBeInserted(QModelIndex,int,int)), this,
            SLOT(OnSourceColumnsAboutToBeInserted(QModelIndex,int,int)));
    connect(pModel, SIGNAL(columnsInserted(QModelIndex,int,int)), this,
            SLOT(OnSourceColumnsInserted(QModelIndex,int,int)));
    connect(pModel, SIGNAL(rowsAboutToBeRemoved(QModelIndex,int,int)), this,
            SLOT(OnSourceRowsAboutToBeRemoved(QModelIndex,int,int)));
    connect(pModel, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(OnSourceRowsRemoved(QModelIndex,int,int)));
    connect(pModel, SIGNAL(columnsAboutToBeRemoved(QModelIndex,int,int)), this,
            SLOT(OnSourceColumnsAboutToBeRemoved(QModelIndex,int,int)));
    connect(pModel, SIGNAL(columnsRemoved(QModelIndex,int,int)), this,
            SLOT(OnSourceColumnsRemoved(QModelIndex,int,int)));
    connect(pModel, SIGNAL(layoutAboutToBeChanged()), this, SLOT(OnSourceLayoutAboutToBeChanged()));
    connect(pModel, SIGNAL(layoutChanged()), this, SLOT(OnSourceLayoutChanged()));
    connect(pModel, SIGNAL(modelAboutToBeReset()), this, SLOT(OnSourceAboutToBeReset()));
    connect(pModel, SIGNAL(modelReset()), this, SLOT(OnSourceReset()));
    connect(pModel, SIGNAL(rowsAboutToBeMoved(QModelIndex,int,int,QModelIndex,int)), this,
            SLOT(OnSourceRowsAboutToBeMoved(QModelIndex,int,int,QModelIndex,int)));
    connect(pModel, SIGNAL(rowsMoved(QModelIndex,int,int,QModelIndex,int)), this,
            SLOT(OnSourceRowsMoved(QModelIndex,int,int,QModelIndex,int)));
    connect(pModel, SIGNAL(destroyed(QObject*)), this, SLOT(OnSourceModelDestroyed(QObject*)));

    // Fills the emptied record and moves the sources behind it. This and the nested records must
    // be ready before endInsertRows, when listeners start asking for the new rows.
    d->UpdateAllRootMapping(iPosition);
    d->m_order.UpdateMapping();
    d->UpdateModelMapping(pModel, QModelIndex());
    if (n > 0)
        endInsertRows();
    return true;
}

// Takes a source out of the list without deleting it, and returns false if it is null or not
// listed. It also runs for a source being destroyed, so the model is handled by address and
// through its records.
bool CCombination_Model::RemoveModel(QAbstractItemModel* pModel)
{
    const int position = pModel ? d->m_order.vecModels.indexOf(pModel) : -1;
    if (position < 0)
        return false;
    QObject* pObject = d->m_order.vecObjects.at(position);
    // The rows go first, announced, while the source still has its position in the list and its
    // records.
    if (const Private::MappingParam* pRecord = d->FindRecord(pModel, QModelIndex()))
        d->SourceModelAboutToBeRemoved(pModel, QModelIndex(), 0, pRecord->vecSourceRows.size() - 1, true);
    disconnect(pObject, nullptr, this, nullptr);
    // Safe for merged indexes only after the rows have been announced as removed.
    d->DropModelRecords(pModel);
    d->m_hashLayouts.remove(pModel);
    d->m_setColumnResetPending.remove(pModel);
    // The source had announced a reset, but its modelReset will not arrive after the disconnect,
    // so the reset opened for it is closed here.
    if (d->m_setResetPending.remove(pModel))
        endResetModel();
    // Looked up again because listeners ran during the announcement and may have changed the list.
    const int now = d->m_order.vecModels.indexOf(pModel);
    d->m_order.vecModels.remove(now);
    d->m_order.vecObjects.remove(now);
    d->UpdateAllRootMapping(now);
    d->m_order.UpdateMapping();
    return true;
}

// The source is taken out before it is deleted, so its destroyed signal no longer reaches this
// model. A model that is not listed is left alone.
bool CCombination_Model::DeleteModel(QAbstractItemModel* pModel)
{
    if (!RemoveModel(pModel))
        return false;
    delete pModel;
    return true;
}

void CCombination_Model::RemoveAllModels()
{
    const int n = GetModelCount();
    // The count is taken beforehand and position 0 removed each time, because the list closes up
    // after every removal.
    for (int i = 0; i < n; ++i)
        RemoveModel(GetModel(0));
}

void CCombination_Model::DeleteAllModels()
{
    const int n = GetModelCount();
    for (int i = 0; i < n; ++i) {
        QAbstractItemModel* pModel = GetModel(0);
        // Deleted only after RemoveModel has let go of it, as in DeleteModel.
        if (RemoveModel(pModel))
            delete pModel;
    }
}

// Null for a position outside the list.
QAbstractItemModel* CCombination_Model::GetModel(int iPosition) const
{
    return d->m_order.vecModels.value(iPosition, nullptr);
}

void CCombination_Model::GetAllModels(QVector<QAbstractItemModel*>& vecModels) const
{
    vecModels.clear();
    vecModels += d->m_order.vecModels;
}

int CCombination_Model::GetModelCount() const
{
    return d->m_order.vecModels.size();
}

// The root row gives an index of the root model, while a cell beyond its source's columns gives an
// invalid one.
QModelIndex CCombination_Model::MapToSource(const QModelIndex& index) const
{
    return d->ProxyToSource(index, false);
}

// An invalid index gives the root row when one is shown, so a valid answer does not prove that the
// argument was valid.
QModelIndex CCombination_Model::MapFromSource(const QModelIndex& sourceIndex) const
{
    return d->SourceToProxy(sourceIndex);
}

QAbstractItemModel* CCombination_Model::GetModelByProxyIndex(const QModelIndex& index) const
{
    return d->GetSourceModelByProxyIndex(index);
}

// Makes the records below a source parent ahead of need, down through column 0. A null model is
// ignored.
void CCombination_Model::UpdateModelSourceMapping(QAbstractItemModel* pModel, const QModelIndex& sourceParent)
{
    if (pModel)
        d->UpdateModelMapping(pModel, sourceParent);
}

// Const because GetRootModel makes and connects the default root model from const calls. Root
// signals go to slots of their own, since a root change affects the whole shape rather than one
// source's rows.
void CCombination_Model::ConnectRoot(QAbstractItemModel* pModel) const
{
    auto* self = const_cast<CCombination_Model*>(this);
    connect(pModel, SIGNAL(dataChanged(QModelIndex,QModelIndex)), self,
            SLOT(OnRootDataChanged(QModelIndex,QModelIndex)));
    connect(pModel, SIGNAL(headerDataChanged(Qt::Orientation,int,int)), self,
            SLOT(OnRootHeaderDataChanged(Qt::Orientation,int,int)));
    connect(pModel, SIGNAL(rowsAboutToBeInserted(QModelIndex,int,int)), self,
            SLOT(OnRootRowsAboutToBeInserted(QModelIndex,int,int)));
    connect(pModel, SIGNAL(rowsInserted(QModelIndex,int,int)), self, SLOT(OnRootRowsInserted(QModelIndex,int,int)));
    connect(pModel, SIGNAL(rowsAboutToBeRemoved(QModelIndex,int,int)), self,
            SLOT(OnRootRowsAboutToBeRemoved(QModelIndex,int,int)));
    connect(pModel, SIGNAL(rowsRemoved(QModelIndex,int,int)), self, SLOT(OnRootRowsRemoved(QModelIndex,int,int)));
    connect(pModel, SIGNAL(destroyed(QObject*)), self, SLOT(OnRootModelDestroyed(QObject*)));
}

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0)
        return QModelIndex();
    if (d->IsValidRootParentIndex(parent)) {
        if (!d->m_pRootMapping) {
            // As the mapping is made, the row is not checked.
            d->CreateRootMapping();
            return createIndex(row, column, nullptr);
        }
        // The root record has one row at most, so a row other than 0 gives an invalid index.
        return Private::PositionShown(d->m_pRootMapping, row) ? createIndex(row, column, nullptr) : QModelIndex();
    }
    QModelIndex sourceParent;
    // For the root row as parent sourceParent stays invalid, which leads to the top-level records
    // below.
    if (parent.isValid() && !d->IsOwnRootLike(parent)) {
        // A cell that stands for no source index has no children.
        sourceParent = d->ProxyToSource(parent, true);
        if (!sourceParent.isValid())
            return QModelIndex();
    }
    // For top-level rows the merged row itself decides which source's record is meant; for nested
    // rows the source parent does.
    Private::MappingParam* pRecord = sourceParent.isValid() ? d->FindRecord(sourceParent.model(), sourceParent)
                                                            : d->TopLevelRecordAt(row);
    // A record is made on first access. If the row is past the last source there is no model,
    // CreateMapping returns null and the index is invalid.
    if (!pRecord) {
        QAbstractItemModel* pModel = sourceParent.isValid() ? const_cast<QAbstractItemModel*>(sourceParent.model())
                                                            : d->GetSourceModelByProxyRow(row);
        pRecord = d->CreateMapping(sourceParent, pModel);
        if (!pRecord)
            return QModelIndex();
    }
    return Private::PositionShown(pRecord, row) ? createIndex(row, column, pRecord) : QModelIndex();
}

// The child's record holds the source parent, which is mapped back. A top-level record has an
// invalid one, giving the root row, or no parent when no root row is shown.
QModelIndex CCombination_Model::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.model() != this)
        return QModelIndex();
    const Private::MappingParam* pRecord = Private::Record(child);
    if (!pRecord)
        return QModelIndex();
    // SourceToProxy would ask the dying model for the parent's parent, so the stored links are
    // followed instead.
    if (d->m_pBeingDestroyed && pRecord->pModel == d->m_pBeingDestroyed)
        return d->ParentFromRecords(pRecord);
    return d->SourceToProxy(pRecord->miSourceParent);
}

int CCombination_Model::rowCount(const QModelIndex& parent) const
{
    // One row for the top whatever the root model's own count. This test comes first, so an
    // invalid parent in the next test means that no root row is shown.
    if (d->IsValidRootParentIndex(parent))
        return 1;
    if (!parent.isValid() || d->IsOwnRootLike(parent))
        return d->TopLevelRowSum();
    const QModelIndex sourceParent = d->ProxyToSource(parent, false);
    if (!sourceParent.isValid())
        return 0;
    auto* pModel = const_cast<QAbstractItemModel*>(sourceParent.model());
    // An existing record is trusted over the source's live count, because it changes together with
    // the merged announcements.
    if (const Private::MappingParam* pRecord = d->FindRecord(pModel, sourceParent))
        return pRecord->vecSourceRows.size();
    // Leaves are answered without making an empty record for them.
    if (!pModel->hasChildren(sourceParent))
        return 0;
    const Private::MappingParam* pRecord = d->CreateMapping(sourceParent, pModel);
    return pRecord ? pRecord->vecSourceRows.size() : 0;
}

// The same for every parent, as the root model alone decides the width. Its first call may create
// the default root model.
int CCombination_Model::columnCount(const QModelIndex&) const
{
    return d->GetRootModel()->columnCount();
}

bool CCombination_Model::hasChildren(const QModelIndex& parent) const
{
    if (d->IsValidRootParentIndex(parent))
        return d->GetRootModel()->hasChildren();
    if (!parent.isValid() || d->IsOwnRootLike(parent))
        return d->TopLevelRowSum() > 0;
    const QModelIndex sourceParent = d->ProxyToSource(parent, false);
    if (!sourceParent.isValid())
        return false;
    auto* pModel = const_cast<QAbstractItemModel*>(sourceParent.model());
    if (!pModel->hasChildren(sourceParent))
        return false;
    const Private::MappingParam* pRecord = d->FindRecord(pModel, sourceParent);
    if (!pRecord)
        pRecord = d->CreateMapping(sourceParent, pModel);
    // Having columns is required too: a parent whose children have no cells is reported as
    // childless.
    return pRecord && !pRecord->vecSourceRows.isEmpty() && !pRecord->vecSourceColumns.isEmpty();
}

// Answers from the source, after a key mapping may have redirected the cell to another column of
// the same row and another role.
QVariant CCombination_Model::data(const QModelIndex& index, int role) const
{
    QModelIndex miAnswer = index;
    int nRole = role;
    int nMappedColumn = 0;
    int nMappedRole = 0;
    if (GetMapping(index.column(), role, nMappedColumn, nMappedRole)) {
        // The parameter hides the method of the same name, hence this->.
        miAnswer = this->index(index.row(), nMappedColumn, parent(index));
        nRole = nMappedRole;
    }
    // Tests the role and cell the caller asked for, not the mapped ones, so highlighting depends
    // on the displayed cell. A valid highlight wins over the colour of the model.
    if (role == Qt::ForegroundRole && headerData(0, Qt::Horizontal, kRoleKeywords).isValid()) {
        const QVariant varHighlight = KeywordHighlight(index, HeaderKeywords(this));
        if (varHighlight.isValid())
            return varHighlight;
    }
    // Whatever its column, a root row cell is answered by the root model's cell (0, 0), as in
    // setData and flags.
    if (d->IsValidRootIndex(miAnswer)) {
        QAbstractItemModel* pRoot = d->GetRootModel();
        return pRoot->data(pRoot->index(0, 0), nRole);
    }
    if (!miAnswer.isValid() || miAnswer.model() != this)
        return QVariant();
    const Private::MappingParam* pRecord = Private::Record(miAnswer);
    if (!pRecord || !pRecord->pModel || pRecord->pModel == d->m_pBeingDestroyed)
        return QVariant();
    return pRecord->pModel->data(d->ProxyToSource(miAnswer, false), nRole);
}

// Writes to the cell given, without the redirection data() applies. The change is announced when
// the source's own dataChanged comes back through OnSourceDataChanged.
bool CCombination_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (d->IsValidRootIndex(index)) {
        QAbstractItemModel* pRoot = d->GetRootModel();
        return pRoot->setData(pRoot->index(0, 0), value, role);
    }
    if (!index.isValid() || index.model() != this || !index.internalPointer())
        return false;
    const Private::MappingParam* pRecord = Private::Record(index);
    if (!pRecord->pModel || pRecord->pModel == d->m_pBeingDestroyed)
        return false;
    return pRecord->pModel->setData(d->ProxyToSource(index, false), value, role);
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d->GetRootModel()->headerData(section, orientation, role);
}

bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The root model decides: if it refuses, the sources are not touched. Their own answers are
    // not looked at.
    if (!d->GetRootModel()->setHeaderData(section, orientation, value, role))
        return false;
    // A copy of the list, since setting a header can run listeners that add or remove sources.
    const QVector<QAbstractItemModel*> vecModels = d->m_order.vecModels;
    for (QAbstractItemModel* pModel : vecModels) {
        if (pModel && pModel != d->m_pBeingDestroyed)
            pModel->setHeaderData(section, orientation, value, role);
    }
    return true;
}

// The base refuses. Rows come into the merged model through the sources or by InsertModel, and the
// same holds for removeRows.
bool CCombination_Model::insertRows(int row, int count, const QModelIndex& parent)
{
    return QAbstractItemModel::insertRows(row, count, parent);
}

// The parent is ignored because the columns belong to the root model and are shared by the whole
// tree.
bool CCombination_Model::insertColumns(int column, int count, const QModelIndex&)
{
    return d->GetRootModel()->insertColumns(column, count);
}

bool CCombination_Model::removeRows(int row, int count, const QModelIndex& parent)
{
    return QAbstractItemModel::removeRows(row, count, parent);
}

bool CCombination_Model::removeColumns(int column, int count, const QModelIndex&)
{
    return d->GetRootModel()->removeColumns(column, count);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex& index) const
{
    if (d->IsValidRootIndex(index)) {
        QAbstractItemModel* pRoot = d->GetRootModel();
        return pRoot->flags(pRoot->index(0, 0));
    }
    if (index.isValid() && index.model() == this && index.internalPointer()) {
        QModelIndex miAnswer = index;
        int nMappedColumn = 0;
        int nMappedRole = 0;
        // The mapping may name another column of the row whose flags count for this cell.
        if (GetMapping(index.column(), kRoleStateFlags, nMappedColumn, nMappedRole))
            miAnswer = this->index(index.row(), nMappedColumn, parent(index));
        // The mapped index can be invalid, which gives a null record, so both are tested before
        // the source is asked.
        const Private::MappingParam* pRecord = Private::Record(miAnswer);
        if (miAnswer.isValid() && pRecord && pRecord->pModel && pRecord->pModel != d->m_pBeingDestroyed)
            return pRecord->pModel->flags(d->ProxyToSource(miAnswer, false));
    }
    // Reached for invalid or foreign indexes and for cells whose source cannot answer; the base
    // then judges the original index.
    return QAbstractItemModel::flags(index);
}

// --- following the sources ---

void CCombination_Model::OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight)
{
    QAbstractItemModel* pModel = d->SenderModel(sender());
    if (!pModel || !miSourceTopLeft.isValid() || !miSourceBottomRight.isValid() ||
        miSourceTopLeft.model() == d->m_pBeingDestroyed)
        return;
    const QModelIndex parent = miSourceTopLeft.parent();
    Private::MappingParam* pRecord = d->FindRecord(pModel, parent);
    if (!pRecord)
        pRecord = d->CreateMapping(parent, pModel);
    if (!pRecord)
        return;
    bool bShown = false;
    // Limited to the rows the record knows, as the source may report more.
    const int lastRow = qMin(miSourceBottomRight.row(), pRecord->vecProxyRows.size() - 1);
    for (int r = miSourceTopLeft.row(); r <= lastRow && !bShown; ++r)
        bShown = r >= 0 && pRecord->vecProxyRows.at(r) != -1;
    if (!bShown)
        return;
    // Both end rows must be shown, since their positions form the corners. With iBeginRow 3,
    // source rows 0 to 1 become merged rows 3 to 4.
    const int endPos = Private::FindPosition(pRecord->vecSourceRows, pRecord->vecProxyRows, miSourceBottomRight.row());
    const int startPos = Private::FindPosition(pRecord->vecSourceRows, pRecord->vecProxyRows, miSourceTopLeft.row());
    if (endPos < 0 || startPos < 0)
        return;
    // Moves right to the first reported column that has a merged position, stopping at the last
    // one reported.
    int left = miSourceTopLeft.column();
    while (left < miSourceBottomRight.column() &&
           Private::FindPosition(pRecord->vecSourceColumns, pRecord->vecProxyColumns, left) < 0)
        ++left;
    const int leftPos = Private::FindPosition(pRecord->vecSourceColumns, pRecord->vecProxyColumns, left);
    // The right edge is the last merged column, not the source's, so the reported area can be
    // wider than the change.
    emit dataChanged(createIndex(startPos + pRecord->iBeginRow, leftPos, pRecord),
                     createIndex(endPos + pRecord->iBeginRow, columnCount() - 1, pRecord), {});
}

void CCombination_Model::OnSourceAboutToBeReset()
{
    QAbstractItemModel* pModel = d->SenderModel(sender());
    // A second announcement before the reset is done must not open another one, as OnSourceReset
    // closes just one.
    if (!pModel || d->m_setResetPending.contains(pModel))
        return;
    d->m_setResetPending.insert(pModel);
    beginResetModel();
}

void CCombination_Model::OnSourceReset()
{
    QAbstractItemModel* pModel = d->SenderModel(sender());
    if (!pModel)
        return;
    // If the source did not announce its reset, it is opened here, so that begin and end stay
    // paired and the old records are dropped inside it.
    if (!d->m_setResetPending.remove(pModel))
        beginResetModel();
    // A saved layout describes the shape before the reset and must not be applied afterwards.
    d->m_hashLayouts.remove(pModel);
    d->DropModelRecords(pModel);
    d->RebuildModelRecords(pModel);
    endResetModel();
}

// Runs while the source is in its QObject destructor, so it is found by address in vecObjects and
// no model method may be called on it.
void CCombination_Model::OnSourceModelDestroyed(QObject* pObject)
{
    const int position = pObject ? d->m_order.vecObjects.indexOf(pObject) : -1;
    if (position < 0)
        return;
    QAbstractItemModel* pModel = d->m_order.vecModels.at(position);
    // Set before the removal starts: the helpers called from it, and by listeners, skip this model
    // or answer from the records.
    d->m_pBeingDestroyed = pModel;
    RemoveModel(pModel);
    qWarning("---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    // Cleared because a new model may later be created at the same address and would be taken for
    // a dying one.
    d->m_pBeingDestroyed = nullptr;
}

void CCombination_Model::OnSourceLayoutAboutToBeChanged()
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->LayoutAboutToBeChanged(pModel);
}

void CCombination_Model::OnSourceLayoutChanged()
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->LayoutChanged(pModel);
}

void CCombination_Model::OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int, int)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceModelAboutToBeInserted(pModel, miSourceParent);
}

void CCombination_Model::OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceModelInserted(pModel, miSourceParent, iStart, iEnd);
}

void CCombination_Model::OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceModelAboutToBeRemoved(pModel, miSourceParent, iStart, iEnd, false);
}

void CCombination_Model::OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceModelRemoved(pModel, miSourceParent, iStart, iEnd);
}

void CCombination_Model::OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int, int)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceModelAboutToBeInserted(pModel, miSourceParent);
}

void CCombination_Model::OnSourceColumnsInserted(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceColumnsChanged(pModel, miSourceParent, iStart, iEnd, false);
}

void CCombination_Model::OnSourceColumnsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceColumnsAboutToBeRemoved(pModel, miSourceParent, iStart, iEnd);
}

void CCombination_Model::OnSourceColumnsRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->SourceColumnsChanged(pModel, miSourceParent, iStart, iEnd, true);
}

void CCombination_Model::OnSourceRowsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)
{
    // A row move is followed as a layout change, which carries the persistent indexes along even
    // if the rows go to another parent.
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->LayoutAboutToBeChanged(pModel);
}

void CCombination_Model::OnSourceRowsMoved(QModelIndex, int, int, QModelIndex, int)
{
    if (QAbstractItemModel* pModel = d->SenderModel(sender()))
        d->LayoutChanged(pModel);
}

void CCombination_Model::OnClearMapping()
{
    d->OnClearMapping();
}

// --- following the root model ---

void CCombination_Model::OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight)
{
    if (!d->IsRootSender(sender()) || !miSourceTopLeft.isValid() || !miSourceBottomRight.isValid())
        return;
    emit dataChanged(index(miSourceTopLeft.row(), miSourceTopLeft.column()),
                     index(miSourceBottomRight.row(), miSourceBottomRight.column()), {});
}

void CCombination_Model::OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd)
{
    if (d->IsRootSender(sender()))
        emit headerDataChanged(enumOrientation, iStart, iEnd);
}

void CCombination_Model::OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int, int)
{
    if (!d->IsRootSender(sender()))
        return;
    // Made while the root model still has its old rows, so the record starts with the shape views
    // know.
    d->CreateRootMapping();
    // The first root row moves every source row below it: a change of shape.
    if (!miSourceParent.isValid() && d->GetRootModel()->rowCount() == 0 && !d->m_bRootResetPending) {
        // Remembered so that OnRootRowsInserted closes the reset. If a root row was shown before,
        // more of them change nothing and no reset is opened.
        d->m_bRootResetPending = true;
        beginResetModel();
    }
}

void CCombination_Model::OnRootRowsInserted(QModelIndex, int, int)
{
    if (!d->IsRootSender(sender()))
        return;
    Private::MappingParam* pRoot = d->CreateRootMapping();
    const bool bRows = d->GetRootModel()->rowCount() > 0;
    // Still one row at most: the record shows source row 0 and ignores the others.
    if (pRoot)
        Private::SetIdentity(pRoot->vecSourceRows, pRoot->vecProxyRows, bRows ? 1 : 0);
    d->m_bRootShown = bRows;
    if (d->m_bRootResetPending) {
        d->m_bRootResetPending = false;
        endResetModel();
    }
}

void CCombination_Model::OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    if (!d->IsRootSender(sender()) || d->m_bRootRemovePending)
        return;
    const int topRows = d->GetRootModel()->rowCount();
    // With 3 root rows, removing 0 to 2 takes the root row away, while removing 1 to 2 leaves it.
    const bool bLastRowsGo = !miSourceParent.isValid() && iStart <= 0 && iEnd >= topRows - 1;
    if (bLastRowsGo) {
        // The removed root row takes the sources' rows below it along, so a single row is
        // announced.
        beginRemoveRows(QModelIndex(), 0, 0);
        d->m_bRootRemovePending = true;
    } else {
        // The root row stays, but the sources are about to be forgotten, so their rows are
        // announced as removed below it. They must be counted before ForgetSources deletes the
        // records.
        const int n = d->TopLevelRowSum();
        if (n > 0) {
            beginRemoveRows(createIndex(0, 0, nullptr), 0, n - 1);
            d->m_bRootRemovePending = true;
        }
    }
    // Removing root rows forgets every source.
    d->ForgetSources();
}

void CCombination_Model::OnRootRowsRemoved(QModelIndex, int, int)
{
    if (!d->IsRootSender(sender()))
        return;
    // ForgetSources deleted the root record, so a new one is made from the rows the root model has
    // left.
    if (Private::MappingParam* pRoot = d->CreateRootMapping()) {
        const bool bRows = d->GetRootModel()->rowCount() > 0;
        Private::SetIdentity(pRoot->vecSourceRows, pRoot->vecProxyRows, bRows ? 1 : 0);
    }
    d->m_bRootShown = d->GetRootModel()->rowCount() > 0;
    // The end is sent only if a begin was, since with no sources and a remaining root row nothing
    // was announced.
    if (d->m_bRootRemovePending) {
        d->m_bRootRemovePending = false;
        endRemoveRows();
    }
}

void CCombination_Model::OnRootModelDestroyed(QObject* pObject)
{
    // The default root model's connection is cut before it goes with the
    // merged model, so only the host's root model arrives here.
    if (!pObject || pObject != d->m_pRootObject)
        return;
    const bool bShown = d->m_bRootShown;
    // From here on GetRootModel turns to the default root model.
    d->m_bRootDestroyed = true;
    qWarning("---CCombination_ModelPrivate::OnRootModelDestroyed---");
    // Never ask the dying model: the shape is the one last followed.
    d->m_iRootRowsOverride = bShown ? 1 : 0;
    bool bAnnounced = false;
    if (bShown) {
        beginRemoveRows(QModelIndex(), 0, 0);
        bAnnounced = true;
    } else if (const int n = d->TopLevelRowSum()) {
        // Without a root row the sources' rows are the top level, so they are what disappears.
        beginRemoveRows(QModelIndex(), 0, n - 1);
        bAnnounced = true;
    }
    d->ForgetSources();
    d->m_pRootModel = nullptr;
    d->m_pRootObject = nullptr;
    // The override ends before endRemoveRows, so listeners already see the shape given by the
    // default root model.
    d->m_iRootRowsOverride = -1;
    d->m_bRootShown = false;
    if (bAnnounced)
        endRemoveRows();
}

} // namespace OstraGUIToolkit
