/*
 * Moves and resizes the visible span of a time line on zooming, wheel turns, step moves, dragging
 * and incoming play times. The work is done on the chart view's horizontal axis, whose values are
 * seconds shifted by the difference between the system's time zone and the slider's own;
 * SegmentToAxis and AxisToTime convert in the two directions. SetTimeRange sets the limits, and
 * the zoom table gives span, ticks and steps for a level. Zooms, step moves and play times finish
 * by posting a repaint event; DragPan and SetMinMaxBySpan leave that to the caller.
 */
#include "Timeslider/TimeSlider.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeSlider_p.h"
#include "Core/InitGuiModule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaType>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace OstraGUIToolkit {

using namespace TimeSliderInternal;

namespace {

// Added at both ends of the date range, so that a day-long span can still be centred on the first
// or last midnight: half of 86400 is 43200.
constexpr int kSlackSeconds = 43200;
constexpr int kOutsideSpan = 86400;
// Zooming in lowers the level, towards longer spans. It needs this level or a higher one, so
// stepping down ends at level 9.
constexpr int kLowestZoomInLevel = 10;
// The longest span: the whole range of 32-bit times.
constexpr double kMaxSpan = 4294967296.0;

// Seconds for one zoom level: the visible span, the distance between ticks, how far a drag may
// pass the range's midnights, and the length of one step move.
struct struZoomLevel
{
    int nSpan;
    int nTickStep;
    int nOvershoot;
    int nMoveStep;
};

// Indexed by level - 7.
const struZoomLevel kZoomLevels[] = {
    {86400, 43200, 43200, 43200},
    {86400, 21600, 43200, 21600},
    {86400, 7200, 43200, 7200},
    {43200, 3600, 21600, 3600},
    {21600, 1800, 10800, 1800},
    {7200, 600, 3600, 600},
    {3600, 300, 1800, 300},
    {720, 60, 150, 60},
};

// Gives null for a level outside the table; callers then fall back to a one-day span or a step of
// 0.
const struZoomLevel* ZoomLevel(int nLevel)
{
    if (nLevel < CTimeSlider::ScaleDayByHalfDay || nLevel > CTimeSlider::ScaleTwelveMinutes)
        return nullptr;
    return &kZoomLevels[nLevel - CTimeSlider::ScaleDayByHalfDay];
}

} // namespace

