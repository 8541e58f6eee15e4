/*
 * Shows one month as a table under a navigation bar and keeps table, labels and buttons in step
 * with the calendar model. The selected date, the selected range, the allowed range and the shown
 * month live in the model; the day marks and header pixmaps are kept here. Input arrives from the
 * view as dates: a slot writes the model, ShowYearMonth() turns the page if needed, and Update()
 * rebuilds the highlighting from the model. The shown month and the selected date are separate, so
 * paging moves the current cell but leaves the selected date alone. Code that pages must set the
 * current cell afterwards, because Update() resets it.
 */
#include "Calendar/CalendarWidget.h"

#include "Calendar/CalendarModel_p.h"
#include "Calendar/CalendarView.h"
#include "Core/InitGuiModule.h"

#include "ui_CalendarWidget.h"

#include <algorithm>

#include <QBrush>
#include <QIcon>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>
#include <QPolygon>
#include <QStyle>

namespace OstraGUIToolkit {

CCalendarWidget::CCalendarWidget(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_CCalendarWidgetUi)
{
    // Creates the view, labels and buttons used by everything below, so it has to run first.
    m_pUi->setupUi(this);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    // The view, and through it the model's day names, inherit this locale.
    setLocale(GetGuiLocale());

    m_pModel = new CCalendarModel(this);
    QTextCharFormat weekendFormat;
    weekendFormat.setForeground(QBrush(Qt::red));
    m_pModel->m_dayFormats.insert(Qt::Saturday, weekendFormat);
    m_pModel->m_dayFormats.insert(Qt::Sunday, weekendFormat);

    CCalendarView* pView = m_pUi->m_pView;
    // This also gives the view its selection model, without which Update() returns at once.
    pView->setModel(m_pModel);
    m_pModel->SetView(pView);

    // Qt raises a section size to the header's minimum, which is wider than
    // a day column with the default font.
    QHeaderView* pHorHeader = pView->horizontalHeader();
    pHorHeader->setSectionResizeMode(QHeaderView::Fixed);
    pHorHeader->setMinimumSectionSize(0);
    pHorHeader->setDefaultSectionSize(27);
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        pHorHeader->resizeSection(column, 27);
    pHorHeader->setSectionsClickable(false);
    QHeaderView* pVerHeader = pView->verticalHeader();
    // The rows share the height of the view evenly, whatever size the widget gets.
    pVerHeader->setSectionResizeMode(QHeaderView::Stretch);
    pVerHeader->setSectionsClickable(false);
    pView->setItemDelegate(new CCalendarDelegate(this));

    Update();
    UpdateYearMonthLabel();
    // Focus given to the calendar lands on the table, whose moveCursor() handles the keys.
    setFocusProxy(pView);

    // Qt compares these signatures in normalized form, where const QDate& and QDate are the same,
    // so they match slots and signals that take the date by value.
    connect(m_pModel, SIGNAL(SignalDateChanged(const QDate&, const QDate&)), this,
            SIGNAL(SignalDateChanged(const QDate&, const QDate&)));
    // These connections run the slot before the emit returns, and the view's moveCursor() relies
    // on that when it then reads the current cell.
    connect(pView, SIGNAL(SignalShowDate(QDate)), this, SLOT(OnShowDate(QDate)));
    connect(pView, SIGNAL(SignalChangeDate(QDate, bool)), this, SLOT(OnChangeDate(QDate, bool)));
    connect(pView, SIGNAL(SignalClicked(QDate)), this, SIGNAL(SignalClicked(QDate)));
    connect(pView, SIGNAL(SignalSelectDate(const QDate&, const QDate&)), this,
            SLOT(OnSelectDate(const QDate&, const QDate&)));
    connect(pView, SIGNAL(SignalEnterCalendar()), this, SIGNAL(SignalEnterCalendar()));
    connect(m_pUi->m_pPrevMonth, SIGNAL(clicked(bool)), this, SLOT(OnPrevMonthClicked()));
    connect(m_pUi->m_pNextMonth, SIGNAL(clicked(bool)), this, SLOT(OnNextMonthClicked()));
    connect(m_pUi->m_pPrevYear, SIGNAL(clicked(bool)), this, SLOT(OnPrevYearClicked()));
    connect(m_pUi->m_pNextYear, SIGNAL(clicked(bool)), this, SLOT(OnNextYearClicked()));

    // Ends the passive state in which the view was constructed; from here on it reacts to clicks
    // and cursor keys.
    SetSelectionMode(SingleSelection);
    // The first weekday comes from the system's locale, while the day and month names use the
    // locale set above.
    SetFirstDayOfWeek(QLocale::system().firstDayOfWeek());

    UpdateButtonIcons();
    UpdateBtnState();
}

CCalendarWidget::~CCalendarWidget()
{
    // The form object is no QObject and has no parent, so it is freed here; the widgets it created
    // belong to this widget.
    delete m_pUi;
}

// Called by the delegate after the standard painting, so everything here lies on top of the cell.
void CCalendarWidget::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QDate dtDate = m_pModel->DateForCell(index.row(), index.column());
    for (const QPair<QDate, QColor>& mark : m_vecDayMarks) {
        if (mark.first != dtDate)
            continue;
        if (mark.second.isValid()) {
            const QRect& rect = option.rect;
            // A third of the shorter side: a cell of 27 by 24 pixels gets a corner triangle with
            // legs of 8.
            const int nLeg = qMin(rect.width(), rect.height()) / 3;
            const QPolygon triangle({QPoint(rect.right(), rect.bottom()), QPoint(rect.right(), rect.bottom() - nLeg),
                                     QPoint(rect.right() - nLeg, rect.bottom())});
            painter->save();
            painter->setPen(Qt::NoPen);
            painter->setBrush(QBrush(mark.second));
            painter->drawPolygon(triangle);
            painter->restore();
        }
        // SetDayMarkColor() keeps one mark for a date, so the first match settles it. A mark with
        // an invalid colour draws nothing.
        break;
    }

