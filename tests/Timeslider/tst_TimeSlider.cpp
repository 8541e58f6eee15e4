/*
 * Checks how a time slider turns zooming, stepping, dragging and play times into the visible span
 * of its chart view. Apart from construction and destruction, the cases start from
 * struSliderFixture, which fixes a known range, span and level and then discards the repaints of
 * its own setup. A case sets state through CTestSlider, calls a slot or sends a wheel event, and
 * reads the result back from the view's horizontal axis, the series and the repaint count. The
 * level stored in the slider and the span shown by the view are separate state, so a case that
 * needs both to agree must set both.
 */
#include "ChartPanelFixture.h"
#include "TestSupport.h"
#include "Core/InitGuiModule.h"
#include "Timeslider/AxisSeries.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeSlider.h"

#include <QWheelEvent>

using namespace OstraGUIToolkit;
using namespace OstraTest;

namespace {

// Local time (the harness runs at UTC+8) as axis seconds.
double T(int nMonth, int nDay, int nHour = 0, int nMinute = 0)
{
    // The seconds come from a local QDateTime, so T(5, 2, 12) is local noon on 2 May. Whole
    // seconds of this size are exact in a double, which lets the tests compare axis values
    // directly.
    return double(QDateTime(QDate(2024, nMonth, nDay), QTime(nHour, nMinute)).toSecsSinceEpoch());
}

// The inverse of T. The cast drops any fraction of a second that the axis value may carry.
QDateTime LocalTime(double dSeconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(dSeconds));
}

// The using declarations make inherited members reachable and add no behaviour, so the tests still
// measure CTimeSlider. Writing m_nZoomLevel, m_ptMouse or m_bMoving directly sets up a state
// without the events that would normally lead to it.
class CTestSlider : public CTimeSlider
{
public:
    using CTimeSlider::CTimeSlider;
    using CTimeSlider::BeginDragPan;
    using CTimeSlider::DragPan;
    using CTimeSlider::m_bMoving;
    using CTimeSlider::m_nRangeBegin;
    using CTimeSlider::m_nRangeEnd;
    using CTimeSlider::m_nZoomLevel;
    using CTimeSlider::m_ptMouse;
    using CTimeSlider::m_pUpdateTimer;
};

// A plain slider over a counting view with a time scale and the time under
// the mouse; the view's chart is 400 pixels wide from x 15, over the range
// 2024-05-01 to 2024-05-03, centred on 2024-05-02 12:00 at level 7.
struct struSliderFixture
{
    // With bWithSeries false the view gets no series and pScale and pMouseText stay null, so such
    // a case must not touch them.
    explicit struSliderFixture(bool bWithSeries = true)
    {
        host.resize(600, 200);
        host.show();
        pView = new CCountingMultiChartView;
        pSlider = new CTestSlider(pView, &host);
        pSlider->setGeometry(0, 0, 430, 60);
        // The slider becomes the view's parent and so deletes it. setParent also hides a widget,
        // which is why the view is shown again below; a hidden view would get no paint events to
        // count.
        pView->setParent(pSlider);
        pView->setGeometry(0, 0, 430, 60);
        pSlider->show();
        pView->show();
        if (bWithSeries) {
            pScale = new CAxisSeries(SystemTimeZoneToSecond());
            pView->AddSeries(pScale);
            pMouseText = new CMouseTextSeries;
            pView->AddSeries(pMouseText);
        }
        // The order matters. SetTimeRange leaves the span alone, SetMinMax then puts the centre at
        // 2024-05-02 12:00, and ShowZoomByType keeps that centre while it applies the level's span
        // and tick.
        pSlider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
        pView->m_axisHorizontal.SetMinMax(T(5, 2), T(5, 2) + 86400.0);
        pSlider->ShowZoomByType(7);
        // Consumes the repaints caused by the setup, so that a test counts only its own.
        TakeRepaints();
    }

    // Delivers posted events at once, so repaint requests still waiting in the queue are counted
    // with the step that caused them.
    void Flush() { QCoreApplication::sendPostedEvents(); }

