/*
 * Drives the calendar pop-ups with mouse, key and click signals, then checks the field's date, the
 * signals sent and what is still visible. One fixture opens a pop-up from a date field set to 5
 * May 2024, the other holds a calendar with a time row; the tests show the fixture's window before
 * they send it input. A key in the calendar view changes the pop-up's date and the field follows
 * at once, while Escape, a press outside and a click on a day each end the pop-up in a different
 * way. Tests of signal order or of ownership build a pop-up without a field.
 */
#include "CalendarFixture.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/DateTimeEdit.h"
#include "Calendar/TimeEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using OstraGUIToolkit::CCalendarTimePopup;
using OstraGUIToolkit::CCalendarTimeWidget;
using OstraGUIToolkit::CCalendarView;
using OstraGUIToolkit::CCalendarWidget;
using OstraGUIToolkit::CComplexCalendarTimePopup;
using OstraGUIToolkit::CHourTimeEditPopup;
using OstraGUIToolkit::CMinuteTimeEditPopup;
using OstraGUIToolkit::CTimeEdit;
using OstraGUIToolkit::CYearMonthDayEdit;

namespace {

QDate May(int day)
{
    return QDate(2024, 5, day);
}

// A date field on 5 May 2024 in a shown window.
class CDateFieldFixture
{
public:
    CDateFieldFixture()
        : m_pField(new CYearMonthDayEdit(May(5), &m_window))
    {
        m_window.resize(400, 400);
        m_pField->setGeometry(10, 10, 150, 24);
    }
    // Returns the result rather than checking it here, since QVERIFY leaves only the function it
    // stands in. Callers wrap the call in QVERIFY so that the test itself stops when the window is
    // not exposed in time.
    bool Show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    // Presses the field's arrow and looks for the pop-up among the field's children. Gives null if
    // none is there or it is not visible; the visibility check is needed because a closed pop-up
    // stays a child and would still be found.
    CCalendarTimePopup* Open()
    {
        QTest::mousePress(m_pField, Qt::LeftButton, Qt::NoModifier, OstraTest::ArrowRect(m_pField).center());
        auto* pPopup = m_pField->findChild<CCalendarTimePopup*>();
        if (pPopup && pPopup->isVisible())
            return pPopup;
        return nullptr;
    }
    CCalendarView* View(CCalendarTimePopup* pPopup) const { return pPopup->findChild<CCalendarView*>(); }

    // Must stay declared before m_pField: members are built in this order, and the constructor
    // passes the window as the field's parent. The window also deletes the field, so the fixture
    // has no destructor.
    QWidget m_window;
    CYearMonthDayEdit* m_pField = nullptr;
};

// A calendar with time row in a shown window.
class CTimeWidgetFixture
{
public:
    CTimeWidgetFixture()
        : m_pWidget(new CCalendarTimeWidget(&m_window))
        , m_pTimeEdit(m_pWidget->findChild<CTimeEdit*>(QStringLiteral("m_pTimeEdit")))
    {
        m_window.resize(400, 400);
        m_pWidget->move(20, 60);
    }
    bool Show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    // Selects the section and emits the edit's click signal directly, so the tests don't depend on
    // where the digits are drawn.
    void ClickSection(QDateTimeEdit::Section section)
    {
        m_pTimeEdit->setCurrentSection(section);
        emit m_pTimeEdit->SignalClicked();
    }
    QWidget m_window;
    // Must stay declared before m_pTimeEdit, whose initializer searches this widget for the edit.
    // The window owns both.
    CCalendarTimeWidget* m_pWidget = nullptr;
    CTimeEdit* m_pTimeEdit = nullptr;
};

} // namespace

