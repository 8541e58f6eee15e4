#ifndef OSTRAGUITOOLKIT_COPYINGCOMBINATIONMODEL_H
#define OSTRAGUITOOLKIT_COPYINGCOMBINATIONMODEL_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/StandardItemModel.h"

#include <QPersistentModelIndex>
#include <QVector>

namespace OstraGUIToolkit {

class CCombinationModelPrivate;

// Merges several QStandardItemModels by copying them: clones of every source
// tree sit under one root index, the top-level rows of the sources following
// one another in list order. The copies follow the sources' row insertions,
// row removals, data changes and (for CStandardItemModel sources) cleared
// roles; writes meant for a source go through SetSourceData.
//
// The position of a copy is computed from the source path and the row counts
// of the models listed before it, so a copy and its source are expected to
// stay in step:
// - resets, layout changes (QStandardItemModel::sort), column changes and
//   moves of a source are not followed; after clear() of a source its copies
//   stay and map to whatever the row counts now say;
// - rows inserted or removed under a source row that has no copy (children of
//   a row that was inserted with its children, which are not copied) are
//   ignored, and so is an insert beyond the rows the parent's copy holds;
// - taking a model out removes the rows under the root index that the other
//   models do not account for, so rows the host put there itself may go with
//   it.
// Mapping works from inside this model's own change signals and those of the
// sources, which is why this model's own rowsInserted and rowsRemoved are
// connected first, before any view or proxy.
class OSTRAGUITOOLKIT_EXPORT CCombinationModel : public CStandardItemModel
{
    Q_OBJECT

public:
    explicit CCombinationModel(QObject* parent = nullptr);
    ~CCombinationModel() override;

    // Copies inserted from now on go under the index; existing ones stay.
    // An index of another model is refused.
    void SetRootIndex(const QModelIndex& index);
    QModelIndex RootIndex() const;

    bool AddModel(QStandardItemModel* model);
    bool InsertModel(unsigned int position, QStandardItemModel* model);
    bool RemoveModel(QStandardItemModel* model);
    void RemoveAllModels();

    QStandardItemModel* GetModel(int position) const;
    QStandardItemModel* GetModel(const QModelIndex& index) const;
    QStandardItemModel* GetSourceModel(const QModelIndex& index) const;
    void GetAllModels(QVector<QStandardItemModel*>& models) const;
    bool IsExitSourceModel(const QAbstractItemModel* model) const;
    // The top-level rows of the models listed before it (of all listed models
    // when it is not listed).
    int GetModelBeginRow(const QAbstractItemModel* model) const;

    QModelIndex MapToSource(const QModelIndex& index) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;

    // Writes to the source of a copy, whose dataChanged brings the value back;
    // a row no source accounts for is written here.
    bool SetSourceData(const QModelIndex& index, const QVariant& value, int role);

    // The copies keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void SignalModelAboutToBeInserted(QStandardItemModel* pModel);
    void SignalModelInserted(QStandardItemModel* pModel);

private slots:
    void OnSourceRowsInserted(QModelIndex miParent, int iFirst, int iLast);
    void OnSourceRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnSourceDataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight);
    void OnSourceRemoveKeyRole(QModelIndex miSource, int iRole);
    void OnDestroyed(QObject* pObject);
    void OnRowsInsertedThis(QModelIndex miCur, int iFirst, int iLast);
    void OnRowsRemovedThis(QModelIndex miCur, int iFirst, int iLast);

private:
    // The top-level rows of the models listed before the position.
    int TopLevelRowsBefore(int iPosition) const;

    QVector<QStandardItemModel*> m_vecSourceModels;
    QPersistentModelIndex m_miRootIndex;
    CCombinationModelPrivate* m_pPrivate;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_COPYINGCOMBINATIONMODEL_H