    // The rest concerns only the row of day names, which is row 0 when a header is set.
    if (m_pModel->m_horHeaderFormat == struCalendarData::NoHeader || index.row() != 0)
        return;
    const int nLastColumn = m_pModel->columnCount() - 1;
    const QPixmap& pixmap = index.column() == 0 ? m_pixLeftWeek
                            : index.column() == nLastColumn ? m_pixRightWeek
                                                            : m_pixMidWeek;
    if (!pixmap.isNull())
        painter->drawPixmap(option.rect, pixmap);

    // The pixmap has covered the text painted by the delegate, so the text is drawn again over it.
    const QString strText = m_pModel->data(index, Qt::DisplayRole).toString();
    if (strText.isEmpty())
        return;
    // Disabled takes precedence over active, and a cell in neither state uses the inactive
    // colours.
    QPalette::ColorGroup group = QPalette::Inactive;
    if (!(option.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (option.state & QStyle::State_Active)
        group = QPalette::Active;
    const QPalette::ColorRole role =
        (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, role));
    painter->drawText(option.rect, Qt::AlignCenter, strText);
    painter->restore();
}

QDate CCalendarWidget::GetSelectedDate() const
{
    return m_pModel->m_dtDate;
}

void CCalendarWidget::GetSelectedDate(QDate& dtBegin, QDate& dtEnd) const
{
    dtBegin = m_pModel->m_dtSelectBegin;
    dtEnd = m_pModel->m_dtSelectEnd;
}

void CCalendarWidget::SetSelectedDate(const QDate& date)
{
    // Both must match, because paging moves the current cell away from the selected date. With 5
    // May selected and June shown, asking for 5 May still brings May back.
    if (date == m_pModel->m_dtDate && date == GetCurrentDate())
        return;
    if (!date.isValid())
        return;
    m_pModel->SetDate(date);
    Update();
    // The page follows the date that the model now holds, not the argument.
    ShowYearMonth(m_pModel->m_dtDate.year(), m_pModel->m_dtDate.month());
    emit SignalSelectionChanged();
}

// Unlike the single-date version this emits no SignalSelectionChanged itself. Invalid ends, or the
// range already set, change nothing.
void CCalendarWidget::SetSelectedDate(const QDate& dtBegin, const QDate& dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid())
        return;
    if (dtBegin == m_pModel->m_dtSelectBegin && dtEnd == m_pModel->m_dtSelectEnd)
        return;
    // The date first: setting it collapses the range.
    m_pModel->SetDate(dtBegin);
    m_pModel->SetSelectDate(dtBegin, dtEnd);
    Update();
    ShowYearMonth(m_pModel->m_dtDate.year(), m_pModel->m_dtDate.month());
}

