/*
 * Lets the user pick a begin and an end, each with its own calendar and optional time, and reports
 * the pair on confirmation. The calendars and time edits hold the live choice, while m_dtBegin,
 * m_dtEnd, m_tmBegin and m_tmEnd hold what the caller last set; OnClickedConfirmBtn() compares the
 * two and stays silent if nothing differs. The month buttons move the selected dates and push the
 * other side along where the order would break. The popup class adds closing on confirmation and
 * on a press outside.
 */
#include "Calendar/BeginEndCalendarWidget.h"

#include "Calendar/CalendarPopup_p.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/TimeEdit.h"
#include "Dialog/InformationDlg.h"

#include "ui_BeginEndCalendarWidget.h"

#include <QMouseEvent>

namespace OstraGUIToolkit {

namespace {

// Text for the month labels, which stand in for the calendars' hidden headers: a day in March
// gives the year followed by ".03", an invalid date an empty text.
QString MonthText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy.MM"));
}

} // namespace

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Init();
}

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget* parent, bool bWithTime, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_bWithTime(bWithTime)
{
    Init();
}

CBeginEndCalendarWidget::~CBeginEndCalendarWidget()
{
    // Frees only the struct of pointers; the widgets that setupUi() created are children and go
    // with QWidget.
    delete m_pUi;
}

// Reads m_bWithTime to choose between showing and hiding the time frames, so the constructors must
// have set it before this call.
void CBeginEndCalendarWidget::Init()
{
    m_pUi = new Ui_CBeginEndCalendarWidgetClassUi;
    m_pUi->setupUi(this);
    CCalendarWidget* pBegin = m_pUi->m_pBeginCalendarWidget;
    CCalendarWidget* pEnd = m_pUi->m_pEndCalendarWidget;
    // Needs the calendar's width, so it follows setupUi(). A calendar 200 wide gives 2 * 199 + 32
    // = 430.
    setFixedWidth(2 * (pBegin->width() - 1) + 32);

    // Qt runs connections in the order they were made, so the chosen range is reported before
    // SignalClickedConfirmBtn() goes out.
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SIGNAL(SignalClickedConfirmBtn()));

    pBegin->SetHeaderVisible(false);
    connect(m_pUi->m_pPrevMonthBegin, SIGNAL(clicked(bool)), this, SLOT(OnPrevMonthClicked()));
    connect(m_pUi->m_pNextMonthBegin, SIGNAL(clicked(bool)), this, SLOT(OnNextMonthClicked()));
    pEnd->SetHeaderVisible(false);
    connect(m_pUi->m_pPrevMonthEnd, SIGNAL(clicked(bool)), this, SLOT(OnPrevMonthClicked()));
    connect(m_pUi->m_pNextMonthEnd, SIGNAL(clicked(bool)), this, SLOT(OnNextMonthClicked()));

    // Qt normalizes const references away in signatures, so these match the slot that takes its
    // dates by value.
    connect(pBegin, SIGNAL(SignalDateChanged(const QDate&, const QDate&)), this,
            SLOT(OnDateChanged(const QDate&, const QDate&)));
    connect(pEnd, SIGNAL(SignalDateChanged(const QDate&, const QDate&)), this,
            SLOT(OnDateChanged(const QDate&, const QDate&)));

    connect(m_pUi->m_pBeginTimeEdit, SIGNAL(SignalClicked()), this, SLOT(OnClickedTimeEdit()));
    connect(m_pUi->m_pEndTimeEdit, SIGNAL(SignalClicked()), this, SLOT(OnClickedTimeEdit()));
    if (m_bWithTime) {
        ConnectHideGrids();
    } else {
        m_pUi->m_pBeginTimeBgFrame->hide();
        m_pUi->m_pEndTimeBgFrame->hide();
    }

    for (CCalendarWidget* pCalendar : {pBegin, pEnd}) {
        connect(pCalendar, SIGNAL(SignalYearMonthChanged(int, int)), this, SIGNAL(SignalYearMonthChanged(int, int)));
        // SignalDateChanged() thus reaches listeners in two ways: passed on from either calendar
        // as it changes, and emitted on confirmation when times are off.
        connect(pCalendar, SIGNAL(SignalDateChanged(const QDate&, const QDate&)), this,
                SIGNAL(SignalDateChanged(const QDate&, const QDate&)));
    }
    UpdateTodayLabel();
}

void CBeginEndCalendarWidget::ConnectHideGrids()
{
    for (CCalendarWidget* pCalendar : {m_pUi->m_pBeginCalendarWidget, m_pUi->m_pEndCalendarWidget}) {
        connect(pCalendar, SIGNAL(SignalClicked(const QDate&)), this, SLOT(OnHidePopupTimeWnd()));
        connect(pCalendar, SIGNAL(SignalYearMonthChanged(int, int)), this, SLOT(OnHidePopupTimeWnd()));
    }
}