class TestCalendarTimePopup : public QObject
{
    Q_OBJECT

private slots:
    // The field follows each key press, from 5 to 9 May. Escape goes back to the date at opening,
    // not just one step to the 8th.
    void escapeReturnsToOpeningDate()
    {
        CDateFieldFixture f;
        QVERIFY(f.Show());
        CCalendarTimePopup* pPopup = f.Open();
        QVERIFY(pPopup);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(f.View(pPopup), Qt::Key_Right);
        QCOMPARE(f.m_pField->date(), May(9));
        QTest::keyClick(f.View(pPopup), Qt::Key_Escape);
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(f.m_pField->date(), May(5));
    }

    // Only Escape clears the date-changed flag.
    void outsidePressKeepsFollowedDate()
    {
        CDateFieldFixture f;
        QVERIFY(f.Show());
        CCalendarTimePopup* pPopup = f.Open();
        QVERIFY(pPopup);
        // Spies on hidingCalendar across three openings: closing by an outside press never emits
        // it, whether or not the date changed, and Escape after a change emits it once.
        QSignalSpy spy(pPopup, &CCalendarTimePopup::hidingCalendar);
        QTest::keyClick(f.View(pPopup), Qt::Key_Right);
        QCOMPARE(f.m_pField->date(), May(6));
        OstraTest::PressOutside(pPopup);
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(f.m_pField->date(), May(6));
        QCOMPARE(spy.count(), 0);

        QVERIFY(f.Open());
        OstraTest::PressOutside(pPopup);
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.m_pField->date(), May(6));

