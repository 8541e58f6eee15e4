/*
 * Tests two read-only fields that hold a begin and an end, one for dates and one for date-times,
 * along with the pop-up that shows two calendars side by side in role: one for each end. A
 * templated fixture builds either field in a window, clicks its button, picks days in one of the
 * calendars and confirms. Ranges reach a field by two routes, a direct setter call or a confirmed
 * pop-up, and both are checked through the field's text, its stored range, its signals and the
 * notice shown on refusal. The pop-up helpers need the pop-up to exist, which for the date field
 * means after the first button click.
 */
#include "CalendarFixture.h"
#include "FancyLineEditButtons.h"
#include "MouseSequence.h"
#include "TestSupport.h"
#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/RangeDateEdit.h"
#include "Dialog/InformationDlg.h"

#include <QPushButton>
#include <QTextEdit>

using OstraGUIToolkit::CBeginEndCalendarTimePopup;
using OstraGUIToolkit::CCalendarView;
using OstraGUIToolkit::CCalendarWidget;
using OstraGUIToolkit::CFancyLineEdit;
using OstraGUIToolkit::CInformationDlg;
using OstraGUIToolkit::CRangeDateEdit;
using OstraGUIToolkit::CRangeDateTimeEdit;

namespace {

const char kDateBox[] = ":/OstraGUIToolkit/ComboBox/Images/ComboBox/DateBox.png";
const QString kTooLong = QStringLiteral("The time range out of 31 days.");

QDate May(int day)
{
    return QDate(2024, 5, day);
}

// Minute and year come last because they have defaults, so a case in another year must also give
// the minute: At(12, 30, 8, 0, 2023) is 30 December 2023, 08:00.
QDateTime At(int month, int day, int hour, int minute = 0, int year = 2024)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// A range field in a shown test window.
template <typename Field>
class CRangeFixture
{
public:
    // The field is created with the window as its parent, so m_window must be constructed first.
    // Members are initialised in declaration order, so m_window has to stay declared above
    // m_pField. The window also deletes the field.
    CRangeFixture()
        : m_pField(new Field(&m_window))
    {
        m_window.resize(600, 500);
        m_pField->setGeometry(10, 10, 220, 24);
    }
    bool Show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    void ClickButton() { OstraTest::Button(*m_pField, CFancyLineEdit::Right)->click(); }
    // Gives null until the field has made its pop-up. The template keyword is needed because the
    // field's type depends on the template parameter.
    CBeginEndCalendarTimePopup* Popup() const { return m_pField->template findChild<CBeginEndCalendarTimePopup*>(); }
    CCalendarWidget* Calendar(bool bEnd) const
    {
        // The two calendars share a type, so the object name is what tells the begin one from the
        // end one.
        return Popup()->template findChild<CCalendarWidget*>(bEnd ? "m_pEndCalendarWidget" : "m_pBeginCalendarWidget");
    }
    void ClickDay(bool bEnd, const QDate& date) { OstraTest::ClickDay(Calendar(bEnd), date); }
    void Confirm() { Popup()->template findChild<QPushButton*>("m_pConfirmBtn")->click(); }
    // Returns the text of the notice on display, or an empty string when there is none. A dialog
    // that exists but is hidden counts as none, so callers can test for emptiness alone.
    QString Notification() const
    {
        auto* pDlg = m_window.template findChild<CInformationDlg*>();
        if (!pDlg || !pDlg->isVisible())
            return QString();
        return pDlg->template findChild<QTextEdit*>("m_pLabelPath")->toPlainText();
    }

    QWidget m_window;
    Field* m_pField = nullptr;
};

} // namespace

