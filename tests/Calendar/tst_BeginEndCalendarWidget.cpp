/*
 * Tests a picker for a begin and an end date, with optional times, both as a plain child widget
 * and as a pop-up. A shared fixture shows the picker in a window and reaches its inner widgets by
 * object name, so renaming a child in the form breaks these tests. Most tests set dates through
 * the picker or its calendars, press a button, and then compare the selected dates, the month
 * labels and the signals sent. The confirm rows run in both variants and also look for the refusal
 * notification. Sending the signals is checked in order, not only in number.
 */
#include "CalendarFixture.h"
#include "MouseSequence.h"
#include "RecordingTranslator.h"
#include "TestSupport.h"
#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/TimeEdit.h"
#include "Dialog/InformationDlg.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using OstraGUIToolkit::CBeginEndCalendarTimePopup;
using OstraGUIToolkit::CBeginEndCalendarWidget;
using OstraGUIToolkit::CCalendarView;
using OstraGUIToolkit::CCalendarWidget;
using OstraGUIToolkit::CHourTimeEditPopup;
using OstraGUIToolkit::CInformationDlg;
using OstraGUIToolkit::CMinuteTimeEditPopup;
using OstraGUIToolkit::CTimeEdit;

namespace {

// Compared character by character with the notification and with the source text asked of the
// translator, so it must equal the picker's own string.
const QString kRefusal = QStringLiteral("The start time should be earlier than the end time.");

QDate May(int day)
{
    return QDate(2024, 5, day);
}

QDateTime MayAt(int day, int hour)
{
    return QDateTime(May(day), QTime(hour, 0));
}

// The picker, plain or as a pop-up, inside a shown test window.
class CPickerFixture
{
public:
    // The window is shown and exposed first. A child added to a visible window stays hidden until
    // show() is called, hence the explicit call below. The two picker classes take their arguments
    // in opposite order.
    CPickerFixture(bool bWithTime, bool bPopup)
    {
        m_window.resize(600, 500);
        m_window.show();
        m_bShown = QTest::qWaitForWindowExposed(&m_window);
        if (bPopup)
            m_pPicker = new CBeginEndCalendarTimePopup(bWithTime, &m_window);
        else
            m_pPicker = new CBeginEndCalendarWidget(&m_window, bWithTime);
        // A pop-up is a window of its own, so (50, 50) is a screen position. The plain picker is
        // placed relative to the test window.
        m_pPicker->move(bPopup ? QPoint(50, 50) : QPoint(0, 0));
        m_pPicker->show();
        // Stays false once either wait has failed. A constructor cannot return from the test, so
        // tests that need a shown picker check the flag themselves.
        m_bShown = m_bShown && QTest::qWaitForWindowExposed(m_pPicker);
    }
    CCalendarWidget* Calendar(bool bEnd) const
    {
        // findChild gives null for an unknown name, and the callers use the result without a
        // check.
        return m_pPicker->findChild<CCalendarWidget*>(bEnd ? "m_pEndCalendarWidget" : "m_pBeginCalendarWidget");
    }
    CTimeEdit* TimeEdit(bool bEnd) const
    {
        return m_pPicker->findChild<CTimeEdit*>(bEnd ? "m_pEndTimeEdit" : "m_pBeginTimeEdit");
    }
    QToolButton* Button(const char* name) const { return m_pPicker->findChild<QToolButton*>(name); }
    QString Label(const char* name) const { return m_pPicker->findChild<QLabel*>(name)->text(); }
    // Changes the inner widgets directly instead of calling the picker's setters, so the picker
    // still holds the earlier given values to compare with. In the rows without time the time is
    // set as well, but plays no part in the expected result.
    void Choose(bool bEnd, const QDateTime& value)
    {
        Calendar(bEnd)->SetSelectedDate(value.date());
        TimeEdit(bEnd)->setTime(value.time());
    }
    void Confirm() { m_pPicker->findChild<QPushButton*>("m_pConfirmBtn")->click(); }
    // The text of the notification's first page, empty when none is shown.
    QString Notification() const
    {
        // The search starts at the test window and is recursive, so it finds the dialog whether it
        // belongs to the window or to the picker.
        auto* pDlg = m_window.findChild<CInformationDlg*>();
        // A dialog that exists but is hidden counts as no notification.
        if (!pDlg || !pDlg->isVisible())
            return QString();
        return pDlg->findChild<QTextEdit*>("m_pLabelPath")->toPlainText();
    }

