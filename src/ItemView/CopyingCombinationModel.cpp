/*
 * Keeps clones of several source models' rows under one root index and translates indexes between
 * a clone and its origin. A position is not stored per row: it follows from the list order, the
 * sources' row counts and the path below the root. Change signals of a source lead into slots that
 * find the copy through MapFromSource and then edit this model's own items. While both sides
 * differ by rows coming or going, ranges in the private object record the difference, and the
 * slots on this model's own rowsInserted and rowsRemoved switch them, so that later listeners can
 * map in mid-change.
 */
#include "ItemView/CopyingCombinationModel.h"

#include "Core/InitGuiModule.h"

#include <QtDebug>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// Rows first ... last under a parent, while a source and its copy differ.
struct RowRange
{
    QModelIndex miParent;
    int iFirst = -1;
    int iLast = -1;
    bool bArmed = false;

    void Set(const QModelIndex& parent, int first, int last, bool armed)
    {
        miParent = parent;
        iFirst = first;
        iLast = last;
        bArmed = armed;
    }
    // The invalid parent and the -1 bounds keep Shifts false even when OnRowsRemovedThis arms a
    // range that describes nothing.
    void Clear() { Set(QModelIndex(), -1, -1, false); }
    // Rows 2 to 4 count as 3. A cleared range would give 1, so the value has a meaning only after
    // Shifts returned true.
    int Count() const { return iLast - iFirst + 1; }

    // Whether the range shifts `row` under `parent`: only changes under a
    // valid parent are corrected.
    bool Shifts(const QModelIndex& parent, int row) const
    {
        return bArmed && miParent.isValid() && miParent == parent && iFirst >= 0 && iLast >= 0 && row >= iFirst;
    }

    // Whether the index, or one of its ancestors at the range's level, lies
    // in the range.
    bool Holds(QModelIndex index) const
    {
        if (!bArmed)
            return false;
        while (index.isValid()) {
            const QModelIndex parent = index.parent();
            if (parent == miParent)
                return index.row() >= iFirst && index.row() <= iLast;
            index = parent;
        }
        return false;
    }
};

} // namespace

class CCombinationModelPrivate : public QObject
{
public:
    explicit CCombinationModelPrivate(CCombinationModel* pModel)
        : m_pModel(pModel)
    {
    }

    CCombinationModel* m_pModel;
    // Source rows inserted and not copied yet.
    RowRange m_insertion;
    // Source rows about to go; while armed, their copies are gone already.
    RowRange m_removal;
    // Rows under the root index that are the copies of a model being taken out.
    RowRange m_modelRemoval;
    // The listed models as objects, taken while they were alive: a model
    // being destroyed is only compared, never converted or called.
    QVector<const QObject*> m_vecObjects;
};

CCombinationModel::CCombinationModel(QObject* parent)
    : CStandardItemModel(parent)
    , m_pPrivate(new CCombinationModelPrivate(this))
{
    // Qt calls slots in the order of connection. Connecting here, before a caller has the object,
    // brings the ranges up to date before a later listener of the same signal maps an index.
    connect(this, SIGNAL(rowsInserted(const QModelIndex&, int, int)), this,
            SLOT(OnRowsInsertedThis(QModelIndex, int, int)));
    connect(this, SIGNAL(rowsRemoved(const QModelIndex&, int, int)), this,
            SLOT(OnRowsRemovedThis(QModelIndex, int, int)));
}

CCombinationModel::~CCombinationModel()
{
    // The base destructor must not reach the slots once the records are gone.
    disconnect(this, nullptr, this, nullptr);
    delete m_pPrivate;
    m_pPrivate = nullptr;
}

void CCombinationModel::SetRootIndex(const QModelIndex& index)
{
    if (index.isValid() && index.model() != this) {
        qWarning("CCombinationModel::SetRootIndex: The index belongs to another model");
        return;
    }
    m_miRootIndex = index;
}

QModelIndex CCombinationModel::RootIndex() const
{
    return m_miRootIndex;
}

