/*
 * Drives date and date-time fields with simulated mouse presses and checks their limits, their
 * pop-up calendar and the value that comes back from it. A fixture owns the window, takes over the
 * field and finds the pop-up among the field's children. The pop-up cases need a fixed order:
 * build the field, hand it to the fixture, show the window, press the arrow, and only then look
 * for the pop-up. A date picked there stays inside the pop-up until the confirm button is clicked.
 * Slots ending in _data supply the rows for the slot they are named after.
 */
#include "CalendarFixture.h"
#include "TestSupport.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/DateTimeEdit.h"
#include "Core/InitGuiModule.h"

#include <QPushButton>

using OstraGUIToolkit::CCalendarTimePopup;
using OstraGUIToolkit::CCalendarWidget;
using OstraGUIToolkit::CComplexCalendarTimePopup;
using OstraGUIToolkit::CDateEdit;
using OstraGUIToolkit::CDateTimeEdit;
using OstraGUIToolkit::CYearMonthDayEdit;

namespace {

const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// A date-time field in a shown window.
class CFieldFixture
{
public:
    // Takes a field made with new and reparents it to the window, which then deletes it. Callers
    // must not delete it or keep it on the stack. The position is relative to the window.
    explicit CFieldFixture(QWidget* pField, const QPoint& pos = QPoint(10, 10))
        : m_pField(pField)
    {
        m_window.resize(800, 600);
        pField->setParent(&m_window);
        pField->setGeometry(QRect(pos, QSize(180, 24)));
    }
    bool Show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    // Sends a press with no release, so a pop-up that shows afterwards was opened by the press
    // alone.
    void PressArrow() { QTest::mousePress(m_pField, Qt::LeftButton, Qt::NoModifier, OstraTest::ArrowRect(m_pField).center()); }
    // Looks for the complex pop-up first and falls back to the plain one, so callers need not know
    // which kind the field uses. The result is null while the field has no pop-up of either type.
    QWidget* Popup() const
    {
        if (auto* pComplex = m_pField->findChild<CComplexCalendarTimePopup*>())
            return pComplex;
        return m_pField->findChild<CCalendarTimePopup*>();
    }
    QWidget m_window;
    QWidget* m_pField = nullptr;
};

} // namespace

class TestDateTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void constructors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // A field built from a time alone, or from just a parent, starts on the current day, so
        // the expected text for those rows has to be computed at run time.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QTest::newRow("date-time") << 0 << "2020-01-02 10:00:00";
        QTest::newRow("date") << 1 << "2020-01-02 00:00:00";
        QTest::newRow("time") << 2 << today + " 10:00:00";
        QTest::newRow("variant") << 3 << "2020-01-02 10:00:00";
        // The 1960 value is raised to the minimum, second 0 of the epoch. In local time that reads
        // 08:00:00 only in a zone eight hours ahead of UTC, so the row depends on the zone the
        // test runs in.
        QTest::newRow("before the epoch") << 4 << "1970-01-01 08:00:00";
        QTest::newRow("parent only") << 5 << today + " 00:00:00";
    }

    // Builds one field per constructor form, chosen by kind, then holds all of them to the same
    // format, limits and clamping. The fields have no parent, so the unique_ptr owns them.
    void constructors()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const QDateTime value(QDate(2020, 1, 2), QTime(10, 0));
        std::unique_ptr<CDateTimeEdit> pEdit;
        switch (kind) {
        case 0: pEdit.reset(new CDateTimeEdit(value)); break;
        case 1: pEdit.reset(new CDateTimeEdit(QDate(2020, 1, 2))); break;
        case 2: pEdit.reset(new CDateTimeEdit(QTime(10, 0))); break;
        case 3: pEdit.reset(new CDateTimeEdit(QVariant(value), QVariant::DateTime)); break;
        case 4: pEdit.reset(new CDateTimeEdit(QDateTime(QDate(1960, 1, 1), QTime(0, 0)))); break;
        // The cast selects the constructor that takes a parent widget.
        default: pEdit.reset(new CDateTimeEdit(static_cast<QWidget*>(nullptr))); break;
        }
        QCOMPARE(pEdit->text(), text);
        QCOMPARE(pEdit->displayFormat(), kFormat);
        QVERIFY(pEdit->calendarPopup());
        QCOMPARE(pEdit->minimumDateTime(), QDateTime::fromSecsSinceEpoch(0));
        QCOMPARE(pEdit->maximumDate(), QDate(9999, 12, 31));
        // The field is not pinned to the value's day.
        pEdit->setDate(QDate(2024, 5, 1));
        QCOMPARE(pEdit->date(), QDate(2024, 5, 1));
        // One hour before local midnight on 1 January 1970 is still below the minimum, so a later
        // setter call is clamped in the same way as a constructor argument.
        pEdit->setDateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 0)));
        QCOMPARE(pEdit->text(), QStringLiteral("1970-01-01 08:00:00"));
    }

    void otherFields()
    {
        CYearMonthDayEdit ymd(QDate(2024, 5, 5));
        QCOMPARE(ymd.text(), QStringLiteral("2024-05-05"));
        QVERIFY(ymd.calendarPopup());
        CDateEdit plain;
        // These are the default limits of QDateTimeEdit, so the plain date field does not share
        // the epoch minimum of the date-time field.
        QCOMPARE(plain.minimumDate(), QDate(1752, 9, 14));
        QCOMPARE(plain.maximumDate(), QDate(9999, 12, 31));
    }

    void pressOpens_data()
    {
        QTest::addColumn<bool>("dateTime");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("date-time") << true << false;
        QTest::newRow("date-time read-only") << true << true;
        QTest::newRow("date") << false << false;
        QTest::newRow("date read-only") << false << true;
    }

    void pressOpens()
    {
        QFETCH(bool, dateTime);
        QFETCH(bool, readOnly);
        // The cast gives both branches one pointer type. The field has no parent until the fixture
        // adopts it.
        QAbstractSpinBox* pField = dateTime ? static_cast<QAbstractSpinBox*>(new CDateTimeEdit)
                                            : new CYearMonthDayEdit(QDate(2024, 5, 5));
        pField->setReadOnly(readOnly);
        CFieldFixture f(pField);
        QVERIFY(f.Show());
        // A press at x = 10 lands on the text, not the arrow, and must not open anything. The
        // pop-up may not exist yet at this point, hence the null test below.
        QTest::mousePress(pField, Qt::LeftButton, Qt::NoModifier, QPoint(10, pField->height() / 2));
        QWidget* pPopup = f.Popup();
        QVERIFY(!pPopup || !pPopup->isVisible());
        // The arrow has to work in the read-only rows as well, since read-only is set before the
        // press.
        f.PressArrow();
        pPopup = f.Popup();
        QVERIFY(pPopup);
        QVERIFY(pPopup->isVisible());
        QVERIFY(pPopup->windowFlags() & Qt::Popup);
        QCOMPARE(pPopup->parentWidget(), pField);
        // Placed under the field.
        OstraTest::PressOutside(pPopup);
        // The position is compared on a second opening, when the pop-up has already been shown
        // once.
        f.PressArrow();
        const QRect field(pField->mapToGlobal(QPoint(0, 0)), pField->size());
        QCOMPARE(pPopup->pos(), OstraGUIToolkit::GetBorderAvailableGeometry(field, pPopup).topLeft());
        QCOMPARE(pPopup->x(), field.left());
        // QRect's bottom is top + height - 1, so for a field 24 pixels high with its top at y =
        // 100 the pop-up may start at 123 or lower.
        QVERIFY(pPopup->y() >= field.bottom());
    }

    void placedAboveNearBottom()
    {
        auto* pField = new CDateTimeEdit;
        // The field covers y = 560 to 583 of a 600-pixel window. The case relies on less screen
        // room below the field than the pop-up needs, which forces it above.
        CFieldFixture f(pField, QPoint(10, 560));
        QVERIFY(f.Show());
        f.PressArrow();
        QWidget* pPopup = f.Popup();
        OstraTest::PressOutside(pPopup);
        f.PressArrow();
        const QRect field(pField->mapToGlobal(QPoint(0, 0)), pField->size());
        QCOMPARE(pPopup->pos(), OstraGUIToolkit::GetBorderAvailableGeometry(field, pPopup).topLeft());
        QVERIFY(pPopup->geometry().bottom() <= field.top());
    }

    void outsidePressKeepsValue()
    {
        auto* pField = new CDateTimeEdit(QDateTime(QDate(2024, 5, 5), QTime(10, 0)));
        CFieldFixture f(pField);
        QVERIFY(f.Show());
        f.PressArrow();
        QWidget* pPopup = f.Popup();
        // Changes the selection in the calendar only. Closing without a confirm must drop 9 May
        // and leave the field at 5 May, 10:00.
        pPopup->findChild<CCalendarWidget*>()->SetSelectedDate(QDate(2024, 5, 9));
        OstraTest::PressOutside(pPopup);
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(pField->dateTime(), QDateTime(QDate(2024, 5, 5), QTime(10, 0)));
    }

    void confirmSetsValue()
    {
        auto* pField = new CDateTimeEdit(QDateTime(QDate(2024, 5, 5), QTime(10, 0)));
        // The range is set before the pop-up opens, and the calendar is expected to show the same
        // limits and the field's current day.
        pField->setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
        CFieldFixture f(pField);
        QVERIFY(f.Show());
        QSignalSpy changed(pField, &QDateTimeEdit::dateTimeChanged);
        f.PressArrow();
        QWidget* pPopup = f.Popup();
        auto* pCalendar = pPopup->findChild<CCalendarWidget*>();
        QCOMPARE(pCalendar->GetMinimumDate(), QDate(2024, 1, 1));
        QCOMPARE(pCalendar->GetMaximumDate(), QDate(2024, 12, 31));
        QCOMPARE(pCalendar->GetSelectedDate(), QDate(2024, 5, 5));
        pCalendar->SetSelectedDate(QDate(2024, 5, 9));
        // Selecting a day must not touch the field yet, or an outside press could not discard it.
        QCOMPARE(changed.count(), 0);
        pPopup->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
        QVERIFY(!pPopup->isVisible());
        QCOMPARE(pField->text(), QStringLiteral("2024-05-09 10:00:00"));
        // Only the day moves, from 5 to 9 May, while 10:00 stays. The field must report this as
        // one change, not as separate date and time steps.
        QCOMPARE(changed.count(), 1);
    }

    void arrowPressClosesWithoutReopening_data()
    {
        QTest::addColumn<bool>("dateTime");
        QTest::newRow("date-time") << true;
        QTest::newRow("date") << false;
    }

    void arrowPressClosesWithoutReopening()
    {
        QFETCH(bool, dateTime);
        QWidget* pField = dateTime ? static_cast<QWidget*>(new CDateTimeEdit) : new CYearMonthDayEdit(QDate(2024, 5, 5));
        CFieldFixture f(pField);
        QVERIFY(f.Show());
        f.PressArrow();
        QWidget* pPopup = f.Popup();
        QVERIFY(pPopup->isVisible());
        const QPoint arrow = pField->mapToGlobal(OstraTest::ArrowRect(pField).center());
        // A press replayed to the field would hit the arrow and open the pop-up again at once.
        // True is therefore expected here, and false for the point below.
        QVERIFY(OstraTest::PressPopupAt(pPopup, arrow));
        QVERIFY(!pPopup->isVisible());
        // Elsewhere outside, the press may be replayed.
        f.PressArrow();
        QVERIFY(pPopup->isVisible());
        // The point (5, 5) is on the field but away from the arrow, so a replayed press there
        // cannot reopen the pop-up.
        QVERIFY(!OstraTest::PressPopupAt(pPopup, pField->mapToGlobal(QPoint(5, 5))));
        QVERIFY(!pPopup->isVisible());
    }
};

// The test class is declared in a .cpp file, so its moc output must be included after the class.
OSTRA_TEST_MAIN(TestDateTimeEdit)
#include "tst_DateTimeEdit.moc"
