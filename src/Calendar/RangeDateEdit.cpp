/*
 * Implements two read-only range fields whose button toggles a range picker. Both pass a new pair
 * to ShowAndStore, which writes the text and decides whether a change signal follows. The date
 * field creates its picker at the first opening and takes a range on Confirm. The date-time field
 * creates its picker at once, follows its date-time signal and can refuse long ranges.
 */
#include "Calendar/RangeDateEdit.h"

#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/CalendarPopup_p.h"
#include "Dialog/InformationDlg.h"

#include <QPixmap>

namespace OstraGUIToolkit {

namespace {

const char kDateBoxPixmap[] = ":/OstraGUIToolkit/ComboBox/Images/ComboBox/DateBox.png";

// Shared set-up for both fields. OnShowCalendar is looked up by name in the object's real class,
// so each field must keep a slot with exactly that name; a mismatch shows up as a run-time
// warning, not a compile error.
void SetUpRangeField(CFancyLineEdit* pField)
{
    pField->setReadOnly(true);
    pField->SetButtonPixmap(CFancyLineEdit::Right, QPixmap(QString::fromLatin1(kDateBoxPixmap)));
    pField->SetButtonVisible(CFancyLineEdit::Right, true);
    pField->SetAutoHideButton(CFancyLineEdit::Right, false);
    QObject::connect(pField, SIGNAL(SignalRightButtonClicked()), pField, SLOT(OnShowCalendar()));
}

// Shows the pair in the field; true when it differs from the stored pair,
// which then takes it.
template <typename T>
bool ShowAndStore(CFancyLineEdit* pField, const T& begin, const T& end, T& storedBegin, T& storedEnd,
                  const QString& format)
{
    // Written before the comparison, so an equal pair still refreshes the text. A new field stores
    // today without showing it; SetDateRange(today, today) then fills in the text but emits
    // nothing.
    pField->setText(begin.toString(format) + QLatin1Char('-') + end.toString(format));
    if (begin == storedBegin && end == storedEnd)
        return false;
    // Stored before the caller emits its signal, so a handler that asks for the range gets the new
    // one.
    storedBegin = begin;
    storedEnd = end;
    return true;
}

} // namespace

CRangeDateEdit::CRangeDateEdit(QWidget* parent)
    : CFancyLineEdit(parent)
    , m_dtBegin(QDate::currentDate())
    , m_dtEnd(m_dtBegin)
{
    SetUpRangeField(this);
}

void CRangeDateEdit::OnShowCalendar()
{
    if (!m_pPopup) {
        m_pPopup = new CBeginEndCalendarTimePopup(false, this);
        // The picker also passes on every day clicked as a one-day pair;
        // the field takes only what Confirm accepts.
        connect(m_pPopup, &CBeginEndCalendarTimePopup::SignalClickedConfirmBtn, this, &CRangeDateEdit::OnConfirmed);
    } else if (m_pPopup->isVisible()) {
        // A second click on the button closes the open picker.
        m_pPopup->hide();
        return;
    }
    // Every opening starts from the stored pair, which drops a choice that was not confirmed.
    m_pPopup->SetDate(m_dtBegin, m_dtEnd);
    ShowPopupAtField(this, m_pPopup);
}

void CRangeDateEdit::OnConfirmed()
{
    const QDate dtBegin = m_pPopup->GetSelectedBeginDate();
    const QDate dtEnd = m_pPopup->GetSelectedEndDate();
    // A reversed pair, such as 10 March to 5 March, is dropped, and so is one equal to the stored
    // pair.
    if (dtBegin <= dtEnd && (dtBegin != m_dtBegin || dtEnd != m_dtEnd))
        OnDateChanged(dtBegin, dtEnd);
}

void CRangeDateEdit::OnDateChanged(QDate dtBegin, QDate dtEnd)
{
    // Since an equal pair emits nothing, a handler may set the same range again without starting a
    // loop.
    if (ShowAndStore(this, dtBegin, dtEnd, m_dtBegin, m_dtEnd, QStringLiteral("yyyy.MM.dd")))
        emit SignalDateChanged(dtBegin, dtEnd);
}

void CRangeDateEdit::SetDateRange(const QDate& dtBegin, const QDate& dtEnd)
{
    OnDateChanged(dtBegin, dtEnd);
}

void CRangeDateEdit::GetDateRange(QDate& dtBegin, QDate& dtEnd)
{
    dtBegin = m_dtBegin;
    dtEnd = m_dtEnd;
}

CRangeDateTimeEdit::CRangeDateTimeEdit(QWidget* parent)
    : CFancyLineEdit(parent)
    , m_dtBegin(QDateTime::currentDateTime())
    , m_dtEnd(m_dtBegin)
{
    SetUpRangeField(this);
    // Created here and not on demand, because the mark and page methods below use the pointer
    // without a null test and may be called before the first opening.
    m_pPopup = new CBeginEndCalendarTimePopup(true, this);
    connect(m_pPopup, SIGNAL(SignalDateTimeChanged(const QDateTime&, const QDateTime&)), this,
            SLOT(OnDateTimeChanged(const QDateTime&, const QDateTime&)));
    // Forwards the picker's day signal directly, so it arrives without the range check and without
    // changing the stored pair.
    connect(m_pPopup, SIGNAL(SignalDateChanged(const QDate&, const QDate&)), this,
            SIGNAL(SignalDateChanged(const QDate&, const QDate&)));
    connect(m_pPopup, SIGNAL(SignalYearMonthChanged(int, int)), this, SIGNAL(SignalYearMonthChanged(int, int)));
}

void CRangeDateTimeEdit::OnShowCalendar()
{
    if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // Done before SignalCalendarShow, so a handler that queries the picker finds it already given
    // the stored range.
    m_pPopup->SetDateTime(m_dtBegin, m_dtEnd);
    // The host can mark days now, before the pop-up shows.
    emit SignalCalendarShow();
    ShowPopupAtField(this, m_pPopup);
}

void CRangeDateTimeEdit::OnDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd)
{
    // Compares calendar days and ignores the time. From 1 March the last accepted day is 31 March,
    // even at 23:59, while 1 April 00:00 is refused. A refusal keeps the old text and pair and
    // emits nothing, also when the range came from SetDateTimeRange.
    if (m_bRangeLimit && dtBegin.addDays(30).date() < dtEnd.date()) {
        CInformationDlg::ShowInformationAtScreenRightBottom(tr("The time range out of 31 days."), this, false, false,
                                                            false);
        return;
    }
    // The text leaves out year and seconds but the comparison does not: 10:15:05 and 10:15:40 look
    // the same and still count as a change.
    if (ShowAndStore(this, dtBegin, dtEnd, m_dtBegin, m_dtEnd, QStringLiteral("MM.dd hh:mm")))
        emit SignalDataTimeChanged(dtBegin, dtEnd);
}

