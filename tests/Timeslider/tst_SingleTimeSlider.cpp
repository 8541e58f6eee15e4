/*
 * Drives a CSingleTimeSlider with sent mouse and wheel events and checks the times it reports, the
 * span it shows, the segments it paints and how often it repaints. struSingleFixture shows a
 * slider of fixed size over one fixed day with the play time at noon, so pixels convert to times
 * by plain arithmetic. The tests act on the slider or its view and read back the horizontal range,
 * the recorded signals, the repaint counter or a grabbed image. Posted events must be flushed
 * before repaints are counted, and panning also needs the real cursor over the view.
 */
#include "ChartPanelFixture.h"
#include "MouseSequence.h"
#include "TestSupport.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Timeslider/AxisSeries.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/SingleTimeSlider.h"
#include "Timeslider/TimeRectSeries.h"

#include <QGridLayout>
#include <QWheelEvent>

using namespace OstraGUIToolkit;
using namespace OstraTest;

namespace {

const QColor kBar(220, 0, 0);

// The year is fixed and the time is local, so expected values that go through TimeT follow the
// time zone of the machine.
QDateTime Local(int nMonth, int nDay, int nHour = 0, int nMinute = 0)
{
    return QDateTime(QDate(2024, nMonth, nDay), QTime(nHour, nMinute));
}

time_t TimeT(const QDateTime& dtTime)
{
    return time_t(dtTime.toSecsSinceEpoch());
}

// A shown slider whose chart is 400 pixels wide from x 24 (216 seconds a
// pixel at normal size), over the range 2024-05-01 showing that whole day.
struct struSingleFixture
{
    struSingleFixture()
    {
        host.move(100, 100);
        host.resize(500, 100);
        pSlider = new CSingleTimeSlider(&host);
        pSlider->setGeometry(0, 0, 432, 60);
        host.show();
        pView = pSlider->findChild<CSingleChartView*>();
        // One day over 400 pixels is 86400 / 400 = 216 seconds a pixel. The play time of noon
        // becomes the middle of the span, so the chart's left edge at x 24 is midnight and x 124
        // is 06:00.
        pSlider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
        pSlider->OnPlayTime(Local(5, 1, 12));
        // Events posted during the set-up are delivered before the counter exists, so a test
        // starts with no repaint counted.
        Flush();
        counter.reset(new CRepaintCounter(pView));
    }

    // Moves the cursor off the host window, which stands at (100, 100). Left where Hover() put it,
    // it could lie over the view of the next fixture and turn a plain click into a pan.
    ~struSingleFixture() { QCursor::setPos(5, 5); }

    // Delivers posted events only, such as the repaint requested by update(); timers wait until an
    // event loop runs.
    void Flush() { QCoreApplication::sendPostedEvents(); }

    // Gives the repaints since the previous call, because the counter is reset. Pending requests
    // are delivered first, and Qt merges several update() calls into one paint event.
    int TakeRepaints()
    {
        Flush();
        const int n = counter->m_nCount;
        counter->m_nCount = 0;
        return n;
    }

    double Min() const { return HorizontalRange(*pView).first; }
    double Span() const { return HorizontalRange(*pView).second - HorizontalRange(*pView).first; }

    int Tick() const { return pView->GetSeries(CChartSeries::SeriesAxis)->GetInterval(); }

    // Null if series 1 is of another type; construction() checks the order of the series that this
    // index relies on.
    CTimeRectSeries* Record() const { return dynamic_cast<CTimeRectSeries*>(pView->GetSeries(1)); }

    // Puts the real cursor over the view, so that it is under the mouse.
    bool Hover(const QPoint& pos)
    {
        // The window has to be exposed before the cursor is moved, and the view learns of the
        // cursor only through the event loop, hence the two waits. False means a timeout, so
        // callers must check the result.
        if (!QTest::qWaitForWindowExposed(&host))
            return false;
        QCursor::setPos(pView->mapToGlobal(pos));
        return QTest::qWaitFor([this] { return pView->underMouse(); });
    }

    // Columns of the bar colour in a groove row, from a grab without the
    // calendar button and the middle line.
    QPair<int, int> BarSpan()
    {
        // Both stay hidden afterwards, so the callers use this as their last step. A result of
        // (-1, -1) means that the row holds no bar pixel.
        pView->SetCalendarHide(true);
        pView->SetShowMidLine(false);
        Flush();
        return ColorSpan(pView->grab().toImage(), 32, kBar);
    }