bool CCombinationModel::AddModel(QStandardItemModel* model)
{
    return InsertModel(static_cast<unsigned int>(m_vecSourceModels.size()), model);
}

bool CCombinationModel::InsertModel(unsigned int position, QStandardItemModel* model)
{
    if (!model)
        return false;
    // The first model needs an empty root: positions are summed from the sources' row counts, and
    // rows already there would push the copies off their places.
    if (m_vecSourceModels.isEmpty() && rowCount(m_miRootIndex) > 0)
        return false;
    if (m_vecSourceModels.contains(model))
        return false;
    if (position > static_cast<unsigned int>(m_vecSourceModels.size()))
        return false;

    emit SignalModelAboutToBeInserted(model);
    const int iPosition = static_cast<int>(position);
    // Listed before the copying, so that a slot reacting to the copied rows can find their source.
    // Both lists must keep the same order, because OnDestroyed uses a position found in one for
    // the other.
    m_vecSourceModels.insert(iPosition, model);
    m_pPrivate->m_vecObjects.insert(iPosition, model);
    // The copies start behind those of the models listed earlier: with 3 and 4 rows in front, the
    // first lands on row 7.
    const int iBegin = TopLevelRowsBefore(iPosition);
    CopyModelData(model, QModelIndex(), this, m_miRootIndex, static_cast<unsigned int>(iBegin));

    connect(model, SIGNAL(rowsInserted(const QModelIndex&, int, int)), this,
            SLOT(OnSourceRowsInserted(QModelIndex, int, int)));
    connect(model, SIGNAL(rowsAboutToBeRemoved(const QModelIndex&, int, int)), this,
            SLOT(OnSourceRowsAboutToBeRemoved(QModelIndex, int, int)));
    connect(model, SIGNAL(dataChanged(const QModelIndex&, const QModelIndex&)), this,
            SLOT(OnSourceDataChanged(QModelIndex, QModelIndex)));
    // SignalRemoveKeyRole belongs to CStandardItemModel; on a plain QStandardItemModel the
    // string-based connect would fail with a runtime warning.
    if (qobject_cast<CStandardItemModel*>(model)) {
        connect(model, SIGNAL(SignalRemoveKeyRole(const QModelIndex&, int)), this,
                SLOT(OnSourceRemoveKeyRole(QModelIndex, int)));
    }
    connect(model, SIGNAL(destroyed(QObject*)), this, SLOT(OnDestroyed(QObject*)));

    emit SignalModelInserted(model);
    return true;
}

bool CCombinationModel::RemoveModel(QStandardItemModel* model)
{
    if (!model || !IsExitSourceModel(model))
        return false;
    OnDestroyed(model);
    return true;
}

void CCombinationModel::RemoveAllModels()
{
    // The count is taken up front, so that a slot that adds models during the removal cannot keep
    // the loop running.
    const int nCount = m_vecSourceModels.size();
    for (int i = 0; i < nCount && !m_vecSourceModels.isEmpty(); ++i)
        OnDestroyed(m_vecSourceModels.first());
}

QStandardItemModel* CCombinationModel::GetModel(int position) const
{
    if (position < 0 || position >= m_vecSourceModels.size())
        return nullptr;
    return m_vecSourceModels.at(position);
}

QStandardItemModel* CCombinationModel::GetModel(const QModelIndex& index) const
{
    return GetSourceModel(index);
}

QStandardItemModel* CCombinationModel::GetSourceModel(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const QModelIndex miRoot = m_miRootIndex;
    int iRow = 0;
    // Climbs to the ancestor directly under the root and keeps its row. An index outside the
    // root's subtree runs into the invalid top and has no source.
    for (QModelIndex miCur = index; miCur != miRoot; miCur = miCur.parent()) {
        if (!miCur.isValid())
            return nullptr;
        iRow = miCur.row();
    }
    // Takes off one model's rows after another until the row falls inside: with sources of 3 and 4
    // rows, row 5 becomes 2 and then -2, so the second one owns it. Rows past the sum belong to no
    // source.
    for (QStandardItemModel* pModel : m_vecSourceModels) {
        iRow -= pModel->rowCount();
        if (iRow < 0)
            return pModel;
    }
    return nullptr;
}

