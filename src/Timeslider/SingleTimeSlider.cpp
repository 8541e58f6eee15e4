/*
 * A time line with a single row of record bars that can be panned with the mouse and reports the
 * time the user picks. The constructor stacks groove, bars, scale and mouse text as series of one
 * chart view; AddTime fills the bars and Reset empties them. A press in the chart starts a drag
 * and shows an open hand, moves pan while that hand is showing, and the release tells a click from
 * a drag by whether the axis has moved. An event filter on the view handles entering and leaving,
 * with a delay before a leave is reported.
 */
#include "Timeslider/SingleTimeSlider.h"
#include "Timeslider/AxisSeries.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeRectSeries.h"

#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// Place of the record series in the order in which the constructor adds the series, counted from
// 0. AddSegment and Reset look it up by this number, so it must change along with that order.
constexpr int kRecordSeriesIndex = 1;
constexpr int kGrooveTop = 26;
// The bars start 3 pixels below the groove's top at 26, just under the fixed 3-pixel upper border
// of the groove pixmap.
constexpr int kBarTop = 29;
constexpr int kBarBottom = 36;
constexpr int kClickTop = 30;
constexpr int kClickBottom = 38;
constexpr int kScaleY = 42;
constexpr int kMouseTextYBegin = 10;
constexpr int kMaxsizeMinLevel = CTimeSlider::ScaleDayByTwoHours;
constexpr int kLeaveDelay = 500;
constexpr int kUpdateInterval = 5000;

} // namespace

// The view is created first because the base class takes it; adding it to the layout below makes
// it a child of the slider.
CSingleTimeSlider::CSingleTimeSlider(QWidget* parent)
    : CTimeSlider(new CSingleChartView(parent), parent)
    , m_bPressInChart(false)
{
    CChartView* pView = m_pChartView;
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(pView, 0, 0);
    pView->installEventFilter(this);


    // One day in seconds.
    pView->m_axisHorizontal.SetMinMax(0, 86400);

    // Groove first and bars second, so that the bars get index 1.
    auto* pGroove = new CGrooveSeries;
    pGroove->Add(kGrooveTop);
    pView->AddSeries(pGroove);

    auto* pRecord = new CTimeRectSeries;
    // AddSegment hands over fixed pixel rows as Y, not values of an axis.
    pRecord->m_bYByAxis = false;
    pView->AddSeries(pRecord);

    auto* pScale = new CAxisSeries(m_nTimeZoneSeconds);
    pScale->m_nTickY = kScaleY;
    pScale->m_nLabelY = kScaleY;
    pView->AddSeries(pScale);

    auto* pMouseText = new CMouseTextSeries;
    pMouseText->SetYBegin(kMouseTextYBegin);
    pView->AddSeries(pMouseText);

    const QDate dtToday = QDate::currentDate();
    // The same day as begin and end gives a range of one day.
    SetTimeRange(dtToday, dtToday);
    ShowZoomByType(m_nZoomLevel);
}

CSingleTimeSlider::~CSingleTimeSlider()
{
    if (m_timerLeave.isActive())
        m_timerLeave.stop();
    // The view outlives this part of the slider while the children go.
    if (m_pChartView)
        m_pChartView->removeEventFilter(this);
}

CSingleChartView* CSingleTimeSlider::SingleView() const
{
    // The cast holds because the constructor passes in a CSingleChartView. The result is null once
    // the view is gone, so callers test m_pChartView first.
    return static_cast<CSingleChartView*>(m_pChartView.data());
}

void CSingleTimeSlider::LoadTagSeries()
{
}

bool CSingleTimeSlider::AddSegment(const QDateTime& dtBegin, const QDateTime& dtEnd, const QBrush& brush,
                                   int nLevel)
{
    if (!m_pChartView)
        return false;
    auto* pRecord = dynamic_cast<CTimeRectSeries*>(m_pChartView->GetSeries(kRecordSeriesIndex));
    qint64 nXBegin = 0;
    qint64 nXEnd = 0;
    // A segment that SegmentToAxis rejects is not stored, and the caller gets false.
    if (!pRecord || !SegmentToAxis(dtBegin, dtEnd, nXBegin, nXEnd))
        return false;
    // Does not repaint; callers do so once after their last segment.
    pRecord->AddPoint(QPoint(int(nXBegin), kBarTop), QPoint(int(nXEnd), kBarBottom), brush, nLevel);
    return true;
}

void CSingleTimeSlider::AddTime(const QDateTime& dtBegin, const QDateTime& dtEnd, const QBrush& brush, int nLevel)
{
    // The result is not passed on, so a rejected segment goes unreported and the repaint happens
    // anyway.
    AddSegment(dtBegin, dtEnd, brush, nLevel);
    RepaintTimeSlider();
}

void CSingleTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& lstSegments)
{
    if (lstSegments.isEmpty())
        return;
    // A rejected segment does not stop the ones after it. qAsConst keeps the loop from detaching a
    // shared list.
    for (const struTimeSliderData::TimeSegmentParam& segment : qAsConst(lstSegments))
        AddSegment(segment.begin, segment.end, segment.brush, segment.level);
    RepaintTimeSlider();
}

void CSingleTimeSlider::ShowMaxsize()
{
    if (!m_pChartView)
        return;
    SingleView()->ShowMaxsize();
    if (CChartSeries* pScale = m_pChartView->GetSeries(CChartSeries::SeriesAxis))
        pScale->SetStairs(false);
    // Levels below the floor are raised to it; a level at or above it is kept.
    if (m_nZoomLevel < kMaxsizeMinLevel)
        m_nZoomLevel = kMaxsizeMinLevel;
    ShowZoomByType(m_nZoomLevel);
}