CTimeSlider::CTimeSlider(CChartView* pChartView, QWidget* parent)
    : QFrame(parent)
    , m_pChartView(pChartView)
    , m_bMoving(false)
    , m_nTimeZoneSeconds(SystemTimeZoneToSecond())
    , m_dtPlayTime(QDateTime::currentDateTime())
    , m_bEnableCurPlayTime(false)
    , m_nRangeBegin(ToTime32(QDateTime(QDate::currentDate(), QTime(0, 0))))
    , m_nRangeEnd(ToTime32(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0))))
    , m_nZoomLevel(ScaleDayByHalfDay)
    , m_nPressOffset(0)
    , m_bZoomAtMouse(false)
    , m_dPressMin(0)
    , m_dPressMax(0)
    , m_pUpdateTimer(new QTimer(this))
    , m_strMouseTextFormat(QStringLiteral("hh:mm:ss"))
{
    // The time lines' signals carry time_t; spies and queued connections
    // need the name.
    qRegisterMetaType<time_t>("time_t");

    setAttribute(Qt::WA_MouseTracking);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &CTimeSlider::OnUpdateTimeSlider);
    connect(this, &CTimeSlider::SignalMouseEnter, this, &CTimeSlider::OnUpdateTimeSlider);
    if (pChartView) {
        connect(pChartView, &CChartView::SignalMoveLeft, this, &CTimeSlider::MoveLeft);
        connect(pChartView, &CChartView::SignalMoveRight, this, &CTimeSlider::MoveRight);
        connect(pChartView, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
        connect(pChartView, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
        connect(pChartView, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    }
}

// Clips a segment to the date range and gives its ends in axis seconds; on false the outputs are
// untouched. Both range ends count as inside, so a segment that merely touches one passes with
// zero length.
bool CTimeSlider::SegmentToAxis(const QDateTime& dtBegin, const QDateTime& dtEnd, qint64& nXBegin,
                                qint64& nXEnd) const
{
    if (!dtBegin.isValid() || !dtEnd.isValid() || dtEnd < dtBegin)
        return false;
    const bool bBeginInside = m_dtBeginDate <= dtBegin && dtBegin <= m_dtEndDate;
    const bool bEndInside = m_dtBeginDate <= dtEnd && dtEnd <= m_dtEndDate;
    // A recording running across the whole range shows too, clipped.
    const bool bCovers = dtBegin < m_dtBeginDate && m_dtEndDate < dtEnd;
    if (!bBeginInside && !bEndInside && !bCovers)
        return false;
    const QDateTime dtB = std::max(dtBegin, m_dtBeginDate);
    const QDateTime dtE = std::min(dtEnd, m_dtEndDate);
    // m_nRangeBegin lies half a day before the begin date, so the slack is added back. A segment
    // starting one hour after the first midnight begins at m_nRangeBegin + 3600 + 43200.
    nXBegin = m_nRangeBegin + m_dtBeginDate.secsTo(dtB) + kSlackSeconds;
    nXEnd = nXBegin + dtB.secsTo(dtE);
    return true;
}

CTimeSlider::~CTimeSlider()
{
    Clear();
}

void CTimeSlider::SetTimeRange(const QDate& dtBegin, const QDate& dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid() || dtBegin > dtEnd)
        return;
    const QDateTime dtB(dtBegin, QTime(0, 0));
    // The end date is inclusive, so its closing midnight is stored. A single 24-hour day then
    // gives an axis range of 86400 + 2 * 43200 = 172800 seconds.
    const QDateTime dtE(dtEnd.addDays(1), QTime(0, 0));
    if (dtB == m_dtBeginDate && dtE == m_dtEndDate)
        return;
    m_dtBeginDate = dtB;
    m_dtEndDate = dtE;
    // Unsigned arithmetic lets a negative shift wrap and cancel out: system 3600 and slider 7200
    // give -3600 modulo 2^32, and adding that still moves a time back by one hour.
    const quint32 nZoneShift = quint32(SystemTimeZoneToSecond()) - quint32(m_nTimeZoneSeconds);
    m_nRangeBegin = qint64(quint32(ToTime32(dtB) + nZoneShift - quint32(kSlackSeconds)));
    m_nRangeEnd = qint64(quint32(ToTime32(dtE) + nZoneShift + quint32(kSlackSeconds)));
}

void CTimeSlider::GetTimeRange(QDateTime& dtBegin, QDateTime& dtEnd) const
{
    dtBegin = m_dtBeginDate;
    // m_dtEndDate is the midnight after the last day; one second less falls on that day again.
    dtEnd = m_dtEndDate.addSecs(-1);
}

void CTimeSlider::OnPlayTime(uint uTime)
{
    if (uTime == kInvalidTime || m_bMoving || !m_pChartView)
        return;
    // Before any range is set there is nothing to clamp to.
    if (m_dtBeginDate.isValid() && m_dtEndDate.isValid()) {
        const quint32 nBegin = ToTime32(m_dtBeginDate);
        const quint32 nEnd = ToTime32(m_dtEndDate);
        if (uTime < nBegin)
            uTime = nBegin;
        else if (uTime > nEnd)
            uTime = nEnd;
    }
    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);
    const double dHalf = (dMax - dMin) / 2;
    const quint32 nCentre = uTime - quint32(m_nTimeZoneSeconds) + quint32(SystemTimeZoneToSecond());
    // Keeps the span and moves its centre. The axis gets the zone-shifted time, while the label
    // and the calendar below take uTime itself.
    m_pChartView->m_axisHorizontal.SetMinMax(nCentre - dHalf, nCentre + dHalf);

    const QDateTime dtTime = FromTime32(uTime);
    m_pChartView->SetMidText(dtTime.toString(QString::fromLatin1(kMidTextFormat)));
    m_pChartView->SetCalendarTime(dtTime);
    RepaintTimeSlider();
}

