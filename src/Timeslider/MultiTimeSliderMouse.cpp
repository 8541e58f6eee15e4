// Mouse handling and selection queries of the multi-row time line.

#include "Timeslider/MultiTimeSlider.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/SelectRectSeries.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeRectSeries.h"
#include "Timeslider/TimeSlider_p.h"

#include <QMouseEvent>
#include <QtDebug>

#include <algorithm>

namespace OstraGUIToolkit {

using namespace TimeSliderInternal;

namespace {

// The release is tested this much higher, so that a release just below
// the first row still counts.
constexpr int kReleaseTolerance = 3;

} // namespace

// The rectangle is built from two inclusive corners, so the band covers x from 0 to the chart
// width minus 1 and y from 0 to m_nTop minus 1. Without a chart view the width is 0 and no point
// lies inside. The x range starts at the view's edge, not at the left edge of the chart rectangle.
bool CMultiTimeSlider::IsInTopBand(const QPoint& point) const
{
    const int nChartWidth = m_pChartView ? m_pChartView->GetChartRect().width() : 0;
    return QRect(QPoint(0, 0), QPoint(nChartWidth - 1, m_nTop - 1)).contains(point);
}

// Interpolates linearly between the axis ends. With an axis from 0 to 86400 and a chart rectangle
// starting at x 50 and 1000 wide, x 300 gives 86400 * 250 / 1000 = 21600. An x outside the
// rectangle gives a value outside the axis range. Callers must have checked m_pChartView first.
double CMultiTimeSlider::AxisValueAt(int x) const
{
    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);
    const QRect rcChart = m_pChartView->GetChartRect();
    // A chart without width would divide by zero below, so the start of the axis stands in.
    if (rcChart.width() <= 0)
        return dMin;
    return (dMax - dMin) * (x - rcChart.left()) / rcChart.width() + dMin;
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pChartView)
        return;
    // Kept in view coordinates, because the move and release handlers compare it with positions
    // mapped the same way.
    m_ptPress = m_pChartView->mapFrom(this, event->localPos().toPoint());
    // Tested before the chart rectangle, so SignalClicked does not depend on the press lying
    // inside that rectangle.
    if (CTimeRectSeries* pFirst = FirstRowSeries()) {
        if (pFirst->IsClickSeries(m_ptPress))
            emit SignalClicked(0);
    }
    if (!m_pChartView->GetChartRect().contains(m_ptPress))
        return;
    m_bMoving = true;
    const bool bTopBand = IsInTopBand(m_ptPress);
    // The cursor shape doubles as state: mouseMoveEvent pans only while it is the closed hand.
    // Changing the shape during a drag would therefore stop the panning.
    m_pChartView->setCursor(bTopBand ? Qt::ClosedHandCursor : Qt::ArrowCursor);
    BeginDragPan(m_ptPress.x());
    // A drag in the rows marks a range in the selected row.
    if (!bTopBand && IsOpenSelectRect())
        m_bMarquee = true;
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pChartView)
        return;
    m_ptMouse = m_pChartView->mapFrom(this, event->localPos().toPoint());

    CSelectRectSeries* pSelect = SelectSeries();
    if (m_bMarquee && pSelect) {
        const CChartAxis& axis = m_pChartView->m_axisHorizontal;
        double dMin = 0;
        double dMax = 0;
        axis.GetMinMax(dMin, dMax);
        // Both ends are clamped to the visible axis range, so a drag beyond the chart marks no
        // further than its edge. They are passed on as press and mouse position, without being
        // sorted.
        const double dPress = qBound(dMin, axis.CalcPosPoint(m_ptPress.x()), dMax);
        const double dMouse = qBound(dMin, axis.CalcPosPoint(m_ptMouse.x()), dMax);
        // Each move replaces the earlier ranges, so a drag leaves one range that follows the
        // mouse.
        pSelect->Clear();
        pSelect->AddSelectRect(unsigned(pSelect->GetSelectIndex()), dPress, dMouse);
    }

    if (m_bMoving) {
        if (m_pChartView->cursor().shape() == Qt::ClosedHandCursor) {
            DragPan(m_ptMouse.x());
            ShowCenterTime();
        }
        // Every drag repaints, also one in the rows that does not pan. The return keeps the hover
        // code below from replacing the cursor that the press chose.
        RepaintTimeSlider();
        return;
    }

    OnUpdateTimeSlider();
    int nLeft = 0;
    int nRight = 0;
    // The cast is unchecked, so the view held in m_pChartView has to be a CMultiChartView.
    static_cast<CMultiChartView*>(m_pChartView.data())->GetMargins(nLeft, nRight);
    const int nChartWidth = m_pChartView->GetChartRect().width();
    const QRect rcHand(QPoint(nLeft, 0), QPoint(nLeft - nRight + nChartWidth - 1, m_nTop - 1));
    m_pChartView->setCursor(rcHand.contains(m_ptMouse) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag state is reset before the first return, so no drag stays active when another button
    // is released or the view is gone. The press offset and x are copied first because the code
    // below still needs them.
    m_bMarquee = false;
    const int nPressOffset = m_nPressOffset;
    const int nPressX = m_ptPress.x();
    m_nPressOffset = 0;
    m_bMoving = false;
    m_ptPress = QPoint(0, 0);

    if (event->button() != Qt::LeftButton || !m_pChartView)
        return;
    const QPoint pos = m_pChartView->mapFrom(this, event->localPos().toPoint());
    m_pChartView->setCursor(IsInTopBand(pos) ? Qt::OpenHandCursor : Qt::ArrowCursor);

    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);

    if (CChartSeries* pMouseText = m_pChartView->GetSeries(CChartSeries::SeriesMouseText)) {
        if (pos.x() != nPressX) {
            // The mouse moved while pressed: the centre becomes the play time.
            const time_t tCentre = AxisToTime((dMin + dMax) / 2);
            const QDateTime dtCentre = FromTime32(quint32(tCentre));
            // Compares with the previous play time, so this has to come before m_dtPlayTime is
            // overwritten. A centre on another day does not switch the mid line on, and while the
            // line is hidden neither the play time changes nor a signal goes out.
            if (m_dtPlayTime.date() == dtCentre.date())
                m_pChartView->SetShowMidLine(true);
            if (m_pChartView->IsShowMidLine()) {
                m_dtPlayTime = dtCentre;
                emit SignalMouseClick(tCentre);
                emit SignalMouseClick(0, tCentre);
            }
        }
        pMouseText->Clear();
    }

    CTimeRectSeries* pFirst = FirstRowSeries();
    if (!m_pChartView->GetChartRect().contains(pos) || !pFirst
        || !pFirst->IsClickSeries(QPoint(pos.x(), pos.y() - kReleaseTolerance)))
        return;

    const time_t t = AxisToTime(AxisValueAt(pos.x()));
    // Only x is compared, so a purely vertical movement still counts as a click. The clicked time,
    // not the centre, becomes the play time.
    if (pos.x() == nPressX) {
        m_pChartView->SetShowMidLine(true);
        m_dtPlayTime = FromTime32(quint32(t));
        emit SignalMouseClick(t);
        emit SignalMouseClick(0, t);
        return;
    }
    // A drag ending on the first row arrives here after the centre may already have been reported
    // through SignalMouseClick, so receivers can get both signals from one release.
    emit SignalSelect(0, AxisToTime(dMin + nPressOffset), t);
}

