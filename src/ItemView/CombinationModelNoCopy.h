#ifndef OSTRAGUITOOLKIT_COMBINATIONMODELNOCOPY_H
#define OSTRAGUITOOLKIT_COMBINATIONMODELNOCOPY_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/ModelKeyMapping.h"

#include <QAbstractItemModel>
#include <QVector>

namespace OstraGUIToolkit {

class CCombination_ModelPrivate;

// Shows several source models as one tree without copying an item. The
// top-level rows of the sources follow one another in list order; while the
// root model has top-level rows they all hang below one root row, which
// shows the root model's cell (0, 0). Reads, writes and flags go to the
// source behind a cell; the header is the root model's. The merged column
// count is the root model's; without a root model SetColumnCount sets it on
// an empty default root model, and AddModel is refused while it is 0.
//
// Changes of the sources are followed, resets and layout changes (sorting,
// row moves) included. A source column change is not a merged column
// change: the merged columns stay, and the rows concerned are announced as
// changed. When the root model is destroyed the default root model takes
// over; it has no columns, so the column count drops to 0 and AddModel is
// refused until SetColumnCount is called again.
class OSTRAGUITOOLKIT_EXPORT CCombination_Model : public QAbstractItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CCombination_Model(QObject* parent = nullptr);
    ~CCombination_Model() override;

    void SetColumnCount(int iCount);
    // Only before anything else: no model listed, no default root model.
    void SetRootModel(QAbstractItemModel* pModel);
    QAbstractItemModel* GetRootModel() const;

    bool AddModel(QAbstractItemModel* pModel);
    bool InsertModel(int iPosition, QAbstractItemModel* pModel);
    bool RemoveModel(QAbstractItemModel* pModel);
    bool DeleteModel(QAbstractItemModel* pModel);
    void RemoveAllModels();
    void DeleteAllModels();

    QAbstractItemModel* GetModel(int iPosition) const;
    void GetAllModels(QVector<QAbstractItemModel*>& vecModels) const;
    int GetModelCount() const;

    QModelIndex MapToSource(const QModelIndex& index) const;
    QModelIndex MapFromSource(const QModelIndex& sourceIndex) const;
    QAbstractItemModel* GetModelByProxyIndex(const QModelIndex& index) const;
    void UpdateModelSourceMapping(QAbstractItemModel* pModel, const QModelIndex& sourceParent);
    void ConnectRoot(QAbstractItemModel* pModel) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private slots:
    void OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight);
    void OnSourceAboutToBeReset();
    void OnSourceReset();
    void OnSourceModelDestroyed(QObject* pObject);
    void OnSourceLayoutAboutToBeChanged();
    void OnSourceLayoutChanged();
    void OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    // Moves are followed as layout changes.
    void OnSourceRowsAboutToBeMoved(QModelIndex miSourceParent, int iStart, int iEnd, QModelIndex miDestination,
                                    int iRow);
    void OnSourceRowsMoved(QModelIndex miSourceParent, int iStart, int iEnd, QModelIndex miDestination, int iRow);
    void OnClearMapping();
    void OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight);
    void OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd);
    void OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootModelDestroyed(QObject* pObject);

private:
    friend class CCombination_ModelPrivate;
    CCombination_ModelPrivate* d;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_COMBINATIONMODELNOCOPY_H