void CTimeSlider::OnPlayTime(const QDateTime& dtCur)
{
    if (!dtCur.isValid())
        return;
    OnPlayTime(uint(ToTime32(dtCur.toLocalTime())));
}

QDateTime CTimeSlider::CurrentTime() const
{
    return m_pChartView ? m_pChartView->GetCalendarTime() : QDateTime();
}

// Applies a level without storing it. Setting m_nZoomLevel is up to the caller, so a level can be
// shown while the stored one stays.
void CTimeSlider::ShowZoomByType(int nLevel)
{
    if (!m_pChartView)
        return;
    const struZoomLevel* pLevel = ZoomLevel(nLevel);
    SetMinMaxBySpan(pLevel ? pLevel->nSpan : kOutsideSpan);
    if (CChartSeries* pScale = m_pChartView->GetSeries(CChartSeries::SeriesAxis))
        pScale->SetInterval(pLevel ? pLevel->nTickStep : -1);
    RepaintTimeSlider();
}

void CTimeSlider::OnSlotZoomIn()
{
    if (m_nZoomLevel < kLowestZoomInLevel)
        return;
    --m_nZoomLevel;
    ShowZoomByType(m_nZoomLevel);
}

void CTimeSlider::OnSlotZoomOut()
{
    if (m_nZoomLevel == ScaleTwelveMinutes)
        return;
    ++m_nZoomLevel;
    ShowZoomByType(m_nZoomLevel);
}

// Changes the level by at most one per event, however far the wheel turned; a delta of 0 or below
// raises it, towards shorter spans. m_bZoomAtMouse is set just for this call, so that the time
// under the mouse stays in place, whereas the zoom slots keep the centre.
void CTimeSlider::wheelEvent(QWheelEvent* event)
{
    m_bZoomAtMouse = true;
    const int nOldLevel = m_nZoomLevel;
    // The dominant component, as the deprecated QWheelEvent::delta() gave it:
    // a tilt wheel turns the x component.
    const QPoint ptAngle = event->angleDelta();
    const int nDelta = qAbs(ptAngle.x()) > qAbs(ptAngle.y()) ? ptAngle.x() : ptAngle.y();
    if (nDelta <= 0) {
        if (m_nZoomLevel != ScaleTwelveMinutes)
            ++m_nZoomLevel;
    } else if (m_nZoomLevel >= kLowestZoomInLevel) {
        --m_nZoomLevel;
    }
    if (m_nZoomLevel != nOldLevel)
        ShowZoomByType(m_nZoomLevel);
    m_bZoomAtMouse = false;
    event->accept();
}

void CTimeSlider::SetMinMaxBySpan(double dSpan)
{
    if (!m_pChartView)
        return;
    // Beyond the 32-bit times the time lines show, a span means nothing, and
    // the axis arithmetic would leave the range of the pixel and time types.
    if (std::isnan(dSpan)) {
        qWarning("CTimeSlider::SetMinMaxBySpan: Cannot set a span that is no number");
        return;
    }
    if (qAbs(dSpan) > kMaxSpan) {
        qWarning("CTimeSlider::SetMinMaxBySpan: Span %g out of range, using %g", dSpan, std::copysign(kMaxSpan, dSpan));
        dSpan = std::copysign(kMaxSpan, dSpan);
    }
    CChartAxis& axis = m_pChartView->m_axisHorizontal;
    double dMin = 0;
    double dMax = 0;
    axis.GetMinMax(dMin, dMax);

    double dNewMin = 0;
    double dNewMax = 0;
    if (m_bZoomAtMouse) {
        const double dMouse = axis.CalcPosPoint(m_ptMouse.x());
        // An empty range has no fraction; the mouse then stays in the middle.
        const double dFraction = dMax != dMin ? (dMouse - dMin) / (dMax - dMin) : 0.5;
        // The mouse keeps its share of the span: on 0-100 with the mouse at 25 and a new span of
        // 40, the range becomes 15-55.
        dNewMin = dMouse - dSpan * dFraction;
        dNewMax = dMouse + dSpan * (1 - dFraction);
    } else {
        const double dCentre = (dMin + dMax) / 2;
        dNewMin = dCentre - dSpan / 2;
        dNewMax = dCentre + dSpan / 2;
    }

    const double dRangeBegin = double(m_nRangeBegin);
    const double dRangeEnd = double(m_nRangeEnd);
    // A range past a limit is shifted, not shortened, so the requested span is kept.
    if (dNewMin < dRangeBegin)
        axis.SetMinMax(dRangeBegin, dRangeBegin + dSpan);
    else if (dNewMax > dRangeEnd)
        axis.SetMinMax(dRangeEnd - dSpan, dRangeEnd);
    else
        axis.SetMinMax(dNewMin, dNewMin + dSpan);
}

