/*
 * Drives a CMultiTimeSlider with synthetic mouse events and checks the signals it sends, the time
 * span it shows, the cursor it sets and how often it repaints. A test builds struMouseFixture,
 * waits for Exposed() so that the rows are laid out, then attaches a struReport, which writes each
 * signal as a string in order of arrival; comparing that one list checks content and order
 * together. Pixels turn into times at 150 seconds each, through ValueAt(). The two marquee range
 * tests at the end skip the mouse and fill the select-rect series directly.
 */
#include "ChartPanelFixture.h"
#include "MouseSequence.h"
#include "TestSupport.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/MultiTimeSlider.h"
#include "Timeslider/SelectRectSeries.h"
#include "Timeslider/SimpleSeries.h"
#include "Timeslider/TimeRectSeries.h"

#include <QTimer>

using namespace OstraGUIToolkit;
using namespace OstraTest;

using Fixture = struMultiSliderFixture;
using SelectedList = QList<struTimeSliderData::SelectedData>;

namespace {

const QColor kRed(220, 0, 0);
const QColor kGreen(0, 180, 0);

// What the slider reported, in order.
struct struReport
{
    // The lambdas capture this report by address, with the slider as context object, so a report
    // must not be copied or moved and the slider must not emit once it is gone. SignalMouseClick
    // has two overloads and both are recorded, the one with an int carrying an extra number, so a
    // single click leaves two entries.
    explicit struReport(CMultiTimeSlider* pSlider)
    {
        QObject::connect(pSlider, &CMultiTimeSlider::SignalClicked, pSlider,
                         [this](int n) { lstEvents.append(QString("clicked %1").arg(n)); });
        QObject::connect(pSlider, QOverload<time_t>::of(&CMultiTimeSlider::SignalMouseClick), pSlider,
                         [this](time_t t) { lstEvents.append(QString("click %1").arg(qint64(t))); });
        QObject::connect(pSlider, QOverload<int, time_t>::of(&CMultiTimeSlider::SignalMouseClick), pSlider,
                         [this](int n, time_t t) { lstEvents.append(QString("click %1 %2").arg(n).arg(qint64(t))); });
        QObject::connect(pSlider, &CMultiTimeSlider::SignalSelect, pSlider, [this](int n, time_t b, time_t e) {
            lstEvents.append(QString("select %1 %2 %3").arg(n).arg(qint64(b)).arg(qint64(e)));
        });
    }

    // The pair expected for one chosen time, in the order the slider emits them: the overload with
    // the time alone, then the one with index 0. Swapping the emits would fail the list
    // comparisons.
    static QStringList Clicks(qint64 t) { return {QString("click %1").arg(t), QString("click 0 %1").arg(t)}; }

    QStringList lstEvents;
};

// Returns null if the view has no mouse-text series or holds another type under that id. The
// callers dereference the result at once, so they rely on the slider having set the series up.
CMouseTextSeries* MouseText(const CChartView* pView)
{
    return dynamic_cast<CMouseTextSeries*>(pView->GetSeries(CChartSeries::SeriesMouseText));
}

CSelectRectSeries* Select(const CChartView* pView)
{
    return dynamic_cast<CSelectRectSeries*>(pView->GetSeries(CChartSeries::SeriesSelectRect));
}

// The attribute has to be tested as well as the shape: a widget without a cursor of its own
// reports the one it inherits, usually an arrow, and would pass for one on which the arrow had
// been set.
bool HasCursor(const QWidget* pWidget, Qt::CursorShape eShape)
{
    return pWidget->testAttribute(Qt::WA_SetCursor) && pWidget->cursor().shape() == eShape;
}

// Three rows with a bar over the whole day in rows 0 and 1, redrawn so that
// the rows know where they are.
struct struMouseFixture : Fixture
{
    // Row 2 stays empty on purpose of the marquee test, which puts its own recordings there. The
    // bars are added before the window is exposed, so the first paint already covers them.
    struMouseFixture()
        : Fixture(3)
    {
        Add(0, Local(0), Local(0, 0, 2), kRed);
        Add(1, Local(0), Local(0, 0, 2), kGreen);
    }