void CSingleTimeSlider::ShowNormalSize()
{
    if (!m_pChartView)
        return;
    SingleView()->ShowNormalSize();
    if (CChartSeries* pScale = m_pChartView->GetSeries(CChartSeries::SeriesAxis))
        pScale->SetStairs(true);
    // Goes to the half-day scale whatever level was in use at the larger size.
    ShowZoomByType(ScaleDayByHalfDay);
}

void CSingleTimeSlider::Reset()
{
    if (m_pChartView) {
        // Just the bars go; groove, scale and time range stay.
        if (CChartSeries* pRecord = m_pChartView->GetSeries(kRecordSeriesIndex))
            pRecord->Clear();
    }
    RepaintTimeSlider();
}

bool CSingleTimeSlider::IsViewCursorOpenHand() const
{
    // A widget without a cursor of its own answers cursor() with that of its parent, so the
    // attribute is tested first. The hand doubles as the sign that a drag is under way.
    return m_pChartView && m_pChartView->testAttribute(Qt::WA_SetCursor)
           && m_pChartView->cursor().shape() == Qt::OpenHandCursor;
}

void CSingleTimeSlider::ClearMouseText()
{
    if (m_pChartView) {
        if (CChartSeries* pMouseText = m_pChartView->GetSeries(CChartSeries::SeriesMouseText))
            pMouseText->Clear();
    }
}

void CSingleTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pChartView)
        return;
    // The event is in the slider's coordinates, while the chart rectangle is in the view's.
    const QPoint pos = m_pChartView->mapFrom(this, event->localPos().toPoint());
    m_bPressInChart = m_pChartView->GetChartRect().contains(pos);
    // A press outside the chart starts no drag, and the cleared flag makes the matching release
    // report nothing.
    if (!m_bPressInChart)
        return;
    m_bMoving = true;
    if (m_pChartView->underMouse())
        m_pChartView->setCursor(Qt::OpenHandCursor);
    BeginDragPan(pos.x());
}

void CSingleTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pChartView)
        return;
    m_ptMouse = m_pChartView->mapFrom(this, event->localPos().toPoint());
    // With no drag in progress a move just refreshes the slider for the new mouse position.
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        return;
    }
    // Once the hand is gone, for example after a Leave, moves no longer pan even if the button is
    // still down.
    if (IsViewCursorOpenHand()) {
        DragPan(m_ptMouse.x());
        ShowCenterTime();
    }
    RepaintTimeSlider();
}

void CSingleTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Done before the button test, so releasing another button ends the moving state as well.
    m_bMoving = false;
    if (event->button() != Qt::LeftButton || !m_pChartView)
        return;
    if (m_pChartView->underMouse() && IsViewCursorOpenHand())
        m_pChartView->unsetCursor();
    ClearMouseText();

    // Copied and reset at once, so the early returns below cannot leave the flag set for a later
    // release.
    const bool bPressInChart = m_bPressInChart;
    m_bPressInChart = false;
    if (!bPressInChart)
        return;

    const QPoint pos = m_pChartView->mapFrom(this, event->localPos().toPoint());
    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisHorizontal.GetMinMax(dMin, dMax);
    double dTime = 0;
    // An unchanged axis minimum means a click. A drag that ends exactly where it began counts as
    // one too.
    if (dMin == m_dPressMin) {
        // A click counts only on the strip from row 30 to row 38, both included; after a drag the
        // height does not matter.
        if (pos.y() < kClickTop || pos.y() > kClickBottom)
            return;
        const QRect rcChart = m_pChartView->GetChartRect();
        // Linear from pixel to time: for an axis from 0 to 86400 and a chart 480 wide, a click 240
        // pixels from its left edge gives 43200.
        dTime = m_dPressMin + (pos.x() - rcChart.left()) * (m_dPressMax - m_dPressMin) / rcChart.width();
    } else {
        // After a drag the middle of the visible range is reported: 10800 to 97200 gives 54000.
        dTime = (dMin + dMax) / 2;
    }
    emit SignalMouseClick(AxisToTime(dTime));
}

bool CSingleTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView) {
        if (event->type() == QEvent::Leave) {
            ClearMouseText();
            m_pUpdateTimer->stop();
            // The leave is reported from timerEvent, so a brief exit and return within 500 ms
            // emits neither a leave nor a second enter.
            m_timerLeave.start(kLeaveDelay, this);
            if (IsViewCursorOpenHand())
                m_pChartView->unsetCursor();
            RepaintTimeSlider();
        } else if (event->type() == QEvent::Enter) {
            // A return within the delay cancels the pending leave report.
            if (m_timerLeave.isActive())
                m_timerLeave.stop();
            else
                emit SignalMouseEnter();
            m_pUpdateTimer->start(kUpdateInterval);
        }
    }
    // Enter and Leave are passed on as well; nothing is swallowed here.
    return CTimeSlider::eventFilter(watched, event);
}

void CSingleTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerLeave.timerId()) {
        // A basic timer keeps firing until stopped, so this makes it a single report per leave.
        m_timerLeave.stop();
        emit SignalMouseLeave();
        return;
    }
    CTimeSlider::timerEvent(event);
}

} // namespace OstraGUIToolkit
