/*
 * Implements the drop-down pickers, one for a date alone and one for a date with a time, plus the
 * helpers for placing pop-ups, testing the arrow and opening time grids. CCalendarTimePopup passes
 * on its calendar's choices as signals and, when hidden without a choice, hands back the date it
 * was given. CCalendarTimeWidget gathers date and time and reports them on Confirm;
 * CComplexCalendarTimePopup is that widget as a window which then hides. A value is always
 * reported before the window hides, so the order of the connections matters.
 */
#include "Calendar/CalendarTimePopup.h"

#include "Calendar/CalendarPopup_p.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/TimeEdit.h"
#include "Core/InitGuiModule.h"

#include "ui_CalendarTimeWidget.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace OstraGUIToolkit {

namespace {

// The field is measured as if it were a combo box. Both arrow helpers use this option, so they
// agree on where the arrow lies.
QStyleOptionComboBox ComboOption(QWidget* pField)
{
    QStyleOptionComboBox option;
    option.initFrom(pField);
    return option;
}

// The grid's top-left: its bottom-right corner one pixel inside the edit's
// top-right corner, in the owner's coordinates.
template <typename Grid>
Grid* CreateGrid(QWidget* pOwner, QWidget* pFrame, CTimeEdit* pEdit)
{
    // The owner deletes the grid as its child, which resets the caller's QPointer.
    auto* pGrid = new Grid(pOwner);
    const QRect edit = pEdit->geometry();
    // The edit's geometry is relative to the frame, and mapToParent climbs one level, so the frame
    // must be a direct child of the owner. An edit at (40, 60), 80 wide, has right() 119; a grid
    // of 50 by 30 goes to (69, 30) and ends at row 59, just above the edit.
    pGrid->move(pFrame->mapToParent(QPoint(edit.right() - pGrid->width(), edit.top() - pGrid->height())));
    QObject::connect(pGrid, SIGNAL(SignalTimeChanged(int)), pEdit, SLOT(OnChangeTime(int)));
    return pGrid;
}

} // namespace

bool IsOnDropDownArrow(QWidget* pField, const QPoint& pos)
{
    const QStyleOptionComboBox option = ComboOption(pField);
    return pField->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, pField)
           == QStyle::SC_ComboBoxArrow;
}

void ShowPopupAtField(QWidget* pField, QWidget* pPopup)
{
    // Screen coordinates, because the pop-up is placed as a window of its own. It is moved before
    // it is shown, so it does not appear elsewhere first.
    const QRect anchor(pField->mapToGlobal(QPoint(0, 0)), pField->size());
    pPopup->move(GetBorderAvailableGeometry(anchor, pPopup).topLeft());
    pPopup->show();
}

void BlockReplayOverArrow(QWidget* pPopup, QMouseEvent* event)
{
    // Only a pop-up whose parent is a date-time edit is handled; with any other parent the press
    // is left as it is.
    auto* pField = qobject_cast<QDateTimeEdit*>(pPopup->parentWidget());
    if (!pField)
        return;
    const QStyleOptionComboBox option = ComboOption(pField);
    QRect arrow = pField->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pField);
    arrow.moveTo(pField->mapToGlobal(arrow.topLeft()));
    // The arrow is compared in screen coordinates, as the press may lie outside the pop-up. A
    // press inside the pop-up blocks the replay too, which covers one that closes it.
    if (arrow.contains(event->globalPos()) || pPopup->rect().contains(event->pos()))
        pPopup->setAttribute(Qt::WA_NoMouseReplay);
}