class TestRangeDateEdit : public QObject
{
    Q_OBJECT

private slots:
    // Checks both field types through their common base, then the points where they differ.
    void construction()
    {
        CRangeFixture<CRangeDateEdit> date;
        CRangeFixture<CRangeDateTimeEdit> dateTime;
        for (CFancyLineEdit* pField : {static_cast<CFancyLineEdit*>(date.m_pField),
                                       static_cast<CFancyLineEdit*>(dateTime.m_pField)}) {
            QVERIFY(pField->isReadOnly());
            QVERIFY(pField->text().isEmpty());
            QVERIFY(pField->IsButtonVisible(CFancyLineEdit::Right));
            QVERIFY(!pField->HasAutoHideButton(CFancyLineEdit::Right));
            QVERIFY(OstraTest::IsPlaceholder(pField->ButtonPixmap(CFancyLineEdit::Right), kDateBox));
        }
        QDate begin;
        QDate end;
        // A new field shows no text, yet its stored range is already today to today. Empty text
        // therefore does not mean invalid dates.
        date.m_pField->GetDateRange(begin, end);
        QCOMPARE(begin, QDate::currentDate());
        QCOMPARE(end, QDate::currentDate());
        // The date field makes its pop-up at the first click, the date-time
        // field at once.
        QVERIFY(!date.Popup());
        QVERIFY(dateTime.Popup());
        QVERIFY(dateTime.m_pField->IsRangeEnable());
    }

