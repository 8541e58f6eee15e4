/*
 * Maps table cells to dates and back for one shown month, and derives text, look and flags from
 * that mapping. ReferenceDate and ColumnForFirstOfMonth fix where the first of the month falls;
 * PageDateForCell works from there to a cell's date and CellForDate works back, so both must apply
 * the same row shift. The text, format and flag queries ask DateForCell, which can also hide
 * neighbouring days. m_nFirstRow and m_nFirstColumn say where the day grid starts behind the
 * optional header row and week-number column. Changes to the page or range end in InternalUpdate,
 * while SetDate and SetSelectDate emit SignalDateChanged instead.
 */
#include "Calendar/CalendarModel.h"

#include "Calendar/CalendarModel_p.h"
#include "Calendar/CalendarView.h"
#include "Core/InitGuiModule.h"

#include <QLocale>
#include <QPalette>

namespace OstraGUIToolkit {

namespace {

// Six rows hold every month. With the first in the last column, 31 days need one row plus five
// more; with the first in the first column they need five rows, and the month is pushed down by
// one.
constexpr int kWeekRows = 6;
constexpr int kDayColumns = 7;

} // namespace

QDate PageDateForCell(const CCalendarModel& model, int row, int column)
{
    if (row < model.m_nFirstRow || row > model.m_nFirstRow + kWeekRows - 1)
        return QDate();
    if (column < model.m_nFirstColumn || column > model.m_nFirstColumn + kDayColumns - 1)
        return QDate();
    const QDate dtRef = model.ReferenceDate();
    if (!dtRef.isValid())
        return QDate();
    const int nFirstColumn = model.ColumnForFirstOfMonth(dtRef);
    // A first of the month in the first column moves down a row, so the
    // previous month always shows at least one day.
    if (nFirstColumn - model.m_nFirstColumn < 1)
        row -= 1;
    // Days from the reference date to this cell. For May 2024 with Sunday first and no week
    // numbers, the 1st is a Wednesday in column 3, so the top-left cell gives 0 + 0 - 3 - 1 + 1 =
    // -3, which is 28 April.
    const int nOffset = 7 * (row - model.m_nFirstRow) + column - nFirstColumn - dtRef.day() + 1;
    return dtRef.addDays(nOffset);
}

QDate DateOrFirstOfShownMonth(const CCalendarModel& model, const QModelIndex& current)
{
    // DateForCell yields null for header cells and for hidden neighbouring days, so a valid index
    // there also falls back to the first of the month.
    const QDate dtDate = current.isValid() ? model.DateForCell(current.row(), current.column()) : QDate();
    if (dtDate.isValid())
        return dtDate;
    return QDate(model.m_nShownYear, model.m_nShownMonth, 1);
}

CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_dtDate(QDate::currentDate())
    , m_dtMinimumDate(QDate::fromJulianDay(1))
    , m_dtMaximumDate(7999, 12, 31)
    , m_nShownYear(m_dtDate.year())
    , m_nShownMonth(m_dtDate.month())
    , m_dtSelectBegin(m_dtDate)
    , m_dtSelectEnd(m_dtDate)
{
    // The column offset starts at 1, so this removes the week-number column. The row offset of 1
    // already fits the default day-name header.
    ChangeFirstColumn(0);
    InternalUpdate();
}

void CCalendarModel::SetView(CCalendarView* pView)
{
    m_pView = pView;
}

void CCalendarModel::SetWeekNumbersShown(bool bShown)
{
    ChangeFirstColumn(bShown ? 1 : 0);
    InternalUpdate();
}

// Rows come and go at the top, above the weeks. The notified range is inclusive, hence the -1:
// going from 0 to 1 announces rows 0 to 0. An unchanged value announces nothing.
void CCalendarModel::ChangeFirstRow(int nFirstRow)
{
    if (nFirstRow > m_nFirstRow) {
        beginInsertRows(QModelIndex(), 0, nFirstRow - m_nFirstRow - 1);
        m_nFirstRow = nFirstRow;
        endInsertRows();
    } else if (nFirstRow < m_nFirstRow) {
        beginRemoveRows(QModelIndex(), 0, m_nFirstRow - nFirstRow - 1);
        m_nFirstRow = nFirstRow;
        endRemoveRows();
    }
}

void CCalendarModel::ChangeFirstColumn(int nFirstColumn)
{
    if (nFirstColumn > m_nFirstColumn) {
        beginInsertColumns(QModelIndex(), 0, nFirstColumn - m_nFirstColumn - 1);
        m_nFirstColumn = nFirstColumn;
        endInsertColumns();
    } else if (nFirstColumn < m_nFirstColumn) {
        beginRemoveColumns(QModelIndex(), 0, m_nFirstColumn - nFirstColumn - 1);
        m_nFirstColumn = nFirstColumn;
        endRemoveColumns();
    }
}

// Qt numbers days 1 (Monday) to 7 (Sunday), so the sum wraps past 7: with Sunday first, the second
// day column gives 7 + 1 = 8, then 1. Columns outside the day grid answer Sunday, so callers check
// the range first.
Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    const int c = column - m_nFirstColumn;
    if (c < 0 || c > 6)
        return Qt::Sunday;
    int day = m_firstDay + c;
    if (day > 7)
        day -= 7;
    return Qt::DayOfWeek(day);
}