void CBeginEndCalendarWidget::UpdateTodayLabel()
{
    m_pUi->m_pLabelToday->setText(tr("Today") + QStringLiteral(": ")
                                  + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
}

// Brings a widget built without times to the state Init() gives one built with them.
void CBeginEndCalendarWidget::SetWithTime()
{
    m_bWithTime = true;
    ConnectHideGrids();
    m_pUi->m_pBeginTimeBgFrame->show();
    m_pUi->m_pEndTimeBgFrame->show();
}

void CBeginEndCalendarWidget::SetBeginPage(const QDate& date)
{
    m_pUi->m_pBeginCalendarWidget->SetSelectedDate(date);
    m_pUi->m_pMonthLabelBegin->setText(MonthText(date));
}

void CBeginEndCalendarWidget::SetEndPage(const QDate& date)
{
    m_pUi->m_pEndCalendarWidget->SetSelectedDate(date);
    m_pUi->m_pMonthLabelEnd->setText(MonthText(date));
}

// Sets the baseline for confirmation as well as the calendars: confirming without a further change
// then reports nothing. The order of the two dates is not checked here.
void CBeginEndCalendarWidget::SetDate(const QDate& dtBegin, const QDate& dtEnd)
{
    m_dtBegin = dtBegin;
    SetBeginPage(dtBegin);
    m_dtEnd = dtEnd;
    SetEndPage(dtEnd);
}

void CBeginEndCalendarWidget::SetDateTime(const QDateTime& dtBegin, const QDateTime& dtEnd)
{
    SetDate(dtBegin.date(), dtEnd.date());
    m_tmBegin = dtBegin.time();
    m_pUi->m_pBeginTimeEdit->setTime(m_tmBegin);
    m_tmEnd = dtEnd.time();
    m_pUi->m_pEndTimeEdit->setTime(m_tmEnd);
}

void CBeginEndCalendarWidget::SetDateRange(const QDate& min, const QDate& max)
{
    m_pUi->m_pBeginCalendarWidget->SetDateRange(min, max);
    m_pUi->m_pEndCalendarWidget->SetDateRange(min, max);
}

// Limits whole days; the time parts of both bounds are not used.
void CBeginEndCalendarWidget::SetDateTimeRange(const QDateTime& min, const QDateTime& max)
{
    SetDateRange(min.date(), max.date());
}

// The live selection, which can differ from the begin date last given to SetDate().
QDate CBeginEndCalendarWidget::GetSelectedBeginDate() const
{
    return m_pUi->m_pBeginCalendarWidget->GetSelectedDate();
}

QDate CBeginEndCalendarWidget::GetSelectedEndDate() const
{
    return m_pUi->m_pEndCalendarWidget->GetSelectedDate();
}

int CBeginEndCalendarWidget::GetBeginYearShown() const
{
    return m_pUi->m_pBeginCalendarWidget->GetYearShown();
}

int CBeginEndCalendarWidget::GetBeginMonthShown() const
{
    return m_pUi->m_pBeginCalendarWidget->GetMonthShown();
}

int CBeginEndCalendarWidget::GetEndYearShown() const
{
    return m_pUi->m_pEndCalendarWidget->GetYearShown();
}

int CBeginEndCalendarWidget::GetEndMonthShown() const
{
    return m_pUi->m_pEndCalendarWidget->GetMonthShown();
}

void CBeginEndCalendarWidget::SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pUi->m_pBeginCalendarWidget->SetDayMarkColor(date, color);
}

void CBeginEndCalendarWidget::SetEndCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pUi->m_pEndCalendarWidget->SetDayMarkColor(date, color);
}

void CBeginEndCalendarWidget::ClearBeginMark()
{
    m_pUi->m_pBeginCalendarWidget->ClearAllDayMark();
}

void CBeginEndCalendarWidget::ClearEndMark()
{
    m_pUi->m_pEndCalendarWidget->ClearAllDayMark();
}

void CBeginEndCalendarWidget::mousePressEvent(QMouseEvent* event)
{
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CBeginEndCalendarWidget::showEvent(QShowEvent* event)
{
    // The day may have changed since the widget was built or last shown.
    UpdateTodayLabel();
    QWidget::showEvent(event);
}

void CBeginEndCalendarWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Open time grids must not outlast the widget they belong to.
    OnHidePopupTimeWnd();
}

// A grid pointer can still be null, hence the test before each hide.
void CBeginEndCalendarWidget::OnHidePopupTimeWnd()
{
    if (m_pBeginMinutePopup)
        m_pBeginMinutePopup->hide();
    if (m_pEndMinutePopup)
        m_pEndMinutePopup->hide();
    if (m_pBeginHourPopup)
        m_pBeginHourPopup->hide();
    if (m_pEndHourPopup)
        m_pEndHourPopup->hide();
}

