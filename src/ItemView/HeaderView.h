#ifndef OSTRAGUITOOLKIT_HEADERVIEW_H
#define OSTRAGUITOOLKIT_HEADERVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QHeaderView>
#include <QModelIndex>
#include <QPair>
#include <QVector>

class QStyleOptionViewItem;

namespace OstraGUIToolkit {

// A header whose section 0 can carry a "check all" box. Everything it reads
// and writes is horizontal header data of its model: the check state under
// Qt::CheckStateRole of section 0, role 386 (clickable), 257 (expected number
// of checked rows) and 388 (a section width applied when the model is set).
// The box follows the check states of the rows in column 0.
class OSTRAGUITOOLKIT_EXPORT CHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetAutoChangeCheckbox(bool bAuto);
    void InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const;

    void setModel(QAbstractItemModel* model) override;

signals:
    void SignalCheckStateChanged(Qt::CheckState enumCheckState);
    void SignalHeadClicked(Qt::CheckState enumCheckState);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private slots:
    void OnDataChanged(const QModelIndex& miIndex);
    void OnUpdateCheckState();
    void OnRangeChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight);
    void OnRecordStale();

private:
    // What a row's check value counts as.
    enum RowState : quint8 { RowUnchecked, RowChecked, RowNeither };

    void ConnectModel(QAbstractItemModel* pModel, bool bConnect);
    RowState ReadRowState(int row) const;
    void RebuildRecord();
    void UpdateRows(int first, int last);
    void ApplyCounts();
    bool HeaderCheckable() const;

    bool m_bAutoChangeCheckbox = true;

    // The last-seen state of each top-level row and the counts over them, so
    // a change of a few rows costs a few reads instead of a recount.
    QVector<RowState> m_vecRowState;
    int m_nChecked = 0;
    int m_nUnchecked = 0;
    bool m_bRecordStale = true;
    // Rows whose change was ignored; read again before the next count.
    QVector<QPair<int, int>> m_vecStaleRows;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_HEADERVIEW_H