// Returns an invalid date when no cell is current, as after Update() on a page that lacks the
// selected date.
QDate CCalendarWidget::GetCurrentDate() const
{
    const QModelIndex current = m_pUi->m_pView->currentIndex();
    if (!current.isValid())
        return QDate();
    return m_pModel->DateForCell(current.row(), current.column());
}

QDate CCalendarWidget::PageStartDate() const
{
    return DateOrFirstOfShownMonth(*m_pModel, m_pUi->m_pView->currentIndex());
}

int CCalendarWidget::GetYearShown() const
{
    return m_pModel->m_nShownYear;
}

int CCalendarWidget::GetMonthShown() const
{
    return m_pModel->m_nShownMonth;
}

// Changes the page but not the selected date, and checks no limits itself; UpdateCurrentPage()
// does that before calling it. Asking for the month already shown does nothing and sends no
// signal.
void CCalendarWidget::ShowYearMonth(int year, int month)
{
    if (m_pModel->m_nShownYear == year && m_pModel->m_nShownMonth == month)
        return;
    m_pModel->ShowMonth(year, month);
    UpdateYearMonthLabel();
    // Receivers already see the new month in the model and labels, but the highlighting and button
    // states are refreshed only after they return.
    emit SignalYearMonthChanged(year, month);
    m_pUi->m_pView->Update();
    Update();
    UpdateBtnState();
}

void CCalendarWidget::SetCurrentYearMonth(int year, int month)
{
    // Read before the page changes, because ShowYearMonth() resets the current cell. The day is
    // cut to the target month's length: day 31 taken to February 2023 becomes 28.
    const int nDay = qMin(PageStartDate().day(), QDate(year, month, 1).daysInMonth());
    ShowYearMonth(year, month);
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(QDate(year, month, nDay), &row, &column);
    if (row != -1 && column != -1)
        m_pUi->m_pView->selectionModel()->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
}

void CCalendarWidget::ShowNextMonth()
{
    int year = m_pModel->m_nShownYear;
    int month = m_pModel->m_nShownMonth + 1;
    // December runs over into the next year: after 12/2023 comes month 13, which becomes 1/2024.
    if (month > 12) {
        month = 1;
        ++year;
    }
    SetCurrentYearMonth(year, month);
}

void CCalendarWidget::ShowPreviousMonth()
{
    int year = m_pModel->m_nShownYear;
    int month = m_pModel->m_nShownMonth - 1;
    // January steps back to December of the year before: month 0 of 2024 becomes 12/2023.
    if (month < 1) {
        month = 12;
        --year;
    }
    SetCurrentYearMonth(year, month);
}

void CCalendarWidget::ShowNextYear()
{
    SetCurrentYearMonth(m_pModel->m_nShownYear + 1, m_pModel->m_nShownMonth);
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentYearMonth(m_pModel->m_nShownYear - 1, m_pModel->m_nShownMonth);
}

QDate CCalendarWidget::GetMinimumDate() const
{
    return m_pModel->m_dtMinimumDate;
}

QDate CCalendarWidget::GetMaximumDate() const
{
    return m_pModel->m_dtMaximumDate;
}

// Common end of the three range setters. A new range can change the selected date, so each of them
// passes in the date it copied beforehand.
void CCalendarWidget::AfterRangeChange(const QDate& dtOldDate)
{
    // Needed even if the date stayed, since the shown month may now be, or no longer be, at a
    // limit.
    UpdateBtnState();
    if (m_pModel->m_dtDate == dtOldDate)
        return;
    Update();
    ShowYearMonth(m_pModel->m_dtDate.year(), m_pModel->m_dtDate.month());
    emit SignalSelectionChanged();
}

void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_dtMinimumDate)
        return;
    const QDate dtOldDate = m_pModel->m_dtDate;
    m_pModel->SetMinimumDate(date);
    AfterRangeChange(dtOldDate);
}

void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_dtMaximumDate)
        return;
    const QDate dtOldDate = m_pModel->m_dtDate;
    m_pModel->SetMaximumDate(date);
    AfterRangeChange(dtOldDate);
}