// Serves both time edits and tells them apart by sender(), so a direct call, which has no sender,
// does nothing. The other side's grids close first, leaving the grids of one side open at most.
void CBeginEndCalendarWidget::OnClickedTimeEdit()
{
    QObject* pSender = sender();
    if (pSender == m_pUi->m_pBeginTimeEdit) {
        HideTimeGrids(m_pEndHourPopup, m_pEndMinutePopup);
        OpenTimeGrid(this, m_pUi->m_pBeginTimeBgFrame, m_pUi->m_pBeginTimeEdit, m_pBeginHourPopup,
                     m_pBeginMinutePopup);
    } else if (pSender == m_pUi->m_pEndTimeEdit) {
        HideTimeGrids(m_pBeginHourPopup, m_pBeginMinutePopup);
        OpenTimeGrid(this, m_pUi->m_pEndTimeBgFrame, m_pUi->m_pEndTimeEdit, m_pEndHourPopup, m_pEndMinutePopup);
    }
}

void CBeginEndCalendarWidget::OnClickedConfirmBtn()
{
    const QDate dtBegin = GetSelectedBeginDate();
    const QDate dtEnd = GetSelectedEndDate();
    const QTime tmBegin = m_pUi->m_pBeginTimeEdit->time();
    const QTime tmEnd = m_pUi->m_pEndTimeEdit->time();
    // The stored values change only through the setters, so confirming the
    // same choice twice reports it twice.
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd && (!m_bWithTime || (tmBegin == m_tmBegin && tmEnd == m_tmEnd)))
        return;
    const QDateTime begin(dtBegin, tmBegin);
    const QDateTime end(dtEnd, tmEnd);
    // Equal ends pass in both modes. With times on, 10:00 to 09:00 on the same day is refused;
    // with times off, the same day passes whatever the time edits hold.
    const bool bRefused = m_bWithTime ? end < begin : dtBegin > dtEnd;
    if (bRefused) {
        CInformationDlg::ShowInformationAtScreenRightBottom(tr("The start time should be earlier than the end time."),
                                                            this, false, false, false);
    } else if (m_bWithTime) {
        emit SignalDateTimeChanged(begin, end);
    } else {
        emit SignalDateChanged(dtBegin, dtEnd);
    }
}

void CBeginEndCalendarWidget::OnPrevMonthClicked()
{
    QObject* pSender = sender();
    if (pSender == m_pUi->m_pPrevMonthBegin) {
        // Moving the begin back cannot put it after the end, so no check is needed.
        SetBeginPage(GetSelectedBeginDate().addMonths(-1));
    } else if (pSender == m_pUi->m_pPrevMonthEnd) {
        // Keeps begin from passing end: with 15 April to 10 May, the end steps back to 10 April
        // and the begin is pulled to 10 April as well. addMonths() shortens a day the target month
        // lacks, so 31 May becomes 30 April.
        const QDate date = GetSelectedEndDate().addMonths(-1);
        if (GetSelectedBeginDate() > date)
            SetBeginPage(date);
        SetEndPage(date);
    }
}

void CBeginEndCalendarWidget::OnNextMonthClicked()
{
    QObject* pSender = sender();
    if (pSender == m_pUi->m_pNextMonthBegin) {
        const QDate dtEnd = GetSelectedEndDate();
        // The mirror case: with 15 April to 10 May, the begin moves to 15 May and takes the end
        // with it.
        const QDate date = GetSelectedBeginDate().addMonths(1);
        SetBeginPage(date);
        if (date > dtEnd)
            SetEndPage(date);
    } else if (pSender == m_pUi->m_pNextMonthEnd) {
        SetEndPage(GetSelectedEndDate().addMonths(1));
    }
}

// Keeps the month labels in step with changes made inside the calendars. The begin side reads the
// first date, the end side the second.
void CBeginEndCalendarWidget::OnDateChanged(QDate dtBegin, QDate dtEnd)
{
    QObject* pSender = sender();
    if (pSender == m_pUi->m_pBeginCalendarWidget)
        m_pUi->m_pMonthLabelBegin->setText(MonthText(dtBegin));
    else if (pSender == m_pUi->m_pEndCalendarWidget)
        m_pUi->m_pMonthLabelEnd->setText(MonthText(dtEnd));
}

CBeginEndCalendarTimePopup::CBeginEndCalendarTimePopup(bool bWithTime, QWidget* parent)
    : CBeginEndCalendarWidget(parent, bWithTime, Qt::Popup)
{
    // A popup is a window of its own and would not otherwise inherit its parent's font and
    // palette.
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, SIGNAL(SignalClickedConfirmBtn()), this, SLOT(OnClickedConfirmBtn()));
}

void CBeginEndCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    // An open popup also receives presses outside itself, so the position is compared in global
    // coordinates.
    if (!geometry().contains(event->globalPos())) {
        // Stops Qt from replaying this press to the widget below; a press on the button that
        // opened the popup could otherwise open it again at once.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    CBeginEndCalendarWidget::mousePressEvent(event);
}

// Closes on each confirmation, including one that was refused or changed nothing.
void CBeginEndCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

} // namespace OstraGUIToolkit