void CTimeSlider::RepaintTimeSlider()
{
    // Posted, so the view handles it once control is back in the event loop. The queue takes
    // ownership and deletes the event, which is why it must be on the heap.
    if (m_pChartView)
        QCoreApplication::postEvent(m_pChartView, new QEvent(QEvent::User));
}

int CTimeSlider::GetOneStepSpan(int nLevel) const
{
    const struZoomLevel* pLevel = ZoomLevel(nLevel);
    return pLevel ? pLevel->nTickStep : 0;
}

int CTimeSlider::GetLeftSpace(int nLevel) const
{
    const struZoomLevel* pLevel = ZoomLevel(nLevel);
    return pLevel ? pLevel->nOvershoot : 0;
}

void CTimeSlider::MoveRight()
{
    MoveByStep(true);
}

void CTimeSlider::MoveLeft()
{
    MoveByStep(false);
}

void CTimeSlider::MoveByStep(bool bRight)
{
    // Stays set until OnSlotReleaseMove. Meanwhile OnPlayTime drops play times, which would
    // otherwise recentre the view during the move.
    m_bMoving = true;
    if (!m_pChartView)
        return;
    const struZoomLevel* pLevel = ZoomLevel(m_nZoomLevel);
    const double dStep = pLevel ? pLevel->nMoveStep : 0;
    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);
    const double dSpan = dMax - dMin;
    if (bRight) {
        // Near the limit the step shrinks: with a maximum of 1000, a step of 600 and a range end
        // of 1200, the view moves by 200.
        const double dNewMax = std::min(dMax + dStep, double(m_nRangeEnd));
        m_pChartView->m_axisHorizontal.SetMinMax(dNewMax - dSpan, dNewMax);
    } else {
        const double dNewMin = std::max(dMin - dStep, double(m_nRangeBegin));
        m_pChartView->m_axisHorizontal.SetMinMax(dNewMin, dNewMin + dSpan);
    }
    ShowCenterTime();
    RepaintTimeSlider();
}

void CTimeSlider::OnSlotReleaseMove()
{
    m_bMoving = false;
}

void CTimeSlider::OnUpdateTimeSlider()
{
    if (!m_pChartView)
        return;
    auto* pMouseText = dynamic_cast<CMouseTextSeries*>(m_pChartView->GetSeries(CChartSeries::SeriesMouseText));
    if (pMouseText) {
        const QRect rcChart = m_pChartView->GetChartRect();
        if (rcChart.contains(m_ptMouse)) {
            double dMin = 0;
            double dMax = 0;
            m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);
            // Maps pixels to seconds linearly: with 86400 seconds over 960 pixels, 480 pixels from
            // the left give dMin + 43200. The width cannot be 0 here, since an empty rectangle
            // contains no point.
            const double dValue = (dMax - dMin) * (m_ptMouse.x() - rcChart.left()) / rcChart.width() + dMin;
            pMouseText->m_dTimeValue = dValue;
            const quint32 nTime = Truncate32(m_nTimeZoneSeconds + dValue - SystemTimeZoneToSecond());
            pMouseText->m_strText = FromTime32(nTime).toString(m_strMouseTextFormat);
        } else {
            pMouseText->Clear();
        }
    }
    RepaintTimeSlider();
}