    // Repaints that reached the view since the last call.
    int TakeRepaints()
    {
        Flush();
        // The view's counter only needs a remembered baseline here. Two calls in a row with
        // nothing between them give 0 for the second, so a test can call this just to reset the
        // count.
        const int n = pView->m_nRepaints - nSeenRepaints;
        nSeenRepaints = pView->m_nRepaints;
        return n;
    }

    double Min() const { return HorizontalRange(*pView).first; }
    double Max() const { return HorizontalRange(*pView).second; }

    // Both steps are needed: ShowZoomByType changes the view but does not store the level, while
    // zooming and stepping start from m_nZoomLevel.
    void SetLevel(int nLevel)
    {
        pSlider->m_nZoomLevel = nLevel;
        pSlider->ShowZoomByType(nLevel);
        TakeRepaints();
    }

    void Wheel(int nDeltaY, const QPoint& pos = QPoint(100, 20)) { Wheel(QPoint(0, nDeltaY), pos); }

    // ptAngle is the angle delta, with x for a tilted wheel and y for a turned one. The pixel
    // delta stays null. sendEvent delivers synchronously, so the new level can be read as soon as
    // this returns.
    void Wheel(const QPoint& ptAngle, const QPoint& pos)
    {
        QWheelEvent event(QPointF(pos), QPointF(pSlider->mapToGlobal(pos)), QPoint(), ptAngle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pSlider, &event);
    }

