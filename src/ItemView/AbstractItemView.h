#ifndef OSTRAGUITOOLKIT_ABSTRACTITEMVIEW_H
#define OSTRAGUITOOLKIT_ABSTRACTITEMVIEW_H

#include "Core/GUIToolkitGlobal.h"
#include "ItemView/ItemDataRole.h"

#include <QBasicTimer>
#include <QColor>
#include <QModelIndex>
#include <QTreeView>
#include <QVector>

namespace OstraGUIToolkit {

class CHeaderView;

// The base of the toolkit's tables and trees: the toolkit's scroll bars, a
// check-box header, grid lines drawn by the delegate, one column kept sized
// to its contents, and mouse and hover events handed to the delegate by
// name (OnMouseEvent, OnHoverEvent), whose answer comes back in
// SignalClicked.
class OSTRAGUITOOLKIT_EXPORT CAbstractItemView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorGridLine READ GetGridLineColor WRITE SetGridLineColor)

public:
    explicit CAbstractItemView(QWidget* parent = nullptr);
    ~CAbstractItemView() override;

    void ShowGridLine(bool bShow);
    void ShowColumnLine(bool bShow);
    void SetGridLineColor(const QColor& color);
    QColor GetGridLineColor() const;
    // -1 keeps no column sized.
    void SetColumnResizeToContents(int iColumn);

signals:
    void SignalHeaderCheckStateChanged(Qt::CheckState enumCheckState);
    void SignalEditingFinished(QModelIndex miIndex);
    void SignalComboBoxTextChanged(QModelIndex miIndex);
    void SignalClicked(QModelIndex miIndex, OstraGUIToolkit::CItemDataRole enumTypeRole);
    void SignalClicked(QModelIndex miIndex);
    void SignalDoubleClicked(QModelIndex miIndex);
    void SignalCurrentChanged(QModelIndex miCurrent, QModelIndex miPrevious);
    void SignalTextChanged(QString strNewText);

protected slots:
    virtual void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight);
    // No default for the roles: with one, every two-argument call here
    // would be ambiguous with the overload above.
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight,
                     const QVector<int>& roles) override;
    void rowsInserted(const QModelIndex& miParent, int iStart, int iEnd) override;
    void rowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd) override;
    void currentChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious) override;
    // Every viewport gets hover events, so that the delegate sees them.
    void setupViewport(QWidget* viewport) override;

protected:
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private slots:
    void OnResizeColumnToContents();

private:
    friend class CHeaderView;
    // For bulk changes: while a full layout is pending, the tree view skips
    // its per-row work on dataChanged.
    void ScheduleItemsLayout();
    void RestartResizeTimer();
    // The index under a viewport position and the option for it.
    QModelIndex IndexAt(const QPointF& ptPos, QStyleOptionViewItem& option) const;

    bool m_bShowColumnLine = false;
    bool m_bShowGridLine = true;
    QColor m_colorGridLine = QColor(214, 214, 214);
    int m_iResizeColumn = -1;
    QBasicTimer m_timerResize;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ABSTRACTITEMVIEW_H