// Inverse of DayOfWeekForColumn. With Sunday first, Wednesday gives 3 - 7 = -4, wrapped to 3, or
// table column 4 when week numbers are shown.
int CCalendarModel::ColumnForDayOfWeek(Qt::DayOfWeek day) const
{
    if (day < 1 || day > 7)
        return -1;
    int column = day - m_firstDay;
    if (column < 0)
        column += 7;
    return column + m_nFirstColumn;
}

// The first valid day of the shown month, or a null date when year and month name no month, which
// leaves the whole page without dates.
QDate CCalendarModel::ReferenceDate() const
{
    for (int day = 1; day <= 31; ++day) {
        const QDate dtDate(m_nShownYear, m_nShownMonth, day);
        if (dtDate.isValid())
            return dtDate;
    }
    return QDate();
}

int CCalendarModel::ColumnForFirstOfMonth(const QDate& date) const
{
    const int dayOfWeek = date.dayOfWeek();
    const int column = dayOfWeek >= 1 && dayOfWeek <= 7 ? ColumnForDayOfWeek(Qt::DayOfWeek(dayOfWeek)) : -1;
    // Steps back from the date's own column to that of the 1st; the 8 is one day plus a full week
    // that keeps the sum positive. Friday 17 May 2024 in column 5 gives (5 - 3 + 8) % 7 = 3, a
    // Wednesday. The result can wrap: table column 7, possible with week numbers, becomes 0, and
    // the callers' row shift makes up for it.
    return (column - date.day() % 7 + 8) % 7;
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    const QDate dtDate = PageDateForCell(*this, row, column);
    if (dtDate.isValid() && !m_bShowOtherDays && dtDate.month() != m_nShownMonth)
        return QDate();
    return dtDate;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    if (!row && !column)
        return;
    // Preset to -1, so each early return below reports that the date is not on the page.
    if (row)
        *row = -1;
    if (column)
        *column = -1;

    const QDate dtRef = ReferenceDate();
    if (!dtRef.isValid())
        return;
    const int nFirstColumn = ColumnForFirstOfMonth(dtRef);

    // Truncating division, with the remainder brought back into 0..6 by hand.
    const int p = int(dtRef.daysTo(date)) - m_nFirstColumn + nFirstColumn + dtRef.day() - 1;
    // For May 2024 with Sunday first and no week numbers, 27 April gives p = -1. Quotient 0 and
    // remainder -1 become row -1 and column 6, which the range test rejects.
    int c = p % 7;
    int r = p / 7;
    if (c < 0) {
        c += 7;
        r -= 1;
    }
    // Must match the shift in PageDateForCell, or a date would be found one row away from where it
    // is drawn.
    if (nFirstColumn - m_nFirstColumn < 1)
        r += 1;
    if (r < 0 || r > kWeekRows - 1 || c < 0 || c > kDayColumns - 1)
        return;
    if (row)
        *row = r + m_nFirstRow;
    if (column)
        *column = c + m_nFirstColumn;
}