    QWidget host;
    CSingleTimeSlider* pSlider = nullptr;
    CSingleChartView* pView = nullptr;
    // Declared after host and so destroyed before it, while the view given to the counter still
    // exists.
    QScopedPointer<CRepaintCounter> counter;
};

} // namespace

class TestSingleTimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        QWidget host;
        // Declared after its parent, so it is destroyed first and leaves the parent's list of
        // children. In the other order host would delete an object on the stack.
        CSingleTimeSlider slider(&host);
        auto* pView = slider.findChild<CSingleChartView*>();
        QVERIFY(pView);
        QCOMPARE(pView->parentWidget(), &slider);
        auto* pLayout = qobject_cast<QGridLayout*>(slider.layout());
        QVERIFY(pLayout);
        QCOMPARE(pLayout->contentsMargins(), QMargins());
        QCOMPARE(pLayout->spacing(), 0);
        QCOMPARE(pLayout->itemAtPosition(0, 0)->widget(), pView);

        QCOMPARE(pView->SeriesCount(), 4);
        QVERIFY(dynamic_cast<CGrooveSeries*>(pView->GetSeries(0)));
        QCOMPARE(pView->GetSeries(0)->Count(), 1);
        QCOMPARE(pView->GetSeries(0)->MaxYValue(), 26.0);
        auto* pRecord = dynamic_cast<CTimeRectSeries*>(pView->GetSeries(1));
        QVERIFY(pRecord && !pRecord->m_bYByAxis);
        auto* pScale = dynamic_cast<CAxisSeries*>(pView->GetSeries(2));
        QVERIFY(pScale);
        QCOMPARE(pScale->m_nTickY, 42);
        QCOMPARE(pScale->m_nLabelY, 42);
        QVERIFY(!pScale->GetStairs());
        QCOMPARE(pScale->GetInterval(), 43200);
        QVERIFY(dynamic_cast<CMouseTextSeries*>(pView->GetSeries(3)));

        // Today, shown as one day within the half-day slack.
        QDateTime dtBegin;
        QDateTime dtEnd;
        slider.GetTimeRange(dtBegin, dtEnd);
        QCOMPARE(dtBegin, QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(dtEnd, QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        const QPair<double, double> range = HorizontalRange(*pView);
        QCOMPARE(range.second - range.first, 86400.0);
        // The span begins 43200 seconds before midnight, half its length, which puts midnight in
        // its middle.
        QCOMPARE(range.first, double(dtBegin.toSecsSinceEpoch() - 43200));
        QVERIFY(pView->findChild<CToolButton*>("ZoomInBtn")->isHidden());
    }

    void clickBand_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("reported");
        // Rows 30 to 38 take clicks, both included; 29 and 39 are the nearest rows that do not.
        QTest::newRow("29") << 29 << false;
        QTest::newRow("30") << 30 << true;
        QTest::newRow("38") << 38 << true;
        QTest::newRow("39") << 39 << false;
    }

    void clickBand()
    {
        QFETCH(int, y);
        QFETCH(bool, reported);
        struSingleFixture f;
        QSignalSpy spy(f.pSlider, SIGNAL(SignalMouseClick(time_t)));
        QVERIFY(spy.isValid());
        Mouse::Click(f.pView, QPoint(24 + 100, y));
        QCOMPARE(spy.count(), reported ? 1 : 0);
        if (reported) {
            // A signal spy can store an argument only if its type is known to the meta-type
            // system, so an invalid value points to the registration of time_t and not to a wrong
            // time.
            QVERIFY(spy.at(0).at(0).isValid());
            QCOMPARE(spy.at(0).at(0).value<time_t>(), TimeT(Local(5, 1, 6)));
        }
    }

    void otherButtonsReportNothing()
    {
        struSingleFixture f;
        QSignalSpy spy(f.pSlider, SIGNAL(SignalMouseClick(time_t)));
        Mouse::Click(f.pView, QPoint(24 + 100, 33), Qt::RightButton);
        QCOMPARE(spy.count(), 0);
        // A release without a press before it neither.
        Mouse::Release(f.pView, QPoint(24 + 100, 33));
        QCOMPARE(spy.count(), 0);
    }

    void drag_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QDateTime>("expected"); // invalid: nothing reported
        // Dragged 100 pixels to the right: 6 hours earlier, centred on 06:00.
        QTest::newRow("released in the band") << true << QPoint(224, 33) << Local(5, 1, 6);
        QTest::newRow("released below the band") << true << QPoint(224, 50) << Local(5, 1, 6);
        QTest::newRow("released outside the chart") << true << QPoint(428, 5) << Local(5, 1, 6);
        // Without the mouse over the view the press does not pan: a click at
        // the release point, inside the band or not.
        QTest::newRow("no hover, in the band") << false << QPoint(224, 33) << Local(5, 1, 12);
        QTest::newRow("no hover, below the band") << false << QPoint(224, 50) << QDateTime();
    }

    void drag()
    {
        QFETCH(bool, hover);
        QFETCH(QPoint, release);
        QFETCH(QDateTime, expected);
        struSingleFixture f;
        if (hover)
            QVERIFY(f.Hover(QPoint(124, 33)));
        QSignalSpy spy(f.pSlider, SIGNAL(SignalMouseClick(time_t)));
        const double dMin = f.Min();

        Mouse::Press(f.pView, QPoint(124, 33));
        // The open hand marks a pan, so it may appear only if the view is under the mouse. The
        // release must bring back the arrow in either case.
        QCOMPARE(f.pView->cursor().shape() == Qt::OpenHandCursor, hover);
        for (int x = 149; x <= 224; x += 25)
            Mouse::Move(f.pView, QPoint(x, 33), Qt::LeftButton);
        QCOMPARE(f.Min(), hover ? dMin - 21600 : dMin);
        // The middle text and the current time follow the pan while the button is still down.
        if (hover) {
            QCOMPARE(f.pView->GetMidText(), QString("2024-05-01 06:00:00"));
            QCOMPARE(f.pSlider->CurrentTime(), Local(5, 1, 6));
        }
        Mouse::Release(f.pView, release);

        QCOMPARE(spy.count(), expected.isValid() ? 1 : 0);
        if (expected.isValid())
            QCOMPARE(spy.at(0).at(0).value<time_t>(), TimeT(expected));
        QCOMPARE(f.pView->cursor().shape(), Qt::ArrowCursor);
    }

    void dragStopsAtTheRangeLimit()
    {
        struSingleFixture f;
        QVERIFY(f.Hover(QPoint(24, 33)));
        // A whole day to the right: the overshoot of level 7 is 12 hours, so
        // the span stops at the range begin, 2024-04-30 12:00.
        Mouse::Press(f.pView, QPoint(24, 33));
        Mouse::Move(f.pView, QPoint(424, 33), Qt::LeftButton);
        // Without the limit, 400 pixels would move the begin back by 86400 seconds to 2024-04-30
        // 00:00.
        QCOMPARE(f.Min(), double(Local(4, 30, 12).toSecsSinceEpoch()));
        Mouse::Release(f.pView, QPoint(424, 33));
    }

    void pressOutsideTheChart()
    {
        struSingleFixture f;
        QSignalSpy spy(f.pSlider, SIGNAL(SignalMouseClick(time_t)));
        // A click in the left margin and a play time that moved the span
        // before the release report nothing.
        Mouse::Press(f.pView, QPoint(5, 33));
        f.pSlider->OnPlayTime(Local(5, 1, 18));
        Mouse::Release(f.pView, QPoint(124, 33));
        QCOMPARE(spy.count(), 0);

        // A press in the chart then holds the span against play times.
        Mouse::Press(f.pView, QPoint(124, 33));
        const double dMin = f.Min();
        f.pSlider->OnPlayTime(Local(5, 1, 8));
        QCOMPARE(f.Min(), dMin);
        // The span is still centred on 18:00 and begins at 06:00, so x 124 is 06:00 plus 6 hours,
        // the 12:00 expected below.
        Mouse::Release(f.pView, QPoint(124, 33));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<time_t>(), TimeT(Local(5, 1, 12)));
        f.pSlider->OnPlayTime(Local(5, 1, 8));
        // Once the button is up, play times move the span again: 08:00 less 12 hours is 20:00 of
        // the day before.
        QCOMPARE(f.Min(), double(Local(4, 30, 20).toSecsSinceEpoch()));
    }

    void hover()
    {
        struSingleFixture f;
        QSignalSpy spyEnter(f.pSlider, SIGNAL(SignalMouseEnter()));
        QSignalSpy spyLeave(f.pSlider, SIGNAL(SignalMouseLeave()));
        auto* pMouseText = dynamic_cast<CMouseTextSeries*>(f.pView->GetSeries(3));
        // An empty name matches any timer, so the search is limited to the slider's own children
        // and cannot return one that belongs to the view.
        QTimer* pUpdateTimer = f.pSlider->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pUpdateTimer);

        Mouse::Enter(f.pView, QPoint(124, 20));
        Mouse::Move(f.pView, QPoint(124, 20));
        QCOMPARE(spyEnter.count(), 1);
        QVERIFY(pUpdateTimer->isActive());
        QCOMPARE(pUpdateTimer->interval(), 5000);
        QCOMPARE(pMouseText->m_strText, QString("06:00:00"));

        // Leaving hides the time at once but reports only later; a return
        // within the delay cancels the report and is no new entry.
        f.TakeRepaints();
        Mouse::Leave(f.pView);
        QCOMPARE(pMouseText->m_strText, QString(" "));
        QVERIFY(!pUpdateTimer->isActive());
        QCOMPARE(f.TakeRepaints(), 1);
        Mouse::Enter(f.pView, QPoint(124, 20));
        QVERIFY(pUpdateTimer->isActive());
        // The wait runs the event loop, so a report still pending from the first leave would
        // arrive here.
        QVERIFY(!spyLeave.wait(800));
        QCOMPARE(spyEnter.count(), 1);

        Mouse::Leave(f.pView);
        QVERIFY(spyLeave.wait(2000));
        QCOMPARE(spyLeave.count(), 1);
        Mouse::Enter(f.pView, QPoint(124, 20));
        QCOMPARE(spyEnter.count(), 2);
    }

    void addTimeRepaints()
    {
        struSingleFixture f;
        QList<struTimeSliderData::TimeSegmentParam> lstSegments;
        f.pSlider->AddTime(lstSegments);
        QCOMPARE(f.TakeRepaints(), 0);

        // A segment outside the range is dropped, yet the call still repaints the view once.
        f.pSlider->AddTime(Local(4, 30, 10), Local(4, 30, 11), QBrush(kBar), 1);
        QCOMPARE(f.TakeRepaints(), 1);
        QVERIFY(!f.Record()->IsExsitData());

        for (int nHour : {2, 6, 10})
            lstSegments.append({Local(5, 1, nHour), Local(5, 1, nHour + 1), QBrush(kBar), 1});
        f.pSlider->AddTime(lstSegments);
        QCOMPARE(f.TakeRepaints(), 1);
        QVERIFY(f.Record()->IsExsitData());
    }

    void segmentsInTheRange_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("first"); // -1: dropped
        QTest::addColumn<int>("last");
        // The columns follow from 216 seconds a pixel, and parts outside the range are cut off at
        // 24 and 424. In "into the range" the end at 01:00 is 3600 / 216 = 16.7 pixels from the
        // left, which gives column 24 + 17 = 41.
        QTest::newRow("inside") << Local(5, 1, 6) << Local(5, 1, 12) << 124 << 224;
        QTest::newRow("across the whole range") << Local(4, 30, 20) << Local(5, 2, 4) << 24 << 424;
        QTest::newRow("before the range") << Local(4, 30, 10) << Local(4, 30, 11) << -1 << -1;
        QTest::newRow("after the range") << Local(5, 2, 1) << Local(5, 2, 3) << -1 << -1;
        QTest::newRow("into the range") << Local(4, 30, 23) << Local(5, 1, 1) << 24 << 41;
        QTest::newRow("out of the range") << Local(5, 1, 18) << Local(5, 2, 6) << 324 << 424;
        QTest::newRow("reversed") << Local(5, 1, 12) << Local(5, 1, 6) << -1 << -1;
        QTest::newRow("no end") << Local(5, 1, 6) << QDateTime() << -1 << -1;
    }

    void segmentsInTheRange()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, first);
        QFETCH(int, last);
        struSingleFixture f;
        f.pSlider->AddTime(begin, end, QBrush(kBar), 1);
        QCOMPARE(f.Record()->IsExsitData(), first >= 0);
        QCOMPARE(f.BarSpan(), qMakePair(first, last));
    }

    void sizes_data()
    {
        QTest::addColumn<int>("zoomOuts"); // from level 9 after ShowMaxsize
        QTest::addColumn<int>("maxTick");
        QTest::addColumn<int>("wheelSpan"); // after ShowNormalSize and a forward turn
        // Both rows return to the same one-day view but leave a different level behind, so the
        // same turn of the wheel leads to 86400 or 21600 seconds.
        QTest::newRow("from 7") << 0 << 7200 << 86400;
        QTest::newRow("from 12") << 3 << 600 << 21600;
    }

    void sizes()
    {
        QFETCH(int, zoomOuts);
        QFETCH(int, maxTick);
        QFETCH(int, wheelSpan);
        struSingleFixture f;
        auto* pZoomIn = f.pView->findChild<CToolButton*>("ZoomInBtn");
        auto* pScale = f.pView->GetSeries(CChartSeries::SeriesAxis);

        f.pSlider->ShowMaxsize();
        // In spite of its name the slot shortens the span shown: in reset() one call leaves 43200
        // seconds and a tick of 3600.
        for (int i = 0; i < zoomOuts; ++i)
            f.pSlider->OnSlotZoomOut();
        // Once more: the level reached stays.
        f.pSlider->ShowMaxsize();
        QCOMPARE(f.Tick(), maxTick);
        QVERIFY(!pScale->GetStairs());
        QVERIFY(!pZoomIn->isHidden());
        // This also resets the counter, so the single repaint of ShowNormalSize is counted alone.
        QVERIFY(f.TakeRepaints() > 0);
        // The chart gives up 92 pixels on its right and ends at 24 + 308 = 332, just before the
        // first zoom button at 334.
        QCOMPARE(f.pView->GetChartRect(), QRect(24, 0, 308, 58));

        f.pSlider->ShowNormalSize();
        QCOMPARE(f.Tick(), 43200);
        QCOMPARE(f.Span(), 86400.0);
        // Stairs are on after the return to normal size, although a newly built slider has them
        // off.
        QVERIFY(pScale->GetStairs());
        QVERIFY(pZoomIn->isHidden());
        QCOMPARE(f.TakeRepaints(), 1);
        QCOMPARE(f.pView->GetChartRect(), QRect(24, 0, 400, 58));

        // The wheel steps from the stored level. A sent wheel event does not
        // propagate from the view as a real one does: it goes to the slider.
        Mouse::Move(f.pView, QPoint(224, 20));
        Mouse::Wheel(f.pSlider, QPoint(224, 20), 120);
        QCOMPARE(f.Span(), double(wheelSpan));
    }

    void zoomButtonsAtMaximalSize()
    {
        struSingleFixture f;
        f.pSlider->ShowMaxsize();
        f.Flush();
        auto* pZoomOut = f.pView->findChild<CToolButton*>("ZoomOutBtn");
        auto* pZoomIn = f.pView->findChild<CToolButton*>("ZoomInBtn");
        QCOMPARE(pZoomOut->pos(), QPoint(432 - 98, 17));
        QCOMPARE(pZoomIn->pos(), QPoint(432 - 63, 17));
        Mouse::Press(pZoomOut, QPoint(5, 5));
        Mouse::Release(pZoomOut, QPoint(5, 5));
        QCOMPARE(f.Span(), 43200.0);
        Mouse::Press(pZoomIn, QPoint(5, 5));
        Mouse::Release(pZoomIn, QPoint(5, 5));
        QCOMPARE(f.Span(), 86400.0);
        QCOMPARE(f.Tick(), 7200);
    }

    void reset()
    {
        struSingleFixture f;
        f.pSlider->AddTime(Local(5, 1, 6), Local(5, 1, 12), QBrush(kBar), 1);
        f.pSlider->ShowMaxsize();
        f.pSlider->OnSlotZoomOut();
        f.TakeRepaints();
        // Taken after zooming, because Reset must drop the segments but keep the begin, span, tick
        // and time range reached so far.
        const double dMin = f.Min();

        f.pSlider->Reset();
        QVERIFY(!f.Record()->IsExsitData());
        QCOMPARE(f.TakeRepaints(), 1);
        QCOMPARE(f.Min(), dMin);
        QCOMPARE(f.Span(), 43200.0);
        QCOMPARE(f.Tick(), 3600);
        QDateTime dtBegin;
        QDateTime dtEnd;
        f.pSlider->GetTimeRange(dtBegin, dtEnd);
        QCOMPARE(dtBegin, Local(5, 1));
        QCOMPARE(dtEnd, QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
        QCOMPARE(f.BarSpan(), qMakePair(-1, -1));
    }
};

// The moc output included below belongs to the Q_OBJECT class above and must follow its
// definition.
OSTRA_TEST_MAIN(TestSingleTimeSlider)
#include "tst_SingleTimeSlider.moc"
