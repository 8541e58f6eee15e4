/*
 * Runs a time line of several rows in one chart view: segments go to one rectangle series per row,
 * and a single selection series lies over them. A row is known by its position among the view's
 * rectangle series, and its pixel place follows from the top, height and offset fields. The
 * vertical axis spans the rows, and the scroll bar, kept hidden, moves that span. The constructor
 * builds the series before it sets time range, zoom and row count. The view is checked for null
 * before use in most operations, and changes usually end with a request to repaint.
 */
#include "Timeslider/MultiTimeSlider.h"
#include "Timeslider/AxisSeries.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/RecordFilter.h"
#include "Timeslider/SelectRectSeries.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeRectSeries.h"
#include "Timeslider/TimeSlider_p.h"
#include "Core/InitGuiModule.h"
#include "Widget/ScrollBar.h"

#include <QCursor>
#include <QGridLayout>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace OstraGUIToolkit {

using namespace TimeSliderInternal;

namespace {

constexpr int kMaxRows = 64;
constexpr int kTop = 50;
constexpr int kRowHeight = 24;
constexpr int kRowOffset = 10;
constexpr int kHintHeight = 84;
constexpr int kSimplifiedTop = 10;
constexpr int kSimplifiedRowHeight = 10;
constexpr int kSimplifiedRowOffset = 1;
constexpr int kSimplifiedHintHeight = 24;
constexpr int kSimplifiedTextShowInterval = 4;
constexpr int kTickAboveTop = 8;
constexpr int kLabelAboveTop = 18;
constexpr int kSimplifiedLabelAboveTop = 10;
constexpr int kVisibleRows = 4;
constexpr int kUpdateInterval = 5000;

} // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : CTimeSlider(new CMultiChartView(parent), parent)
    , m_pFilterPopup(nullptr)
    , m_pScrollBar(new CScrollBar(Qt::Vertical, this))
    , m_bMarquee(false)
    , m_nRowCount(1)
    , m_nTop(kTop)
    , m_nRowHeight(kRowHeight)
    , m_nRowOffset(kRowOffset)
    , m_eSpanType(ScaleDayByTwoHours)
    , m_nHintHeight(kHintHeight)
    , m_bSync(false)
{
    m_nZoomLevel = ScaleDayByTwoHours;
    CChartView* pView = m_pChartView;

    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // The view was created with the slider's own parent; adding it to this layout makes the slider
    // its parent.
    pLayout->addWidget(pView, 0, 0);
    pLayout->addWidget(m_pScrollBar, 0, 1);
    // SetShowIndex relies on the step being one row high to turn scroll values into row numbers.
    m_pScrollBar->setSingleStep(m_nRowHeight);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiTimeSlider::OnScrollBarValueChanged);
    m_pScrollBar->hide();

    m_pFilterPopup = new CTimeSliderFilterPopup(this);
    connect(m_pFilterPopup, &CTimeSliderFilterPopup::SignalFilter, this, &CMultiTimeSlider::OnFilterTriggered);

    connect(MultiView(), &CMultiChartView::SignalFilterBtnClicked, this, &CMultiTimeSlider::OnPopupFilterMenu);
    connect(pView, &CChartView::SignalCalendarBtnClicked, this, &CMultiTimeSlider::SignalPopupCalendar);
    connect(pView, &CChartView::SignalCalendarDateChanged, this, &CMultiTimeSlider::OnSetPlayMidLine);

    // Row values are pixels below the axis minimum, which scrolling moves.
    pView->m_axisVertical.SetInverted(false);
    pView->m_axisVertical.SetConversion(false);

    // The series have to exist before the calls below. LoadChartView creates no selection series;
    // that comes with SetTimeSliderCount at the end.
    LoadChartView();
    const QDate dtToday = QDate::currentDate();
    SetTimeRange(dtToday, dtToday);
    ShowZoomByType(m_nZoomLevel);
    // The one row is already there, so this adds the selection series and gives the vertical axis
    // its first range, 0 to 74 (one row of 24 below a top of 50).
    SetTimeSliderCount(unsigned(m_nRowCount));
}

CMultiTimeSlider::~CMultiTimeSlider() = default;

