/*
 * Drives the month table of the calendar with synthetic mouse, key and wheel input and checks the
 * signals the view sends, in exact order, and the dates and page the calendar ends on. The larger
 * tests are table-driven: a _data slot fills the columns that the slot of the same base name
 * fetches. Where signals are logged, the window is shown first and the CViewLog attached
 * afterwards, so setup leaves no trace in the log. Cell positions are looked up after showing too,
 * when the table has its layout.
 */
#include "CalendarFixture.h"
#include "MouseSequence.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStringList>

using OstraGUIToolkit::CCalendarView;
using OstraGUIToolkit::CCalendarWidget;
using OstraTest::CCalendarFixture;
using OstraTest::DateRange;
namespace Mouse = OstraTest::Mouse;

namespace {

QString Day(const QDate& date)
{
    return date.toString(QStringLiteral("MM-dd"));
}

// The view's signals in order, as short texts.
class CViewLog
{
public:
    // The lambdas keep this and have no context object, so the connections last as long as the
    // view, and the log must stay at its address while the view can still emit.
    explicit CViewLog(CCalendarView* pView)
    {
        QObject::connect(pView, &CCalendarView::SignalShowDate, [this](QDate d) { m_lst << "show " + Day(d); });
        // The flag is written as 0 or 1 after the date: a click on 10 May gives "change 05-10 0",
        // whereas the key tests expect a 1.
        QObject::connect(pView, &CCalendarView::SignalChangeDate, [this](QDate d, bool b) {
            m_lst << QStringLiteral("change %1 %2").arg(Day(d)).arg(int(b));
        });
        QObject::connect(pView, &CCalendarView::SignalClicked, [this](QDate d) { m_lst << "clicked " + Day(d); });
        QObject::connect(pView, &CCalendarView::SignalSelectDate, [this](QDate b, QDate e) {
            m_lst << QStringLiteral("select %1 %2").arg(Day(b), Day(e));
        });
    }
    QStringList m_lst;
};

// May 2024 starts on a Wednesday, so with Monday first its page holds 2 April days, 31 May days
// and 9 June days, 42 in total. Many expected values below rest on this.
QDate May(int day)
{
    return QDate(2024, 5, day);
}

} // namespace