    QWidget m_window;
    CBeginEndCalendarWidget* m_pPicker = nullptr;
    bool m_bShown = false;
};

} // namespace

class TestBeginEndCalendarWidget : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        OstraTest::CRecordingTranslator translator;
        // Must come before the picker is built, because the form's texts are requested during
        // construction and would otherwise go unrecorded.
        translator.Install();
        CPickerFixture f(false, false);
        CBeginEndCalendarWidget* pPicker = f.m_pPicker;
        QCOMPARE(pPicker->objectName(), QStringLiteral("CBeginEndCalendarWidgetClassUi"));
        QCOMPARE(pPicker->width(), 412);
        QCOMPARE(pPicker->minimumWidth(), 412);
        QCOMPARE(f.Label("label"), QStringLiteral("Begin"));
        QCOMPARE(f.Label("label_2"), QStringLiteral("End"));
        QCOMPARE(f.Label("m_pBeginTimeLabel"), QStringLiteral("Time:"));
        QCOMPARE(f.Label("m_pEndTimeLabel"), QStringLiteral("Time:"));
        QCOMPARE(f.Label("m_pMonthLabelBegin"), QString());
        QCOMPARE(f.Label("m_pMonthLabelEnd"), QString());
        // The expected text is built from today's date after the picker was made, so a run across
        // midnight can differ.
        QCOMPARE(f.Label("m_pLabelToday"),
                 QStringLiteral("Today: ") + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
        auto* pConfirm = pPicker->findChild<QPushButton*>("m_pConfirmBtn");
        QVERIFY(pConfirm->inherits("OstraGUIToolkit::CCommandButton"));
        QCOMPARE(pConfirm->text(), QStringLiteral("Confirm"));
        QCOMPARE(pConfirm->minimumWidth(), 85);
        for (const char* name : {"m_pNavBarFrame", "m_pNavBarFrame_2", "m_pBeginHeader", "m_pEndHeader"})
            QVERIFY2(pPicker->findChild<QWidget*>(name), name);
        for (const char* name : {"horizontalLayout_3", "horizontalLayout_5", "gridLayout_3", "horizontalLayout_2"})
            QVERIFY2(pPicker->findChild<QLayout*>(name), name);
        QCOMPARE(f.m_pPicker->findChild<QFrame*>("m_pNavBarFrame")->height(), 26);
        // The calendars' own bars give way to the month bars.
        QVERIFY(!f.Calendar(false)->IsHeaderVisible());
        QVERIFY(!f.Calendar(true)->IsHeaderVisible());

        // isHidden() reports the frame's own state. !isVisible() would also be true when merely a
        // parent is hidden.
        QVERIFY(pPicker->findChild<QFrame*>("m_pBeginTimeBgFrame")->isHidden());
        QVERIFY(pPicker->findChild<QFrame*>("m_pEndTimeBgFrame")->isHidden());
        pPicker->SetWithTime();
        QVERIFY(!pPicker->findChild<QFrame*>("m_pBeginTimeBgFrame")->isHidden());
        QVERIFY(!pPicker->findChild<QFrame*>("m_pEndTimeBgFrame")->isHidden());

        const QString form = QStringLiteral("CBeginEndCalendarWidgetClassUi");
        for (const char* text : {"Begin", "End", "Time:", "Confirm"})
            QVERIFY2(translator.Contains(form, QLatin1String(text)), text);
        QVERIFY(translator.Contains(QStringLiteral("OstraGUIToolkit::CBeginEndCalendarWidget"), QStringLiteral("Today")));
        // The refusal text is needed only when a confirm fails, so a begin of 10 May after an end
        // of 3 May is confirmed to make the picker ask for it.
        pPicker->SetDate(May(10), May(3));
        f.Confirm();
        QVERIFY(translator.Contains(QStringLiteral("OstraGUIToolkit::CBeginEndCalendarWidget"), kRefusal));
    }

    void setters()
    {
        CPickerFixture f(true, false);
        // Begin and end lie in different months, so a mix-up of the two sides shows in the labels
        // and in the month getters.
        f.m_pPicker->SetDateTime(MayAt(3, 9), QDateTime(QDate(2024, 7, 1), QTime(18, 30)));
        QCOMPARE(f.m_pPicker->GetSelectedBeginDate(), May(3));
        QCOMPARE(f.m_pPicker->GetSelectedEndDate(), QDate(2024, 7, 1));
        QCOMPARE(f.TimeEdit(false)->time(), QTime(9, 0));
        QCOMPARE(f.TimeEdit(true)->time(), QTime(18, 30));
        QCOMPARE(f.Label("m_pMonthLabelBegin"), QStringLiteral("2024.05"));
        QCOMPARE(f.Label("m_pMonthLabelEnd"), QStringLiteral("2024.07"));
        QCOMPARE(f.m_pPicker->GetBeginMonthShown(), 5);
        QCOMPARE(f.m_pPicker->GetEndYearShown(), 2024);
        QCOMPARE(f.m_pPicker->GetEndMonthShown(), 7);

        f.m_pPicker->SetDateTimeRange(MayAt(2, 12), QDateTime(QDate(2024, 6, 1), QTime(1, 0)));
        QCOMPARE(f.Calendar(false)->GetMinimumDate(), May(2));
        QCOMPARE(f.Calendar(true)->GetMaximumDate(), QDate(2024, 6, 1));
        // The end was 1 July. The new maximum of 1 June pulls the selected date back to it.
        QCOMPARE(f.m_pPicker->GetSelectedEndDate(), QDate(2024, 6, 1));

        // Each side gets its own day and colour, so that clearing one side can be seen to leave
        // the other alone.
        f.m_pPicker->SetEndCalendarDayMarkColor(May(20), Qt::red);
        f.m_pPicker->SetBeginCalendarDayMarkColor(May(21), Qt::blue);
        QCOMPARE(f.Calendar(true)->GetColorByTickType(May(20)), QColor(Qt::red));
        QCOMPARE(f.Calendar(false)->GetColorByTickType(May(21)), QColor(Qt::blue));
        f.m_pPicker->ClearEndMark();
        // An invalid colour means that the day carries no mark.
        QVERIFY(!f.Calendar(true)->GetColorByTickType(May(20)).isValid());
        QVERIFY(f.Calendar(false)->GetColorByTickType(May(21)).isValid());
        f.m_pPicker->ClearBeginMark();
        QVERIFY(!f.Calendar(false)->GetColorByTickType(May(21)).isValid());
    }

    void confirm_data()
    {
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("confirms");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("refused");

        // Given 1 May 08:00 to 3 May 18:00 (dates only without time).
        for (bool popup : {false, true}) {
            // The prefix keeps the row names distinct between the two passes of the loop.
            const QString variant = popup ? QStringLiteral("pop-up, ") : QString();
            // Returns the row by reference so that the columns can be streamed into it. The order
            // of the values must match the columns above.
            auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(variant + QLatin1String(name))); };
            row("begin after end") << false << popup << MayAt(10, 8) << MayAt(3, 18) << 1 << QStringList() << true;
            row("equal dates") << false << popup << MayAt(5, 8) << MayAt(5, 18) << 1
                               << QStringList{"date 05-05 05-05"} << false;
            // The chosen dates equal the given ones, so no change is reported although the confirm
            // itself is.
            row("untouched") << false << popup << MayAt(1, 8) << MayAt(3, 18) << 1 << QStringList() << false;
            row("twice") << false << popup << MayAt(2, 8) << MayAt(6, 18) << 2
                         << QStringList{"date 05-02 05-06", "date 05-02 05-06"} << false;
            // On the same day the times decide: 12:00 to 08:00 is refused, while 08:00 to 08:00 in
            // the next row is accepted.
            row("time: same day backwards") << true << popup << MayAt(5, 12) << MayAt(5, 8) << 1 << QStringList()
                                            << true;
            row("time: equal times") << true << popup << MayAt(5, 8) << MayAt(5, 8) << 1
                                     << QStringList{"time 05-05 08:00 05-05 08:00"} << false;
            row("time: untouched") << true << popup << MayAt(1, 8) << MayAt(3, 18) << 1 << QStringList() << false;
            // Moving the begin from 08:00 to 09:00 with both dates kept is enough to count as a
            // change.
            row("time: only the time changed") << true << popup << MayAt(1, 9) << MayAt(3, 18) << 1
                                               << QStringList{"time 05-01 09:00 05-03 18:00"} << false;
        }
    }

    void confirm()
    {
        QFETCH(bool, withTime);
        QFETCH(bool, popup);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, confirms);
        QFETCH(QStringList, expected);
        QFETCH(bool, refused);

        CPickerFixture f(withTime, popup);
        QVERIFY(f.m_bShown);
        // The given values are what a later confirm is compared with, so they are set before the
        // choice is made.
        if (withTime)
            f.m_pPicker->SetDateTime(MayAt(1, 8), MayAt(3, 18));
        else
            f.m_pPicker->SetDate(May(1), May(3));
        f.Choose(false, begin);
        f.Choose(true, end);

        // One log takes all three signals, which makes their relative order part of the
        // comparison. The connections come after the setup, so only signals from the confirms are
        // recorded.
        QStringList log;
        connect(f.m_pPicker, &CBeginEndCalendarWidget::SignalDateChanged, this, [&](QDate b, QDate e) {
            log << "date " + b.toString("MM-dd") + " " + e.toString("MM-dd");
        });
        connect(f.m_pPicker, &CBeginEndCalendarWidget::SignalDateTimeChanged, this, [&](QDateTime b, QDateTime e) {
            log << "time " + b.toString("MM-dd hh:mm") + " " + e.toString("MM-dd hh:mm");
        });
        connect(f.m_pPicker, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this, [&] { log << "confirm"; });
        QStringList expectedLog;
        for (int i = 0; i < confirms; ++i) {
            // Confirming closes the pop-up, so it has to be opened again for each round. In the
            // first round it is already open.
            if (popup) {
                f.m_pPicker->show();
                QVERIFY(QTest::qWaitForWindowExposed(f.m_pPicker));
            }
            f.Confirm();
            // value(i) gives an empty string past the end of the list, and the next line removes
            // it. Rows with no expected change therefore expect just "confirm", even when refused,
            // while "twice" expects date, confirm, date, confirm.
            expectedLog << expected.value(i) << QStringLiteral("confirm");
            expectedLog.removeAll(QString());
            if (popup)
                QVERIFY(!f.m_pPicker->isVisible());
        }
        QCOMPARE(log, expectedLog);
        QCOMPARE(f.Notification(), refused ? kRefusal : QString());
    }

    void monthButtons_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("newBegin");
        QTest::addColumn<QDate>("newEnd");

        // One month back from 15 March is 15 February, which lies before the begin of 20 February,
        // so the begin follows to the 15th.
        QTest::newRow("end back past the begin") << QDate(2024, 2, 20) << QDate(2024, 3, 15) << "m_pPrevMonthEnd"
                                                 << QDate(2024, 2, 15) << QDate(2024, 2, 15);
        QTest::newRow("end back") << QDate(2024, 1, 20) << QDate(2024, 3, 15) << "m_pPrevMonthEnd"
                                  << QDate(2024, 1, 20) << QDate(2024, 2, 15);
        // The mirrored case: the begin moves to 20 April, past the end of 25 March, and takes the
        // end along.
        QTest::newRow("begin on past the end") << QDate(2024, 3, 20) << QDate(2024, 3, 25) << "m_pNextMonthBegin"
                                               << QDate(2024, 4, 20) << QDate(2024, 4, 20);
        // April has no 31st, so the day drops to the 30th. The end of 1 June is still later and
        // stays.
        QTest::newRow("begin on from 31 March") << QDate(2024, 3, 31) << QDate(2024, 6, 1) << "m_pNextMonthBegin"
                                                << QDate(2024, 4, 30) << QDate(2024, 6, 1);
        // 2024 is a leap year, so one month back from 31 March ends on 29 February.
        QTest::newRow("begin back") << QDate(2024, 3, 31) << QDate(2024, 6, 1) << "m_pPrevMonthBegin"
                                    << QDate(2024, 2, 29) << QDate(2024, 6, 1);
        QTest::newRow("end on") << QDate(2024, 3, 31) << QDate(2024, 6, 1) << "m_pNextMonthEnd" << QDate(2024, 3, 31)
                                << QDate(2024, 7, 1);
    }

    void monthButtons()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QString, button);
        QFETCH(QDate, newBegin);
        QFETCH(QDate, newEnd);
        CPickerFixture f(false, false);
        f.m_pPicker->SetDate(begin, end);
        f.Button(qPrintable(button))->click();
        QCOMPARE(f.m_pPicker->GetSelectedBeginDate(), newBegin);
        QCOMPARE(f.m_pPicker->GetSelectedEndDate(), newEnd);
        // Both labels must follow, including the one of the side that was only pulled along.
        QCOMPARE(f.Label("m_pMonthLabelBegin"), newBegin.toString("yyyy.MM"));
        QCOMPARE(f.Label("m_pMonthLabelEnd"), newEnd.toString("yyyy.MM"));
    }

    void monthLabelOfClampedDate()
    {
        CPickerFixture f(false, false);
        f.m_pPicker->SetDateRange(QDate(2024, 1, 1), QDate(2024, 4, 10));
        f.m_pPicker->SetDate(QDate(2024, 3, 20), QDate(2024, 3, 20));
        // One month on from 20 March would be 20 April, which the maximum cuts to 10 April. The
        // label still shows April.
        f.Button("m_pNextMonthEnd")->click();
        QCOMPARE(f.m_pPicker->GetSelectedEndDate(), QDate(2024, 4, 10));
        QCOMPARE(f.Label("m_pMonthLabelEnd"), QStringLiteral("2024.04"));
        // The date cannot move any further, yet the label goes on to May: it follows the requested
        // month, not the clamped date.
        f.Button("m_pNextMonthEnd")->click();
        QCOMPARE(f.m_pPicker->GetSelectedEndDate(), QDate(2024, 4, 10));
        QCOMPARE(f.Label("m_pMonthLabelEnd"), QStringLiteral("2024.05"));
    }

    void passOn()
    {
        CPickerFixture f(false, false);
        QVERIFY(f.m_bShown);
        f.m_pPicker->SetDate(May(1), May(3));
        QSignalSpy dates(f.m_pPicker, &CBeginEndCalendarWidget::SignalDateChanged);
        QSignalSpy pages(f.m_pPicker, &CBeginEndCalendarWidget::SignalYearMonthChanged);
        // 10 May lies after the end of 3 May, so the end is pulled along. Both dates arrive in a
        // single signal, and no confirm is needed for it.
        OstraTest::ClickDay(f.Calendar(false), May(10));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.at(0).at(0).toDate(), May(10));
        QCOMPARE(dates.at(0).at(1).toDate(), May(10));
        f.Calendar(true)->ShowNextMonth();
        QCOMPARE(pages.count(), 1);
        // The second argument is the month, here one on from May.
        QCOMPARE(pages.at(0).at(1).toInt(), 6);
        // Paging alone leaves the month bar.
        QCOMPARE(f.Label("m_pMonthLabelEnd"), QStringLiteral("2024.05"));
    }

    void timeGrids()
    {
        CPickerFixture f(true, false);
        QVERIFY(f.m_bShown);
        auto click = [&](bool bEnd, QDateTimeEdit::Section section) {
            // The section is set before the signal because it decides which grid opens. The signal
            // is emitted directly, so no click position inside the edit has to be worked out.
            f.TimeEdit(bEnd)->setCurrentSection(section);
            emit f.TimeEdit(bEnd)->SignalClicked();
        };
        click(false, QDateTimeEdit::HourSection);
        click(false, QDateTimeEdit::MinuteSection);
        click(true, QDateTimeEdit::HourSection);
        click(true, QDateTimeEdit::SecondSection);
        const QList<CHourTimeEditPopup*> hours = f.m_pPicker->findChildren<CHourTimeEditPopup*>();
        const QList<CMinuteTimeEditPopup*> minutes = f.m_pPicker->findChildren<CMinuteTimeEditPopup*>();
        QCOMPARE(hours.size(), 2);
        // Four requests give two grids of each kind, one per side: the seconds section is served
        // by a minute grid as well.
        QCOMPARE(minutes.size(), 2);
        auto visible = [&] {
            int n = 0;
            // Both grid classes are collected as frames first and then told apart by casts, so the
            // picker's other frames are not counted.
            for (QWidget* pGrid : f.m_pPicker->findChildren<QFrame*>())
                if ((qobject_cast<CHourTimeEditPopup*>(pGrid) || qobject_cast<CMinuteTimeEditPopup*>(pGrid))
                    && pGrid->isVisible())
                    ++n;
            return n;
        };
        QCOMPARE(visible(), 1);
        // The end side's grid sits above the end time edit.
        const QRect edit(f.TimeEdit(true)->mapTo(f.m_pPicker, QPoint(0, 0)), f.TimeEdit(true)->size());
        for (CMinuteTimeEditPopup* pGrid : minutes) {
            // The grid's bottom right corner is one pixel left of and above the edit's top right
            // corner: an edit with right 200 and top 300 gives (199, 299).
            if (pGrid->isVisible())
                QCOMPARE(pGrid->geometry().bottomRight(), QPoint(edit.right() - 1, edit.top() - 1));
        }
        click(false, QDateTimeEdit::HourSection);
        QCOMPARE(visible(), 1);
        // Opening the begin hours again reuses the existing grid, so their number stays at two.
        QCOMPARE(f.m_pPicker->findChildren<CHourTimeEditPopup*>().size(), 2);
        // A press on the picker itself, near its bottom left corner, closes the open grid.
        OstraTest::Mouse::Press(f.m_pPicker, QPoint(2, f.m_pPicker->height() - 2));
        QCOMPARE(visible(), 0);
    }

    void popupOutsidePress()
    {
        CPickerFixture f(false, true);
        QVERIFY(f.m_bShown);
        // The picker stands at (50, 50) on the screen, so global (5, 5) is outside. The press
        // closes it and must also set the attribute that keeps Qt from replaying the press to the
        // widget below.
        QVERIFY(OstraTest::PressPopupAt(f.m_pPicker, QPoint(5, 5)));
        QVERIFY(!f.m_pPicker->isVisible());
        f.m_pPicker->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.m_pPicker));
        // Mapped from the picker's own coordinates, this point is inside, so the pop-up stays open
        // and leaves the attribute unset.
        QVERIFY(!OstraTest::PressPopupAt(f.m_pPicker, f.m_pPicker->mapToGlobal(QPoint(5, 5))));
        QVERIFY(f.m_pPicker->isVisible());
        QVERIFY(f.m_pPicker->windowFlags() & Qt::Popup);
    }
};

OSTRA_TEST_MAIN(TestBeginEndCalendarWidget)
#include "tst_BeginEndCalendarWidget.moc"
