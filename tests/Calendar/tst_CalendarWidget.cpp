/*
 * Checks the calendar widget from the outside: start values, properties, range limits, page
 * buttons, day marks, text formats, header pixmaps and selected ranges. Each test builds a fresh
 * fixture, and where signals are counted the spies are attached after the setup, so that the
 * counts cover the tested calls alone. Tests that paint or click show the window first, because
 * cell geometry and style sheet values are in place from then on. The GUI locale is global state
 * shared by the tests; it is saved once at the start and put back after each of them.
 */
#include "CalendarFixture.h"
#include "MouseSequence.h"
#include "TestSupport.h"
#include "WarningRecorder.h"
#include "Core/InitGuiModule.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMetaProperty>
#include <QToolButton>

using OstraGUIToolkit::CCalendarWidget;
using OstraGUIToolkit::struCalendarData;
using OstraTest::CCalendarFixture;
using OstraTest::DateRange;

namespace {

const char kLeftWeek[] = ":/OstraTest/Calendar/LeftWeek.png";
const char kMidWeek[] = ":/OstraTest/Calendar/MidWeek.png";
const char kRightWeek[] = ":/OstraTest/Calendar/RightWeek.png";

QDate May(int day)
{
    return QDate(2024, 5, day);
}

bool ButtonEnabled(CCalendarWidget* pCalendar, const char* name)
{
    // The button is looked up by object name and used at once, so the name has to belong to a tool
    // button inside the calendar.
    return pCalendar->findChild<QToolButton*>(QLatin1String(name))->isEnabled();
}

} // namespace

class TestCalendarWidget : public QObject
{
    Q_OBJECT

private:
    QLocale m_guiLocale;

private slots:
    void initTestCase()
    {
        m_guiLocale = OstraGUIToolkit::GetGuiLocale();
    }

    void cleanup()
    {
        // Runs after each test function, also when a failed check has returned early, so the
        // German locale set by guiLocaleNames cannot leak into the tests that follow.
        OstraGUIToolkit::InitGuiLocale(m_guiLocale);
    }

    void construction()
    {
        // The pointer lets the fixture outlive the inner block. The recorder lives just for that
        // block, so it sees warnings raised during construction, such as the one Qt prints when a
        // connect by name finds no matching signal or slot.
        std::unique_ptr<CCalendarFixture> f;
        {
            const OstraTest::CWarningRecorder recorder;
            f.reset(new CCalendarFixture);
            QVERIFY2(recorder.Containing(QStringLiteral("connect")).isEmpty(),
                     qPrintable(recorder.Warnings().join('\n')));
        }
        CCalendarWidget* pCalendar = f->m_pCalendar;
        const QDate today = QDate::currentDate();
        QCOMPARE(pCalendar->objectName(), QStringLiteral("CCalendarWidgetUi"));
        QCOMPARE(pCalendar->GetSelectedDate(), today);
        QCOMPARE(pCalendar->GetYearShown(), today.year());
        QCOMPARE(pCalendar->GetMonthShown(), today.month());
        QCOMPARE(f->DateOf(f->m_pView->currentIndex()), today);
        QCOMPARE(pCalendar->GetSelectionMode(), CCalendarWidget::SingleSelection);
        QCOMPARE(pCalendar->size(), QSize(191, 220));
        // Minimum and maximum share the width 191, which fixes it, while the height may go from
        // 200 to 220. Seven columns of 27 take 189 of that width.
        QCOMPARE(pCalendar->minimumSize(), QSize(191, 200));
        QCOMPARE(pCalendar->maximumSize(), QSize(191, 220));
        QCOMPARE(pCalendar->focusProxy(), f->m_pView);
        QCOMPARE(pCalendar->frameShape(), QFrame::NoFrame);
        QVERIFY(f->m_pView->hasMouseTracking());
        for (int column = 0; column < 7; ++column)
            QCOMPARE(f->m_pView->horizontalHeader()->sectionSize(column), 27);

        // The week starts on the system locale's first day: Monday under
        // C.UTF-8, Sunday under en_US.
        const Qt::DayOfWeek firstDay = QLocale::system().firstDayOfWeek();
        QCOMPARE(pCalendar->GetFirstDayOfWeek(), firstDay);
        QCOMPARE(firstDay, qgetenv("LC_ALL") == "en_US.UTF-8" ? Qt::Sunday : Qt::Monday);
        const QLocale locale = OstraGUIToolkit::GetGuiLocale();
        for (int column = 0; column < 7; ++column) {
            // Qt numbers weekdays from 1 for Monday to 7 for Sunday. With Sunday first, column 0
            // is 7 and column 1 gives 8, which wraps to 1, Monday.
            int day = firstDay + column;
            if (day > 7)
                day -= 7;
            // Row 0 holds the day letters. They follow the GUI locale, while the first day of the
            // week follows the system locale, so the two can differ.
            QCOMPARE(f->m_pModel->data(f->m_pModel->index(0, column)).toString(),
                     locale.standaloneDayName(day, QLocale::NarrowFormat).left(1));
            const QColor foreground = f->m_pModel->data(f->m_pModel->index(3, column), Qt::ForegroundRole).value<QColor>();
            // Comparing two booleans checks both directions: weekend days must be red and working
            // days must not be.
            QCOMPARE(foreground == QColor(Qt::red), day == Qt::Saturday || day == Qt::Sunday);
        }
    }