void CMultiTimeSlider::LoadChartView()
{
    CChartView* pView = m_pChartView;
    if (!pView)
        return;
    auto* pBackGround = new CBackGroundSeries;
    // One point per row, with the row's upper edge as y: 50 for row 0, 74 for row 1 in the normal
    // layout.
    for (int i = 0; i < m_nRowCount; ++i)
        pBackGround->AddXY(0, m_nRowHeight * i + m_nTop);
    pView->AddSeries(pBackGround);

    for (int i = 0; i < m_nRowCount; ++i) {
        auto* pRow = new CTimeRectSeries;
        pRow->m_bYByAxis = true;
        pView->AddSeries(pRow);
    }

    auto* pBand = new CRectSeries;
    pBand->SetHeight(m_nTop);
    pView->AddSeries(pBand);

    auto* pScale = new CAxisSeries(m_nTimeZoneSeconds);
    // Both positions are measured upwards from the first row: with a top of 50 the ticks are at 42
    // and the labels at 32.
    pScale->m_nTickY = m_nTop - kTickAboveTop;
    pScale->m_nLabelY = m_nTop - kLabelAboveTop;
    pView->AddSeries(pScale);

    auto* pMouseText = new CMouseTextSeries;
    pMouseText->SetYBegin(pScale->m_nLabelY);
    pView->AddSeries(pMouseText);
}

CMultiChartView* CMultiTimeSlider::MultiView() const
{
    // The cast holds because the constructor passes a CMultiChartView to the base. A null view
    // stays null, so callers have to check.
    return static_cast<CMultiChartView*>(m_pChartView.data());
}

// The position in the result is the row number that the public methods take, so the order in which
// row series are added to the view matters.
QVector<CTimeRectSeries*> CMultiTimeSlider::RowSeries() const
{
    QVector<CTimeRectSeries*> vecRows;
    if (!m_pChartView)
        return vecRows;
    QVector<CChartSeries*> vecSeries;
    m_pChartView->GetSeries(CChartSeries::SeriesTimeRect, vecSeries);
    for (CChartSeries* pSeries : qAsConst(vecSeries)) {
        if (auto* pRow = dynamic_cast<CTimeRectSeries*>(pSeries))
            vecRows.append(pRow);
    }
    return vecRows;
}

CTimeRectSeries* CMultiTimeSlider::FirstRowSeries() const
{
    if (!m_pChartView)
        return nullptr;
    return dynamic_cast<CTimeRectSeries*>(m_pChartView->GetSeries(CChartSeries::SeriesTimeRect));
}

CSelectRectSeries* CMultiTimeSlider::SelectSeries() const
{
    if (!m_pChartView)
        return nullptr;
    return dynamic_cast<CSelectRectSeries*>(m_pChartView->GetSeries(CChartSeries::SeriesSelectRect));
}

void CMultiTimeSlider::ClearLineSeries(int nIndex)
{
    if (!m_pChartView)
        return;
    // The index is passed through; callers that drop the lines of all rows pass -1.
    if (auto* pLine = dynamic_cast<CLineSeries*>(m_pChartView->GetSeries(CChartSeries::SeriesLine)))
        pLine->Clear(nIndex);
}

// Adds row series up to the new count but removes none, so after a lower count RowSeries can hold
// more entries than m_nRowCount. The selection series is replaced each time, taking over the old
// selected index and rectangles.
void CMultiTimeSlider::SetTimeSliderCount(unsigned int nCount)
{
    CChartView* pView = m_pChartView;
    if (!pView)
        return;
    // The limit is applied while the value is still unsigned, so a huge count becomes 64 and
    // cannot turn negative in the conversion to int.
    const int nRows = int(std::min<unsigned int>(nCount, kMaxRows));
    for (int i = RowSeries().size(); i < nRows; ++i) {
        auto* pRow = new CTimeRectSeries;
        pRow->m_bYByAxis = true;
        pView->AddSeries(pRow);
    }

    // One selection series, after the row series so that its frame is drawn
    // over them, with a boundary per row of the new count.
    auto* pSelect = new CSelectRectSeries;
    // One boundary more than there are rows: three rows give 50, 74, 98 and 122.
    for (int i = 0; i <= nRows; ++i)
        pSelect->AddXY(0, m_nTop + i * m_nRowHeight);
    // Runs backwards so that removing a series does not shift the ones still to be visited.
    for (int i = pView->SeriesCount() - 1; i >= 0; --i) {
        auto* pOld = dynamic_cast<CSelectRectSeries*>(pView->GetSeries(i));
        if (!pOld)
            continue;
        pSelect->SetSelectIndex(pOld->GetSelectIndex());
        unsigned int uMarquee = 0;
        QVector<struTimeSliderData::SelectedData> vecRects;
        pOld->GetSelectRects(uMarquee, vecRects);
        for (const struTimeSliderData::SelectedData& data : qAsConst(vecRects))
            pSelect->AddSelectRect(uMarquee, data.begin, data.end);
        pView->RemoveSeries(i);
    }
    // Added only after the loop, which would otherwise take the new series for an old one and
    // remove it.
    pView->AddSeries(pSelect);

    m_nRowCount = nRows;
    // Three rows give a range of 0 to 122. It starts at 0 again, so the scroll bar is put back to
    // 0 to agree with it.
    pView->m_axisVertical.SetMinMax(0, m_nRowCount * m_nRowHeight + m_nTop);
    m_pScrollBar->setValue(0);
    UpdateScrollRange();
}

void CMultiTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& lstSegments, int nRow)
{
    const QVector<CTimeRectSeries*> vecRows = RowSeries();
    if (nRow < 0 || nRow >= vecRows.size())
        return;
    CTimeRectSeries* pRow = vecRows.at(nRow);
    // In the normal layout row 0 runs from 60 to 84 and row 1 from 84 to 108. The values are fixed
    // here, so segments added before a change of layout keep their old place.
    const int nTop = m_nRowHeight * nRow + m_nTop + m_nRowOffset;
    const int nBottom = nTop + m_nRowHeight;
    for (const struTimeSliderData::TimeSegmentParam& segment : qAsConst(lstSegments)) {
        qint64 nXBegin = 0;
        qint64 nXEnd = 0;
        // A segment that SegmentToAxis turns down is skipped, and the rest are still added.
        if (SegmentToAxis(segment.begin, segment.end, nXBegin, nXEnd))
            pRow->AddPoint(QPoint(int(nXBegin), nTop), QPoint(int(nXEnd), nBottom), segment.brush, segment.level);
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QList<struTimeSliderData::TimeSegmentParam>>& mapSegments)
{
    // Each key is a row number; keys without a row are ignored by the overload called here.
    for (auto it = mapSegments.begin(); it != mapSegments.end(); ++it)
        AddTime(it.value(), int(it.key()));
}

// Only the given row loses its segments, but the level filter is reset for all rows and the filter
// pop-up is emptied.
void CMultiTimeSlider::ClearTime(int nRow)
{
    const QVector<CTimeRectSeries*> vecRows = RowSeries();
    if (nRow >= 0 && nRow < vecRows.size())
        vecRows.at(nRow)->Clear();
    if (CSelectRectSeries* pSelect = SelectSeries())
        pSelect->ClearSelectRect(unsigned(nRow));
    ClearTimeLevel();
    ClearLineSeries(nRow);
    RepaintTimeSlider();
}

void CMultiTimeSlider::ClearAllTimeRectSeries()
{
    for (CTimeRectSeries* pRow : RowSeries())
        pRow->Clear();
    if (CSelectRectSeries* pSelect = SelectSeries()) {
        pSelect->Clear();
        RepaintTimeSlider();
    }
    ClearLineSeries(-1);
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetChartName(unsigned int nRow, const QString& strName)
{
    if (!m_pChartView)
        return;
    if (auto* pBackGround = dynamic_cast<CBackGroundSeries*>(m_pChartView->GetSeries(CChartSeries::SeriesBackGround)))
        pBackGround->SetChartName(nRow, strName);
}

void CMultiTimeSlider::SetChartNames(const QStringList& lstNames)
{
    if (!m_pChartView)
        return;
    if (auto* pBackGround = dynamic_cast<CBackGroundSeries*>(m_pChartView->GetSeries(CChartSeries::SeriesBackGround)))
        pBackGround->SetChartNames(lstNames);
}

void CMultiTimeSlider::SetShowIndex(unsigned int nRow)
{
    const int nStep = m_pScrollBar->singleStep();
    if (nStep <= 0)
        return;
    const qint64 nFirst = m_pScrollBar->value() / nStep;
    // The row is already among the four counted as visible, so nothing moves.
    if (nFirst <= qint64(nRow) && qint64(nRow) < nFirst + kVisibleRows)
        return;
    // Brings the row in as the last of the four where possible. With a step of 24, row 6 gives
    // first row 3 and value 72, capped at the bar's maximum; rows 0 to 3 give 0. The 64-bit type
    // keeps the subtraction from wrapping for small row numbers.
    const qint64 nFirstShown = std::max<qint64>(qint64(nRow) - (kVisibleRows - 1), 0);
    m_pScrollBar->setValue(int(std::min<qint64>(nFirstShown * nStep, m_pScrollBar->maximum())));
}

void CMultiTimeSlider::SetSelectIndex(unsigned int nRow)
{
    CSelectRectSeries* pSelect = SelectSeries();
    // An index of -1, meaning no selection, compares as the largest unsigned value, so passing
    // that value when nothing is selected returns here.
    if (!pSelect || unsigned(pSelect->GetSelectIndex()) == nRow)
        return;
    pSelect->SetSelectIndex(int(nRow));
    RepaintTimeSlider();
}

unsigned int CMultiTimeSlider::GetSelectIndex() const
{
    const CSelectRectSeries* pSelect = SelectSeries();
    // Two results stand for no selection: kInvalidTime without a selection series, and -1
    // converted to unsigned when the series has no selected row.
    return pSelect ? unsigned(pSelect->GetSelectIndex()) : kInvalidTime;
}

void CMultiTimeSlider::ClearSelectTimeSlider()
{
    // Does not ask for a repaint, unlike SetSelectIndex, so the frame goes with the next redraw.
    if (CSelectRectSeries* pSelect = SelectSeries())
        pSelect->SetSelectIndex(-1);
}

void CMultiTimeSlider::ClearMarqueeArea()
{
    if (CSelectRectSeries* pSelect = SelectSeries()) {
        pSelect->Clear();
        RepaintTimeSlider();
    }
}

bool CMultiTimeSlider::IsOpenSelectRect() const
{
    // Read through the Qt property because the view declares it as a plain member property without
    // a getter.
    return m_pChartView && m_pChartView->property("m_bOpenSelectRect").toBool();
}

void CMultiTimeSlider::UpdateTimeSlider()
{
    UpdateScrollRange();
}

void CMultiTimeSlider::UpdateScrollRange()
{
    if (m_pChartView) {
        double dMin = 0;
        double dMax = 0;
        m_pChartView->m_axisVertical.GetMinMax(dMin, dMax);
        const int nExtent = int(dMax - dMin);
        const int h = height();
        // Ten rows need 290 pixels; at a height of 100 the bar runs from 0 to 192.
        if (h < nExtent)
            m_pScrollBar->setRange(0, nExtent - h + 2);
    }
    // Rows scroll only through SetShowIndex.
    m_pScrollBar->hide();
}

int CMultiTimeSlider::GetHintHeight() const
{
    return m_nHintHeight;
}

void CMultiTimeSlider::AddTimeLevel(const QIcon& icon, const QString& strName, int nLevel)
{
    m_pFilterPopup->AddFilter(icon, strName, nLevel);
}

void CMultiTimeSlider::AddTimeLevels(const QList<int>& lstLevels)
{
    // Levels add up over several calls, and the rows receive the whole list each time.
    m_lstLevels.append(lstLevels);
    for (CTimeRectSeries* pRow : RowSeries())
        pRow->SetShowLevel(m_lstLevels);
}

void CMultiTimeSlider::ClearTimeLevel()
{
    m_lstLevels = QList<int>({-1});
    for (CTimeRectSeries* pRow : RowSeries())
        pRow->SetShowLevel(m_lstLevels);
    m_pFilterPopup->ClearFilter();
}

void CMultiTimeSlider::RemoveTimeByTimeLevel(int nLevel, int nRow)
{
    const QVector<CTimeRectSeries*> vecRows = RowSeries();
    if (nRow < 0 || nRow >= vecRows.size())
        return;
    m_lstLevels.removeAll(nLevel);
    vecRows.at(nRow)->RemoveByTimeLevel(nLevel);
    RepaintTimeSlider();
}

void CMultiTimeSlider::OnPopupFilterMenu()
{
    if (m_pFilterPopup->IsEmpty())
        return;
    // A window not sized by hand takes its size hint at the show; place it
    // by that size rather than by the default one.
    if (!m_pFilterPopup->testAttribute(Qt::WA_Resized)) {
        m_pFilterPopup->adjustSize();
        // adjustSize marks the window as sized by hand. Taking the mark back lets the next call
        // measure again, as the filters may have changed by then.
        m_pFilterPopup->setAttribute(Qt::WA_Resized, false);
    }
    const QPoint p = QCursor::pos();
    const QRect r = GetBorderAvailableGeometry(QRect(p, p + QPoint(1, 1)), m_pFilterPopup);
    // Opens upwards: the pop-up's top goes one full height above the rectangle found for the
    // cursor.
    m_pFilterPopup->move(r.left(), r.top() - m_pFilterPopup->height());
    m_pFilterPopup->show();
}

void CMultiTimeSlider::OnFilterTriggered(const QList<int>& lstLevels)
{
    // The chosen levels go to the rows but not into m_lstLevels, so a later AddTimeLevels replaces
    // this choice with the stored list.
    for (CTimeRectSeries* pRow : RowSeries())
        pRow->SetShowLevel(lstLevels);
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetSpanType(TimeSliderOneScale eSpanType)
{
    if (eSpanType == m_eSpanType)
        return;
    // Remembered apart from the zoom level, because Reset returns to this scale whatever the zoom
    // has become.
    m_eSpanType = eSpanType;
    m_nZoomLevel = eSpanType;
    ShowZoomByType(m_nZoomLevel);
    RepaintTimeSlider();
}

void CMultiTimeSlider::Reset()
{
    // The selected index is dropped separately before the rows, selection rectangles and lines are
    // cleared.
    if (CSelectRectSeries* pSelect = SelectSeries())
        pSelect->SetSelectIndex(-1);
    ClearAllTimeRectSeries();
    const QDate dtToday = QDate::currentDate();
    SetTimeRange(dtToday, dtToday);
    // If the date differs from the one shown, the view sends its date signal, which
    // OnSetPlayMidLine passes on to this slider's listeners.
    if (m_pChartView)
        m_pChartView->SetCalendarTime(m_dtBeginDate);
    m_nZoomLevel = m_eSpanType;
    ShowZoomByType(m_nZoomLevel);
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetCurrentTime(const QDateTime& dtTime)
{
    // The line is turned on first; while it is hidden, SetPlayTime and SetSyncTime ignore the
    // times they get.
    if (m_pChartView)
        m_pChartView->SetShowMidLine(true);
    OnPlayTime(dtTime);
    // Sent on each call, even if the date is the same as before.
    emit SignalCalendarDateChanged(dtTime.date());
}

void CMultiTimeSlider::SetCalendarHide(bool bHide)
{
    if (m_pChartView)
        m_pChartView->SetCalendarHide(bHide);
}

void CMultiTimeSlider::SetShowSimplifyMode()
{
    CChartView* pView = m_pChartView;
    if (!pView)
        return;
    // Two calls are needed: the first changes buttons and margin, the second the start of the
    // middle line. The view's own overload hides the base's, hence the qualified name.
    MultiView()->SetShowSimplifyMode();
    pView->CChartView::SetShowSimplifyMode(true);

    // These four come before the updates below, which compute the new positions from them.
    m_nTop = kSimplifiedTop;
    m_nRowHeight = kSimplifiedRowHeight;
    m_nRowOffset = kSimplifiedRowOffset;
    m_nHintHeight = kSimplifiedHintHeight;

    if (CChartSeries* pBackGround = pView->GetSeries(CChartSeries::SeriesBackGround)) {
        if (pBackGround->Count() > 0)
            pBackGround->SetXY(0, 0, m_nTop);
    }
    if (auto* pBand = dynamic_cast<CRectSeries*>(pView->GetSeries(CChartSeries::SeriesRect)))
        pBand->SetHeight(m_nTop);

    // With the simplified top of 10 the labels start at 0 and the ticks at 2.
    int nLabelY = m_nTop - kSimplifiedLabelAboveTop;
    if (auto* pScale = dynamic_cast<CAxisSeries*>(pView->GetSeries(CChartSeries::SeriesAxis))) {
        pScale->SetAxisStyle(CAxisSeries::AxisStyleSimplified);
        pScale->SetTextShowInterval(kSimplifiedTextShowInterval);
        pScale->m_nTickY = m_nTop - kTickAboveTop;
        pScale->m_nLabelY = nLabelY;
        nLabelY = pScale->m_nLabelY;
    }
    auto* pMouseText = dynamic_cast<CMouseTextSeries*>(pView->GetSeries(CChartSeries::SeriesMouseText));
    if (!pMouseText) {
        pMouseText = new CMouseTextSeries;
        pView->AddSeries(pMouseText);
    }
    pMouseText->SetYBegin(nLabelY);

    // The row height has changed, so the range is computed anew: one row now gives 0 to 20.
    pView->m_axisVertical.SetMinMax(0, m_nRowCount * m_nRowHeight + m_nTop);
    m_pScrollBar->setValue(0);
    RepaintTimeSlider();
}

void CMultiTimeSlider::OnSetPlayMidLine(const QDate& dtDate)
{
    emit SignalCalendarDateChanged(dtDate);
}

void CMultiTimeSlider::OnScrollBarValueChanged(int nValue)
{
    if (!m_pChartView)
        return;
    double dMin = 0;
    double dMax = 0;
    m_pChartView->m_axisVertical.GetMinMax(dMin, dMax);
    // Moves the range and keeps its length: value 48 turns 0 to 122 into 48 to 170, so rows appear
    // 48 pixels higher.
    m_pChartView->m_axisVertical.SetMinMax(nValue, nValue + (dMax - dMin));
    RepaintTimeSlider();
}

void CMultiTimeSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateScrollRange();
}

void CMultiTimeSlider::enterEvent(QEvent* /*event*/)
{
    emit SignalMouseEnter();
    // The interval is in milliseconds; leaveEvent stops the timer again.
    m_pUpdateTimer->start(kUpdateInterval);
}

void CMultiTimeSlider::leaveEvent(QEvent* /*event*/)
{
    if (m_pChartView) {
        if (CChartSeries* pMouseText = m_pChartView->GetSeries(CChartSeries::SeriesMouseText))
            pMouseText->Clear();
    }
    m_pUpdateTimer->stop();
    emit SignalMouseLeave();
    // Only an open hand set on the view itself is taken back; another cursor shape stays.
    if (m_pChartView && m_pChartView->testAttribute(Qt::WA_SetCursor)
        && m_pChartView->cursor().shape() == Qt::OpenHandCursor)
        m_pChartView->unsetCursor();
    RepaintTimeSlider();
}

void CMultiTimeSlider::OpenSynTime()
{
    if (m_bSync)
        return;
    m_bSync = true;
    // In synchronous mode the rows share the middle line, so the separate play lines are cleared
    // and the middle line is switched on.
    ClearLineSeries(-1);
    if (m_pChartView)
        m_pChartView->SetShowMidLine(true);
    RepaintTimeSlider();
}

void CMultiTimeSlider::CloseSynTime()
{
    if (!m_bSync)
        return;
    m_bSync = false;
    RepaintTimeSlider();
}

bool CMultiTimeSlider::IsSyncTime() const
{
    return m_bSync;
}

void CMultiTimeSlider::SetSyncTime(unsigned int uTime)
{
    // Times are followed only between OpenSynTime and CloseSynTime, and only while the middle line
    // shows.
    if (m_bSync && m_pChartView && m_pChartView->IsShowMidLine())
        OnPlayTime(uTime);
}

void CMultiTimeSlider::SetPlayTime(unsigned int /*uChannel*/, unsigned int uTime, bool /*bPlay*/)
{
    if (uTime == kInvalidTime || !m_pChartView || !m_pChartView->IsShowMidLine())
        return;
    // Kept for SetAsyncShowMidLine, which compares dates with the last play time.
    m_dtPlayTime = FromTime32(uTime);
    m_pChartView->SetShowMidLine(true);
    OnPlayTime(uTime);
    m_bEnableCurPlayTime = true;
}

void CMultiTimeSlider::SetAsyncShowMidLine(const QDateTime& dtTime, bool bShow)
{
    // Even with bShow false the line stays visible if dtTime falls on the date of the last play
    // time.
    if (m_pChartView)
        m_pChartView->SetShowMidLine(bShow || m_dtPlayTime.date() == dtTime.date());
}

void CMultiTimeSlider::SetEnableCurPlayTime(bool bEnable)
{
    m_bEnableCurPlayTime = bEnable;
}

void CMultiTimeSlider::ClearSinglePlayLine(int nIndex)
{
    ClearLineSeries(nIndex);
}

} // namespace OstraGUIToolkit