void CTimeSlider::Clear()
{
    if (!m_pChartView)
        return;
    for (int i = 0; i < m_pChartView->SeriesCount(); ++i)
        m_pChartView->GetSeries(i)->Clear();
}

// Nothing to do at this level; a derived slider can override it.
void CTimeSlider::Reset()
{
}

void CTimeSlider::SetMouseTextDateTimeFormat(const QString& strFormat)
{
    m_strMouseTextFormat = strFormat;
}

// Remembers the range at the press, and the press position as seconds from the left edge. DragPan
// measures from both, so this has to run first. A chart without width gives an offset of 0.
void CTimeSlider::BeginDragPan(int nPressX)
{
    if (!m_pChartView)
        return;
    m_pChartView->m_axisHorizontal.GetMinMax(m_dPressMin, m_dPressMax);
    const QRect rcChart = m_pChartView->GetChartRect();
    m_nPressOffset = rcChart.width() > 0
                         ? int((m_dPressMax - m_dPressMin) * (nPressX - rcChart.left()) / rcChart.width())
                         : 0;
}

// Places the range relative to the one at the press rather than to the previous move, so rounding
// does not add up. The span must not change during the drag.
void CTimeSlider::DragPan(int nMouseX)
{
    if (!m_pChartView)
        return;
    const QRect rcChart = m_pChartView->GetChartRect();
    if (rcChart.width() <= 0)
        return;
    CChartAxis& axis = m_pChartView->m_axisHorizontal;
    double dMin = 0;
    double dMax = 0;
    axis.GetMinMax(dMin, dMax);
    // With 86400 seconds over 960 pixels, a drag from 100 to 110 pixels gives 9900 - 9000 = 900,
    // and the range moves 900 seconds earlier.
    const int d = int((dMax - dMin) * (nMouseX - rcChart.left()) / rcChart.width() - m_nPressOffset);
    const int nOvershoot = GetLeftSpace(m_nZoomLevel);
    const double dPressSpan = m_dPressMax - m_dPressMin;
    if (d >= 0) {
        // Earlier times come in, down to the begin date's midnight less the
        // overshoot.
        const int nLower = int(m_nRangeBegin) + kSlackSeconds - nOvershoot;
        if (m_dPressMin - d >= nLower)
            axis.SetMinMax(m_dPressMin - d, m_dPressMax - d);
        else
            axis.SetMinMax(nLower, nLower + dPressSpan);
    } else {
        // The slack is taken off and the level's overshoot put on: with a 21600-second span the
        // drag stops 10800 seconds after the range's closing midnight.
        const int nUpper = int(m_nRangeEnd) - kSlackSeconds + nOvershoot;
        if (m_dPressMax - d <= nUpper)
            axis.SetMinMax(m_dPressMin - d, m_dPressMax - d);
        else
            axis.SetMinMax(nUpper - dPressSpan, nUpper);
    }
}

void CTimeSlider::ShowCenterTime()
{
    if (!m_pChartView)
        return;
    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);
    const QDateTime dtCentre = FromTime32(Truncate32((dMin + dMax) / 2));
    m_pChartView->SetMidText(dtCentre.toString(QString::fromLatin1(kMidTextFormat)));
    m_pChartView->SetCalendarTime(dtCentre);
}

// Undoes the zone shift of the axis: with system 3600 and slider 7200, an axis value of 1000 gives
// 4600. Fractions of a second are cut off.
time_t CTimeSlider::AxisToTime(double dAxisSeconds) const
{
    return time_t(qint64(dAxisSeconds + m_nTimeZoneSeconds - SystemTimeZoneToSecond()));
}

} // namespace OstraGUIToolkit