    void guiLocaleNames()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        // The locale is switched before the fixture exists, so the calendar is built with it. 5
        // March 2024 is a Tuesday, but column 2 with Monday first is Wednesday, day 3, whatever
        // date is selected.
        OstraGUIToolkit::InitGuiLocale(german);
        CCalendarFixture f;
        f.m_pCalendar->SetFirstDayOfWeek(Qt::Monday);
        f.m_pCalendar->SetSelectedDate(QDate(2024, 3, 5));
        QCOMPARE(f.m_pCalendar->findChild<QLabel*>("m_pMonthLabel")->text(),
                 german.standaloneMonthName(3, QLocale::LongFormat));
        QCOMPARE(f.m_pCalendar->findChild<QLabel*>("m_pYearLabel")->text(), QStringLiteral("2024"));
        QCOMPARE(f.m_pModel->data(f.m_pModel->index(0, 2)).toString(),
                 german.standaloneDayName(3, QLocale::NarrowFormat).left(1));
    }

    void properties()
    {
        CCalendarFixture f;
        QObject* pObject = f.m_pCalendar;
        // The properties carry the names of their getters. setProperty returns false for a name
        // that is not declared, even though Qt then adds it as a dynamic property, so the return
        // value proves that a real writable property was set.
        QVERIFY(pObject->setProperty("GetSelectedDate", May(15)));
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), May(15));
        QVERIFY(pObject->setProperty("GetMinimumDate", May(2)));
        QVERIFY(pObject->setProperty("GetMaximumDate", May(28)));
        QCOMPARE(pObject->property("GetMinimumDate").toDate(), May(2));
        QCOMPARE(pObject->property("GetMaximumDate").toDate(), May(28));
        QVERIFY(pObject->setProperty("GetFirstDayOfWeek", QVariant::fromValue(Qt::Wednesday)));
        QCOMPARE(f.m_pCalendar->GetFirstDayOfWeek(), Qt::Wednesday);
        QVERIFY(pObject->setProperty("GetSelectionMode", QVariant::fromValue(CCalendarWidget::MultiSelection)));
        QCOMPARE(f.m_pCalendar->GetSelectionMode(), CCalendarWidget::MultiSelection);
        const QMetaObject* pMeta = pObject->metaObject();
        QVERIFY(pMeta->property(pMeta->indexOfProperty("GetSelectionMode")).isEnumType());
        for (const char* name : {"m_pixLeftWeek", "m_pixMidWeek", "m_pixRightWeek"})
            QVERIFY(pMeta->property(pMeta->indexOfProperty(name)).isWritable());
    }

    void pageButtons()
    {
        CCalendarFixture f;
        CCalendarWidget* pCalendar = f.m_pCalendar;
        pCalendar->SetDateRange(May(10), QDate(2025, 3, 20));
        pCalendar->SetSelectedDate(May(15));
        // April lies wholly before the minimum of 10 May, so both ways back are blocked from the
        // start.
        QVERIFY(!ButtonEnabled(pCalendar, "m_pPrevMonth"));
        QVERIFY(!ButtonEnabled(pCalendar, "m_pPrevYear"));
        QVERIFY(ButtonEnabled(pCalendar, "m_pNextMonth"));
        // A year on would be 15 May 2025, past the maximum of 20 March 2025, yet the button is
        // enabled: the click below goes as far as the limit, which also decides the month shown.
        QVERIFY(ButtonEnabled(pCalendar, "m_pNextYear"));

        QSignalSpy nextYear(pCalendar, &CCalendarWidget::SignalNextYearClicked);
        QSignalSpy pages(pCalendar, &CCalendarWidget::SignalYearMonthChanged);
        pCalendar->findChild<QToolButton*>("m_pNextYear")->click();
        QCOMPARE(pCalendar->GetYearShown(), 2025);
        QCOMPARE(pCalendar->GetMonthShown(), 3);
        QCOMPARE(pCalendar->GetCurrentDate(), QDate(2025, 3, 20));
        QCOMPARE(pCalendar->GetSelectedDate(), May(15));
        QCOMPARE(nextYear.count(), 1);
        QCOMPARE(pages.count(), 1);
        QVERIFY(!ButtonEnabled(pCalendar, "m_pNextMonth"));
        QVERIFY(!ButtonEnabled(pCalendar, "m_pNextYear"));
        // Stepping back a year stays possible although March 2024 lies before the minimum.
        QVERIFY(ButtonEnabled(pCalendar, "m_pPrevYear"));

        pCalendar->findChild<QToolButton*>("m_pPrevMonth")->click();
        QCOMPARE(pCalendar->GetMonthShown(), 2);
        QCOMPARE(pCalendar->GetCurrentDate(), QDate(2025, 2, 20));
    }

    void currentYearMonth()
    {
        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(QDate(2023, 1, 31));
        // 2023 is no leap year, so day 31 is cut to 28 February. Going back then gives 28 January:
        // the step counts from the current date, and the 31 is not restored even though it is
        // still the selected day.
        f.m_pCalendar->SetCurrentYearMonth(2023, 2);
        QCOMPARE(f.m_pCalendar->GetCurrentDate(), QDate(2023, 2, 28));
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), QDate(2023, 1, 31));
        f.m_pCalendar->ShowPreviousMonth();
        QCOMPARE(f.m_pCalendar->GetCurrentDate(), QDate(2023, 1, 28));
        f.m_pCalendar->ShowYearMonth(2023, 12);
        f.m_pCalendar->ShowNextMonth();
        QCOMPARE(f.m_pCalendar->GetYearShown(), 2024);
        QCOMPARE(f.m_pCalendar->GetMonthShown(), 1);
    }

    void selectedDateOutsideRange_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("selected");
        QTest::newRow("before") << QDate(2020, 1, 1) << May(1);
        QTest::newRow("after") << QDate(2030, 1, 1) << May(31);
    }

    void selectedDateOutsideRange()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, selected);
        CCalendarFixture f;
        f.m_pCalendar->SetDateRange(May(1), May(31));
        f.m_pCalendar->SetSelectedDate(May(15));
        QSignalSpy dates(f.m_pCalendar, &CCalendarWidget::SignalDateChanged);
        QSignalSpy selection(f.m_pCalendar, &CCalendarWidget::SignalSelectionChanged);
        // A date outside the range is moved to the nearer limit instead of being refused: 1
        // January 2020 becomes 1 May. This counts as one change, and both arguments of the signal
        // carry the corrected date.
        f.m_pCalendar->SetSelectedDate(date);
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), selected);
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.at(0).at(0).toDate(), selected);
        QCOMPARE(dates.at(0).at(1).toDate(), selected);
        QCOMPARE(selection.count(), 1);
    }

    void rangeMovesDate()
    {
        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(May(15));
        QSignalSpy selection(f.m_pCalendar, &CCalendarWidget::SignalSelectionChanged);
        // 15 May is still inside after the first limit, so no signal is sent. A minimum of 3 June
        // passes it, and selected date and page move forward to that limit.
        f.m_pCalendar->SetMinimumDate(May(10));
        QCOMPARE(selection.count(), 0);
        f.m_pCalendar->SetMinimumDate(QDate(2024, 6, 3));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), QDate(2024, 6, 3));
        QCOMPARE(f.m_pCalendar->GetMonthShown(), 6);
        // A null lower limit makes the whole call ineffective: the maximum keeps its previous
        // value rather than becoming 1 December 2024.
        f.m_pCalendar->SetDateRange(QDate(), QDate(2024, 12, 1));
        QCOMPARE(f.m_pCalendar->GetMaximumDate(), QDate(7999, 12, 31));
    }

    void clickSignalOrder()
    {
        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(May(15));
        QVERIFY(f.Show());
        QStringList log;
        connect(f.m_pCalendar, &CCalendarWidget::SignalDateChanged, this,
                [&](QDate b, QDate e) { log << "date " + b.toString("MM-dd") + " " + e.toString("MM-dd"); });
        connect(f.m_pCalendar, &CCalendarWidget::SignalSelectionChanged, this, [&] { log << "selection"; });
        connect(f.m_pCalendar, &CCalendarWidget::SignalClicked, this,
                [&](QDate d) { log << "clicked " + d.toString("MM-dd"); });
        connect(f.m_pCalendar, &CCalendarWidget::SignalYearMonthChanged, this,
                [&](int y, int m) { log << QStringLiteral("page %1-%2").arg(y).arg(m); });
        // The last cell is a June date in either week order, 9 June with Monday first and 8 June
        // with Sunday first, so it is read from the model. The click on 20 May leaves the page as
        // it is, and thus the neighbour's cell too.
        const QDate neighbour = f.DateOf(f.m_pModel->index(6, 6));
        OstraTest::Mouse::Click(f.Viewport(), f.Pos(May(20)));
        OstraTest::Mouse::Click(f.Viewport(), f.Pos(neighbour));
        // The page signal comes between the date and the selection signal, and it is absent for
        // the first click because the month stays the same.
        QCOMPARE(log, QStringList({"date 05-20 05-20", "selection", "clicked 05-20",
                                   "date " + neighbour.toString("MM-dd") + " " + neighbour.toString("MM-dd"),
                                   "page 2024-6", "selection", "clicked " + neighbour.toString("MM-dd")}));
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), neighbour);
    }

    void dayMarks()
    {
        CCalendarFixture f;
        // A date has one mark: blue replaces red on 3 May, so removing blue clears 3 and 4 May and
        // leaves the green 5 May. An invalid colour stands for no mark.
        f.m_pCalendar->SetDayMarkColor(May(3), Qt::red);
        f.m_pCalendar->SetDayMarkColor(May(3), Qt::blue);
        f.m_pCalendar->SetDayMarkColor(May(4), Qt::blue);
        f.m_pCalendar->SetDayMarkColor(May(5), Qt::green);
        QCOMPARE(f.m_pCalendar->GetColorByTickType(May(3)), QColor(Qt::blue));
        QVERIFY(!f.m_pCalendar->GetColorByTickType(May(6)).isValid());
        f.m_pCalendar->RemoveAllDayMarkByColor(Qt::blue);
        QVERIFY(!f.m_pCalendar->GetColorByTickType(May(3)).isValid());
        QVERIFY(!f.m_pCalendar->GetColorByTickType(May(4)).isValid());
        QCOMPARE(f.m_pCalendar->GetColorByTickType(May(5)), QColor(Qt::green));
        f.m_pCalendar->RemoveDayMark(May(5));
        QVERIFY(!f.m_pCalendar->GetColorByTickType(May(5)).isValid());
        f.m_pCalendar->SetDayMarkColor(May(6), Qt::green);
        f.m_pCalendar->ClearAllDayMark();
        QVERIFY(!f.m_pCalendar->GetColorByTickType(May(6)).isValid());
    }

    void dayMarkPainted()
    {
        CCalendarFixture f;
        f.m_pCalendar->SetSelectedDate(May(15));
        f.m_pCalendar->SetDayMarkColor(May(9), QColor(0, 200, 0));
        QVERIFY(f.Show());
        const QRect cell = f.m_pView->visualRect(f.Cell(May(9)));
        // The mark is expected in the bottom-right corner with legs of a third of the shorter cell
        // side, for example 9 pixels at 27. The leg must exceed 2 because the second sample lies
        // at bottom - leg + 2, which would otherwise reach the bottom edge or pass it.
        const int leg = qMin(cell.width(), cell.height()) / 3;
        QVERIFY(leg > 2);
        const QImage image = f.m_pView->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(cell.right() - 1, cell.bottom() - 1), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(cell.right() - 1, cell.bottom() - leg + 2), QColor(0, 200, 0));
        // This point is the far corner of the square around the mark: a filled square would colour
        // it, a triangle does not.
        QVERIFY(image.pixelColor(cell.right() - leg, cell.bottom() - leg) != QColor(0, 200, 0));
        QVERIFY(image.pixelColor(cell.left() + 1, cell.top() + 1) != QColor(0, 200, 0));
    }

    void headerPixmapsFromStyleSheet()
    {
        CCalendarFixture f;
        // A style sheet writes the :: of a namespace as two hyphens, and qproperty- sets a
        // declared property when the widget is polished. That happens on showing, so the pixmap is
        // null before and set after.
        f.m_window.setStyleSheet(QStringLiteral("OstraGUIToolkit--CCalendarWidget {"
                                                " qproperty-m_pixLeftWeek: url(%1);"
                                                " qproperty-m_pixMidWeek: url(%2);"
                                                " qproperty-m_pixRightWeek: url(%3); }")
                                     .arg(kLeftWeek, kMidWeek, kRightWeek));
        QVERIFY(f.m_pCalendar->GetLeftWeekPixmap().isNull());
        QVERIFY(f.Show());
        QVERIFY(OstraTest::IsPlaceholder(f.m_pCalendar->GetLeftWeekPixmap(), kLeftWeek));
        QVERIFY(OstraTest::IsPlaceholder(f.m_pCalendar->GetMidWeekPixmap(), kMidWeek));
        QVERIFY(OstraTest::IsPlaceholder(f.m_pCalendar->GetRightWeekPixmap(), kRightWeek));

        const QImage image = f.m_pView->viewport()->grab().toImage();
        const QList<QPair<int, const char*>> cells = {{0, kLeftWeek}, {3, kMidWeek}, {6, kRightWeek}};
        for (const auto& cell : cells) {
            const QRect rect = f.m_pView->visualRect(f.m_pModel->index(0, cell.first));
            const QImage placeholder = OstraTest::PlaceholderImage(cell.second);
            // The bottom-right corner is clear of the day letter.
            QCOMPARE(image.pixelColor(rect.right() - 1, rect.bottom() - 1),
                     placeholder.pixelColor(placeholder.width() - 1, placeholder.height() - 1));
        }
    }

    void textFormats()
    {
        CCalendarFixture f;
        QTextCharFormat format;
        format.setToolTip(QStringLiteral("note"));
        f.m_pCalendar->SetDateTextFormat(May(3), format);
        f.m_pCalendar->SetDateTextFormat(May(4), format);
        QCOMPARE(f.m_pCalendar->GetDateTextFormat().size(), 2);
        QCOMPARE(f.m_pCalendar->GetDateTextFormat(May(3)).toolTip(), QStringLiteral("note"));
        // A null date with an empty format clears the formats of both dates at once.
        f.m_pCalendar->SetDateTextFormat(QDate(), QTextCharFormat());
        QVERIFY(f.m_pCalendar->GetDateTextFormat().isEmpty());

        QCOMPARE(f.m_pCalendar->GetWeekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
        // The property itself is tested because foreground().color() returns a colour even when no
        // brush was set.
        QVERIFY(!f.m_pCalendar->GetWeekdayTextFormat(Qt::Monday).hasProperty(QTextFormat::ForegroundBrush));
        f.m_pCalendar->SetHeaderTextFormat(format);
        QCOMPARE(f.m_pCalendar->GetHeaderTextFormat().toolTip(), QStringLiteral("note"));

        f.m_pCalendar->SetHorizontalHeaderFormat(struCalendarData::NoHeader);
        // Without its header the table loses row 0 and keeps the six weeks.
        QCOMPARE(f.m_pModel->rowCount(), 6);
        QCOMPARE(f.m_pCalendar->GetHorizontalHeaderFormat(), struCalendarData::NoHeader);
        f.m_pCalendar->SetHeaderVisible(false);
        QVERIFY(!f.m_pCalendar->IsHeaderVisible());
    }

    void selectedRange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QDate>>("selected");
        QTest::newRow("multi") << int(CCalendarWidget::MultiSelection) << DateRange(May(10), May(20));
        QTest::newRow("single") << int(CCalendarWidget::SingleSelection) << QList<QDate>{May(10)};
    }

    void selectedRange()
    {
        QFETCH(int, mode);
        QFETCH(QList<QDate>, selected);
        CCalendarFixture f;
        f.m_pCalendar->SetSelectionMode(CCalendarWidget::SelectionMode(mode));
        QSignalSpy spy(f.m_pCalendar, &CCalendarWidget::SignalDateChanged);
        f.m_pCalendar->SetSelectedDate(May(10), May(20));
        QDate begin;
        QDate end;
        f.m_pCalendar->GetSelectedDate(begin, end);
        QCOMPARE(begin, May(10));
        QCOMPARE(end, May(20));
        QCOMPARE(f.m_pCalendar->GetSelectedDate(), May(10));
        QCOMPARE(f.m_pCalendar->GetMonthShown(), 5);
        // In single mode the end of the range is stored and returned, but the table marks just the
        // first date.
        QCOMPARE(f.SelectedDates(), selected);
        QCOMPARE(spy.count(), 2);
        // The start is sent first as a one-day range and then extended by the end, so a listener
        // sees 10 to 10 before 10 to 20.
        QCOMPARE(OstraTest::SpyArguments<QDate>(spy, 0), QList<QDate>({May(10), May(10)}));
        QCOMPARE(OstraTest::SpyArguments<QDate>(spy, 1), QList<QDate>({May(10), May(20)}));
        // The same pair again, or an invalid end, changes nothing.
        f.m_pCalendar->SetSelectedDate(May(10), May(20));
        f.m_pCalendar->SetSelectedDate(May(11), QDate());
        QCOMPARE(spy.count(), 2);
    }

    // May 2024 with Monday first: the page runs from 29 April to 9 June.
    void multiSelectionPage_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QList<QDate>>("selected");
        QTest::addColumn<QDate>("current");

        // current is the last selected day visible on the page: 5 May for a range that began in
        // March, 9 June when the range covers all 42 days. It is null where the page has no
        // selected day.
        QTest::newRow("inside") << May(10) << May(20) << DateRange(May(10), May(20)) << May(20);
        QTest::newRow("from before the page") << QDate(2024, 3, 1) << May(5)
                                              << DateRange(QDate(2024, 4, 29), May(5)) << May(5);
        QTest::newRow("whole page") << QDate(2024, 1, 1) << QDate(2024, 12, 31)
                                    << DateRange(QDate(2024, 4, 29), QDate(2024, 6, 9)) << QDate(2024, 6, 9);
        QTest::newRow("ending before the page") << QDate(2024, 1, 1) << QDate(2024, 4, 10) << QList<QDate>()
                                                << QDate();
        QTest::newRow("begin after end") << May(20) << May(10) << QList<QDate>() << QDate();
    }

    void multiSelectionPage()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QList<QDate>, selected);
        QFETCH(QDate, current);
        CCalendarFixture f;
        f.m_pCalendar->SetFirstDayOfWeek(Qt::Monday);
        f.m_pCalendar->SetSelectionMode(CCalendarWidget::MultiSelection);
        f.m_pCalendar->SetSelectedDate(begin, end);
        // Leaving for January 2023, which none of the ranges touches, and coming back makes sure
        // the selection is restored from the stored range and is not just left over in the table.
        f.m_pCalendar->ShowYearMonth(2023, 1);
        f.m_pCalendar->ShowYearMonth(2024, 5);
        QCOMPARE(f.SelectedDates(), selected);
        QCOMPARE(f.DateOf(f.m_pView->currentIndex()), current);
    }

    void multiSelectionWholeRange()
    {
        CCalendarFixture f;
        f.m_pCalendar->SetSelectionMode(CCalendarWidget::MultiSelection);
        // The range from Julian day 1 to the end of 7999 spans more than four million days, so the
        // test counts the selected cells of a page rather than comparing lists of dates.
        const QDate first = QDate::fromJulianDay(1);
        const QDate last(7999, 12, 31);
        f.m_pCalendar->SetSelectedDate(first, last);
        QDate begin;
        QDate end;
        f.m_pCalendar->GetSelectedDate(begin, end);
        QCOMPARE(begin, first);
        QCOMPARE(end, last);
        QCOMPARE(f.m_pCalendar->GetYearShown(), first.year());
        QCOMPARE(f.m_pCalendar->GetMonthShown(), first.month());
        // Six weeks of seven days give 42 cells, without the header row. The last page tried is
        // November 7999, as the one for December would run past the final date and hold fewer
        // selected days.
        const QList<QPair<int, int>> pages = {{2024, 5}, {1000, 1}, {7999, 11}};
        for (const auto& page : pages) {
            f.m_pCalendar->ShowYearMonth(page.first, page.second);
            QCOMPARE(f.m_pView->selectionModel()->selectedIndexes().size(), 42);
        }
    }
};

OSTRA_TEST_MAIN(TestCalendarWidget)
#include "tst_CalendarWidget.moc"