    // Cuts the value to a whole second, as the signals carry a time_t; comparing the raw double
    // could differ by a fraction.
    qint64 TimeAt(int x) const { return qint64(ValueAt(x)); }
    qint64 Centre() const { return qint64((HorizontalRange(*pView).first + HorizontalRange(*pView).second) / 2); }
};

} // namespace

class TestMultiTimeSliderMouse : public QObject
{
    Q_OBJECT

private slots:
    // A left press and release at one point; only the first row answers,
    // the release tested 3 pixels higher.
    void clickInTheRows_data()
    {
        // The press is tested at y itself, the release at y - 3, so the two columns differ near
        // the row's edges. At y 60 the press hits but the release looks at 57, above the row. At y
        // 87 the press misses while the release looks at 84, the row's last pixel. At 88 both
        // miss.
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("playTime");
        QTest::newRow("row 0 bar top") << 60 << true << false;
        QTest::newRow("3 below the bar top") << 63 << true << true;
        QTest::newRow("row 0") << 70 << true << true;
        QTest::newRow("row 0 bottom") << 84 << true << true;
        QTest::newRow("3 below row 0") << 87 << false << true;
        QTest::newRow("4 below row 0") << 88 << false << false;
        QTest::newRow("row 1") << 95 << false << false;
        QTest::newRow("top band") << 20 << false << false;
    }

    void clickInTheRows()
    {
        QFETCH(int, y);
        QFETCH(bool, clicked);
        QFETCH(bool, playTime);
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        // Hidden first, so that a shown line at the end can only come from the release.
        fixture.pView->SetShowMidLine(false);
        struReport report(fixture.pSlider);
        const QPoint pos(200, y);

        // Press and release are sent separately because each has its own signal: the press reports
        // "clicked 0", the release the two play-time clicks. Clearing the list between them shows
        // which one sent what.
        Mouse::Press(fixture.pSlider, pos);
        QCOMPARE(report.lstEvents, clicked ? QStringList{"clicked 0"} : QStringList());
        report.lstEvents.clear();
        Mouse::Release(fixture.pSlider, pos);
        QCOMPARE(report.lstEvents, playTime ? struReport::Clicks(fixture.TimeAt(200)) : QStringList());
        QCOMPARE(fixture.pView->IsShowMidLine(), playTime);
    }

    // A click chooses the time under the mouse as the play time: a pan that
    // ends on that date later shows the middle line again.
    void clickSetsThePlayTime()
    {
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        struReport report(fixture.pSlider);
        Mouse::Click(fixture.pSlider, QPoint(200, 70));
        // With the line hidden, a pan normally ends in silence, as panInTheTopBand shows. Here the
        // earlier click has left a play time on the same date, so the release has to report the
        // new centre and show the line again. The list is cleared because the click has already
        // reported its own time.
        fixture.pView->SetShowMidLine(false);
        report.lstEvents.clear();
        // Ten pixels rightward are 1500 seconds, which takes the centre from 12:00 to 11:35, still
        // on the date of the clicked time.
        Mouse::Drag(fixture.pSlider, QPoint(300, 20), QPoint(310, 20));
        QCOMPARE(report.lstEvents, struReport::Clicks(fixture.Centre()));
        QVERIFY(fixture.pView->IsShowMidLine());
    }

    // Press in the top band, drag right by 50 pixels, release: the span
    // moves 50 × 150 seconds earlier.
    void panInTheTopBand_data()
    {
        QTest::addColumn<bool>("midLine");
        QTest::addColumn<bool>("reported");
        QTest::newRow("middle line shown") << true << true;
        QTest::newRow("middle line hidden") << false << false;
    }