    void setDateRange()
    {
        CRangeDateEdit field;
        QSignalSpy spy(&field, &CRangeDateEdit::SignalDateChanged);
        field.SetDateRange(May(1), May(3));
        QCOMPARE(field.text(), QStringLiteral("2024.05.01-2024.05.03"));
        // Setting the same range again must stay silent, so the count below is one after two
        // calls.
        field.SetDateRange(May(1), May(3));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDate(), May(1));
        QCOMPARE(spy.at(0).at(1).toDate(), May(3));
    }

    // Only a confirmed range reaches the date field.
    void onlyConfirmedRange_data()
    {
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("text");
        // The trailing underscore is needed because Qt defines signals as a macro.
        QTest::addColumn<int>("signals_");
        QTest::addColumn<bool>("refused");

        // An invalid QDate in a row means that no day is clicked in that calendar. Here 10 May is
        // clicked as the begin and the pop-up is closed from outside, so 1 to 3 May must survive.
        QTest::newRow("click and close") << false << May(10) << QDate() << false << "2024.05.01-2024.05.03" << 0
                                         << false;
        QTest::newRow("confirm") << false << May(2) << May(6) << true << "2024.05.02-2024.05.06" << 1 << false;
        // Begin 6 May lies after end 2 May. The confirm is refused with a notice, the old range
        // stays and no signal is sent.
        QTest::newRow("confirm backwards") << false << May(6) << May(2) << true << "2024.05.01-2024.05.03" << 0
                                           << true;
        // Confirming without a click on a new field leaves its text empty and sends nothing,
        // although the stored dates are today's.
        QTest::newRow("new field, untouched") << true << QDate() << QDate() << true << QString() << 0 << false;
    }

    // Runs one visit to the pop-up per row: open, click up to two days, then confirm or press
    // outside. The pop-up must close in every row, even when the range is refused.
    void onlyConfirmedRange()
    {
        QFETCH(bool, fresh);
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(bool, confirm);
        QFETCH(QString, text);
        QFETCH(int, signals_);
        QFETCH(bool, refused);

        CRangeFixture<CRangeDateEdit> f;
        if (!fresh)
            f.m_pField->SetDateRange(May(1), May(3));
        QVERIFY(f.Show());
        // Created after the starting range is set, so only signals caused by the pop-up are
        // counted.
        QSignalSpy spy(f.m_pField, &CRangeDateEdit::SignalDateChanged);
        f.ClickButton();
        QVERIFY(f.Popup()->isVisible());
        if (begin.isValid())
            f.ClickDay(false, begin);
        if (end.isValid())
            f.ClickDay(true, end);
        if (confirm)
            f.Confirm();
        else
            OstraTest::PressOutside(f.Popup());
        QVERIFY(!f.Popup()->isVisible());

        QCOMPARE(f.m_pField->text(), text);
        QCOMPARE(spy.count(), signals_);
        if (signals_) {
            QCOMPARE(spy.at(0).at(0).toDate(), begin);
            QCOMPARE(spy.at(0).at(1).toDate(), end);
        }
        QDate storedBegin;
        QDate storedEnd;
        f.m_pField->GetDateRange(storedBegin, storedEnd);
        // The fresh row is left out because that field never received the range of 1 to 3 May.
        if (!signals_ && !fresh) {
            QCOMPARE(storedBegin, May(1));
            QCOMPARE(storedEnd, May(3));
        }
        QCOMPARE(f.Notification().isEmpty(), !refused);
    }

    // The button is clicked through click(), not through mouse events, so each click reaches the
    // field's handler directly. The three clicks must open, close and open again.
    void buttonToggles()
    {
        CRangeFixture<CRangeDateEdit> f;
        f.m_pField->SetDateRange(May(1), May(3));
        QVERIFY(f.Show());
        f.ClickButton();
        CBeginEndCalendarTimePopup* pPopup = f.Popup();
        QVERIFY(pPopup->isVisible());
        QCOMPARE(pPopup->GetSelectedBeginDate(), May(1));
        QCOMPARE(pPopup->GetSelectedEndDate(), May(3));
        const QRect field(f.m_pField->mapToGlobal(QPoint(0, 0)), f.m_pField->size());
        QVERIFY(pPopup->y() >= field.bottom());
        f.ClickButton();
        QVERIFY(!pPopup->isVisible());
        f.ClickButton();
        QVERIFY(pPopup->isVisible());
        // Reopening must reuse the first pop-up. A second child would make the fixture's lookup by
        // type ambiguous.
        QCOMPARE(f.m_pField->findChildren<CBeginEndCalendarTimePopup*>().size(), 1);
    }

    // An empty expected text marks a range that must be refused.
    void dateTimeRange_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("text");

        // The longest range accepted under the limit: 1 to 31 May touches 31 calendar days.
        QTest::newRow("31 days") << At(5, 1, 0) << At(5, 31, 23, 59) << true << "05.01 00:00-05.31 23:59";
        // Only 30 days and one minute pass here, less than in the row above, but the range touches
        // 32 dates from 1 May to 1 June. The limit counts calendar days, not elapsed time.
        QTest::newRow("32 calendar days") << At(5, 1, 23, 59) << At(6, 1, 0) << true << QString();
        QTest::newRow("over a month") << At(5, 1, 10) << At(6, 2, 9) << true << QString();
        QTest::newRow("over a month, no limit") << At(5, 1, 10) << At(6, 2, 9) << false << "05.01 10:00-06.02 09:00";
        // The range covers four dates in two years. The text carries no year, so the month runs
        // from 12 back to 01.
        QTest::newRow("across New Year") << At(12, 30, 8, 0, 2023) << At(1, 2, 8) << true
                                         << "12.30 08:00-01.02 08:00";
    }

    void dateTimeRange()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(bool, limit);
        QFETCH(QString, text);

        CRangeFixture<CRangeDateTimeEdit> f;
        QVERIFY(f.Show());
        // A known range of two days in March goes in first, so a refusal can be seen as this range
        // staying in place.
        const QDateTime oldBegin = At(3, 1, 8);
        const QDateTime oldEnd = At(3, 2, 8);
        f.m_pField->SetDateTimeRange(oldBegin, oldEnd);
        f.m_pField->SetRangeEnable(limit);
        // Created after the March range is set, so an accepted range gives exactly one signal and
        // a refused one gives none.
        QSignalSpy spy(f.m_pField, &CRangeDateTimeEdit::SignalDataTimeChanged);
        f.m_pField->SetDateTimeRange(begin, end);
        QDateTime storedBegin;
        QDateTime storedEnd;
        f.m_pField->GetDateTimeRange(storedBegin, storedEnd);
        if (text.isEmpty()) {
            QCOMPARE(f.m_pField->text(), QStringLiteral("03.01 08:00-03.02 08:00"));
            QCOMPARE(storedBegin, oldBegin);
            QCOMPARE(storedEnd, oldEnd);
            QCOMPARE(spy.count(), 0);
            QCOMPARE(f.Notification(), kTooLong);
        } else {
            QCOMPARE(f.m_pField->text(), text);
            QCOMPARE(storedBegin, begin);
            QCOMPARE(storedEnd, end);
            QCOMPARE(spy.count(), 1);
            QCOMPARE(f.Notification(), QString());
        }
    }

    // Confirms a new end day. The end moves from 3 to 6 May and keeps its time of 18:00, while the
    // begin is unchanged.
    void dateTimeConfirm()
    {
        CRangeFixture<CRangeDateTimeEdit> f;
        f.m_pField->SetDateTimeRange(At(5, 1, 8), At(5, 3, 18));
        QVERIFY(f.Show());
        QSignalSpy range(f.m_pField, &CRangeDateTimeEdit::SignalDataTimeChanged);
        f.ClickButton();
        // A day clicked is only passed on; the range waits for Confirm.
        QSignalSpy dates(f.m_pField, &CRangeDateTimeEdit::SignalDateChanged);
        f.ClickDay(true, May(6));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(range.count(), 0);
        f.Confirm();
        QVERIFY(!f.Popup()->isVisible());
        QCOMPARE(f.m_pField->text(), QStringLiteral("05.01 08:00-05.06 18:00"));
        QCOMPARE(range.count(), 1);
    }

    // Checks when the show signal is sent and that marks, shown months and selected days are
    // handled separately for each calendar.
    void calendarShow()
    {
        CRangeFixture<CRangeDateTimeEdit> f;
        f.m_pField->SetDateTimeRange(At(5, 1, 8), At(5, 3, 18));
        QVERIFY(f.Show());
        QList<QDate> begins;
        QList<bool> visible;
        // The handler records the state at the moment of the signal and sets a mark, as a caller
        // would do to fill the calendar before it appears.
        connect(f.m_pField, &CRangeDateTimeEdit::SignalCalendarShow, this, [&] {
            begins << f.m_pField->GetSelectedBeginDate();
            visible << f.Popup()->isVisible();
            f.m_pField->SetEndCalendarDayMarkColor(May(2), Qt::green);
        });
        f.ClickButton();
        QCOMPARE(f.Calendar(true)->GetColorByTickType(May(2)), QColor(Qt::green));
        f.ClickButton();
        QVERIFY(!f.Popup()->isVisible());
        f.ClickButton();
        // Three clicks open, close and open, so there are two signals: closing sends none. The
        // begin date is already in the pop-up when each one arrives.
        QCOMPARE(begins, QList<QDate>({May(1), May(1)}));
        // False both times shows that the signal comes before the pop-up is visible, so marks set
        // in the handler are in place when it appears.
        QCOMPARE(visible, QList<bool>({false, false}));
        QCOMPARE(f.m_pField->GetBeginMonthShown(), 5);
        QCOMPARE(f.m_pField->GetEndYearShown(), 2024);

        QSignalSpy pages(f.m_pField, &CRangeDateTimeEdit::SignalYearMonthChanged);
        // Paging the begin calendar to June must leave the end calendar on May.
        f.Calendar(false)->ShowNextMonth();
        QCOMPARE(pages.count(), 1);
        QCOMPARE(f.m_pField->GetBeginMonthShown(), 6);
        QCOMPARE(f.m_pField->GetEndMonthShown(), 5);
        f.m_pField->SetBeginCalendarDayMarkColor(May(4), Qt::red);
        // The begin calendar now shows June, yet a mark on 4 May can be set and read back. Marks
        // go by date, not by the month on display.
        QCOMPARE(f.Calendar(false)->GetColorByTickType(May(4)), QColor(Qt::red));
        f.m_pField->ClearEndMark();
        f.m_pField->ClearBeginMark();
        // An invalid colour means that the day has no mark.
        QVERIFY(!f.Calendar(true)->GetColorByTickType(May(2)).isValid());
        QVERIFY(!f.Calendar(false)->GetColorByTickType(May(4)).isValid());
        // Clearing the marks must not clear the selected days.
        QCOMPARE(f.m_pField->GetSelectedEndDate(), May(3));
    }
};

OSTRA_TEST_MAIN(TestRangeDateEdit)
#include "tst_RangeDateEdit.moc"