// Both limits reach the model in one call, so a change of the selected date is reported at most
// once. If either date is invalid, neither limit changes.
void CCalendarWidget::SetDateRange(const QDate& min, const QDate& max)
{
    if (!min.isValid() || !max.isValid())
        return;
    if (min == m_pModel->m_dtMinimumDate && max == m_pModel->m_dtMaximumDate)
        return;
    const QDate dtOldDate = m_pModel->m_dtDate;
    m_pModel->SetRange(min, max);
    AfterRangeChange(dtOldDate);
}

struCalendarData::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return m_pModel->m_horHeaderFormat;
}

void CCalendarWidget::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_pModel->m_horHeaderFormat)
        return;
    m_pModel->SetHorHeaderFormat(format);
    RepaintFormats();
}

CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    // The cast here and the one in SetSelectionMode() go by number, so the values of both
    // enumerations have to agree.
    return SelectionMode(m_pUi->m_pView->selectionMode());
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pUi->m_pView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    // How the selection is drawn depends on the mode: a range in multi-selection, one day
    // otherwise.
    Update();
}

void CCalendarWidget::SetOtherDayShown(bool bShown)
{
    if (bShown == m_pModel->IsOtherDayShown())
        return;
    m_pModel->SetOtherDayShown(bShown);
    m_pUi->m_pView->viewport()->update();
}

Qt::DayOfWeek CCalendarWidget::GetFirstDayOfWeek() const
{
    return m_pModel->FirstColumnDay();
}

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_pModel->FirstColumnDay())
        return;
    m_pModel->SetFirstColumnDay(day);
    // The dates move to other columns, so the highlighting has to be put on their new cells.
    Update();
}

// For changes in look only: it repaints the cells and tells the layout that the size hint may
// differ, but leaves the selection alone.
void CCalendarWidget::RepaintFormats()
{
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->m_headerFormat;
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->m_headerFormat = format;
    RepaintFormats();
}

QTextCharFormat CCalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek day) const
{
    return m_pModel->m_dayFormats.value(day);
}

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format)
{
    m_pModel->m_dayFormats[day] = format;
    RepaintFormats();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::GetDateTextFormat() const
{
    return m_pModel->m_dateFormats;
}

QTextCharFormat CCalendarWidget::GetDateTextFormat(const QDate& date) const
{
    return m_pModel->m_dateFormats.value(date);
}

// An invalid date is the way to drop the formats of all dates at once.
void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    if (date.isValid())
        m_pModel->m_dateFormats[date] = format;
    else
        m_pModel->m_dateFormats.clear();
    RepaintFormats();
}

void CCalendarWidget::SetDayMarkColor(const QDate& date, const QColor& color)
{
    // An older mark of the same date goes first, so a date never has two and the newest colour
    // wins.
    RemoveDayMark(date);
    m_vecDayMarks.append(qMakePair(date, color));
    UpdateCell(date);
}

void CCalendarWidget::RemoveDayMark(const QDate& date)
{
    m_vecDayMarks.erase(std::remove_if(m_vecDayMarks.begin(), m_vecDayMarks.end(),
                                       [&](const QPair<QDate, QColor>& mark) { return mark.first == date; }),
                        m_vecDayMarks.end());
    UpdateCell(date);
}

// Colours are compared as QColor does it, including the colour model: the same red given as RGB
// and as HSV does not match.
void CCalendarWidget::RemoveAllDayMarkByColor(const QColor& color)
{
    m_vecDayMarks.erase(std::remove_if(m_vecDayMarks.begin(), m_vecDayMarks.end(),
                                       [&](const QPair<QDate, QColor>& mark) { return mark.second == color; }),
                        m_vecDayMarks.end());
    m_pUi->m_pView->viewport()->update();
}

void CCalendarWidget::ClearAllDayMark()
{
    m_vecDayMarks.clear();
    m_pUi->m_pView->viewport()->update();
}

// An invalid colour means either that the date has no mark or that its mark was set with an
// invalid colour.
QColor CCalendarWidget::GetColorByTickType(const QDate& date) const
{
    for (const QPair<QDate, QColor>& mark : m_vecDayMarks) {
        if (mark.first == date)
            return mark.second;
    }
    return QColor();
}

// Repaints one cell only. A hidden calendar is skipped because it is painted in full when shown,
// and a date without a cell on this page needs no repaint.
void CCalendarWidget::UpdateCell(const QDate& date)
{
    if (!date.isValid() || !isVisible())
        return;
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
        return;
    const QModelIndex index = m_pModel->index(row, column);
    if (index.isValid())
        m_pUi->m_pView->viewport()->update(m_pUi->m_pView->visualRect(index));
}

void CCalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pUi->m_pView->viewport()->update();
}

// Turns to the page of a date and makes its cell current, leaving the selected date alone. A date
// outside the limits is moved to the nearer one: with a minimum of 15 June 2023, one year back
// from 1 March 2024 lands on 15 June 2023.
void CCalendarWidget::UpdateCurrentPage(const QDate& date)
{
    QDate dtDate = date;
    const QDate& dtMin = m_pModel->m_dtMinimumDate;
    const QDate& dtMax = m_pModel->m_dtMaximumDate;
    if (dtMin.isValid() && dtDate < dtMin)
        dtDate = dtMin;
    if (dtMax.isValid() && dtDate > dtMax)
        dtDate = dtMax;
    // Must come before the cell is looked up, as the cell of a date depends on the month shown.
    ShowYearMonth(dtDate.year(), dtDate.month());
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(dtDate, &row, &column);
    if (row != -1 && column != -1)
        m_pUi->m_pView->selectionModel()->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
}

// Rebuilds the highlighting from the model and sends no date signal itself, so slots can call it
// freely after writing the model.
void CCalendarWidget::Update()
{
    QItemSelectionModel* pSelection = m_pUi->m_pView->selectionModel();
    if (!pSelection)
        return;
    const QAbstractItemView::SelectionMode mode = m_pUi->m_pView->selectionMode();
    auto cellIndex = [this](const QDate& date) {
        int row = -1;
        int column = -1;
        m_pModel->CellForDate(date, &row, &column);
        return row != -1 && column != -1 ? m_pModel->index(row, column) : QModelIndex();
    };

    if (mode == QAbstractItemView::NoSelection || mode == QAbstractItemView::SingleSelection) {
        // This also resets the current cell. If the selected date is not on the page, no cell is
        // current afterwards.
        pSelection->clear();
        const QModelIndex index = cellIndex(m_pModel->m_dtDate);
        if (index.isValid())
            pSelection->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
    } else if (mode == QAbstractItemView::MultiSelection) {
        pSelection->clear();
        // Only the part of the range on this page: at most 42 dates however
        // long the range is.
        const int nFirstRow = m_pModel->m_nFirstRow;
        const int nFirstColumn = m_pModel->m_nFirstColumn;
        // The page is six rows of seven days, counted from the first day cell past any header row
        // or column.
        const QDate dtPageFirst = PageDateForCell(*m_pModel, nFirstRow, nFirstColumn);
        const QDate dtPageLast = PageDateForCell(*m_pModel, nFirstRow + 5, nFirstColumn + 6);
        if (!dtPageFirst.isValid() || !dtPageLast.isValid())
            return;
        // With a page from 29 January to 10 March 2024, a range from 20 January to 20 February is
        // cut to 29 January to 20 February. If the range misses the page, the first date lies
        // after the last and the loop does not run.
        const QDate dtFirst = qMax(m_pModel->m_dtSelectBegin, dtPageFirst);
        const QDate dtLast = qMin(m_pModel->m_dtSelectEnd, dtPageLast);
        for (QDate date = dtFirst; date.isValid() && date <= dtLast; date = date.addDays(1)) {
            const QModelIndex index = cellIndex(date);
            if (index.isValid())
                pSelection->setCurrentIndex(index, QItemSelectionModel::Select);
        }
    }
}

void CCalendarWidget::UpdateYearMonthLabel()
{
    // The standalone form is the one for a month name without a day, which differs in some
    // languages.
    m_pUi->m_pMonthLabel->setText(locale().standaloneMonthName(m_pModel->m_nShownMonth, QLocale::LongFormat));
    m_pUi->m_pYearLabel->setText(QString::number(m_pModel->m_nShownYear));
}

// In a right-to-left layout the bar is mirrored, so the arrow for going back has to point right.
void CCalendarWidget::UpdateButtonIcons()
{
    const bool bRightToLeft = isRightToLeft();
    const QIcon left = style()->standardIcon(bRightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft);
    const QIcon right = style()->standardIcon(bRightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight);
    m_pUi->m_pPrevMonth->setIcon(left);
    m_pUi->m_pPrevYear->setIcon(left);
    m_pUi->m_pNextMonth->setIcon(right);
    m_pUi->m_pNextYear->setIcon(right);
}