    void panInTheTopBand()
    {
        QFETCH(bool, midLine);
        QFETCH(bool, reported);
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        fixture.pView->SetShowMidLine(midLine);
        struReport report(fixture.pSlider);
        // The left end is kept from before the press, because the expected shift is measured from
        // the start of the drag and not from the last move.
        const double dMin = HorizontalRange(*fixture.pView).first;

        Mouse::Press(fixture.pSlider, QPoint(300, 20));
        QVERIFY(HasCursor(fixture.pView, Qt::ClosedHandCursor));
        // Drops the repaints counted so far, so that the next count holds the two moves alone, one
        // repaint each.
        fixture.TakeRepaints();
        Mouse::Move(fixture.pSlider, QPoint(325, 20), Qt::LeftButton);
        Mouse::Move(fixture.pSlider, QPoint(350, 20), Qt::LeftButton);
        QCOMPARE(fixture.TakeRepaints(), 2);
        // The picture follows the hand, so dragging right brings in earlier times: 50 pixels are
        // 7500 seconds, or 2 h 5 min, and the centre goes from 12:00 to 09:55. The middle text and
        // the calendar time must already agree before the button is released.
        QCOMPARE(HorizontalRange(*fixture.pView).first, dMin - 50 * 150);
        const QDateTime dtCentre = Fixture::Local(12).addSecs(-50 * 150);
        QCOMPARE(fixture.pView->GetMidText(), dtCentre.toString("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(fixture.pView->GetCalendarTime(), dtCentre);

        Mouse::Release(fixture.pSlider, QPoint(350, 20));
        QCOMPARE(report.lstEvents,
                 reported ? struReport::Clicks(Fixture::TimeT(dtCentre)) : QStringList());
        QVERIFY(HasCursor(fixture.pView, Qt::OpenHandCursor));
        // The text is reset to a single space, not to an empty string, and the comparison depends
        // on that.
        QCOMPARE(MouseText(fixture.pView)->m_strText, QString(" "));
    }

    void rightButton()
    {
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        struReport report(fixture.pSlider);
        const QPair<double, double> range = HorizontalRange(*fixture.pView);

        // A right press neither grabs nor clicks: moves are hover moves.
        Mouse::Press(fixture.pSlider, QPoint(200, 70), Qt::RightButton);
        QVERIFY(report.lstEvents.isEmpty());
        // The attribute is still unset because a press with the right button sets no cursor; the
        // first hover move does.
        QVERIFY(!fixture.pView->testAttribute(Qt::WA_SetCursor));
        Mouse::Move(fixture.pSlider, QPoint(250, 20), Qt::RightButton);
        QVERIFY(HasCursor(fixture.pView, Qt::OpenHandCursor));
        QCOMPARE(HorizontalRange(*fixture.pView), range);

        // A right release ends a move: play times are followed again.
        fixture.pSlider->MoveRight();
        // MoveRight has taken the centre from 12:00 to 14:00 and holds it there: the play time of
        // 09:00 is ignored until a button release ends the move. The same call after the release
        // centres the view on 09:00.
        fixture.pSlider->OnPlayTime(uint(Fixture::TimeT(Fixture::Local(9))));
        QCOMPARE(fixture.Centre(), Fixture::TimeT(Fixture::Local(14)));
        Mouse::Release(fixture.pSlider, QPoint(250, 20), Qt::RightButton);
        fixture.pSlider->OnPlayTime(uint(Fixture::TimeT(Fixture::Local(9))));
        QCOMPARE(fixture.Centre(), Fixture::TimeT(Fixture::Local(9)));
        QVERIFY(report.lstEvents.isEmpty());
    }

    // While a step move holds, the cursor is no closed hand: moves repaint
    // and change nothing else.
    void movesWhileMoveRightHolds()
    {
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        fixture.pSlider->MoveRight();
        const QPair<double, double> range = HorizontalRange(*fixture.pView);
        const QString strText = MouseText(fixture.pView)->m_strText;
        // Range and text are saved after MoveRight, since the step itself changes the range; the
        // repaints it caused are thrown away here for the same reason.
        fixture.TakeRepaints();
        Mouse::Move(fixture.pSlider, QPoint(300, 20));
        QCOMPARE(fixture.TakeRepaints(), 1);
        QCOMPARE(HorizontalRange(*fixture.pView), range);
        QVERIFY(!fixture.pView->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(MouseText(fixture.pView)->m_strText, strText);
    }

    // Press in row 0 at x 200, release in row 0 at x 300: the centre as the
    // play time, then the range from the press to the release.
    void dragInRowZero_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("rightward") << 200 << 300;
        QTest::newRow("leftward") << 300 << 200;
    }

    void dragInRowZero()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        struReport report(fixture.pSlider);
        const double dMin = HorizontalRange(*fixture.pView).first;
        // The offset is cut to whole seconds before it is added to the left end, in the way the
        // slider is expected to compute the press time. The release time comes from ValueAt
        // instead. At x 200 the offset is 185 × 150 = 27750 seconds, which is 07:42:30.
        const qint64 nBegin = qint64(dMin + int(86400.0 * (from - Fixture::kChartLeft) / Fixture::kChartWidth));

        Mouse::Drag(fixture.pSlider, QPoint(from, 70), QPoint(to, 70));
        QCOMPARE(HorizontalRange(*fixture.pView).first, dMin);
        // The press gives "clicked 0"; the release first reports the centre, not the time under
        // the mouse as a plain click would, and then the range. The range keeps the direction of
        // the drag: leftward from 300 to 200 it begins at 11:52:30 and ends at 07:42:30, so
        // receivers cannot count on begin being the smaller.
        QCOMPARE(report.lstEvents,
                 QStringList({"clicked 0"}) + struReport::Clicks(fixture.Centre())
                     + QStringList{QString("select 0 %1 %2").arg(nBegin).arg(fixture.TimeAt(to))});
        QVERIFY(HasCursor(fixture.pView, Qt::ArrowCursor));
    }

    // Hovering: the time under the mouse, and the open hand over the band
    // between the margins.
    void hover_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top band") << QPoint(300, 20) << int(Qt::OpenHandCursor);
        // The edges are tested from both sides: y 49 still belongs to the band and y 50 to the
        // rows, x 575 shows the hand and x 576 the arrow.
        QTest::newRow("band's last pixel") << QPoint(575, 49) << int(Qt::OpenHandCursor);
        QTest::newRow("right of the hand") << QPoint(576, 20) << int(Qt::ArrowCursor);
        QTest::newRow("left margin") << QPoint(14, 20) << int(Qt::ArrowCursor);
        QTest::newRow("rows") << QPoint(300, 50) << int(Qt::ArrowCursor);
    }