void OpenTimeGrid(QWidget* pOwner, QWidget* pFrame, CTimeEdit* pEdit, QPointer<CHourTimeEditPopup>& pHour,
                  QPointer<CMinuteTimeEditPopup>& pMinute)
{
    const QDateTimeEdit::Section section = pEdit->sectionAt(pEdit->currentSectionIndex());
    const QTime time = pEdit->time();
    // The other grid is hidden first, so the two never overlap at the same spot.
    if (section == QDateTimeEdit::HourSection) {
        if (pMinute)
            pMinute->hide();
        if (!pHour)
            pHour = CreateGrid<CHourTimeEditPopup>(pOwner, pFrame, pEdit);
        pHour->SetCurrentText(QString::number(time.hour()));
        // Seconds share the minute grid. At 09:45:07 the marked text is 45 in the minute section
        // and 7 in the seconds section, without a leading zero.
        pHour->show();
    } else if (section == QDateTimeEdit::MinuteSection || section == QDateTimeEdit::SecondSection) {
        if (pHour)
            pHour->hide();
        if (!pMinute)
            pMinute = CreateGrid<CMinuteTimeEditPopup>(pOwner, pFrame, pEdit);
        pMinute->SetCurrentText(
            QString::number(section == QDateTimeEdit::MinuteSection ? time.minute() : time.second()));
        pMinute->show();
    } else {
        HideTimeGrids(pHour, pMinute);
    }
}

// A null pointer means that the grid was never opened or has been deleted with its owner.
void HideTimeGrids(const QPointer<CHourTimeEditPopup>& pHour, const QPointer<CMinuteTimeEditPopup>& pMinute)
{
    if (pMinute)
        pMinute->hide();
    if (pHour)
        pHour->hide();
}

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent, CCalendarWidget* pCalendar)
    : QWidget(parent, Qt::Popup)
{
    // Lets the pop-up take its parent's font and palette although it is a window.
    setAttribute(Qt::WA_WindowPropagation);
    if (!pCalendar) {
        auto* pOwn = new CCalendarWidget(this);
        SetCalendarWidget(pOwn);
        setMask(RoundedTopRect(QRect(QPoint(0, 0), pOwn->size()), 2));
    } else {
        SetCalendarWidget(pCalendar);
    }
}

void CCalendarTimePopup::SetCalendarWidget(CCalendarWidget* pCalendar)
{
    // Passing the current calendar again must stop here, since the code below would delete it and
    // then install it.
    if (!pCalendar || pCalendar == m_pCalendar)
        return;
    auto* pLayout = qobject_cast<QVBoxLayout*>(layout());
    if (!pLayout) {
        pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
    }
    // The old calendar's connections go with it. The layout then makes the new one a child of this
    // pop-up, which owns it from there on.
    delete m_pCalendar.data();
    m_pCalendar = pCalendar;
    pLayout->addWidget(pCalendar);
    resize(pCalendar->size());
    connect(pCalendar, SIGNAL(SignalClicked(QDate)), this, SLOT(dateSelected(QDate)));
    connect(pCalendar, SIGNAL(SignalSelectionChanged()), this, SLOT(dateSelectionChanged()));
    pCalendar->setFocus();
}

QDate CCalendarTimePopup::SelectedDate() const
{
    return m_pCalendar ? m_pCalendar->GetSelectedDate() : QDate();
}

void CCalendarTimePopup::SetDate(const QDate& date)
{
    // Kept as the date that hideEvent hands back when nothing was chosen.
    m_dtOldDate = date;
    if (m_pCalendar)
        m_pCalendar->SetSelectedDate(date);
}

void CCalendarTimePopup::SetDateRange(const QDate& min, const QDate& max)
{
    if (!m_pCalendar)
        return;
    // A range that clamps the calendar's stale date must not reach the field:
    // the field's own date follows in SetDate.
    const QSignalBlocker blocker(this);
    // Only this pop-up's own signals are blocked, and only until the function returns; the
    // calendar's signals still reach the slots here.
    m_pCalendar->SetMinimumDate(min);
    m_pCalendar->SetMaximumDate(max);
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (m_pCalendar)
        m_pCalendar->SetFirstDayOfWeek(day);
}