void CCombinationModel::GetAllModels(QVector<QStandardItemModel*>& models) const
{
    models.clear();
    models += m_vecSourceModels;
}

bool CCombinationModel::IsExitSourceModel(const QAbstractItemModel* model) const
{
    return std::any_of(m_vecSourceModels.cbegin(), m_vecSourceModels.cend(),
                       [model](const QStandardItemModel* pListed) { return pListed == model; });
}

int CCombinationModel::GetModelBeginRow(const QAbstractItemModel* model) const
{
    const auto it = std::find_if(m_vecSourceModels.cbegin(), m_vecSourceModels.cend(),
                                 [model](const QStandardItemModel* pListed) { return pListed == model; });
    return TopLevelRowsBefore(static_cast<int>(it - m_vecSourceModels.cbegin()));
}

int CCombinationModel::TopLevelRowsBefore(int iPosition) const
{
    int nRows = 0;
    for (int i = 0; i < iPosition && i < m_vecSourceModels.size(); ++i)
        nRows += m_vecSourceModels.at(i)->rowCount();
    return nRows;
}

QModelIndex CCombinationModel::MapToSource(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return QModelIndex();
    // OnDestroyed has already taken the model off the list while this range is armed, so the row
    // sums could credit its copies to another model.
    if (m_pPrivate->m_modelRemoval.Holds(index))
        return QModelIndex();

    const QModelIndex miRoot = m_miRootIndex;
    QVector<int> vecRows;
    for (QModelIndex miCur = index; miCur != miRoot; miCur = miCur.parent()) {
        if (!miCur.isValid())
            return QModelIndex();
        vecRows.prepend(miCur.row());
    }
    if (vecRows.isEmpty())
        return QModelIndex();
    QStandardItemModel* pSource = GetSourceModel(index);
    if (!pSource)
        return QModelIndex();
    // Turns the combined row into the source's own: with 3 rows in front, the path 5, 1 becomes 2,
    // 1.
    vecRows[0] -= GetModelBeginRow(pSource);

    const RowRange& removal = m_pPrivate->m_removal;
    const RowRange& insertion = m_pPrivate->m_insertion;
    QModelIndex miParent;
    for (int i = 0; i < vecRows.size(); ++i) {
        int iRow = vecRows.at(i);
        // A copy at or behind the range stands for a later source row. With source rows 1 to 2 on
        // their way out and their copies gone, copy row 1 maps to source row 3.
        if (removal.Shifts(miParent, iRow))
            iRow += removal.Count();
        else if (insertion.Shifts(miParent, iRow))
            iRow += insertion.Count();
        if (i + 1 == vecRows.size())
            return pSource->index(iRow, index.column(), miParent);
        // Descends through column 0, where the children hang; the wanted column is applied at the
        // last step.
        miParent = pSource->index(iRow, 0, miParent);
        // A copy deeper than its source (after a reset) has no source.
        if (!miParent.isValid())
            return QModelIndex();
    }
    return QModelIndex();
}

QModelIndex CCombinationModel::MapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    const RowRange& removal = m_pPrivate->m_removal;
    const RowRange& insertion = m_pPrivate->m_insertion;
    if (insertion.Holds(sourceIndex))
        return QModelIndex();

    QVector<int> vecRows;
    for (QModelIndex miCur = sourceIndex; miCur.isValid(); miCur = miCur.parent()) {
        const QModelIndex miParent = miCur.parent();
        int iRow = miCur.row();
        // The reverse of the shift in MapToSource: with source rows 1 to 2 leaving, row 2 has no
        // copy any more and row 3 is found at copy row 1.
        if (removal.Shifts(miParent, iRow)) {
            if (iRow <= removal.iLast)
                return QModelIndex();
            iRow -= removal.Count();
        } else if (insertion.Shifts(miParent, iRow)) {
            iRow -= insertion.Count();
        }
        vecRows.prepend(iRow);
    }

    QModelIndex miTarget = m_miRootIndex;
    for (int i = 0; i < vecRows.size(); ++i) {
        const int iRow = i == 0 ? vecRows.at(i) + GetModelBeginRow(sourceIndex.model()) : vecRows.at(i);
        miTarget = index(iRow, 0, miTarget);
        if (!miTarget.isValid())
            return QModelIndex();
    }
    // The walk stayed in column 0 to find the parents, so the source's column is put in here.
    return index(miTarget.row(), sourceIndex.column(), miTarget.parent());
}