    void hover()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, cursor);
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        fixture.TakeRepaints();
        Mouse::Move(fixture.pSlider, pos);
        QVERIFY(HasCursor(fixture.pView, Qt::CursorShape(cursor)));
        QCOMPARE(fixture.TakeRepaints(), 1);
        // The text is compared just for positions inside the chart rectangle; for the others, the
        // cursor and the single repaint are what is checked.
        if (fixture.pView->GetChartRect().contains(pos)) {
            const QDateTime dtTime = QDateTime::fromSecsSinceEpoch(fixture.TimeAt(pos.x()));
            QCOMPARE(MouseText(fixture.pView)->m_strText, dtTime.toString("hh:mm:ss"));
        }
    }

    void enterAndLeave()
    {
        struMouseFixture fixture;
        QVERIFY(fixture.Exposed());
        QSignalSpy enterSpy(fixture.pSlider, SIGNAL(SignalMouseEnter()));
        QSignalSpy leaveSpy(fixture.pSlider, SIGNAL(SignalMouseLeave()));
        // An empty name matches any timer, so the search is kept to direct children; a timer
        // inside a nested widget could otherwise be picked up.
        QTimer* pTimer = fixture.pSlider->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pTimer);

        Mouse::Enter(fixture.pSlider, QPoint(300, 20));
        QCOMPARE(enterSpy.count(), 1);
        QVERIFY(pTimer->isActive());
        QCOMPARE(pTimer->interval(), 5000);
        Mouse::Move(fixture.pSlider, QPoint(300, 20));
        QVERIFY(HasCursor(fixture.pView, Qt::OpenHandCursor));
        // Makes sure there is a visible text before leaving; otherwise the reset to a space
        // checked below would prove nothing.
        QVERIFY(MouseText(fixture.pView)->m_strText.trimmed().size() > 0);

        fixture.TakeRepaints();
        Mouse::Leave(fixture.pSlider);
        QCOMPARE(leaveSpy.count(), 1);
        QVERIFY(!pTimer->isActive());
        QCOMPARE(MouseText(fixture.pView)->m_strText, QString(" "));
        QVERIFY(!fixture.pView->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(fixture.TakeRepaints(), 1);

        // An arrow stays.
        Mouse::Move(fixture.pSlider, QPoint(300, 70));
        Mouse::Leave(fixture.pSlider);
        QVERIFY(HasCursor(fixture.pView, Qt::ArrowCursor));
    }

    // With open-select on, a drag in the rows marks one range in the
    // selected row, from the press time to the last mouse time.
    // With open-select on, a drag in the rows marks one range in the
    // selected row, from the press time to the last mouse time. Row 2 holds
    // recordings from 06:00 to 08:00 and 10:00 to 11:00; the press is at
    // 07:00, 150 seconds a pixel.
    void marquee_data()
    {
        QTest::addColumn<bool>("openSelect");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("to");
        QTest::addColumn<QTime>("validBegin");
        QTest::addColumn<QTime>("validEnd");
        // At x 260 the mouse is 245 pixels into the chart, or 36750 seconds: 10:12:30. The valid
        // range is cut at its outer ends but keeps the gap from 08:00 to 10:00. Leftward, x 120 is
        // 04:22:30 and the begin is cut to 06:00, where the first recording starts. An invalid
        // QTime stands for no marquee expected.
        QTest::newRow("rightward") << true << 95 << 260 << QTime(7, 0) << QTime(10, 12, 30);
        QTest::newRow("leftward") << true << 95 << 120 << QTime(6, 0) << QTime(7, 0);
        QTest::newRow("past the chart: clamped") << true << 95 << 600 << QTime(7, 0) << QTime(11, 0);
        QTest::newRow("open-select off") << false << 95 << 260 << QTime() << QTime();
        QTest::newRow("in the top band") << true << 20 << 260 << QTime() << QTime();
    }

    void marquee()
    {
        QFETCH(bool, openSelect);
        QFETCH(int, y);
        QFETCH(int, to);
        QFETCH(QTime, validBegin);
        QFETCH(QTime, validEnd);
        struMouseFixture fixture;
        fixture.Add(2, Fixture::Local(6), Fixture::Local(8), kRed);
        fixture.Add(2, Fixture::Local(10), Fixture::Local(11), kRed);
        // The property is looked up by name at run time, so a changed name would still compile and
        // show up only as failing rows here.
        fixture.pView->setProperty("m_bOpenSelectRect", openSelect);
        // The marquee goes to the selected row and not to the one under the mouse: y 95 lies in
        // row 1, yet the rectangle is expected in row 2.
        fixture.pSlider->SetSelectIndex(2);
        QVERIFY(fixture.Exposed());
        const QPair<double, double> range = HorizontalRange(*fixture.pView);

        const int nFrom = Fixture::PixelOf(Fixture::Local(7));
        Mouse::Press(fixture.pSlider, QPoint(nFrom, y));
        Mouse::Move(fixture.pSlider, QPoint((nFrom + to) / 2, y), Qt::LeftButton);
        Mouse::Move(fixture.pSlider, QPoint(to, y), Qt::LeftButton);
        Mouse::Release(fixture.pSlider, QPoint(to, y));

        // A value that no case expects, so the call has to write the row even when there is no
        // marquee. In that case it is 4294967295, which is -1 as unsigned.
        unsigned int uRow = 99;
        SelectedList lstRects;
        fixture.pSlider->GetMarqueeAreaRects(uRow, lstRects);
        if (!validBegin.isValid()) {
            QVERIFY(lstRects.isEmpty());
            QCOMPARE(uRow, 4294967295u);
            return;
        }
        // Both ends are clamped to the visible range. For x 600 the offset is 585 × 150 = 87750
        // seconds, beyond the day's 86400, so the end becomes the right edge. Sorting with min and
        // max follows, as the marquee stores the smaller time first, unlike SignalSelect.
        const double dPress = qBound(range.first, fixture.ValueAt(nFrom), range.second);
        const double dMouse = qBound(range.first, fixture.ValueAt(to), range.second);
        QCOMPARE(uRow, 2u);
        QCOMPARE(lstRects.size(), 1);
        QCOMPARE(lstRects.at(0).begin, std::min(dPress, dMouse));
        QCOMPARE(lstRects.at(0).end, std::max(dPress, dMouse));

        SelectedList lstValid;
        fixture.pSlider->GetValidMarqueeAreaRects(uRow, lstValid);
        QCOMPARE(uRow, 2u);
        QCOMPARE(lstValid.size(), 1);
        const QDateTime dtDay = Fixture::Local(0);
        QCOMPARE(lstValid.at(0).begin, double(Fixture::TimeT(QDateTime(dtDay.date(), validBegin))));
        QCOMPARE(lstValid.at(0).end, double(Fixture::TimeT(QDateTime(dtDay.date(), validEnd))));
    }

    void validMarqueeRanges()
    {
        Fixture fixture(3);
        fixture.Add(1, Fixture::Local(6), Fixture::Local(8), kRed);
        fixture.Add(1, Fixture::Local(10), Fixture::Local(11), kRed);
        CSelectRectSeries* pSelect = Select(fixture.pView);
        const double dSeven = double(Fixture::TimeT(Fixture::Local(7)));
        const double dHalfPastTen = dSeven + 3.5 * 3600;
        pSelect->AddSelectRect(1, dSeven, dHalfPastTen);
        // This second rectangle runs from 12:00 to 13:00, after the last recording, so it is
        // dropped from the valid ranges but still counted by GetMarqueeAreaRects.
        pSelect->AddSelectRect(1, dSeven + 5 * 3600, dSeven + 6 * 3600);

        unsigned int uRow = 0;
        // Filled with three entries to show that a successful call replaces the caller's list
        // instead of appending to it.
        SelectedList lstRects{{1, 2}, {3, 4}, {5, 6}};
        fixture.pSlider->GetValidMarqueeAreaRects(uRow, lstRects);
        QCOMPARE(uRow, 1u);
        QCOMPARE(lstRects.size(), 1);
        QCOMPARE(lstRects.at(0).begin, dSeven);
        QCOMPARE(lstRects.at(0).end, dHalfPastTen);

        SelectedList lstAll;
        fixture.pSlider->GetMarqueeAreaRects(uRow, lstAll);
        QCOMPARE(lstAll.size(), 2);
    }

    // Each warning leaves the caller's list as it was.
    void validMarqueeWarnings_data()
    {
        QTest::addColumn<qint64>("marqueeRow");
        QTest::addColumn<bool>("foreignSeries");
        QTest::addColumn<QString>("warning");
        const QString strIndex = "CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || "
                                 "static_cast<int>(uIndex) >= vsChartSeries.size()";
        // With three rows the indices 0 to 2 exist. Row 3 is the first one past the end, and
        // 0x80000000 does not fit a signed int, yet it has to be refused by the same check. In the
        // last case a fourth series makes index 3 exist, so the check passes and the failed cast
        // to a record series gives the other warning.
        QTest::newRow("no marquee row") << qint64(-1) << false << strIndex;
        QTest::newRow("beyond the row series") << qint64(3) << false << strIndex;
        QTest::newRow("above the int range") << qint64(0x80000000u) << false << strIndex;
        QTest::newRow("not a record series") << qint64(3) << true
                                             << "CMultiTimeSlider::GetValidMarqueeAreaRects: NULL == pTimeRectSeries";
    }

    void validMarqueeWarnings()
    {
        QFETCH(qint64, marqueeRow);
        QFETCH(bool, foreignSeries);
        QFETCH(QString, warning);
        Fixture fixture(3);
        fixture.Add(0, Fixture::Local(6), Fixture::Local(8), kRed);
        if (foreignSeries)
            fixture.pView->AddSeries(new CCountingSeries(CChartSeries::SeriesTimeRect));
        if (marqueeRow >= 0)
            Select(fixture.pView)->AddSelectRect(unsigned(marqueeRow), 0, 1e10);

        unsigned int uRow = 0;
        SelectedList lstRects{{1, 2}};
        // Must come before the call. It also works as a check: Qt Test fails the function if this
        // exact text is never logged.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        fixture.pSlider->GetValidMarqueeAreaRects(uRow, lstRects);
        // The row is written even on failure, and -1 turns into the largest unsigned value here;
        // only the list stays untouched.
        QCOMPARE(uRow, unsigned(marqueeRow));
        QCOMPARE(lstRects.size(), 1);
        QCOMPARE(lstRects.at(0).begin, 1.0);
        QCOMPARE(lstRects.at(0).end, 2.0);
    }
};

OSTRA_TEST_MAIN(TestMultiTimeSliderMouse)
#include "tst_MultiTimeSliderMouse.moc"