void CRangeDateTimeEdit::SetDateTimeRange(const QDateTime& dtBegin, const QDateTime& dtEnd)
{
    OnDateTimeChanged(dtBegin, dtEnd);
}

void CRangeDateTimeEdit::GetDateTimeRange(QDateTime& dtBegin, QDateTime& dtEnd)
{
    dtBegin = m_dtBegin;
    dtEnd = m_dtEnd;
}

void CRangeDateTimeEdit::SetRangeEnable(bool bEnable)
{
    // Takes effect at the next change; the pair already stored is not checked again.
    m_bRangeLimit = bEnable;
}

bool CRangeDateTimeEdit::IsRangeEnable()
{
    return m_bRangeLimit;
}

void CRangeDateTimeEdit::ClearBeginMark()
{
    m_pPopup->ClearBeginMark();
}

void CRangeDateTimeEdit::ClearEndMark()
{
    m_pPopup->ClearEndMark();
}

void CRangeDateTimeEdit::SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pPopup->SetBeginCalendarDayMarkColor(date, color);
}

void CRangeDateTimeEdit::SetEndCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pPopup->SetEndCalendarDayMarkColor(date, color);
}

QDate CRangeDateTimeEdit::GetSelectedBeginDate() const
{
    // Asks the picker, not m_dtBegin, so the answer can differ from GetDateTimeRange, for instance
    // after a refused range.
    return m_pPopup->GetSelectedBeginDate();
}

QDate CRangeDateTimeEdit::GetSelectedEndDate() const
{
    return m_pPopup->GetSelectedEndDate();
}

int CRangeDateTimeEdit::GetBeginYearShown() const
{
    return m_pPopup->GetBeginYearShown();
}

int CRangeDateTimeEdit::GetBeginMonthShown() const
{
    return m_pPopup->GetBeginMonthShown();
}

int CRangeDateTimeEdit::GetEndYearShown() const
{
    return m_pPopup->GetEndYearShown();
}

int CRangeDateTimeEdit::GetEndMonthShown() const
{
    return m_pPopup->GetEndMonthShown();
}

} // namespace OstraGUIToolkit