    QWidget host;
    CCountingMultiChartView* pView = nullptr;
    CTestSlider* pSlider = nullptr;
    CAxisSeries* pScale = nullptr;
    CMouseTextSeries* pMouseText = nullptr;
    int nSeenRepaints = 0;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot named with the suffix _data supplies the
// rows for the slot of the same name without it.
class TestTimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CCountingMultiChartView view;
        CTestSlider slider(&view);
        QVERIFY(slider.testAttribute(Qt::WA_MouseTracking));
        QCOMPARE(slider.m_nZoomLevel, 7);
        QVERIFY(!slider.m_bMoving);
        QVERIFY(!slider.m_pUpdateTimer->isActive());
        // Before any SetTimeRange the range is today from midnight to midnight, without the
        // overshoot that SetTimeRange adds on both sides.
        QCOMPARE(slider.m_nRangeBegin, QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
        QCOMPARE(slider.m_nRangeEnd, QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)).toSecsSinceEpoch());
        // The time lines' signals carry time_t by that name.
        QVERIFY(QMetaType::type("time_t") != QMetaType::UnknownType);
    }

    // Spans, ticks and overshoots are in seconds. Levels 6 and 15 lie just outside the table and
    // fall back to a day with tick -1 and no overshoot. From 7 to 13 the overshoot is half the
    // span, for example 21600 of 43200 at level 10, but level 14 has 150 with a span of 720.
    void levelTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("overshoot");
        QTest::newRow("6") << 6 << 86400 << -1 << 0;
        QTest::newRow("7") << 7 << 86400 << 43200 << 43200;
        QTest::newRow("8") << 8 << 86400 << 21600 << 43200;
        QTest::newRow("9") << 9 << 86400 << 7200 << 43200;
        QTest::newRow("10") << 10 << 43200 << 3600 << 21600;
        QTest::newRow("11") << 11 << 21600 << 1800 << 10800;
        QTest::newRow("12") << 12 << 7200 << 600 << 3600;
        QTest::newRow("13") << 13 << 3600 << 300 << 1800;
        QTest::newRow("14") << 14 << 720 << 60 << 150;
        QTest::newRow("15") << 15 << 86400 << -1 << 0;
    }

    void levelTable()
    {
        QFETCH(int, level);
        QFETCH(int, span);
        QFETCH(int, tick);
        QFETCH(int, overshoot);
        struSliderFixture f;
        f.TakeRepaints();
        f.pSlider->ShowZoomByType(level);
        QCOMPARE(f.Max() - f.Min(), double(span));
        QCOMPARE((f.Min() + f.Max()) / 2, T(5, 2, 12));
        QCOMPARE(f.pScale->GetInterval(), tick);
        QCOMPARE(f.TakeRepaints(), 1);
        // The level is shown, not stored.
        QCOMPARE(f.pSlider->m_nZoomLevel, 7);

        // Outside the table the scale's interval is -1 while the step is 0, hence the qMax. A
        // negative step would make MoveRight go left.
        QCOMPARE(f.pSlider->GetOneStepSpan(level), qMax(tick, 0));
        QCOMPARE(f.pSlider->GetLeftSpace(level), overshoot);

        // The move step equals the tick step; none outside the table.
        f.pSlider->m_nZoomLevel = level;
        // The start is read again after the level is set, so the difference below is the move
        // alone. At level 10 it is 3600 seconds.
        const double dMin = f.Min();
        f.pSlider->MoveRight();
        QCOMPARE(f.Min() - dMin, double(qMax(tick, 0)));
    }

    // Zooming in lowers the level and zooming out raises it. Zooming in stops at 9 and also leaves
    // 7 alone, while zooming out stops at 14. A wheel event with no delta counts as backward, and
    // in the last row the 120 backward outweighs the tilt of 30.
    void zoomLimits_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("in at 10") << 10 << "in" << 9;
        QTest::newRow("in at 9") << 9 << "in" << 9;
        QTest::newRow("in at 7") << 7 << "in" << 7;
        QTest::newRow("out at 13") << 13 << "out" << 14;
        QTest::newRow("out at 14") << 14 << "out" << 14;
        QTest::newRow("out at 7") << 7 << "out" << 8;
        QTest::newRow("wheel forward at 12") << 12 << "forward" << 11;
        QTest::newRow("wheel forward at 10") << 10 << "forward" << 9;
        QTest::newRow("wheel forward at 9") << 9 << "forward" << 9;
        QTest::newRow("wheel backward at 13") << 13 << "backward" << 14;
        QTest::newRow("wheel backward at 14") << 14 << "backward" << 14;
        QTest::newRow("wheel without delta at 12") << 12 << "none" << 13;
        QTest::newRow("tilt right at 12") << 12 << "tilt right" << 11;
        QTest::newRow("tilt left at 12") << 12 << "tilt left" << 13;
        QTest::newRow("mostly backward, tilted right at 12") << 12 << "backward, tilted" << 13;
    }

    void zoomLimits()
    {
        QFETCH(int, level);
        QFETCH(QString, action);
        QFETCH(int, expected);
        struSliderFixture f;
        f.SetLevel(level);
        // Kept so that a refused zoom can be shown to leave the span as it was.
        const double dSpan = f.Max() - f.Min();
        if (action == "in")
            f.pSlider->OnSlotZoomIn();
        else if (action == "out")
            f.pSlider->OnSlotZoomOut();
        else if (action == "tilt right")
            f.Wheel(QPoint(120, 0), QPoint(100, 20));
        else if (action == "tilt left")
            f.Wheel(QPoint(-120, 0), QPoint(100, 20));
        else if (action == "backward, tilted")
            f.Wheel(QPoint(30, -120), QPoint(100, 20));
        else
            f.Wheel(action == "forward" ? 120 : action == "backward" ? -120 : 0);
        QCOMPARE(f.pSlider->m_nZoomLevel, expected);
        QCOMPARE(f.pScale->GetInterval(), f.pSlider->GetOneStepSpan(expected));
        // At a limit nothing may change, not even by a repaint. An accepted step repaints exactly
        // once, so setting the span and the tick must not cause one repaint each.
        if (expected == level) {
            QCOMPARE(f.Max() - f.Min(), dSpan);
            QCOMPARE(f.TakeRepaints(), 0);
        } else {
            QCOMPARE(f.TakeRepaints(), 1);
        }
    }

    // The view's own signal must reach the slider without any connection made by the test. One
    // step from the initial level 7 gives 8.
    void zoomButtonsOfTheView()
    {
        struSliderFixture f;
        emit f.pView->SignalZoomOut();
        QCOMPARE(f.pSlider->m_nZoomLevel, 8);
    }

    void wheelKeepsTimeUnderMouse_data()
    {
        QTest::addColumn<double>("centre");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("expectedMin");
        // Level 10 (12 hours) with the mouse at 25 % of the chart.
        QTest::newRow("zoom to a day") << T(5, 2, 12) << 120 << T(5, 2, 9) - 21600.0;
        // At level 10 the span starts at 06:00, so the mouse at a quarter of 12 hours is on 09:00.
        // A quarter of the new 6 hours is 5400 seconds, which puts the new start at 07:30.
        QTest::newRow("zoom to 6 hours") << T(5, 2, 12) << -120 << T(5, 2, 9) - 5400.0;
        // The range begin holds the span: 2024-04-30 12:00.
        QTest::newRow("clamped at the range begin") << T(4, 30, 18) << 120 << T(4, 30, 12);
    }

    void wheelKeepsTimeUnderMouse()
    {
        QFETCH(double, centre);
        QFETCH(int, delta);
        QFETCH(double, expectedMin);
        struSliderFixture f;
        // The level is only stored here, and the matching 12 hours are set on the axis by hand, so
        // that the centre can differ from row to row.
        f.pSlider->m_nZoomLevel = 10;
        f.pView->m_axisHorizontal.SetMinMax(centre - 21600, centre + 21600);
        // The mouse's time is read from the scale drawn last.
        f.pSlider->RepaintTimeSlider();
        // The repaint has to be delivered before the wheel event, otherwise the scale would still
        // hold the earlier span. It also resets the count checked below.
        f.TakeRepaints();
        f.pSlider->m_ptMouse = QPoint(15 + 100, 20);
        // The wheel event's own position does not count.
        f.Wheel(delta, QPoint(15 + 300, 20));
        QCOMPARE(f.Min(), expectedMin);
        // The clamped row is left out because its time under the mouse must shift: 15:00 less a
        // quarter day would start at 09:00, before the range begin at 12:00.
        if (expectedMin != T(4, 30, 12)) {
            const double dUnderMouse = centre - 21600 + 43200 * 0.25;
            QCOMPARE((dUnderMouse - f.Min()) / (f.Max() - f.Min()), 0.25);
        }
        QCOMPARE(f.TakeRepaints(), 1);

        // Only the wheel zooms around the mouse.
        f.pSlider->OnSlotZoomOut();
        // The centre is taken after zooming out, so zooming back in is compared with the span it
        // really starts from.
        const double dCentre = (f.Min() + f.Max()) / 2;
        f.pSlider->OnSlotZoomIn();
        QCOMPARE((f.Min() + f.Max()) / 2, dCentre);
    }

    // A reversed or invalid pair must leave the previous range in force, so those rows expect the
    // fixture's dates. Equal dates are valid and mean one whole day.
    void timeRange_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDateTime>("expectedBegin");
        QTest::addColumn<QDateTime>("expectedEnd");
        const QDateTime dtBegin(QDate(2024, 5, 1), QTime(0, 0));
        const QDateTime dtEnd(QDate(2024, 5, 3), QTime(23, 59, 59));
        QTest::newRow("same again") << QDate(2024, 5, 1) << QDate(2024, 5, 3) << dtBegin << dtEnd;
        QTest::newRow("reversed") << QDate(2024, 5, 8) << QDate(2024, 5, 7) << dtBegin << dtEnd;
        QTest::newRow("invalid") << QDate() << QDate(2024, 5, 7) << dtBegin << dtEnd;
        QTest::newRow("one day") << QDate(2024, 5, 7) << QDate(2024, 5, 7) << QDateTime(QDate(2024, 5, 7), QTime(0, 0))
                                 << QDateTime(QDate(2024, 5, 7), QTime(23, 59, 59));
    }

    void timeRange()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QDateTime, expectedBegin);
        QFETCH(QDateTime, expectedEnd);
        struSliderFixture f;
        QDateTime dtBegin;
        QDateTime dtEnd;
        f.pSlider->GetTimeRange(dtBegin, dtEnd);
        QCOMPARE(dtBegin, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        QCOMPARE(dtEnd, QDateTime(QDate(2024, 5, 3), QTime(23, 59, 59)));
        // The stored range is wider than the reported one by the 43200 seconds of overshoot at
        // level 7.
        QCOMPARE(double(f.pSlider->m_nRangeBegin), T(4, 30, 12));
        QCOMPARE(double(f.pSlider->m_nRangeEnd), T(5, 4, 12));

        const double dMin = f.Min();
        f.pSlider->SetTimeRange(begin, end);
        f.pSlider->GetTimeRange(dtBegin, dtEnd);
        QCOMPARE(dtBegin, expectedBegin);
        QCOMPARE(dtEnd, expectedEnd);
        QCOMPARE(double(f.pSlider->m_nRangeBegin), double(expectedBegin.toSecsSinceEpoch() - 43200));
        // The reported end is the last second of the day, so one second is added to reach midnight
        // before the overshoot. For 7 May alone the stored end is 8 May 12:00.
        QCOMPARE(double(f.pSlider->m_nRangeEnd), double(expectedEnd.toSecsSinceEpoch() + 1 + 43200));
        // The span waits for the next zoom, play time or move.
        QCOMPARE(f.Min(), dMin);
        QCOMPARE(f.TakeRepaints(), 0);
    }

    void moveLimits()
    {
        struSliderFixture f;
        f.SetLevel(10);
        // One step at level 10 is an hour. The start is 42 hours from the lower limit and the
        // later way back up is 84 hours, so 100 steps run into the limit both times.
        for (int i = 0; i < 100; ++i)
            f.pSlider->MoveLeft();
        QCOMPARE(f.Min(), T(4, 30, 12));
        QCOMPARE(f.Max() - f.Min(), 43200.0);
        for (int i = 0; i < 100; ++i)
            f.pSlider->MoveRight();
        // The limits are those stored by SetTimeRange at level 7. Changing to level 10 did not
        // narrow them to that level's 6 hours of overshoot.
        QCOMPARE(f.Max(), T(5, 4, 12));
        QCOMPARE(f.Max() - f.Min(), 43200.0);

        // At the end the span stays and the texts are written again.
        f.pView->SetMidText(QString());
        f.pView->SetCalendarTime(QDateTime());
        f.TakeRepaints();
        f.pSlider->MoveRight();
        QCOMPARE(f.Max(), T(5, 4, 12));
        QCOMPARE(f.pView->GetMidText(), QString("2024-05-04 06:00:00"));
        QCOMPARE(f.pView->GetCalendarTime(), QDateTime(QDate(2024, 5, 4), QTime(6, 0)));
        QCOMPARE(f.pSlider->CurrentTime(), QDateTime(QDate(2024, 5, 4), QTime(6, 0)));
        QCOMPARE(f.TakeRepaints(), 1);

        // A step move holds until released.
        QVERIFY(f.pSlider->m_bMoving);
        f.pSlider->OnSlotReleaseMove();
        QVERIFY(!f.pSlider->m_bMoving);
    }

    // A play time outside the range moves to the nearer end of the chosen days, without overshoot:
    // 30 April 20:00 becomes 1 May 00:00. An expected centre of 0 marks the rows in which the call
    // must do nothing.
    void playTime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<double>("expectedCentre"); // 0: ignored
        const QDateTime dtInside(QDate(2024, 5, 2), QTime(8, 15, 30));
        QTest::newRow("inside") << "uint" << dtInside << T(5, 2, 8, 15) + 30;
        QTest::newRow("inside as date-time") << "datetime" << dtInside << T(5, 2, 8, 15) + 30;
        QTest::newRow("in UTC") << "datetime" << dtInside.toUTC() << T(5, 2, 8, 15) + 30;
        QTest::newRow("before the range") << "uint" << QDateTime(QDate(2024, 4, 30), QTime(20, 0)) << T(5, 1);
        QTest::newRow("after the range") << "uint" << QDateTime(QDate(2024, 5, 4), QTime(1, 0)) << T(5, 4);
        QTest::newRow("sentinel") << "sentinel" << QDateTime() << 0.0;
        QTest::newRow("invalid date-time") << "datetime" << QDateTime() << 0.0;
        QTest::newRow("while moving") << "moving" << dtInside << 0.0;
    }

    void playTime()
    {
        QFETCH(QString, how);
        QFETCH(QDateTime, time);
        QFETCH(double, expectedCentre);
        struSliderFixture f;
        f.SetLevel(12);
        QSignalSpy spyDate(f.pView, SIGNAL(SignalCalendarDateChanged(QDate)));
        const double dMin = f.Min();
        if (how == "uint") {
            f.pSlider->OnPlayTime(uint(time.toSecsSinceEpoch()));
        } else if (how == "datetime") {
            f.pSlider->OnPlayTime(time);
        } else if (how == "sentinel") {
            // The largest 32-bit unsigned value is not treated as a time and is ignored.
            f.pSlider->OnPlayTime(4294967295u);
        } else {
            // While a move is held, play times must not pull the span away from the user.
            f.pSlider->m_bMoving = true;
            f.pSlider->OnPlayTime(uint(time.toSecsSinceEpoch()));
        }

        if (expectedCentre == 0) {
            QCOMPARE(f.Min(), dMin);
            QCOMPARE(spyDate.count(), 0);
            QCOMPARE(f.TakeRepaints(), 0);
            return;
        }
        // Centred, not clamped into the range: the span keeps its size.
        QCOMPARE(f.Min(), expectedCentre - 3600);
        // Level 12 shows 7200 seconds, 3600 on each side. For 4 May 00:00 the span therefore ends
        // at 01:00, past the last chosen day.
        QCOMPARE(f.Max(), expectedCentre + 3600);
        const QDateTime dtShown = LocalTime(expectedCentre);
        QCOMPARE(f.pView->GetMidText(), dtShown.toString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(f.pView->GetCalendarTime(), dtShown);
        QCOMPARE(spyDate.count(), 1);
        QCOMPARE(f.TakeRepaints(), 1);
    }

    // One chosen day plus 12 hours on both sides makes two days, less than the three asked for.
    // The start is then held at the range begin and the end runs past the range; the span is not
    // shortened.
    void spanLongerThanRange()
    {
        struSliderFixture f;
        f.pSlider->SetTimeRange(QDate(2024, 5, 2), QDate(2024, 5, 2));
        f.pSlider->SetMinMaxBySpan(3 * 86400);
        QCOMPARE(f.Min(), T(5, 1, 12));
        QCOMPARE(f.Max(), T(5, 1, 12) + 3 * 86400);
        QVERIFY(f.Max() > double(f.pSlider->m_nRangeEnd));
        QCOMPARE(f.TakeRepaints(), 0);
    }

    void dragPanLimits_data()
    {
        QTest::addColumn<double>("startMin");
        QTest::addColumn<int>("pixels"); // mouse travel, right positive
        QTest::addColumn<double>("expectedMin");
        // Level 10: 12 hours over 400 pixels (108 s a pixel), overshoot 6 hours.
        QTest::newRow("right, free") << T(5, 1, 6) << 100 << T(5, 1, 3);
        // Dragging uses the overshoot of the current level, so the lower limit is 1 May less 6
        // hours, not the 12 hours that limit the step moves. The full 400 pixels would reach 15:00
        // on 30 April, and the span stops at 18:00.
        QTest::newRow("right, to the lower limit") << T(5, 1, 3) << 400 << T(4, 30, 18);
        QTest::newRow("right, onto the limit") << T(5, 1) << 200 << T(4, 30, 18);
        QTest::newRow("left, free") << T(5, 3, 6) << -100 << T(5, 3, 9);
        QTest::newRow("left, to the upper limit") << T(5, 3, 12) << -400 << T(5, 4, 6) - 43200;
        QTest::newRow("no travel") << T(5, 2) << 0 << T(5, 2);
    }

    void dragPanLimits()
    {
        QFETCH(double, startMin);
        QFETCH(int, pixels);
        QFETCH(double, expectedMin);
        struSliderFixture f;
        f.pSlider->m_nZoomLevel = 10;
        f.pView->m_axisHorizontal.SetMinMax(startMin, startMin + 43200);
        // The press is at the chart edge opposite to the travel, so even 400 pixels stay within
        // the chart.
        const int nPressX = pixels >= 0 ? 15 : 15 + 400;
        f.pSlider->BeginDragPan(nPressX);
        // In steps, as the mouse moves.
        for (int i = 1; i <= 4; ++i)
            f.pSlider->DragPan(nPressX + pixels * i / 4);
        QCOMPARE(f.Min(), expectedMin);
        QCOMPARE(f.Max() - f.Min(), 43200.0);
    }

    // The time is interpolated over the chart width: 100 of 400 pixels into 7200 seconds is 1800
    // seconds, or 11:30. Pixel 399 gives 12:59:42, which the minute format cuts to 12:59 instead
    // of rounding up.
    void timeUnderMouse()
    {
        struSliderFixture f;
        f.SetLevel(12); // 2024-05-02 11:00 to 13:00 over 400 pixels
        f.pSlider->m_ptMouse = QPoint(15 + 100, 20);
        f.pSlider->OnUpdateTimeSlider();
        QCOMPARE(f.pMouseText->m_dTimeValue, T(5, 2, 11, 30));
        QCOMPARE(f.pMouseText->m_strText, QString("11:30:00"));
        QCOMPARE(f.TakeRepaints(), 1);

        f.pSlider->SetMouseTextDateTimeFormat("yyyy-MM-dd hh:mm");
        f.pSlider->m_ptMouse = QPoint(15 + 399, 20);
        f.pSlider->OnUpdateTimeSlider();
        QCOMPARE(f.pMouseText->m_strText, QString("2024-05-02 12:59"));

        // Outside the chart the time is hidden, and the view repaints anyway.
        f.TakeRepaints();
        f.pSlider->m_ptMouse = QPoint(5, 20);
        f.pSlider->OnUpdateTimeSlider();
        QCOMPARE(f.pMouseText->m_strText, QString(" "));
        QCOMPARE(f.TakeRepaints(), 1);

        // Entering refreshes it too, and so does the timer.
        f.pSlider->m_ptMouse = QPoint(15 + 200, 20);
        emit f.pSlider->SignalMouseEnter();
        QCOMPARE(f.pMouseText->m_strText, QString("2024-05-02 12:00"));
        f.pSlider->m_ptMouse = QPoint(15, 20);
        // A zero interval fires as soon as events are processed, which QTRY_COMPARE does while it
        // waits.
        f.pSlider->m_pUpdateTimer->start(0);
        QTRY_COMPARE(f.pMouseText->m_strText, QString("2024-05-02 11:00"));
        f.pSlider->m_pUpdateTimer->stop();
    }

    // Without a scale or mouse text series, zooming must still set the span, and refreshing,
    // clearing and resetting must cope with the empty view. The four calls together cause two
    // repaints.
    void viewWithoutSeries()
    {
        struSliderFixture f(false);
        f.pSlider->ShowZoomByType(13);
        QCOMPARE(f.Max() - f.Min(), 3600.0);
        f.pSlider->m_ptMouse = QPoint(100, 20);
        f.pSlider->OnUpdateTimeSlider();
        f.pSlider->Clear();
        f.pSlider->Reset();
        QCOMPARE(f.TakeRepaints(), 2);
    }

    // The inner scope ends the slider before the view, so its destructor runs while the series
    // still exists. It blanks the text but leaves the series in the view.
    void destructionClearsSeries()
    {
        CCountingMultiChartView view;
        auto* pMouseText = new CMouseTextSeries;
        pMouseText->m_strText = "12:00:00";
        view.AddSeries(pMouseText);
        {
            CTestSlider slider(&view);
        }
        QCOMPARE(pMouseText->m_strText, QString(" "));
        QCOMPARE(view.SeriesCount(), 1);
    }
};

// The test class is defined in a source file and uses Q_OBJECT, so its moc file has to be included
// after the class.
OSTRA_TEST_MAIN(TestTimeSlider)
#include "tst_TimeSlider.moc"
