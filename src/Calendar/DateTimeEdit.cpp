/*
 * Opens the toolkit's own calendars from the arrow of a date-time field and of a date field. A
 * mouse press creates the pop-up once, tests whether it hit the arrow, hands over the field's
 * current limits and value, and shows the pop-up at the field. The choice comes back through
 * signals connected to the field's own setters, so the field's limits still apply to it.
 */
#include "Calendar/DateTimeEdit.h"

#include "Calendar/CalendarPopup_p.h"
#include "Calendar/CalendarTimePopup.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace OstraGUIToolkit {

namespace {

// Turns a variant into a full date-time. A date gets midnight, a time such as 14:30 gets today's
// date, and other types give an invalid value.
QDateTime ValueOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(QDate::currentDate(), value.toTime());
    default:
        return QDateTime();
    }
}

} // namespace

CDateTimeEdit::CDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* parent)
    : QDateTimeEdit(QVariant(dateTime), QVariant::DateTime, parent)
{
    InitWithValue(dateTime);
}

CDateTimeEdit::CDateTimeEdit(const QDate& date, QWidget* parent)
    : QDateTimeEdit(QVariant(QDateTime(date, QTime(0, 0))), QVariant::DateTime, parent)
{
    InitWithValue(QDateTime(date, QTime(0, 0)));
}

CDateTimeEdit::CDateTimeEdit(const QTime& time, QWidget* parent)
    : QDateTimeEdit(QVariant(QDateTime(QDate::currentDate(), time)), QVariant::DateTime, parent)
{
    InitWithValue(QDateTime(QDate::currentDate(), time));
}

CDateTimeEdit::CDateTimeEdit(const QVariant& value, QVariant::Type, QWidget* parent)
    : QDateTimeEdit(QVariant(ValueOf(value)), QVariant::DateTime, parent)
{
    // The value is converted a second time because Init replaces the date the base class was built
    // with.
    InitWithValue(ValueOf(value));
}

void CDateTimeEdit::Init()
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setDate(QDate::currentDate());
    // Epoch second 0 is taken in local time, so in a UTC+8 zone the lowest value is 1970-01-01
    // 08:00:00.
    setMinimumDateTime(QDateTime::fromSecsSinceEpoch(0));
}

void CDateTimeEdit::InitWithValue(const QDateTime& dateTime)
{
    clearMinimumDateTime();
    clearMaximumDateTime();
    Init();
    // Must come after Init, which sets today's date. A value below the minimum is raised to it,
    // and an invalid one is ignored, leaving today's date.
    setDateTime(dateTime);
}

void CDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    if (!m_pPopup) {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, SIGNAL(SignalDateChanged(const QDateTime&)), this, SLOT(setDateTime(const QDateTime&)));
    }
    // The base handler would open Qt's own calendar as well.
    if (!IsOnDropDownArrow(this, event->pos())) {
        // An ignored press travels on to the parent widget.
        event->ignore();
        return;
    }
    // Passed on at each opening, as the limits and the value may have changed since the pop-up was
    // created.
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    ShowPopupAtField(this, m_pPopup);
    m_pPopup->activateWindow();
}

CDateEdit::CDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
}

CYearMonthDayEdit::CYearMonthDayEdit(QWidget* parent)
    : QDateEdit(parent)
{
    Init();
}

CYearMonthDayEdit::CYearMonthDayEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date, parent)
{
    Init();
}

void CYearMonthDayEdit::Init()
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_pPopup = nullptr;
    setCalendarPopup(true);
    // Connected after the display format is set, so that change of text does not reach
    // OnTextChanged.
    connect(lineEdit(), SIGNAL(textChanged(const QString&)), this, SLOT(OnTextChanged()));
}

void CYearMonthDayEdit::OnTextChanged()
{
    // setDate changes the text and can bring control back here, but the minimum is a valid date,
    // so the second pass does nothing.
    if (!date().isValid())
        setDate(minimumDate());
}

void CYearMonthDayEdit::mousePressEvent(QMouseEvent* event)
{
    if (!m_pPopup) {
        m_pPopup = new CCalendarTimePopup(this, nullptr);
        connect(m_pPopup, SIGNAL(newDateSelected(QDate)), this, SLOT(setDate(QDate)));
        connect(m_pPopup, SIGNAL(hidingCalendar(QDate)), this, SLOT(setDate(QDate)));
        connect(m_pPopup, SIGNAL(activated(QDate)), this, SLOT(setDate(QDate)));
        // Direct connections run in the order they were made, so the field has the date before the
        // pop-up closes.
        connect(m_pPopup, SIGNAL(activated(QDate)), m_pPopup, SLOT(close()));
        // _q_resetButton is a private slot of QDateTimeEdit. It can be reached by name but not
        // through a member pointer.
        connect(m_pPopup, SIGNAL(resetButton()), this, SLOT(_q_resetButton()));
    }
    if (!IsOnDropDownArrow(this, event->pos())) {
        event->ignore();
        return;
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    ShowPopupAtField(this, m_pPopup);
}

} // namespace OstraGUIToolkit
