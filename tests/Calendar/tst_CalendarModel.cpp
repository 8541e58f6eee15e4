/*
 * Checks the calendar model as a table that maps cells to dates and back, and that answers text,
 * colours, fonts and flags for each cell. Each test builds its own model, so no state passes
 * between tests apart from the GUI locale, which one test replaces and then puts back. Slots
 * ending in _data fill a table, and the slot of the same name runs once per row of it, reading the
 * columns with QFETCH. Tests of the mapping call ShowMonth first, since a cell has a date only
 * relative to the shown month and the first column day. Tests that depend on a locale, font or
 * enabled state attach a view with SetView.
 */
#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarView.h"
#include "Core/InitGuiModule.h"

#include "TestSupport.h"

#include <QLocale>

using OstraGUIToolkit::CCalendarModel;
using OstraGUIToolkit::CCalendarView;
using OstraGUIToolkit::struCalendarData;

class TestCalendarModel : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        CCalendarModel model;
        // Without week numbers the days start in column 0. They start in row 1 because row 0 holds
        // the header, which gives 1 header row plus 6 week rows, the 7 rows checked below.
        QCOMPARE(model.m_nFirstColumn, 0);
        QCOMPARE(model.m_nFirstRow, 1);
        QCOMPARE(model.m_dtDate, QDate::currentDate());
        QCOMPARE(model.m_dtMinimumDate, QDate::fromJulianDay(1));
        QCOMPARE(model.m_dtMaximumDate, QDate(7999, 12, 31));
        QCOMPARE(model.FirstColumnDay(), Qt::Sunday);
        QCOMPARE(int(model.m_horHeaderFormat), 1);
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(model.columnCount(), 7);
        // The row count ignores the parent index: asked below cell (2, 2), it is still 7.
        QCOMPARE(model.rowCount(model.index(2, 2)), 7);
        QCOMPARE(model.m_dtSelectBegin, QDate::currentDate());
        QCOMPARE(model.m_dtSelectEnd, QDate::currentDate());
    }

    // firstDay uses the Qt::DayOfWeek numbers, Monday 1 to Sunday 7. Rows are model rows with the
    // header shown, so the first week is row 1.
    void dateForCell_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QDate>("date");

        // 1 September 2024 is a Sunday. With Sunday first it would fill column 0 of the first week
        // and leave no room for an earlier day, so the month starts one row lower and row 1 shows
        // 25 to 31 August.
        QTest::newRow("Sep 2024 Sun first, first cell") << 2024 << 9 << 7 << 1 << 0 << QDate(2024, 8, 25);
        QTest::newRow("Sep 2024 Sun first, end of row 1") << 2024 << 9 << 7 << 1 << 6 << QDate(2024, 8, 31);
        QTest::newRow("Sep 2024 Sun first, the 1st") << 2024 << 9 << 7 << 2 << 0 << QDate(2024, 9, 1);
        QTest::newRow("Sep 2024 Sun first, the 7th") << 2024 << 9 << 7 << 2 << 6 << QDate(2024, 9, 7);
        // With Monday first the same Sunday belongs in column 6. Six August days already stand
        // before it, so no extra week is put in front and row 1 runs from 26 August to 1
        // September.
        QTest::newRow("Sep 2024 Mon first, the 1st") << 2024 << 9 << 1 << 1 << 6 << QDate(2024, 9, 1);
        QTest::newRow("Sep 2024 Mon first, first cell") << 2024 << 9 << 1 << 1 << 0 << QDate(2024, 8, 26);
        // February 2015 has 28 days and starts on a Sunday, so it fills exactly four rows. One
        // January week goes before it and one March week after it: 7 + 28 + 7 = 42 cells, from 25
        // January to 7 March.
        QTest::newRow("Feb 2015 Sun first, first cell") << 2015 << 2 << 7 << 1 << 0 << QDate(2015, 1, 25);
        QTest::newRow("Feb 2015 Sun first, last cell") << 2015 << 2 << 7 << 6 << 6 << QDate(2015, 3, 7);
        // Cells outside week rows 1 to 6 or columns 0 to 6 give a null date rather than running on
        // into the next week.
        QTest::newRow("header row") << 2024 << 9 << 7 << 0 << 3 << QDate();
        QTest::newRow("below the table") << 2024 << 9 << 7 << 7 << 3 << QDate();
        QTest::newRow("right of the table") << 2024 << 9 << 7 << 3 << 7 << QDate();
    }

    void dateForCell()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstDay);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QDate, date);
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::DayOfWeek(firstDay));
        model.ShowMonth(year, month);
        QCOMPARE(model.DateForCell(row, column), date);
        // A null date has no cell to go back to, so the reverse lookup runs for the other rows
        // only. The start value -1 matches no expected cell, so an output left unwritten fails the
        // comparison.
        if (date.isValid()) {
            int r = -1;
            int c = -1;
            model.CellForDate(date, &r, &c);
            QCOMPARE(r, row);
            QCOMPARE(c, column);
        }
    }

    // DateForCell and CellForDate must be inverse for every first column day, over 4 years of 12
    // months with 42 cells each.
    void cellRoundTrip()
    {
        CCalendarModel model;
        // 2024 is a leap year. 2100 is not, although it divides by 4, so its February has 28 days.
        const QList<int> years = {1999, 2015, 2024, 2100};
        for (int firstDay = 1; firstDay <= 7; ++firstDay) {
            model.SetFirstColumnDay(Qt::DayOfWeek(firstDay));
            for (int year : years) {
                for (int month = 1; month <= 12; ++month) {
                    model.ShowMonth(year, month);
                    for (int row = 1; row <= 6; ++row) {
                        for (int column = 0; column < 7; ++column) {
                            const QDate date = model.DateForCell(row, column);
                            QVERIFY(date.isValid());
                            int r = -1;
                            int c = -1;
                            model.CellForDate(date, &r, &c);
                            // The loops have no data row to name a failing case, so the message
                            // carries the date, the first day and both cells.
                            QVERIFY2(r == row && c == column,
                                     qPrintable(QStringLiteral("%1 first day %2 cell %3,%4 -> %5,%6")
                                                    .arg(date.toString(Qt::ISODate))
                                                    .arg(firstDay)
                                                    .arg(row)
                                                    .arg(column)
                                                    .arg(r)
                                                    .arg(c)));
                        }
                    }
                    // The week rows hold exactly the month with at least one day before it.
                    QVERIFY(model.DateForCell(1, 0).month() != month);
                }
            }
        }
    }

    // Row and column start at 5 to prove that -1 is really written for a date off the page. With
    // Sunday first the September 2024 page runs from 25 August to 5 October, so 1 December has no
    // cell.
    void cellForDateOffPage()
    {
        CCalendarModel model;
        model.ShowMonth(2024, 9);
        int row = 5;
        int column = 5;
        model.CellForDate(QDate(2024, 12, 1), &row, &column);
        QCOMPARE(row, -1);
        QCOMPARE(column, -1);
        // Either output pointer may be null, or both. 10 September 2024 is a Tuesday, two columns
        // to the right of Sunday.
        model.CellForDate(QDate(2024, 9, 10), nullptr, &column);
        QCOMPARE(column, 2);
        model.CellForDate(QDate(2024, 9, 10), nullptr, nullptr);
    }

    // Hiding the days of other months blanks their cells in one direction only. DateForCell gives
    // a null date for cell (1, 3), while CellForDate still finds 28 August there, so the two are
    // not inverse in this mode.
    void otherDaysHidden()
    {
        CCalendarModel model;
        model.ShowMonth(2024, 9);
        model.SetOtherDayShown(false);
        const QModelIndex neighbour = model.index(1, 3);
        QCOMPARE(model.DateForCell(1, 3), QDate());
        QCOMPARE(model.data(neighbour, Qt::DisplayRole).toString(), QString());
        // A blanked cell stays enabled and selectable, unlike a cell whose date is outside the
        // range.
        QCOMPARE(model.flags(neighbour), Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
        int row = -1;
        int column = -1;
        model.CellForDate(QDate(2024, 8, 28), &row, &column);
        QCOMPARE(row, 1);
        QCOMPARE(column, 3);
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    }

    void dataRoles()
    {
        CCalendarModel model;
        model.ShowMonth(2024, 9);
        const QModelIndex seventh = model.index(2, 6);
        const QVariant text = model.data(seventh, Qt::DisplayRole);
        // The stored type is checked besides the value, because toString() and toInt() convert
        // from other types and would hide a change.
        QCOMPARE(text.userType(), int(QMetaType::QString));
        QCOMPARE(text.toString(), QStringLiteral("7"));
        const QVariant alignment = model.data(seventh, Qt::TextAlignmentRole);
        QCOMPARE(alignment.userType(), int(QMetaType::Int));
        QCOMPARE(alignment.toInt(), int(Qt::AlignCenter));
        QCOMPARE(model.data(seventh, Qt::BackgroundRole).userType(), int(QMetaType::QColor));
        QCOMPARE(model.data(seventh, Qt::ForegroundRole).userType(), int(QMetaType::QColor));
        // An invalid variant is how a model tells a view that it has nothing for a role.
        QVERIFY(!model.data(seventh, Qt::UserRole).isValid());

        QTextCharFormat format;
        format.setToolTip(QStringLiteral("holiday"));
        // The formats are keyed by date, not by cell. The entry goes straight into the map without
        // a setter, and data() finds it when it is next asked.
        model.m_dateFormats.insert(QDate(2024, 9, 7), format);
        QCOMPARE(model.data(seventh, Qt::ToolTipRole).toString(), QStringLiteral("holiday"));
    }

    // A date outside the range keeps its cell and its date but loses all item flags, so it can be
    // neither selected nor used. Its background changes from the Base colour to the Window colour.
    void outsideRange()
    {
        CCalendarModel model;
        model.ShowMonth(2024, 9);
        model.SetRange(QDate(2024, 9, 5), QDate(2024, 9, 20));
        const QModelIndex early = model.index(2, 2); // 3 September
        QCOMPARE(model.DateForCell(2, 2), QDate(2024, 9, 3));
        QCOMPARE(model.flags(early), Qt::NoItemFlags);
        QCOMPARE(model.data(early, Qt::BackgroundRole).value<QColor>(),
                 QPalette().color(QPalette::Active, QPalette::Window));
        const QModelIndex inside = model.index(3, 2); // 10 September
        QVERIFY(model.flags(inside) & Qt::ItemIsSelectable);
        QCOMPARE(model.data(inside, Qt::BackgroundRole).value<QColor>(),
                 QPalette().color(QPalette::Active, QPalette::Base));
    }

    // Cell (1, 0) is 25 August and takes the Disabled text colour; cell (2, 3) is 4 September and
    // takes the Active one. With no view attached, the default palette supplies both.
    void neighbourGreyed()
    {
        CCalendarModel model;
        model.ShowMonth(2024, 9);
        QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(),
                 QPalette().color(QPalette::Disabled, QPalette::Text));
        QCOMPARE(model.data(model.index(2, 3), Qt::ForegroundRole).value<QColor>(),
                 QPalette().color(QPalette::Active, QPalette::Text));
    }

    // The expected dates assume the range 2020-01-01 to 2025-12-31 that setDate() sets. A null
    // date ends on the minimum, just as a date before it does.
    void setDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("current");

        QTest::newRow("inside") << QDate(2024, 5, 10) << QDate(2024, 5, 10);
        QTest::newRow("past the maximum") << QDate(2030, 1, 1) << QDate(2025, 12, 31);
        QTest::newRow("before the minimum") << QDate(2000, 1, 1) << QDate(2020, 1, 1);
        QTest::newRow("null") << QDate() << QDate(2020, 1, 1);
    }

    void setDate()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, current);
        CCalendarModel model;
        model.SetRange(QDate(2020, 1, 1), QDate(2025, 12, 31));
        model.SetDate(QDate(2022, 6, 1));
        // The selection starts away from the current date, so the checks below prove that SetDate
        // moves both of its ends. The spy is created after this setup and counts none of its
        // signals.
        model.SetSelectDate(QDate(2021, 1, 1), QDate(2021, 2, 1));
        QSignalSpy spy(&model, &CCalendarModel::SignalDateChanged);
        model.SetDate(date);
        QCOMPARE(model.m_dtDate, current);
        QCOMPARE(model.m_dtSelectBegin, current);
        QCOMPARE(model.m_dtSelectEnd, current);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDate(), current);
        QCOMPARE(spy.at(0).at(1).toDate(), current);
        // A repeat that clamps to the same date changes nothing.
        model.SetDate(date);
        QCOMPARE(spy.count(), 1);
    }

    // The ends are kept in the order given, here 20 May before 10 May, and a repeat of the same
    // pair emits nothing. Unlike SetDate, which also moves the selection, this call leaves the
    // current date alone.
    void setSelectDate()
    {
        CCalendarModel model;
        QSignalSpy spy(&model, &CCalendarModel::SignalDateChanged);
        model.SetSelectDate(QDate(2024, 5, 20), QDate(2024, 5, 10));
        model.SetSelectDate(QDate(2024, 5, 20), QDate(2024, 5, 10));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model.m_dtSelectBegin, QDate(2024, 5, 20));
        QCOMPARE(model.m_dtSelectEnd, QDate(2024, 5, 10));
        QCOMPARE(model.m_dtDate, QDate::currentDate());
    }

    void rangeSetters()
    {
        CCalendarModel model;
        // Ends given in reverse are swapped, so the minimum stays at or below the maximum.
        model.SetRange(QDate(2025, 1, 1), QDate(2020, 1, 1));
        QCOMPARE(model.m_dtMinimumDate, QDate(2020, 1, 1));
        QCOMPARE(model.m_dtMaximumDate, QDate(2025, 1, 1));

        // A minimum above the maximum drags the maximum up with it, and the current date follows
        // into the one-day range that is left. A null minimum is ignored.
        model.SetMinimumDate(QDate(2026, 1, 1));
        QCOMPARE(model.m_dtMaximumDate, QDate(2026, 1, 1));
        QCOMPARE(model.m_dtDate, QDate(2026, 1, 1));
        model.SetMinimumDate(QDate());
        QCOMPARE(model.m_dtMinimumDate, QDate(2026, 1, 1));

        // The mirror case: a maximum of 2019 below the minimum of 2026 pulls the minimum and the
        // current date down.
        model.SetMaximumDate(QDate(2019, 1, 1));
        QCOMPARE(model.m_dtMinimumDate, QDate(2019, 1, 1));
        QCOMPARE(model.m_dtDate, QDate(2019, 1, 1));
    }

    void headerFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstCell");

        // Format 0 drops the header row, so 6 rows remain and cell (0, 0) is already a day, 25
        // August. Format 2 keeps the row but leaves its text empty.
        QTest::newRow("none") << 0 << 6 << QStringLiteral("25");
        QTest::newRow("one letter") << 1 << 7 << QStringLiteral("S");
        QTest::newRow("other") << 2 << 7 << QString();
    }

    void headerFormats()
    {
        QFETCH(int, format);
        QFETCH(int, rows);
        QFETCH(QString, firstCell);
        CCalendarView view;
        // The fixed locale makes the Sunday letter an S whatever the machine's own locale is.
        view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        CCalendarModel model;
        model.SetView(&view);
        model.ShowMonth(2024, 9);
        model.SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat(format));
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), firstCell);
        // m_nFirstRow moves with the header, so going through it reaches the same first date in
        // each format.
        QCOMPARE(model.DateForCell(model.m_nFirstRow, 0), QDate(2024, 8, 25));
    }

    void headerCounts()
    {
        // Views read the counts in the slots of the change notifications.
        CCalendarModel model;
        QList<int> rowCounts;
        QList<int> columnCounts;
        // Insertions are logged as positive counts and removals as negative ones, so a single list
        // shows both the order and the size seen inside the slots. A count updated after the
        // notification would show up here as the old number.
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { rowCounts << model.rowCount(); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&] { rowCounts << -model.rowCount(); });
        connect(&model, &QAbstractItemModel::columnsInserted, this, [&] { columnCounts << model.columnCount(); });
        connect(&model, &QAbstractItemModel::columnsRemoved, this, [&] { columnCounts << -model.columnCount(); });

        // Four calls give two notifications. Format 1 is already the default, 1 to 0 removes the
        // header (-6), 0 to 1 inserts it (7), and 1 to 2 changes the text but not the row count.
        model.SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat(1));
        model.SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat(0));
        model.SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat(1));
        model.SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat(2));
        QCOMPARE(rowCounts, QList<int>({-6, 7}));
        model.SetWeekNumbersShown(true);
        QCOMPARE(model.m_nFirstColumn, 1);
        // With week numbers shown, column 0 holds no day and the dates start in column 1.
        QCOMPARE(model.DateForCell(2, 0), QDate());
        model.SetWeekNumbersShown(false);
        QCOMPARE(columnCounts, QList<int>({8, -7}));
    }

    void dayNames_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
    }

    void dayNames()
    {
        QFETCH(QLocale, locale);
        CCalendarView view;
        view.setLocale(locale);
        CCalendarModel model;
        model.SetView(&view);
        model.SetFirstColumnDay(Qt::Monday);
        for (int column = 0; column < 7; ++column) {
            const int day = column + 1;
            // Where the standalone narrow name equals the plain narrow name, the header shows its
            // first character only. Where they differ, the standalone name is shown whole.
            const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
            const QString expected =
                standalone == locale.dayName(day, QLocale::NarrowFormat) ? standalone.left(1) : standalone;
            QCOMPARE(model.data(model.index(0, column), Qt::DisplayRole).toString(), expected);
        }
    }

    // Without a view the day names come from the GUI locale. Monday is first, so column 2 is
    // Wednesday, day 3.
    void dayNamesWithoutView()
    {
        const QLocale old = OstraGUIToolkit::GetGuiLocale();
        const QLocale german(QLocale::German, QLocale::Germany);
        OstraGUIToolkit::InitGuiLocale(german);
        CCalendarModel model;
        model.SetFirstColumnDay(Qt::Monday);
        const QString name = model.data(model.index(0, 2), Qt::DisplayRole).toString();
        // The old locale is restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave German set for later tests.
        OstraGUIToolkit::InitGuiLocale(old);
        QCOMPARE(name, german.standaloneDayName(3, QLocale::NarrowFormat).left(1));
    }

    void viewState()
    {
        CCalendarView view;
        CCalendarModel model;
        model.SetView(&view);
        model.ShowMonth(2024, 9);
        // Font and enabled state change after SetView, so the model has to answer with the view's
        // present state and not with that of the moment it was attached.
        QFont font = view.font();
        font.setPointSize(font.pointSize() + 5);
        view.setFont(font);
        view.setEnabled(false);
        const QModelIndex cell = model.index(3, 3);
        QCOMPARE(model.data(cell, Qt::FontRole).value<QFont>().pointSize(), font.pointSize());
        QCOMPARE(model.data(cell, Qt::BackgroundRole).value<QColor>(),
                 view.palette().color(QPalette::Disabled, QPalette::Base));
    }
};

OSTRA_TEST_MAIN(TestCalendarModel)
#include "tst_CalendarModel.moc"
