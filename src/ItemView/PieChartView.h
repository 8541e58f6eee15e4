#ifndef OSTRAGUITOOLKIT_PIECHARTVIEW_H
#define OSTRAGUITOOLKIT_PIECHARTVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QAbstractItemView>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QVector>

class QRubberBand;

namespace OstraGUIToolkit {

// A pie chart of chosen cells of any model: one slice per charted index,
// sized by its display value and filled with the colour named in role 257,
// with optional value and percentage labels and a legend right of the pie.
// Angles run counter-clockwise from three o'clock. A right click offers a
// menu that switches the labels.
//
// Charted cells are held as persistent indexes: a cell whose row the model
// removed is left out (slice, legend entry and hit tests) until the next
// ReDrawChart, which the host calls after changing the model. The total
// value is the one ReDrawChart computed.
class OSTRAGUITOOLKIT_EXPORT CPieChartView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit CPieChartView(QWidget* parent = nullptr);
    ~CPieChartView() override;

    // bRowHeader: legend names from the vertical header of each index's
    // row, else from the horizontal header of its column.
    void ReDrawChart(QList<QModelIndex> lstIndex, bool bRowHeader);
    void SetShowValueAndPercent(bool bShowValue, bool bShowPercent);

    // The point at the mean of the two angles (degrees) on the circle of
    // radius fWidth / 2 around the rectangle's centre.
    void getArcCenterXY(float fX, float fY, float fWidth, float fHeight, double dStartAngle, double dEndAngle,
                        float& fOutX, float& fOutY);

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // A drawn slice: position in the charted list, angles in degrees.
    struct Slice
    {
        int iEntry;
        double dValue;
        double dStart;
        double dSweep;
    };
    // Slices of the valid charted cells with a value above 0; none while the
    // total value is 0 or less.
    QVector<Slice> Slices() const;
    // Content-coordinate region of a slice.
    QRegion SliceRegion(const Slice& slice) const;
    QRegion itemRegion(const QModelIndex& index) const;
    QRect itemRect(const QModelIndex& index) const;
    void ShowContextMenu();

    int m_iMargin = 10;
    int m_iTotalSize = 0;
    int m_iPieSize = 0;
    double m_dTotalValue = 0.0;
    QPoint m_ptOrigin;
    QRubberBand* m_pRubberBand = nullptr;
    QList<QPersistentModelIndex> m_lstIndex;
    bool m_bShowValue = false;
    bool m_bShowPercent = false;
    QVector<QString> m_vecNames;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PIECHARTVIEW_H