class TestCalendarView : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CCalendarView view;
        QCOMPARE(view.selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(!view.tabKeyNavigation());
        QVERIFY(!view.showGrid());
        QVERIFY(view.horizontalHeader()->isHidden());
        QVERIFY(view.verticalHeader()->isHidden());
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Page: May 2024 with Monday first, selected 15 May. Rows of the table:
    // 29 Apr..5 May, 6..12, 13..19, 20..26, 27 May..2 Jun, 3..9 Jun.
    void gestures_data()
    {
        // moves holds the dates the pointer crosses with the button down; dragSelection is what
        // must be selected after the last of them, before the release. It is compared for
        // multi-selection rows without a double click and ignored elsewhere. A null minimum leaves
        // the calendar's own limit in place.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDate>("minimum");
        QTest::addColumn<QDate>("press");
        QTest::addColumn<QList<QDate>>("moves");
        QTest::addColumn<QDate>("release");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QList<QDate>>("dragSelection");
        QTest::addColumn<QStringList>("expected");

        const int multi = CCalendarWidget::MultiSelection;
        const int single = CCalendarWidget::SingleSelection;
        const QList<QDate> none;
        QTest::newRow("click") << multi << QDate() << May(10) << none << May(10) << false << QList<QDate>{May(15)}
                               << QStringList{"change 05-10 0", "clicked 05-10"};
        QTest::newRow("drag down") << multi << QDate() << May(10) << QList<QDate>{May(14), May(20)} << May(20)
                                   << false << DateRange(May(10), May(20))
                                   << QStringList{"select 05-10 05-20", "clicked 05-20"};
        // Pressed at 20 and released at 10, the range still goes out as 10 to 20, while the
        // clicked date is the one under the release.
        QTest::newRow("drag up") << multi << QDate() << May(20) << QList<QDate>{May(14), May(10)} << May(10) << false
                                 << DateRange(May(10), May(20))
                                 << QStringList{"select 05-10 05-20", "clicked 05-10"};
        QTest::newRow("right to left in a row")
            << multi << QDate() << May(17) << QList<QDate>{May(15), May(14)} << May(14) << false
            << DateRange(May(14), May(17)) << QStringList{"select 05-14 05-17", "clicked 05-14"};
        // 3 June is on the page but belongs to another month: the range stops at 31 May, and that
        // date is also the one reported as clicked.
        QTest::newRow("release in the next month")
            << multi << QDate() << May(27) << QList<QDate>{May(29), May(31), QDate(2024, 6, 3)} << QDate(2024, 6, 3)
            << false << DateRange(May(27), May(31)) << QStringList{"select 05-27 05-31", "clicked 05-31"};
        // The move onto 30 April is ignored, so the marked range stays at the 2 May reached before
        // it and does not stretch to 1 May. The release falls back to the press date, with the
        // flag set and no select signal.
        QTest::newRow("release in the previous month")
            << multi << QDate() << May(10) << QList<QDate>{May(2), QDate(2024, 4, 30)} << QDate(2024, 4, 30) << false
            << DateRange(May(2), May(10)) << QStringList{"change 05-10 1", "clicked 05-10"};
        // A press on an April cell marks nothing during the drag, so 15 May stays selected, yet
        // releasing on another April cell reports the range 29 to 30 April.
        QTest::newRow("drag from a neighbouring day")
            << multi << QDate() << QDate(2024, 4, 30) << QList<QDate>{QDate(2024, 4, 29)} << QDate(2024, 4, 29)
            << false << QList<QDate>{May(15)} << QStringList{"select 04-29 04-30", "clicked 04-29"};
        QTest::newRow("neighbouring day released in the month")
            << multi << QDate() << QDate(2024, 4, 30) << QList<QDate>{May(5)} << May(5) << false
            << QList<QDate>{May(15)} << QStringList{"change 04-30 0", "clicked 04-30"};
        // 3 May lies below the minimum of 5 May. Such a press starts no gesture, so releasing on
        // the permitted 8 May sends nothing either.
        QTest::newRow("press outside the range") << multi << May(5) << May(3) << QList<QDate>{May(8)} << May(8)
                                                 << false << QList<QDate>{May(15)} << QStringList();
        // A double click has to log the same two entries as a click, so the change is not reported
        // twice.
        QTest::newRow("double click") << multi << QDate() << May(10) << none << May(10) << true
                                      << QList<QDate>{May(15)} << QStringList{"change 05-10 0", "clicked 05-10"};
        QTest::newRow("single click") << single << QDate() << May(10) << none << May(10) << false << QList<QDate>()
                                      << QStringList{"change 05-10 0", "clicked 05-10"};
        QTest::newRow("single drag") << single << QDate() << May(10) << QList<QDate>{May(14), May(20)} << May(20)
                                     << false << QList<QDate>() << QStringList{"select 05-10 05-20", "clicked 05-20"};
        QTest::newRow("no selection") << int(CCalendarWidget::NoSelection) << QDate() << May(10)
                                      << QList<QDate>{May(20)} << May(20) << false << QList<QDate>() << QStringList();
        QTest::newRow("no selection double click") << int(CCalendarWidget::NoSelection) << QDate() << May(10) << none
                                                   << May(10) << true << QList<QDate>() << QStringList();
    }

    void gestures()
    {
        QFETCH(int, mode);
        QFETCH(QDate, minimum);
        QFETCH(QDate, press);
        QFETCH(QList<QDate>, moves);
        QFETCH(QDate, release);
        QFETCH(bool, doubleClick);
        QFETCH(QList<QDate>, dragSelection);
        QFETCH(QStringList, expected);

        CCalendarFixture f;
        // The first weekday decides which cell a date falls in, so it is fixed here instead of
        // being left to the system locale.
        f.m_pCalendar->SetFirstDayOfWeek(Qt::Monday);
        f.m_pCalendar->SetSelectionMode(CCalendarWidget::SelectionMode(mode));
        f.m_pCalendar->SetSelectedDate(May(15));
        if (minimum.isValid())
            f.m_pCalendar->SetMinimumDate(minimum);
        QVERIFY(f.Show());
        CViewLog log(f.m_pView);

        if (doubleClick) {
            Mouse::DoubleClick(f.Viewport(), f.Pos(press));
        } else {
            Mouse::Press(f.Viewport(), f.Pos(press));
            for (const QDate& date : moves)
                Mouse::Move(f.Viewport(), f.Pos(date), Qt::LeftButton);
            // In single-selection mode the base move handler rewrites the
            // drag range, so only multi-selection shows the view's own.
            if (mode == CCalendarWidget::MultiSelection)
                QCOMPARE(f.SelectedDates(), dragSelection);
            Mouse::Release(f.Viewport(), f.Pos(release));
        }
        // Comparing whole lists also catches a surplus signal or a wrong order; for rows with an
        // empty list it proves that nothing was sent.
        QCOMPARE(log.m_lst, expected);
    }

    void keys_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QDate>("date");

        QTest::newRow("right") << May(15) << int(Qt::Key_Right) << false << May(16);
        QTest::newRow("left") << May(15) << int(Qt::Key_Left) << false << May(14);
        QTest::newRow("up") << May(15) << int(Qt::Key_Up) << false << May(8);
        // 29 + 7 runs past 31 May, so the step lands on 5 June and the page has to follow.
        QTest::newRow("down into next month") << May(29) << int(Qt::Key_Down) << false << QDate(2024, 6, 5);
        QTest::newRow("home") << May(15) << int(Qt::Key_Home) << false << May(1);
        QTest::newRow("end") << May(15) << int(Qt::Key_End) << false << May(31);
        // February 2024 has 29 days, so the day is cut from 31 to the last one that exists.
        QTest::newRow("page up on 31 March") << QDate(2024, 3, 31) << int(Qt::Key_PageUp) << false
                                             << QDate(2024, 2, 29);
        QTest::newRow("page down") << May(15) << int(Qt::Key_PageDown) << false << QDate(2024, 6, 15);
        // A mirrored layout swaps the two arrow keys: the left one now leads to the later date.
        QTest::newRow("right to left: left") << May(15) << int(Qt::Key_Left) << true << May(16);
        QTest::newRow("right to left: right") << May(15) << int(Qt::Key_Right) << true << May(14);
    }

    void keys()
    {
        QFETCH(QDate, start);
        QFETCH(int, key);
        QFETCH(bool, rightToLeft);
        QFETCH(QDate, date);

        CCalendarFixture f;
        if (rightToLeft)
            f.m_pCalendar->setLayoutDirection(Qt::RightToLeft);
        f.m_pCalendar->SetSelectedDate(start);
        QVERIFY(f.Show());
        CViewLog log(f.m_pView);
        QTest::keyClick(f.m_pView, Qt::Key(key));
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), date);
        QCOMPARE(f.m_pCalendar->GetCurrentDate(), date);
        QCOMPARE(f.m_pCalendar->GetMonthShown(), date.month());
        QCOMPARE(log.m_lst, QStringList{QStringLiteral("change %1 1").arg(Day(date))});
    }

    void keysWithoutSelection()
    {
        CCalendarFixture f;
        // The date is set before selection is switched off, which leaves 15 May as a selected date
        // that the keys must not move.
        f.m_pCalendar->SetSelectedDate(May(15));
        f.m_pCalendar->SetSelectionMode(CCalendarWidget::NoSelection);
        QVERIFY(f.Show());
        CViewLog log(f.m_pView);
        QTest::keyClick(f.m_pView, Qt::Key_Right);
        QTest::keyClick(f.m_pView, Qt::Key_Tab);
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), May(15));
        QCOMPARE(log.m_lst, QStringList());
        // Typing selects nothing either.
        f.m_pView->keyboardSearch(QStringLiteral("2"));
        // Item views by default jump to an item whose text starts with what is typed. The log was
        // compared before the search, so here the selected date alone is checked.
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), May(15));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("month");
        // 120 is one wheel step and a positive value turns back, so May becomes April; -240 is two
        // steps on, to July, and 60 is too little to turn the page.
        QTest::newRow("away from the user") << 120 << 4;
        QTest::newRow("two steps towards") << -240 << 7;
        QTest::newRow("below one step") << 60 << 5;
    }

    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(int, month);
        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(May(15));
        // With selection off the wheel still turns pages. The current date follows and keeps its
        // day, for example 15 April after one step back.
        f.m_pCalendar->SetSelectionMode(CCalendarWidget::NoSelection);
        QVERIFY(f.Show());
        Mouse::Wheel(f.Viewport(), f.Pos(May(15)), delta);
        QCOMPARE(f.m_pCalendar->GetMonthShown(), month);
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), May(15));
        QCOMPARE(f.m_pCalendar->GetCurrentDate(), QDate(2024, month, 15));
    }

    void enterSignal()
    {
        CCalendarFixture f;
        QVERIFY(f.Show());
        QSignalSpy spy(f.m_pCalendar, &CCalendarWidget::SignalEnterCalendar);
        Mouse::Enter(f.m_pView);
        QCOMPARE(spy.count(), 1);
    }

    // With the current date off the shown page the view has no current
    // index; navigation starts from the first of the shown month.
    void withoutCurrentIndex_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("selected");

        // Counted from 1 September, the right arrow gives 2 September and Page Down 1 October, and
        // these two rows change the selected date. Buttons, wheel and the Show calls turn the page
        // and leave 15 May selected.
        QTest::newRow("next month") << "m_pNextMonth" << 2024 << 10 << May(15);
        QTest::newRow("previous year") << "m_pPrevYear" << 2023 << 9 << May(15);
        QTest::newRow("wheel") << "wheel" << 2024 << 8 << May(15);
        QTest::newRow("right") << "right" << 2024 << 9 << QDate(2024, 9, 2);
        QTest::newRow("page down") << "pagedown" << 2024 << 10 << QDate(2024, 10, 1);
        QTest::newRow("ShowNextMonth") << "ShowNextMonth" << 2024 << 10 << May(15);
        QTest::newRow("ShowPreviousYear") << "ShowPreviousYear" << 2023 << 9 << May(15);
    }

    void withoutCurrentIndex()
    {
        QFETCH(QString, action);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, selected);

        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(May(15));
        QVERIFY(f.Show());
        f.m_pCalendar->ShowYearMonth(2024, 9);
        QVERIFY(!f.m_pView->currentIndex().isValid());

        // No cell is current, so the wheel is turned over the middle of the viewport. The last
        // branch takes any other action as a button, whose object name it must match exactly.
        if (action == "wheel")
            Mouse::Wheel(f.Viewport(), f.Viewport()->rect().center(), 120);
        else if (action == "right")
            QTest::keyClick(f.m_pView, Qt::Key_Right);
        else if (action == "pagedown")
            QTest::keyClick(f.m_pView, Qt::Key_PageDown);
        else if (action == "ShowNextMonth")
            f.m_pCalendar->ShowNextMonth();
        else if (action == "ShowPreviousYear")
            f.m_pCalendar->ShowPreviousYear();
        else
            f.m_pCalendar->findChild<QAbstractButton*>(action)->click();

        QCOMPARE(f.m_pCalendar->GetYearShown(), year);
        QCOMPARE(f.m_pCalendar->GetMonthShown(), month);
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), selected);
    }

    void nullDateSlots()
    {
        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(May(15));
        f.m_pCalendar->ShowYearMonth(2024, 9);
        QSignalSpy dateSpy(f.m_pCalendar, &CCalendarWidget::SignalDateChanged);
        QSignalSpy pageSpy(f.m_pCalendar, &CCalendarWidget::SignalYearMonthChanged);
        QSignalSpy selectionSpy(f.m_pCalendar, &CCalendarWidget::SignalSelectionChanged);
        // The slots are called by name through the meta-object, so the argument types must match
        // their signatures. invokeMethod returns false when no such slot is found, and the test
        // then fails instead of passing without a call.
        QVERIFY(QMetaObject::invokeMethod(f.m_pCalendar, "OnChangeDate", Q_ARG(QDate, QDate()), Q_ARG(bool, false)));
        QVERIFY(QMetaObject::invokeMethod(f.m_pCalendar, "OnShowDate", Q_ARG(QDate, QDate())));
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), May(15));
        QCOMPARE(f.m_pCalendar->GetMonthShown(), 9);
        QCOMPARE(dateSpy.count() + pageSpy.count() + selectionSpy.count(), 0);
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included after it,
// where the full class is known.
OSTRA_TEST_MAIN(TestCalendarView)
#include "tst_CalendarView.moc"
