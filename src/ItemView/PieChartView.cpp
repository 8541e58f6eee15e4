/*
 * Turns a list of model cells into a pie chart with labels and a legend. ReDrawChart stores the
 * cells, their total and their legend names; painting, hit testing and rubber-band selection then
 * all get their geometry from Slices, which reads the current values on each call and shares them
 * out of that stored total. Two coordinate systems are in play: slice regions and hit tests use
 * content coordinates, margin included, while labels are placed relative to the pie's own square
 * and shifted by the painter. The sizes both depend on are set in updateGeometries.
 */
#include "ItemView/PieChartView.h"

#include "ItemView/PieChartView_p.h"
#include "Menu/Menu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>
#include <QtMath>

#include <cmath>
#include <limits>

namespace OstraGUIToolkit {

namespace {

// Equals 257; the role holds a colour name as text, which ColourOf parses.
constexpr int kRoleColour = Qt::UserRole + 1;
// Legend columns, measured from the right edge of the pie. With a pie of 200 and a margin of 10,
// squares start at x 310, names at 340 and values at 530.
constexpr int kLegendSquareOffset = 100;
constexpr int kLegendNameOffset = 130;
constexpr int kLegendValueOffset = 320;
constexpr int kLegendFirstY = 20;
constexpr int kLegendStep = 30;
constexpr int kLegendSquareSide = 20;
constexpr int kLegendTextDrop = 13;
// Leader lines go 10 pixels diagonally away from the arc, then run level until they are 15 pixels
// from it horizontally.
constexpr int kLeaderBend = 10;
constexpr int kLeaderEnd = 15;

// The point at the mean of two angles on the circle of radius width / 2
// around the rectangle's centre, in single precision.
QPointF ArcPoint(float fX, float fY, float fWidth, float fHeight, double dStartAngle, double dEndAngle)
{
    // The height only places the centre; the radius comes from the width alone, so a rectangle
    // that isn't square still gets a circle. The sine is subtracted because y grows downwards on
    // screen.
    const float fRadius = fWidth / 2.0f;
    const float fMid = float((dStartAngle + dEndAngle) / 2.0) * float(M_PI) / 180.0f;
    return QPointF(double(fX + fWidth / 2.0f + fRadius * std::cos(fMid)),
                   double(fY + fHeight / 2.0f - fRadius * std::sin(fMid)));
}

// Degrees as the sixteenths drawPie takes, truncated; clamped so that a
// value raised far beyond the charted total cannot overflow the int.
int ToSixteenths(double dDegrees)
{
    // For example, 33.3 degrees is 532.8 sixteenths and becomes 532.
    const double dSixteenths = dDegrees * 16.0;
    // Both tests are negated so that a NaN, which fails every comparison, returns here instead of
    // reaching the int conversion.
    if (!(dSixteenths > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(dSixteenths < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(dSixteenths);
}

// Text that isn't a number, or an invalid index, reads as 0 and so gets no slice.
double ValueOf(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toDouble();
}

// A missing or unknown colour name gives an invalid QColor, not an error.
QColor ColourOf(const QModelIndex& index)
{
    QColor colour;
    colour.setNamedColor(index.data(kRoleColour).toString());
    return colour;
}

} // namespace

namespace Internal {

// The 'g' format drops trailing zeros, so 2.5 prints as "2.5", but a fraction with no exact binary
// form, such as 0.1, shows its stray digits.
QString PieValueText(double dValue)
{
    return QString::number(dValue, 'g', 32);
}

// A sweep of 90 gives "25%" and one of 120 gives "33%".
QString PiePercentText(double dSweep)
{
    return QString::number(dSweep * 100 / 360, 'g', 2) + QLatin1Char('%');
}

// Works without a painter, from text sizes measured by the caller. Example with a pie of 200: a
// slice from 0 to 18 degrees has its middle at 9, so ptArc is (198, 84), ptBend (208, 74) and
// ptEnd (213, 74).
PieLabelPlacement PlacePieLabels(double dStart, double dSweep, int iPieSize, int iValueWidth, int iPercentWidth,
                                 int iFontHeight, bool bShowValue)
{
    PieLabelPlacement placement;
    const double dMid = dStart + dSweep / 2;
    const float fPie = float(iPieSize);
    const QPointF ptArc = ArcPoint(0.0f, 0.0f, fPie, fPie, dMid, dMid);
    const float fArcX = float(ptArc.x());
    const float fArcY = float(ptArc.y());
    placement.ptArc = QPoint(int(fArcX), int(fArcY));

    // A middle of exactly 90 counts as right and exactly 270 as left. Labels left of the pie must
    // end at the leader line, which is why their text is moved back by its width below.
    const bool bRightSide = dMid <= 90 || dMid > 270;
    const int iBendX = bRightSide ? kLeaderBend : -kLeaderBend;
    const int iBendY = (dMid <= 180) ? -kLeaderBend : kLeaderBend;
    const int iEndX = bRightSide ? kLeaderEnd : -kLeaderEnd;
    placement.ptBend = placement.ptArc + QPoint(iBendX, iBendY);
    placement.ptEnd = placement.ptArc + QPoint(iEndX, iBendY);

    // With the value hidden the percentage moves up into its place.
    const int iSecondLine = bShowValue ? iFontHeight : 0;
    if (dSweep <= kPieThinSliceSweep) {
        placement.bLeaderLines = true;
        // The percent line lines up with the value text, shown or not.
        const int iTextX = bRightSide ? placement.ptEnd.x() : placement.ptEnd.x() - iValueWidth;
        placement.ptValue = QPoint(iTextX, placement.ptEnd.y());
        placement.ptPercent = QPoint(iTextX, placement.ptEnd.y() + iSecondLine);
    } else {
        // Centred halfway between the pie's centre and the arc point.
        const int iQuarter = iPieSize / 4;
        // Halfway is (arc + size / 2) / 2, that is arc / 2 + size / 4. For a pie of 200 and a
        // slice from 0 to 90 degrees the arc point is about (170.7, 29.3), so the text is centred
        // on x 135 with its baseline at y 64.
        placement.ptValue = QPoint(int(fArcX / 2 + iQuarter - iValueWidth / 2), int(fArcY / 2 + iQuarter));
        placement.ptPercent =
            QPoint(int(fArcX / 2 + iQuarter - iPercentWidth / 2), int(fArcY / 2 + iQuarter + iSecondLine));
    }
    return placement;
}

} // namespace Internal

// The 20 is the margin of 10 on both sides. These are starting sizes only; updateGeometries
// replaces them when the view is resized.
CPieChartView::CPieChartView(QWidget* parent)
    : QAbstractItemView(parent)
    , m_iTotalSize(height())
    , m_iPieSize(height() - 20)
{
    horizontalScrollBar()->hide();
    verticalScrollBar()->hide();
}

// The rubber band is a child of the viewport, so Qt deletes it with the view.
CPieChartView::~CPieChartView() = default;

// Takes over the cells to chart and works out what is not read again later: the total and the
// legend names.
void CPieChartView::ReDrawChart(QList<QModelIndex> lstIndex, bool bRowHeader)
{
    QList<QPersistentModelIndex> lstHeld;
    lstHeld.reserve(lstIndex.size());
    for (const QModelIndex& index : lstIndex)
        lstHeld.append(QPersistentModelIndex(index));
    if (lstHeld != m_lstIndex)
        m_lstIndex = lstHeld;

    m_dTotalValue = 0.0;
    m_vecNames.clear();
    for (const QModelIndex& index : lstIndex) {
        const double dValue = ValueOf(index);
        // Negative values don't reduce the total, since they get no slice. Values of 30, -5 and 10
        // give a total of 40 and sweeps of 270 and 90 degrees.
        if (dValue > 0)
            m_dTotalValue += dValue;
        QString strName;
        if (const QAbstractItemModel* pModel = index.model()) {
            strName = bRowHeader ? pModel->headerData(index.row(), Qt::Vertical).toString()
                                 : pModel->headerData(index.column(), Qt::Horizontal).toString();
        }
        // A name is added even for an invalid index, to keep m_vecNames in step with m_lstIndex;
        // the legend looks names up by list position.
        m_vecNames.append(strName);
    }
    viewport()->update();
}

void CPieChartView::SetShowValueAndPercent(bool bShowValue, bool bShowPercent)
{
    m_bShowValue = bShowValue;
    m_bShowPercent = bShowPercent;
    viewport()->update();
}

void CPieChartView::getArcCenterXY(float fX, float fY, float fWidth, float fHeight, double dStartAngle,
                                   double dEndAngle, float& fOutX, float& fOutY)
{
    const QPointF ptArc = ArcPoint(fX, fY, fWidth, fHeight, dStartAngle, dEndAngle);
    fOutX = float(ptArc.x());
    fOutY = float(ptArc.y());
}

// Packs the slices one after another from 0 degrees. Because the total is fixed, they need not
// fill the circle: if a charted row is removed, the arc left over at the end belongs to no slice.
QVector<CPieChartView::Slice> CPieChartView::Slices() const
{
    QVector<Slice> vecSlices;
    // Values raised after ReDrawChart cannot be shared out of a total of 0.
    if (!(m_dTotalValue > 0))
        return vecSlices;
    double dStart = 0.0;
    for (int i = 0; i < m_lstIndex.size(); ++i) {
        const QPersistentModelIndex& index = m_lstIndex.at(i);
        if (!index.isValid())
            continue;
        const double dValue = ValueOf(index);
        if (!(dValue > 0))
            continue;
        const double dSweep = dValue * 360 / m_dTotalValue;
        // The position in m_lstIndex is kept because skipped cells make it differ from the
        // position in this vector.
        vecSlices.append({i, dValue, dStart, dSweep});
        dStart += dSweep;
    }
    return vecSlices;
}

// The wedge's tip at half the total size is also the centre of the pie, since the margin is the
// same on both sides. Going through an integer polygon makes the region approximate at its edges.
QRegion CPieChartView::SliceRegion(const Slice& slice) const
{
    QPainterPath path;
    path.moveTo(m_iTotalSize / 2, m_iTotalSize / 2);
    path.arcTo(QRectF(m_iMargin, m_iMargin, m_iPieSize, m_iPieSize), slice.dStart, slice.dSweep);
    path.closeSubpath();
    return QRegion(path.toFillPolygon().toPolygon());
}

// Empty for a cell that is not charted or has no value above 0.
QRegion CPieChartView::itemRegion(const QModelIndex& index) const
{
    if (!index.isValid())
        return QRegion();
    for (const Slice& slice : Slices()) {
        if (m_lstIndex.at(slice.iEntry) == index)
            return SliceRegion(slice);
    }
    return QRegion();
}

// A charted cell with a positive value is given the whole viewport, not the bounds of its slice;
// use itemRegion or SliceRegion for the wedge.
QRect CPieChartView::itemRect(const QModelIndex& index) const
{
    if (!index.isValid() || !m_lstIndex.contains(QPersistentModelIndex(index)) || !(ValueOf(index) > 0))
        return QRect();
    return QRect(0, 0, viewport()->width(), viewport()->height());
}

// Finds the slice by angle and distance from the centre, not through SliceRegion. Points over the
// legend or in the margin give an invalid index.
QModelIndex CPieChartView::indexAt(const QPoint& point) const
{
    if (m_lstIndex.isEmpty())
        return QModelIndex();
    const int iX = point.x() + horizontalScrollBar()->value();
    const int iY = point.y() + verticalScrollBar()->value();
    if (iX >= m_iTotalSize)
        return QModelIndex();

    const double dCentre = m_iTotalSize / 2.0;
    const double dX = iX - dCentre;
    const double dY = dCentre - iY;
    const double dDistance = std::sqrt(dX * dX + dY * dY);
    // The exact centre has no angle and would divide by zero below, so it hits nothing.
    if (dDistance == 0 || dDistance > m_iPieSize / 2.0)
        return QModelIndex();

    // acos only covers 0 to 180 degrees, so points below the centre are mirrored. With a total
    // size of 220, the point (110, 190) has dX 0 and dY -80; acos gives 90 and the result is 270.
    // The bound keeps rounding from pushing the argument outside the range of acos.
    double dAngle = qRadiansToDegrees(std::acos(qBound(-1.0, dX / dDistance, 1.0)));
    if (dY < 0)
        dAngle = 360 - dAngle;
    for (const Slice& slice : Slices()) {
        // The end angle is excluded, so a point on a shared edge belongs to the slice that starts
        // there.
        if (dAngle >= slice.dStart && dAngle < slice.dStart + slice.dSweep)
            return m_lstIndex.at(slice.iEntry);
    }
    return QModelIndex();
}

QRect CPieChartView::visualRect(const QModelIndex& index) const
{
    const QRect rect = itemRect(index);
    if (!rect.isValid())
        return QRect();
    return rect.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

void CPieChartView::scrollTo(const QModelIndex& index, ScrollHint /*hint*/)
{
    const QRect rectArea(0, 0, viewport()->width() - 1, viewport()->height() - 1);
    const QRect rect = visualRect(index);
    QScrollBar* pHorizontal = horizontalScrollBar();
    // For a charted cell the rectangle starts at minus the scroll value, so the bar returns to 0:
    // at 40, left is -40 and 40 - 40 = 0. A cell without a rectangle has left 0 and right -1,
    // which moves nothing.
    if (rect.left() < rectArea.left())
        pHorizontal->setValue(pHorizontal->value() + rect.left() - rectArea.left());
    else if (rect.right() > rectArea.right())
        pHorizontal->setValue(pHorizontal->value()
                              + qMin(rect.right() - rectArea.right(), rect.left() - rectArea.left()));
    QScrollBar* pVertical = verticalScrollBar();
    if (rect.top() < rectArea.top())
        pVertical->setValue(pVertical->value() + rect.top() - rectArea.top());
    else if (rect.bottom() > rectArea.bottom())
        pVertical->setValue(pVertical->value()
                            + qMin(rect.bottom() - rectArea.bottom(), rect.top() - rectArea.top()));
    update();
}

// The stored total and names are left alone; changed values are read at the next paint and
// measured against the old total.
void CPieChartView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QVector<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void CPieChartView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
}

void CPieChartView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

// The band is created on the first press and then reused. Its parent is the viewport, so its
// geometry is in the same coordinates as the event position.
void CPieChartView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    m_ptOrigin = event->pos();
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();
    // Keep this last: the view may be gone when the menu returns, so no member may be touched
    // afterwards.
    if (event->button() == Qt::RightButton)
        ShowContextMenu();
}

void CPieChartView::mouseMoveEvent(QMouseEvent* event)
{
    // Normalised so that dragging up or left still gives a rectangle with a positive size.
    if (m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, event->pos()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void CPieChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_pRubberBand)
        m_pRubberBand->hide();
    viewport()->update();
}

// Each entry names the change it would make, and its data, 0 for the value and 1 for the
// percentage, tells them apart after the menu closes.
void CPieChartView::ShowContextMenu()
{
    CMenu menu;
    QAction* pValueAction = menu.addAction(m_bShowValue ? QCoreApplication::translate("CPieChartView", "Hide Value")
                                                        : QCoreApplication::translate("CPieChartView", "Show Value"));
    pValueAction->setData(0);
    QAction* pPercentAction =
        menu.addAction(m_bShowPercent ? QCoreApplication::translate("CPieChartView", "Hide Percent")
                                      : QCoreApplication::translate("CPieChartView", "Show Percent"));
    pPercentAction->setData(1);

    // The menu runs its own event loop; the host may delete the view meanwhile.
    const QPointer<CPieChartView> pSelf(this);
    const QAction* pChosen = menu.exec(QCursor::pos());
    // The view is checked before any member is used; a null action means the menu was dismissed.
    if (!pSelf || !pChosen)
        return;
    if (pChosen->data().toInt() == 0)
        m_bShowValue = !m_bShowValue;
    else
        m_bShowPercent = !m_bShowPercent;
    viewport()->update();
}

// Draws the pie in scrolled coordinates first, then the legend in plain viewport coordinates.
void CPieChartView::paintEvent(QPaintEvent* /*event*/)
{
    if (m_lstIndex.isEmpty())
        return;

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QStyleOptionViewItem option = viewOptions();
    painter.setPen(option.palette.color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics metrics(font());

    painter.save();
    // Puts the pie's square at (0, 0), the origin PlacePieLabels assumes, so its points can be
    // drawn unchanged.
    painter.translate(m_iMargin - horizontalScrollBar()->value(), m_iMargin - verticalScrollBar()->value());
    const QRect rectPie(0, 0, m_iPieSize, m_iPieSize);
    painter.drawEllipse(rectPie);
    for (const Slice& slice : Slices()) {
        painter.setBrush(QBrush(ColourOf(m_lstIndex.at(slice.iEntry)), Qt::SolidPattern));
        // A single charted value sweeps the full circle; drawPie would add a radius line to it.
        if (slice.dSweep >= 360)
            painter.drawEllipse(rectPie);
        else
            painter.drawPie(rectPie, ToSixteenths(slice.dStart), ToSixteenths(slice.dSweep));

        if (!m_bShowValue && !m_bShowPercent)
            continue;
        // Both texts are measured even if one is hidden, because the value's width also positions
        // the percentage of a thin slice.
        const QString strValue = Internal::PieValueText(slice.dValue);
        const QString strPercent = Internal::PiePercentText(slice.dSweep);
        const Internal::PieLabelPlacement placement =
            Internal::PlacePieLabels(slice.dStart, slice.dSweep, m_iPieSize, metrics.horizontalAdvance(strValue),
                                     metrics.horizontalAdvance(strPercent), metrics.height(), m_bShowValue);
        if (placement.bLeaderLines) {
            painter.drawLine(placement.ptArc, placement.ptBend);
            painter.drawLine(placement.ptBend, placement.ptEnd);
        }
        if (m_bShowValue)
            painter.drawText(placement.ptValue, strValue);
        if (m_bShowPercent)
            painter.drawText(placement.ptPercent, strPercent);
    }
    painter.restore();

    // The legend stays in place while the pie scrolls.
    const int iSquareX = m_iPieSize + m_iMargin + kLegendSquareOffset;
    const int iNameX = m_iPieSize + m_iMargin + kLegendNameOffset;
    const int iValueX = m_iPieSize + m_iMargin + kLegendValueOffset;
    int iY = m_iMargin + kLegendFirstY;
    for (int i = 0; i < m_lstIndex.size(); ++i) {
        const QPersistentModelIndex& index = m_lstIndex.at(i);
        if (!index.isValid())
            continue;
        const double dValue = ValueOf(index);
        // Zero is accepted here though it has no slice, so such a cell is still listed. Skipped
        // cells leave no gap, as iY only advances after a drawn entry.
        if (!(dValue >= 0))
            continue;
        painter.setBrush(ColourOf(index));
        painter.drawRoundedRect(QRect(iSquareX, iY, kLegendSquareSide, kLegendSquareSide), 5, 5, Qt::RelativeSize);
        painter.drawText(iNameX, iY + kLegendTextDrop, m_vecNames.value(i) + QStringLiteral(" : "));
        painter.drawText(iValueX, iY + kLegendTextDrop, Internal::PieValueText(dValue));
        iY += kLegendStep;
    }
}

void CPieChartView::resizeEvent(QResizeEvent* /*event*/)
{
    updateGeometries();
}

void CPieChartView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

// The single place where the pie follows the widget's height: 220 gives a pie of 200. The content
// counts as twice as wide as it is high to make room for the legend, so a viewport 300 wide
// scrolls from 0 to 140.
void CPieChartView::updateGeometries()
{
    m_iTotalSize = height();
    m_iPieSize = m_iTotalSize - 2 * m_iMargin;
    QScrollBar* pHorizontal = horizontalScrollBar();
    pHorizontal->setPageStep(viewport()->width());
    pHorizontal->setRange(0, qMax(2 * m_iTotalSize - viewport()->width(), 0));
    QScrollBar* pVertical = verticalScrollBar();
    pVertical->setPageStep(viewport()->height());
    pVertical->setRange(0, qMax(m_iTotalSize - viewport()->height(), 0));
}

// Steps through the model's rows in the current column, whether charted or not, and stops at the
// first and last row. Other cursor actions keep the current index.
QModelIndex CPieChartView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers /*modifiers*/)
{
    QModelIndex current = currentIndex();
    switch (cursorAction) {
    case MoveUp:
    case MoveLeft: {
        const int iRow = current.row() <= 0 ? 0 : current.row() - 1;
        current = model()->index(iRow, current.column(), rootIndex());
        break;
    }
    case MoveDown:
    case MoveRight: {
        const int iLast = model()->rowCount(rootIndex()) - 1;
        const int iRow = current.row() >= iLast ? iLast : current.row() + 1;
        current = model()->index(iRow, current.column(), rootIndex());
        break;
    }
    default:
        break;
    }
    viewport()->update();
    return current;
}

int CPieChartView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int CPieChartView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool CPieChartView::isIndexHidden(const QModelIndex& /*index*/) const
{
    return false;
}

// Selects the smallest block of cells that holds every slice touched by the rectangle. If slices
// of rows 1 and 4 are hit, rows 2 and 3 are selected as well.
void CPieChartView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    QItemSelectionModel* pSelectionModel = selectionModel();
    if (!pSelectionModel)
        return;
    // The rectangle arrives in viewport coordinates, while slice regions are in content
    // coordinates.
    const QRect rectContent =
        rect.translated(horizontalScrollBar()->value(), verticalScrollBar()->value()).normalized();

    // Only charted cells have a region, so only they can be hit.
    const QModelIndex miRoot = rootIndex();
    int iTop = 0;
    int iLeft = 0;
    int iBottom = -1;
    int iRight = -1;
    bool bFound = false;
    for (const Slice& slice : Slices()) {
        const QPersistentModelIndex& index = m_lstIndex.at(slice.iEntry);
        // The block is rebuilt below from rows and columns under the root index, which would point
        // to wrong cells for an index of another model or parent.
        if (index.model() != model() || index.parent() != miRoot)
            continue;
        if (!SliceRegion(slice).intersects(rectContent))
            continue;
        if (!bFound) {
            iTop = iBottom = index.row();
            iLeft = iRight = index.column();
            bFound = true;
        } else {
            iTop = qMin(iTop, index.row());
            iBottom = qMax(iBottom, index.row());
            iLeft = qMin(iLeft, index.column());
            iRight = qMax(iRight, index.column());
        }
    }
    if (bFound) {
        pSelectionModel->select(
            QItemSelection(model()->index(iTop, iLeft, miRoot), model()->index(iBottom, iRight, miRoot)), command);
    } else {
        // An empty selection is still passed on, so a command that includes Clear removes the old
        // selection when no slice is hit.
        pSelectionModel->select(QItemSelection(QModelIndex(), QModelIndex()), command);
    }
    update();
}

// Cells without a slice add nothing; one charted cell already adds the whole viewport rectangle,
// shifted by the scroll position.
QRegion CPieChartView::visualRegionForSelection(const QItemSelection& selection) const
{
    if (selection.isEmpty())
        return QRegion(QRect());
    QRegion region;
    const QModelIndex miRoot = rootIndex();
    for (const QItemSelectionRange& range : selection) {
        for (int iRow = range.top(); iRow <= range.bottom(); ++iRow) {
            for (int iColumn = range.left(); iColumn <= range.right(); ++iColumn)
                region += visualRect(model()->index(iRow, iColumn, miRoot));
        }
    }
    return region;
}

// Returning false tells the base class that no editing started, so no trigger opens an editor.
bool CPieChartView::edit(const QModelIndex& /*index*/, EditTrigger /*trigger*/, QEvent* /*event*/)
{
    return false;
}

} // namespace OstraGUIToolkit