bool CCombinationModel::SetSourceData(const QModelIndex& index, const QVariant& value, int role)
{
    QStandardItemModel* pSource = GetSourceModel(index);
    if (!pSource)
        return CStandardItemModel::setData(index, value, role);
    // A nested combination holds copies as well, so the write is passed down until it reaches a
    // model that is no combination, or a row without a source.
    if (auto* pCombination = qobject_cast<CCombinationModel*>(pSource))
        return pCombination->SetSourceData(MapToSource(index), value, role);
    return pSource->setData(MapToSource(index), value, role);
}

void CCombinationModel::sort(int column, Qt::SortOrder order)
{
    // The mapping rests on the row order, so reordering the copies would tie them to the wrong
    // source rows.
    Q_UNUSED(column)
    Q_UNUSED(order)
}

void CCombinationModel::OnSourceRowsInserted(QModelIndex miParent, int iFirst, int iLast)
{
    auto* pSource = qobject_cast<QStandardItemModel*>(sender());
    if (!pSource || !pSource->index(iFirst, 0, miParent).isValid())
        return;
    RowRange& insertion = m_pPrivate->m_insertion;
    // Armed before the first copy is made, since the source already has the rows while this model
    // lacks them; OnRowsInsertedThis clears it.
    insertion.Set(miParent, iFirst, iLast, true);

    QModelIndex miTarget = MapFromSource(miParent);
    if (!miTarget.isValid()) {
        // A source row without a copy: its new children have no place here.
        if (miParent.isValid()) {
            insertion.Clear();
            return;
        }
        miTarget = m_miRootIndex;
    }
    // Rows directly under the root share it with other sources and need the begin row added: with
    // 3 rows in front, source rows 1 and 2 go to 4 and 5.
    const bool bTopLevel = !miTarget.isValid() || miTarget == QModelIndex(m_miRootIndex);
    const int iOffset = bTopLevel ? GetModelBeginRow(pSource) : 0;
    QStandardItem* pTargetItem = miTarget.isValid() ? itemFromIndex(miTarget) : invisibleRootItem();
    // QStandardItem refuses a row beyond its rows without taking the items.
    if (!pTargetItem || iFirst + iOffset > pTargetItem->rowCount()) {
        insertion.Clear();
        return;
    }

    const QStandardItem* pSourceParent = miParent.isValid() ? pSource->itemFromIndex(miParent)
                                                            : pSource->invisibleRootItem();
    const int nColumns = pSource->columnCount(miParent);
    for (int r = iFirst; r <= iLast; ++r) {
        QList<QStandardItem*> lstItems;
        for (int c = 0; c < nColumns; ++c) {
            // A cell without an item gets a fresh CStandardItem, so that the copied row keeps its
            // width. insertRow takes ownership of the items.
            const QStandardItem* pItem = pSourceParent ? pSourceParent->child(r, c) : nullptr;
            lstItems.append(pItem ? pItem->clone() : new CStandardItem);
        }
        pTargetItem->insertRow(r + iOffset, lstItems);
    }
}