void CCalendarWidget::UpdateBtnState()
{
    const int year = m_pModel->m_nShownYear;
    const int month = m_pModel->m_nShownMonth;
    const QDate& dtMin = m_pModel->m_dtMinimumDate;
    const QDate& dtMax = m_pModel->m_dtMaximumDate;
    // Only the very month of a limit disables the buttons. Elsewhere a year step may overshoot,
    // and UpdateCurrentPage() then stops it at the limit.
    const bool bAtMinimum = dtMin.year() == year && dtMin.month() == month;
    const bool bAtMaximum = dtMax.year() == year && dtMax.month() == month;
    m_pUi->m_pPrevMonth->setEnabled(!bAtMinimum);
    m_pUi->m_pPrevYear->setEnabled(!bAtMinimum);
    m_pUi->m_pNextMonth->setEnabled(!bAtMaximum);
    m_pUi->m_pNextYear->setEnabled(!bAtMaximum);
}

bool CCalendarWidget::IsHeaderVisible() const
{
    // Asks for the hidden flag because isVisible() would also be false while the calendar itself
    // is not yet shown.
    return !m_pUi->m_pNavBarFrame->isHidden();
}

void CCalendarWidget::SetHeaderVisible(bool bVisible)
{
    m_pUi->m_pNavBarFrame->setVisible(bVisible);
    updateGeometry();
}

QPixmap CCalendarWidget::GetLeftWeekPixmap() const
{
    return m_pixLeftWeek;
}

// A null pixmap leaves the header cell as the delegate painted it. The same holds for the middle
// and right ones.
void CCalendarWidget::SetLeftWeekPixmap(const QPixmap& pixmap)
{
    m_pixLeftWeek = pixmap;
}

QPixmap CCalendarWidget::GetMidWeekPixmap() const
{
    return m_pixMidWeek;
}

void CCalendarWidget::SetMidWeekPixmap(const QPixmap& pixmap)
{
    m_pixMidWeek = pixmap;
}

QPixmap CCalendarWidget::GetRightWeekPixmap() const
{
    return m_pixRightWeek;
}

void CCalendarWidget::SetRightWeekPixmap(const QPixmap& pixmap)
{
    m_pixRightWeek = pixmap;
}

// Serves the mouse wheel: it turns the page, while the selected date stays as it is.
void CCalendarWidget::OnShowDate(QDate date)
{
    if (!date.isValid())
        return;
    UpdateCurrentPage(date);
}

void CCalendarWidget::OnChangeDate(QDate date, bool bMultiSelectedDate)
{
    if (!date.isValid())
        return;
    const QDate dtOldDate = m_pModel->m_dtDate;
    m_pModel->SetDate(date);
    // Comes before the test below, so clicking the selected date from a neighbouring page still
    // turns to its month.
    ShowYearMonth(m_pModel->m_dtDate.year(), m_pModel->m_dtDate.month());
    // An unchanged date normally ends here. The flag forces the rebuild that replaces several
    // highlighted cells, and it also reports the selection again.
    if (m_pModel->m_dtDate == dtOldDate && !bMultiSelectedDate)
        return;
    Update();
    emit SignalSelectionChanged();
}

// Ends a drag without turning the page or emitting SignalSelectionChanged. Update() shows the
// range in multi-selection mode; in single selection it goes back to the one selected date.
void CCalendarWidget::OnSelectDate(QDate dtBegin, QDate dtEnd)
{
    m_pModel->SetSelectDate(dtBegin, dtEnd);
    Update();
}

void CCalendarWidget::OnPrevMonthClicked()
{
    // Steps from the current cell's date, so the day is kept where the target month has it. The
    // click signal follows the page change, and receivers read the new month.
    UpdateCurrentPage(PageStartDate().addMonths(-1));
    emit SignalPrevMonthClicked();
}

void CCalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(PageStartDate().addMonths(1));
    emit SignalNextMonthClicked();
}

void CCalendarWidget::OnPrevYearClicked()
{
    UpdateCurrentPage(PageStartDate().addYears(-1));
    emit SignalPrevYearClicked();
}

void CCalendarWidget::OnNextYearClicked()
{
    UpdateCurrentPage(PageStartDate().addYears(1));
    emit SignalNextYearClicked();
}

} // namespace OstraGUIToolkit