QString CCalendarModel::DayName(Qt::DayOfWeek day) const
{
    if (m_horHeaderFormat != struCalendarData::SingleLetterDayNames)
        return QString();
    // Without a view the GUI locale stands in: a view inside the calendar
    // widget inherits it.
    const QLocale locale = m_pView ? m_pView->locale() : GetGuiLocale();
    // When the locale's standalone narrow name equals its ordinary one, the first character is
    // enough; a differing standalone name is kept whole.
    const QString strName = locale.standaloneDayName(day, QLocale::NarrowFormat);
    if (strName == locale.dayName(day, QLocale::NarrowFormat))
        return strName.left(1);
    return strName;
}

// Formats are layered, later ones overriding earlier ones: palette, header format, weekday format,
// date format. The out-of-range background and the grey text of other months come last, so they
// win even over a format set for that date.
QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const
{
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    QTextCharFormat format;
    if (m_pView) {
        palette = m_pView->palette();
        if (!m_pView->isEnabled())
            group = QPalette::Disabled;
        else if (!m_pView->isActiveWindow())
            group = QPalette::Inactive;
        format.setFont(m_pView->font());
    }

    const bool bHeader = m_horHeaderFormat != struCalendarData::NoHeader && row == 0;
    format.setBackground(palette.brush(group, bHeader ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (bHeader)
        format.merge(m_headerFormat);

    if (column >= m_nFirstColumn && column < m_nFirstColumn + kDayColumns) {
        const auto it = m_dayFormats.constFind(DayOfWeekForColumn(column));
        if (it != m_dayFormats.constEnd())
            format.merge(it.value());
    }

    if (!bHeader) {
        const QDate dtDate = DateForCell(row, column);
        format.merge(m_dateFormats.value(dtDate));
        if (!dtDate.isValid() || dtDate < m_dtMinimumDate || dtDate > m_dtMaximumDate)
            format.setBackground(palette.brush(group, QPalette::Window));
        if (!dtDate.isValid() || dtDate.month() != m_nShownMonth)
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    }
    return format;
}

void CCalendarModel::SetDate(const QDate& date)
{
    QDate dtDate = date;
    // An invalid date selects the minimum date.
    if (!dtDate.isValid() || dtDate < m_dtMinimumDate)
        dtDate = m_dtMinimumDate;
    else if (dtDate > m_dtMaximumDate)
        dtDate = m_dtMaximumDate;
    // Compared after clamping: a repeat past a range end changes nothing.
    if (dtDate == m_dtDate)
        return;
    m_dtDate = dtDate;
    m_dtSelectBegin = m_dtDate;
    m_dtSelectEnd = m_dtDate;
    emit SignalDateChanged(m_dtDate, m_dtDate);
}

// Marks a range without moving m_dtDate or clamping to the allowed dates.
void CCalendarModel::SetSelectDate(const QDate& dtBegin, const QDate& dtEnd)
{
    if (dtBegin == m_dtSelectBegin && dtEnd == m_dtSelectEnd)
        return;
    m_dtSelectBegin = dtBegin;
    m_dtSelectEnd = dtEnd;
    emit SignalDateChanged(dtBegin, dtEnd);
}

void CCalendarModel::ShowMonth(int year, int month)
{
    if (m_nShownYear == year && m_nShownMonth == month)
        return;
    m_nShownYear = year;
    m_nShownMonth = month;
    InternalUpdate();
}

// Announces every cell and both headers as changed, since a new month, range or first weekday can
// alter any of them.
void CCalendarModel::InternalUpdate()
{
    const QModelIndex begin = index(0, 0);
    const QModelIndex end = index(m_nFirstRow + kWeekRows - 1, m_nFirstColumn + kDayColumns - 1);
    emit dataChanged(begin, end);
    emit headerDataChanged(Qt::Vertical, 0, m_nFirstRow + kWeekRows - 1);
    emit headerDataChanged(Qt::Horizontal, 0, m_nFirstColumn + kDayColumns - 1);
}

// Raising the minimum past the maximum drags the maximum along, so the range never turns empty.
// Setting the minimum and then the maximum therefore reaches any ordered pair of valid dates.
// m_dtDate is clamped without SignalDateChanged.
void CCalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_dtMinimumDate)
        return;
    m_dtMinimumDate = date;
    if (m_dtMaximumDate < m_dtMinimumDate)
        m_dtMaximumDate = m_dtMinimumDate;
    if (m_dtDate < m_dtMinimumDate)
        m_dtDate = m_dtMinimumDate;
    InternalUpdate();
}

void CCalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_dtMaximumDate)
        return;
    m_dtMaximumDate = date;
    if (m_dtMinimumDate > m_dtMaximumDate)
        m_dtMinimumDate = m_dtMaximumDate;
    if (m_dtDate > m_dtMaximumDate)
        m_dtDate = m_dtMaximumDate;
    InternalUpdate();
}

// A reversed pair is swapped here, where the single setters would move the other end.
void CCalendarModel::SetRange(const QDate& min, const QDate& max)
{
    m_dtMinimumDate = min;
    m_dtMaximumDate = max;
    if (m_dtMinimumDate > m_dtMaximumDate)
        qSwap(m_dtMinimumDate, m_dtMaximumDate);
    if (m_dtDate < m_dtMinimumDate)
        m_dtDate = m_dtMinimumDate;
    if (m_dtDate > m_dtMaximumDate)
        m_dtDate = m_dtMaximumDate;
    InternalUpdate();
}

void CCalendarModel::SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_horHeaderFormat)
        return;
    const struCalendarData::HorizontalHeaderFormat old = m_horHeaderFormat;
    m_horHeaderFormat = format;
    // The row offset changes only on crossing NoHeader; switching between two other values keeps
    // the header row and just refreshes it.
    if (old == struCalendarData::NoHeader)
        ChangeFirstRow(1);
    else if (format == struCalendarData::NoHeader)
        ChangeFirstRow(0);
    InternalUpdate();
}

void CCalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    InternalUpdate();
}

Qt::DayOfWeek CCalendarModel::FirstColumnDay() const
{
    return m_firstDay;
}

// Sends no change notification of its own.
void CCalendarModel::SetOtherDayShown(bool bShown)
{
    m_bShowOtherDays = bShown;
}

bool CCalendarModel::IsOtherDayShown() const
{
    return m_bShowOtherDays;
}

int CCalendarModel::rowCount(const QModelIndex&) const
{
    return m_nFirstRow + kWeekRows;
}

int CCalendarModel::columnCount(const QModelIndex&) const
{
    return m_nFirstColumn + kDayColumns;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole) {
        if (m_horHeaderFormat != struCalendarData::NoHeader && row == 0 && column >= m_nFirstColumn
            && column < m_nFirstColumn + kDayColumns)
            return DayName(DayOfWeekForColumn(column));
        const QDate dtDate = DateForCell(row, column);
        return dtDate.isValid() ? QString::number(dtDate.day()) : QString();
    }

    // Built for every role that gets this far, even those that end in an empty QVariant.
    const QTextCharFormat format = FormatForCell(row, column);
    switch (role) {
    case Qt::ToolTipRole:
        return format.toolTip();
    case Qt::FontRole:
        return format.font();
    case Qt::BackgroundRole:
        return format.background().color();
    case Qt::ForegroundRole:
        return format.foreground().color();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    const QDate dtDate = DateForCell(index.row(), index.column());
    // Both ends of the range are selectable. Cells without a date, such as the header, keep the
    // default flags.
    if (dtDate.isValid() && (dtDate < m_dtMinimumDate || dtDate > m_dtMaximumDate))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

} // namespace OstraGUIToolkit