void CCombinationModel::OnSourceRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast)
{
    auto* pSource = qobject_cast<QAbstractItemModel*>(sender());
    if (!pSource)
        return;
    RowRange& removal = m_pPrivate->m_removal;
    // Set but not armed: the copies are still there, so positions must be taken unshifted.
    // OnRowsRemovedThis arms the range once removeRows has dropped them, and the listeners behind
    // it then map with the shift.
    removal.Set(miParent, iFirst, iLast, false);

    QModelIndex miTarget = MapFromSource(miParent);
    if (!miTarget.isValid()) {
        if (miParent.isValid()) {
            removal.Clear();
            return;
        }
        miTarget = m_miRootIndex;
    }
    const bool bTopLevel = !miTarget.isValid() || miTarget == QModelIndex(m_miRootIndex);
    const int iAt = iFirst + (bTopLevel ? GetModelBeginRow(pSource) : 0);
    // Only the copies that exist go; a copy may hold fewer rows than its source.
    const int nCount = qMin(iLast - iFirst + 1, rowCount(miTarget) - iAt);
    // With 4 copied rows, an iAt of 3 and source rows 3 to 5 leaving, the smaller of 3 and 1 is
    // taken. Zero or less removes nothing.
    if (nCount > 0)
        removeRows(iAt, nCount, miTarget);
    removal.Clear();
}

void CCombinationModel::OnSourceDataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight)
{
    Q_UNUSED(miBottomRight)
    if (!miTopLeft.model())
        return;
    const QModelIndex miTarget = MapFromSource(miTopLeft);
    if (!miTarget.isValid())
        return;
    // A role missing from this map leaves the copy's value as it is; OnSourceRemoveKeyRole is the
    // path that clears a role.
    const QMap<int, QVariant> mapRoles = miTopLeft.model()->itemData(miTopLeft);
    for (auto it = mapRoles.cbegin(); it != mapRoles.cend(); ++it)
        setData(miTarget, it.value(), it.key());
}

void CCombinationModel::OnSourceRemoveKeyRole(QModelIndex miSource, int iRole)
{
    const QModelIndex miTarget = MapFromSource(miSource);
    if (miTarget.isValid())
        setData(miTarget, QVariant(), iRole);
}

void CCombinationModel::OnDestroyed(QObject* pObject)
{
    const int iPosition = m_pPrivate->m_vecObjects.indexOf(pObject);
    if (iPosition < 0)
        return;
    // The object may be half destroyed: its row count is never asked.
    int nOthers = 0;
    for (int i = 0; i < m_vecSourceModels.size(); ++i) {
        if (i != iPosition)
            nOthers += m_vecSourceModels.at(i)->rowCount();
    }
    const int nTotal = rowCount(m_miRootIndex);
    const int iBegin = TopLevelRowsBefore(iPosition);

    // A model taken out by RemoveModel lives on, and its later changes would still reach the slots
    // without this.
    disconnect(pObject, nullptr, this, nullptr);
    m_vecSourceModels.remove(iPosition);
    m_pPrivate->m_vecObjects.remove(iPosition);

    // With 10 rows under the root and 7 counted for the other models, 3 rows go; this replaces
    // asking the object.
    const int nCount = nTotal - nOthers;
    RowRange& modelRemoval = m_pPrivate->m_modelRemoval;
    modelRemoval.Set(m_miRootIndex, iBegin, iBegin + nCount - 1, true);
    removeRows(iBegin, nCount, m_miRootIndex);
    // Covers a model without rows, where no rowsRemoved signal comes to clear the range.
    modelRemoval.Clear();
}

void CCombinationModel::OnRowsInsertedThis(QModelIndex miCur, int iFirst, int iLast)
{
    Q_UNUSED(miCur)
    Q_UNUSED(iFirst)
    Q_UNUSED(iLast)
    m_pPrivate->m_insertion.Clear();
}

void CCombinationModel::OnRowsRemovedThis(QModelIndex miCur, int iFirst, int iLast)
{
    Q_UNUSED(miCur)
    Q_UNUSED(iFirst)
    Q_UNUSED(iLast)
    m_pPrivate->m_removal.bArmed = true;
    // The copies of the model taken out are gone now, and rows that moved up into their place must
    // map as usual.
    m_pPrivate->m_modelRemoval.Clear();
}

} // namespace OstraGUIToolkit