void CMultiTimeSlider::GetMarqueeAreaRects(unsigned int& uIndex,
                                           QList<struTimeSliderData::SelectedData>& lstRects) const
{
    // Cleared before the series is looked up, so a caller gets an empty list rather than old
    // ranges when there is no selection series.
    lstRects.clear();
    const CSelectRectSeries* pSelect = SelectSeries();
    if (!pSelect)
        return;
    QVector<struTimeSliderData::SelectedData> vecRects;
    pSelect->GetSelectRects(uIndex, vecRects);
    for (const struTimeSliderData::SelectedData& data : qAsConst(vecRects))
        lstRects.append(data);
}

void CMultiTimeSlider::GetValidMarqueeAreaRects(unsigned int& uIndex,
                                                QList<struTimeSliderData::SelectedData>& lstRects) const
{
    // The ranges go to a local list, which keeps the caller's list untouched until the row has
    // passed both checks.
    QList<struTimeSliderData::SelectedData> lstMarquee;
    GetMarqueeAreaRects(uIndex, lstMarquee);
    QVector<CChartSeries*> vsChartSeries;
    // Without a view the vector stays empty, and the size check below then rejects every row.
    if (m_pChartView)
        m_pChartView->GetSeries(CChartSeries::SeriesTimeRect, vsChartSeries);

    // Compared unsigned: a row above the int range must not index below 0.
    if (uIndex == static_cast<uint>(-1) || uIndex >= static_cast<uint>(vsChartSeries.size())) {
        qWarning("CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || "
                 "static_cast<int>(uIndex) >= vsChartSeries.size()");
        return;
    }
    // The row number is used directly as the position among the time rectangle series, so the view
    // has to return them in row order.
    const auto* pTimeRectSeries = dynamic_cast<const CTimeRectSeries*>(vsChartSeries.at(int(uIndex)));
    if (!pTimeRectSeries) {
        qWarning("CMultiTimeSlider::GetValidMarqueeAreaRects: NULL == pTimeRectSeries");
        return;
    }
    lstRects.clear();
    for (const struTimeSliderData::SelectedData& data : qAsConst(lstMarquee)) {
        // Through a signed integer: a negative double straight to unsigned
        // is undefined.
        const quint64 nBegin = quint64(qint64(data.begin));
        const quint64 nEnd = quint64(qint64(data.end));
        quint64 nCoveredBegin = 0;
        quint64 nCoveredEnd = 0;
        // Fractions are cut off before the test: a range from 100.7 to 250.2 is looked up as 100
        // to 250. Each marquee range adds at most one covered range, and one without an
        // intersection adds nothing.
        if (pTimeRectSeries->Intersects(nBegin, nEnd, nCoveredBegin, nCoveredEnd)) {
            struTimeSliderData::SelectedData covered;
            covered.begin = double(nCoveredBegin);
            covered.end = double(nCoveredEnd);
            lstRects.append(covered);
        }
    }
}

} // namespace OstraGUIToolkit