bool CCalendarTimePopup::event(QEvent* event)
{
    // Escape cancels. The flag has to be cleared before the base class closes the pop-up, because
    // hideEvent then reads it and hands back the old date.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_bDateChanged = false;
    return QWidget::event(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    // Must come before the base handler, which closes the pop-up on an outside press.
    BlockReplayOverArrow(this, event);
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    emit resetButton();
}

void CCalendarTimePopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Sent here as well as on mouse release, so that closing by keyboard also resets the button.
    emit resetButton();
    if (!m_bDateChanged)
        emit hidingCalendar(m_dtOldDate);
}

void CCalendarTimePopup::dateSelected(QDate date)
{
    // Set before close(), which runs hideEvent at once; otherwise the old date would follow the
    // chosen one.
    m_bDateChanged = true;
    emit activated(date);
    close();
}

// Reports a moved selection but leaves the pop-up open, unlike dateSelected.
void CCalendarTimePopup::dateSelectionChanged()
{
    m_bDateChanged = true;
    emit newDateSelected(SelectedDate());
}

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_pUi(new Ui_CCalendarTimeWidgetClassUi)
{
    m_pUi->setupUi(this);
    setFixedWidth(m_pUi->m_pCalendarWidget->width());

    // Changing the month or clicking a day puts an open time grid away.
    connect(m_pUi->m_pCalendarWidget, SIGNAL(SignalYearMonthChanged(int, int)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pCalendarWidget, SIGNAL(SignalClicked(QDate)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pTimeEdit, SIGNAL(SignalClicked()), this, SLOT(OnClickedTimeEdit()));
    // The value first, so a field has it before a pop-up hides on the signal.
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SIGNAL(SignalClickedConfirmBtn()));
}

CCalendarTimeWidget::~CCalendarTimeWidget()
{
    // Frees only the structure of pointers; the widgets are children of this one and are deleted
    // by Qt.
    delete m_pUi;
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& dateTime)
{
    // The value that Confirm compares with.
    m_dtGiven = dateTime;
    m_pUi->m_pCalendarWidget->SetSelectedDate(dateTime.date());
    m_pUi->m_pTimeEdit->setTime(dateTime.time());
}

void CCalendarTimeWidget::SetDateRange(const QDate& min, const QDate& max)
{
    m_pUi->m_pCalendarWidget->SetDateRange(min, max);
}

void CCalendarTimeWidget::GetDateTime(QDateTime& dateTime) const
{
    // Filled in place, so the caller's time zone setting is kept.
    dateTime.setDate(m_pUi->m_pCalendarWidget->GetSelectedDate());
    dateTime.setTime(m_pUi->m_pTimeEdit->time());
}

void CCalendarTimeWidget::mousePressEvent(QMouseEvent* event)
{
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CCalendarTimeWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Children left visible would return with the widget the next time it is shown.
    OnHidePopupTimeWnd();
}

void CCalendarTimeWidget::OnClickedTimeEdit()
{
    OpenTimeGrid(this, m_pUi->m_pTimeBgFrame, m_pUi->m_pTimeEdit, m_pHourPopup, m_pMinutePopup);
}

void CCalendarTimeWidget::OnClickedConfirmBtn()
{
    // An unchanged choice reports no date, yet SignalClickedConfirmBtn still goes out through its
    // own connection, so a pop-up closes either way.
    const QDateTime dateTime(m_pUi->m_pCalendarWidget->GetSelectedDate(), m_pUi->m_pTimeEdit->time());
    // The given value stays, so confirming the same choice again reports again.
    if (dateTime != m_dtGiven)
        emit SignalDateChanged(dateTime);
}

void CCalendarTimeWidget::OnHidePopupTimeWnd()
{
    HideTimeGrids(m_pHourPopup, m_pMinutePopup);
}

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent)
    : CCalendarTimeWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    // Arrives after the date has been reported, thanks to the connection order in the base
    // constructor.
    connect(this, SIGNAL(SignalClickedConfirmBtn()), this, SLOT(OnClickedConfirmBtn()));
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    // The replay is settled first; the base class then hides the time grids and lets QWidget close
    // the pop-up on an outside press.
    BlockReplayOverArrow(this, event);
    CCalendarTimeWidget::mousePressEvent(event);
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

} // namespace OstraGUIToolkit