        // Escape returns to the date of this opening. The field was left on the 6th by the first
        // one, so 7 May goes back to the 6th and not to the original 5th.
        QVERIFY(f.Open());
        QTest::keyClick(f.View(pPopup), Qt::Key_Right);
        QCOMPARE(f.m_pField->date(), May(7));
        QTest::keyClick(f.View(pPopup), Qt::Key_Escape);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(f.m_pField->date(), May(6));
    }

    void clickOnDay_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("expected");
        // newDateSelected comes only when the day differs from the current one. activated and
        // reset follow for any clicked day, and neither row expects a hiding entry.
        QTest::newRow("another day") << 20 << QStringList{"new 05-20", "activated 05-20", "reset"};
        QTest::newRow("the same day") << 5 << QStringList{"activated 05-05", "reset"};
    }

    void clickOnDay()
    {
        QFETCH(int, day);
        QFETCH(QStringList, expected);
        // A bare pop-up: a field's own connection to close() would run
        // before a later listener hears activated.
        QWidget window;
        // With a null calendar argument the pop-up supplies its own calendar, which the click
        // below finds as a child.
        auto* pPopup = new CCalendarTimePopup(&window, nullptr);
        pPopup->SetDate(May(5));
        pPopup->move(50, 50);
        pPopup->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPopup));
        // All four signals write to one list, because separate spies would show how often each
        // came but not their order.
        QStringList log;
        connect(pPopup, &CCalendarTimePopup::newDateSelected, this, [&](QDate d) { log << "new " + d.toString("MM-dd"); });
        connect(pPopup, &CCalendarTimePopup::activated, this, [&](QDate d) { log << "activated " + d.toString("MM-dd"); });
        connect(pPopup, &CCalendarTimePopup::hidingCalendar, this, [&](QDate d) { log << "hiding " + d.toString("MM-dd"); });
        connect(pPopup, &CCalendarTimePopup::resetButton, this, [&] { log << "reset"; });
        OstraTest::ClickDay(pPopup->findChild<CCalendarWidget*>(), May(day));
        QCOMPARE(log, expected);
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(pPopup->SelectedDate(), May(day));
    }

    // The same kind of click with the field's own connections in place: the pop-up closes and the
    // field takes the clicked date.
    void clickOnDayThroughField()
    {
        CDateFieldFixture f;
        QVERIFY(f.Show());
        CCalendarTimePopup* pPopup = f.Open();
        QVERIFY(pPopup);
        OstraTest::ClickDay(pPopup->findChild<CCalendarWidget*>(), May(20));
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(f.m_pField->date(), May(20));
    }

    void popupRange()
    {
        CDateFieldFixture f;
        // The range is given to the field before the pop-up opens, and the calendar must have
        // taken it over by the time it is shown.
        f.m_pField->setDateRange(May(2), QDate(2024, 7, 1));
        QVERIFY(f.Show());
        CCalendarTimePopup* pPopup = f.Open();
        QVERIFY(pPopup);
        auto* pCalendar = pPopup->findChild<CCalendarWidget*>();
        QCOMPARE(pCalendar->GetMinimumDate(), May(2));
        QCOMPARE(pCalendar->GetMaximumDate(), QDate(2024, 7, 1));
        // The calendar's stale date (today) lies outside the range; clamping
        // it while the range is set must not reach the field.
        QCOMPARE(pPopup->SelectedDate(), May(5));
        QCOMPARE(f.m_pField->date(), May(5));
        // A pop-up that supplies its own calendar is exactly as large as that calendar and has a
        // mask; one that is handed a calendar has no mask.
        QCOMPARE(pPopup->size(), pCalendar->size());
        QVERIFY(!pPopup->mask().isEmpty());
        QVERIFY(pPopup->windowFlags() & Qt::Popup);
    }

    void setCalendarWidgetTwiceOrNull()
    {
        QWidget window;
        auto* pPopup = new CCalendarTimePopup(&window, nullptr);
        CCalendarWidget* pInstalled = pPopup->findChild<CCalendarWidget*>();
        QVERIFY(pInstalled);
        // Installing the calendar that is already in place must not delete it, and a null calendar
        // is ignored. In both cases the pointer found above has to stay usable.
        pPopup->SetCalendarWidget(pInstalled);
        pPopup->SetCalendarWidget(nullptr);
        QCOMPARE(pPopup->findChild<CCalendarWidget*>(), pInstalled);
        pPopup->SetDate(May(5));
        QCOMPARE(pPopup->SelectedDate(), May(5));

        pPopup->move(50, 50);
        pPopup->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPopup));
        // One click must give one activated signal. A second one would mean that installing the
        // same calendar again had doubled its connections.
        QSignalSpy activated(pPopup, &CCalendarTimePopup::activated);
        OstraTest::ClickDay(pInstalled, May(8));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(pPopup->SelectedDate(), May(8));
    }

    void givenCalendar()
    {
        QWidget window;
        auto* pCalendar = new CCalendarWidget;
        auto* pPopup = new CCalendarTimePopup(&window, pCalendar);
        // The calendar is created without a parent and the pop-up becomes its parent, so the
        // pop-up now owns it and deletes it.
        QCOMPARE(pCalendar->parentWidget(), pPopup);
        QVERIFY(pPopup->mask().isEmpty());
        auto* pOther = new CCalendarWidget;
        // QPointer turns null when its object is destroyed. It is read straight after the
        // exchange, with no event loop in between, so the old calendar has to be deleted at once
        // and not by deleteLater().
        QPointer<CCalendarWidget> pOld = pCalendar;
        pPopup->SetCalendarWidget(pOther);
        QVERIFY(pOld.isNull());
        QCOMPARE(pPopup->findChildren<CCalendarWidget*>().size(), 1);
    }

    void timeWidgetForm()
    {
        OstraTest::CRecordingTranslator translator;
        // Installed before the widget is built, so that it hears the text lookups made during
        // construction.
        translator.Install();
        CCalendarTimeWidget widget;
        QCOMPARE(widget.objectName(), QStringLiteral("CCalendarTimeWidgetClassUi"));
        // Equal minimum and maximum widths fix the widget at 191 pixels.
        QCOMPARE(widget.width(), 191);
        QCOMPARE(widget.minimumWidth(), 191);
        QCOMPARE(widget.maximumWidth(), 191);
        auto* pLabel = widget.findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(pLabel->text(), QStringLiteral("Time:"));
        QCOMPARE(pLabel->minimumWidth(), 50);
        auto* pConfirm = widget.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
        // inherits() compares class names through the meta-object, so the test needs no
        // declaration of the button class.
        QVERIFY(pConfirm->inherits("OstraGUIToolkit::CPushButton"));
        QCOMPARE(pConfirm->text(), QStringLiteral("Confirm"));
        QCOMPARE(pConfirm->minimumWidth(), 85);
        QVERIFY(widget.findChild<QFrame*>(QStringLiteral("m_pTimeBgFrame")));
        QVERIFY(widget.findChild<CCalendarWidget*>(QStringLiteral("m_pCalendarWidget")));
        // The translation context is the form's object name. Translations are looked up by context
        // and source text together, so a change to either would lose the existing ones.
        QVERIFY(translator.Contains(QStringLiteral("CCalendarTimeWidgetClassUi"), QStringLiteral("Time:")));
        QVERIFY(translator.Contains(QStringLiteral("CCalendarTimeWidgetClassUi"), QStringLiteral("Confirm")));
    }

    void timeGrids()
    {
        CTimeWidgetFixture f;
        QVERIFY(f.Show());
        f.m_pTimeEdit->setTime(QTime(10, 42, 17));

        f.ClickSection(QDateTimeEdit::HourSection);
        auto* pHour = f.m_pWidget->findChild<CHourTimeEditPopup*>();
        QVERIFY(pHour);
        QVERIFY(pHour->isVisible());
        auto* pHourTable = pHour->findChild<QTableWidget*>();
        QCOMPARE(pHourTable->currentItem()->text(), QStringLiteral("10"));
        // Right above the edit, its right edge one pixel inside the edit's.
        const QRect edit(f.m_pTimeEdit->mapTo(f.m_pWidget, QPoint(0, 0)), f.m_pTimeEdit->size());
        // edit is in the coordinates of m_pWidget. edit.top() - 1 is the last pixel row above the
        // edit, so the grid touches it without covering it.
        QCOMPARE(pHour->geometry().bottomRight(), QPoint(edit.right() - 1, edit.top() - 1));
        const QPoint hourPos = pHour->pos();

        // Seconds use the same grid class as minutes, and opening that grid hides the hour grid.
        f.ClickSection(QDateTimeEdit::SecondSection);
        auto* pMinute = f.m_pWidget->findChild<CMinuteTimeEditPopup*>();
        QVERIFY(pMinute);
        QVERIFY(pMinute->isVisible());
        QVERIFY(!pHour->isVisible());
        // The grid has no cell for 17 seconds, so nothing is selected. After the change to 15
        // below, the matching cell becomes current.
        QCOMPARE(pMinute->findChild<QTableWidget*>()->selectedItems().size(), 0);

        f.m_pTimeEdit->setTime(QTime(10, 42, 15));
        f.ClickSection(QDateTimeEdit::SecondSection);
        QCOMPARE(pMinute->findChild<QTableWidget*>()->currentItem()->text(), QStringLiteral("15"));

        // A pick sets the section being edited.
        auto* pTable = pMinute->findChild<QTableWidget*>();
        // Item (0, 5) holds 25. The seconds were clicked last, so 10:42:15 becomes 10:42:25 and
        // the minutes stay at 42, although both sections share this grid.
        OstraTest::Mouse::Press(pTable->viewport(), pTable->visualItemRect(pTable->item(0, 5)).center());
        QVERIFY(!pMinute->isVisible());
        QCOMPARE(f.m_pTimeEdit->time(), QTime(10, 42, 25));

        // The widget moves by (10, 10) inside its window. The grid's position must not change, as
        // it is relative to the widget and travels with it. The grids are also reused: still one
        // of each after several clicks.
        f.m_pWidget->move(30, 70);
        f.ClickSection(QDateTimeEdit::HourSection);
        QCOMPARE(f.m_pWidget->findChildren<CHourTimeEditPopup*>().size(), 1);
        QCOMPARE(f.m_pWidget->findChildren<CMinuteTimeEditPopup*>().size(), 1);
        QCOMPARE(pHour->pos(), hourPos);

        // A press elsewhere on the widget hides the grids.
        OstraTest::Mouse::Press(f.m_pWidget, QPoint(2, f.m_pWidget->height() - 2));
        QVERIFY(!pHour->isVisible());
    }

    void otherSectionHidesGrids()
    {
        CTimeWidgetFixture f;
        QVERIFY(f.Show());
        // The default format need not have an AM/PM section, and setCurrentSection() ignores a
        // section the format lacks, so the format is set first.
        f.m_pTimeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
        f.ClickSection(QDateTimeEdit::MinuteSection);
        auto* pMinute = f.m_pWidget->findChild<CMinuteTimeEditPopup*>();
        QVERIFY(pMinute->isVisible());
        f.ClickSection(QDateTimeEdit::AmPmSection);
        QVERIFY(!pMinute->isVisible());
        // A grid is created when its section is first clicked. The hours were not clicked here, so
        // no hour grid exists.
        QVERIFY(!f.m_pWidget->findChild<CHourTimeEditPopup*>());
    }

    void confirm_data()
    {
        QTest::addColumn<bool>("changeDay");
        QTest::addColumn<int>("confirms");
        QTest::addColumn<int>("emitted");
        // emitted counts SignalDateChanged. Confirming 5 May unchanged sends none. Confirming 6
        // May twice sends two, so a confirmed value does not become the new one to compare with.
        QTest::newRow("unchanged") << false << 1 << 0;
        QTest::newRow("another day") << true << 1 << 1;
        QTest::newRow("another day twice") << true << 2 << 2;
    }

    void confirm()
    {
        QFETCH(bool, changeDay);
        QFETCH(int, confirms);
        QFETCH(int, emitted);
        QWidget window;
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pPopup = new CComplexCalendarTimePopup(&window);
        pPopup->SetDateTime(QDateTime(May(5), QTime(10, 0)));
        auto* pConfirm = pPopup->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
        QList<QDateTime> values;
        QList<bool> visible;
        // The slot records whether the pop-up is visible while the signal runs. It must still be,
        // so the date is sent first and the pop-up hides afterwards, by the time click() returns.
        connect(pPopup, &CCalendarTimeWidget::SignalDateChanged, this, [&](const QDateTime& value) {
            values << value;
            visible << pPopup->isVisible();
        });
        QSignalSpy confirmed(pPopup, &CCalendarTimeWidget::SignalClickedConfirmBtn);
        for (int i = 0; i < confirms; ++i) {
            // Each confirmation hides the pop-up, so it is shown again for the next round.
            pPopup->show();
            QVERIFY(QTest::qWaitForWindowExposed(pPopup));
            if (changeDay)
                pPopup->findChild<CCalendarWidget*>()->SetSelectedDate(May(6));
            pConfirm->click();
            QVERIFY(!pPopup->isVisible());
        }
        // The button's own signal comes once per click, whether or not the date changed.
        QCOMPARE(confirmed.count(), confirms);
        QCOMPARE(values.size(), emitted);
        for (int i = 0; i < emitted; ++i) {
            QCOMPARE(values.at(i), QDateTime(May(6), QTime(10, 0)));
            QVERIFY(visible.at(i));
        }
        QDateTime current;
        // GetDateTime fills the variable passed to it. The time stays 10:00 in both cases, as only
        // the day was changed.
        pPopup->GetDateTime(current);
        QCOMPARE(current, QDateTime(changeDay ? May(6) : May(5), QTime(10, 0)));
    }
};

OSTRA_TEST_MAIN(TestCalendarTimePopup)
#include "tst_CalendarTimePopup.moc"
