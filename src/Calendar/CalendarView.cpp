/*
 * Turns keys, wheel turns, clicks and drags on the day table into dates and sends them out as
 * signals, without writing a date to the model itself. A click or drag runs through press, move
 * and release, which share the pressed cell, the last cell reached and two flags, so the release
 * only reports what a valid press began. The selection made while dragging is a preview; the slots
 * behind the signals rebuild it from the model. Without a calendar model the input handlers fall
 * back on the standard table. The delegate paints each cell and then hands it to the calendar
 * widget for its additions.
 */
#include "Calendar/CalendarView.h"

#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarModel_p.h"
#include "Calendar/CalendarWidget.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace OstraGUIToolkit {

CCalendarView::CCalendarView(QWidget* parent)
    : QTableView(parent)
{
    // The mouse and cursor handlers do nothing with dates in this mode, so the table is passive
    // until the owner sets another one.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab then moves the focus out of the calendar instead of from cell to cell.
    setTabKeyNavigation(false);
    setShowGrid(false);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Opens the protected updateGeometries() to the calendar widget, which calls it after showing
// another month.
void CCalendarView::Update()
{
    updateGeometries();
}

// Left empty on purpose: the standard search would move the current cell to one whose text matches
// the typed digits, with no date signal sent.
void CCalendarView::keyboardSearch(const QString&)
{
}

CCalendarModel* CCalendarView::CalendarModel() const
{
    return qobject_cast<CCalendarModel*>(model());
}

// Needs a calendar model, so callers test for one first. Both limits of the range are themselves
// selectable; a day outside them gives an invalid date, which callers treat as no hit.
QDate CCalendarView::SelectableDateAt(const QPoint& pos) const
{
    const CCalendarModel* pModel = CalendarModel();
    const QModelIndex index = indexAt(pos);
    const QDate dtDate = pModel->DateForCell(index.row(), index.column());
    if (!dtDate.isValid() || dtDate < pModel->m_dtMinimumDate || dtDate > pModel->m_dtMaximumDate)
        return QDate();
    return dtDate;
}

QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    CCalendarModel* pModel = CalendarModel();
    if (!pModel)
        return QTableView::moveCursor(cursorAction, modifiers);
    if (selectionMode() == QAbstractItemView::NoSelection)
        return currentIndex();

    // The date is stepped rather than the cell, so a move can leave the page, and the widget then
    // shows the new month.
    QDate dtDate = DateOrFirstOfShownMonth(*pModel, currentIndex());
    const bool bRightToLeft = isRightToLeft();
    switch (cursorAction) {
    case MoveUp:
        dtDate = dtDate.addDays(-7);
        break;
    case MoveDown:
        dtDate = dtDate.addDays(7);
        break;
    case MoveLeft:
        // In a right-to-left layout later days lie to the left, so the Left key adds a day there.
        dtDate = dtDate.addDays(bRightToLeft ? 1 : -1);
        break;
    case MoveRight:
        dtDate = dtDate.addDays(bRightToLeft ? -1 : 1);
        break;
    case MoveHome:
        dtDate = QDate(dtDate.year(), dtDate.month(), 1);
        break;
    case MoveEnd:
        dtDate = QDate(dtDate.year(), dtDate.month(), dtDate.daysInMonth());
        break;
    case MovePageUp:
        // addMonths() keeps the day where it can and otherwise takes the last of the month: 31
        // March 2023 goes back to 28 February.
        dtDate = dtDate.addMonths(-1);
        break;
    case MovePageDown:
        dtDate = dtDate.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    }
    // The true flag makes the widget rebuild the selection and report it even if the date comes
    // out unchanged.
    emit SignalChangeDate(dtDate, true);
    // The widget has moved the current index by now; returning it keeps the
    // base class from moving it again.
    return currentIndex();
}

void CCalendarView::mousePressEvent(QMouseEvent* event)
{
    CCalendarModel* pModel = CalendarModel();
    if (!pModel) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection || event->button() != Qt::LeftButton)
        return;

    // Cleared on each press, so an earlier drag cannot carry over into this one.
    m_bPressedInShownMonth = false;
    const QDate dtDate = SelectableDateAt(event->pos());
    if (!dtDate.isValid()) {
        m_pressIndex = QModelIndex();
        m_bValidDateClicked = false;
        // An ignored event goes on to the parent widget, so a press beside the selectable days is
        // not swallowed.
        event->ignore();
    } else {
        m_bValidDateClicked = true;
        int row = -1;
        int column = -1;
        pModel->CellForDate(dtDate, &row, &column);
        if (row != -1 && column != -1) {
            m_pressIndex = pModel->index(row, column);
            m_bPressedInShownMonth = dtDate.month() == pModel->m_nShownMonth;
            // NoUpdate moves only the current cell; the highlighted days stay until the drag or
            // the release changes them.
            selectionModel()->setCurrentIndex(m_pressIndex, QItemSelectionModel::NoUpdate);
        }
    }
    // Starts at the pressed cell, so a release without any drag still has a cell to fall back on.
    m_lastIndex = m_pressIndex;
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CCalendarModel* pModel = CalendarModel();
    if (!pModel || selectionMode() == QAbstractItemView::NoSelection) {
        QTableView::mouseMoveEvent(event);
        return;
    }

    const QDate dtDate = SelectableDateAt(event->pos());
    if (!dtDate.isValid() || dtDate.month() != pModel->m_nShownMonth)
        return;
    int row = -1;
    int column = -1;
    pModel->CellForDate(dtDate, &row, &column);
    if (row == -1 || column == -1) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // Only a drag that began in the shown month selects days; otherwise just the current cell
    // follows the pointer.
    if (!m_bPressedInShownMonth || !m_pressIndex.isValid()) {
        selectionModel()->setCurrentIndex(pModel->index(row, column), QItemSelectionModel::NoUpdate);
        QTableView::mouseMoveEvent(event);
        return;
    }

    const QModelIndex cur = pModel->index(row, column);
    const QModelIndex press = m_pressIndex;
    const int nLastColumn = pModel->columnCount() - 1;
    QItemSelectionModel* pSelection = selectionModel();
    pSelection->clear();
    // Ordered by row only. Within one row the ends may come reversed, which QItemSelection puts
    // right.
    const QModelIndex start = cur.row() < press.row() ? cur : press;
    const QModelIndex end = cur.row() < press.row() ? press : cur;
    auto select = [&](const QModelIndex& from, const QModelIndex& to) {
        pSelection->select(QItemSelection(from, to), QItemSelectionModel::Select);
    };

    if (start.row() == end.row()) {
        const QModelIndex to = pModel->index(start.row(), end.column());
        select(start, to);
        m_lastIndex = to;
    } else {
        // Reading order instead of a rectangle: from row 2, column 5 to row 4, column 1 this
        // selects row 2 from column 5 on, all of row 3, and row 4 up to column 1.
        const QModelIndex firstRowEnd = pModel->index(start.row(), nLastColumn);
        select(start, firstRowEnd);
        m_lastIndex = firstRowEnd;
        for (int r = start.row() + 1; r < end.row(); ++r) {
            const QModelIndex rowEnd = pModel->index(r, nLastColumn);
            select(pModel->index(r, 0), rowEnd);
            m_lastIndex = rowEnd;
        }
        select(pModel->index(end.row(), 0), end);
        m_lastIndex = end;
    }
    QTableView::mouseMoveEvent(event);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CCalendarModel* pModel = CalendarModel();
    if (!pModel) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || selectionMode() == QAbstractItemView::NoSelection)
        return;
    // False if the press missed a selectable day or a double click came in between; this release
    // then reports nothing.
    if (!m_bValidDateClicked) {
        event->ignore();
        m_pressIndex = QModelIndex();
        return;
    }

    QDate dtDate = SelectableDateAt(event->pos());
    if (!dtDate.isValid()) {
        m_bValidDateClicked = false;
        m_pressIndex = QModelIndex();
        return;
    }

    // Both dates are read before a signal goes out, because a slot may show another month and the
    // same cell would then hold another day.
    const QDate dtPress = pModel->DateForCell(m_pressIndex.row(), m_pressIndex.column());
    // A release over a neighbouring month ends the drag at the last cell recorded within the shown
    // month.
    if (dtDate.month() != dtPress.month())
        dtDate = pModel->DateForCell(m_lastIndex.row(), m_lastIndex.column());

    // Dates go out in order: from the 14th back to the 10th is reported as 10 to 14. For a plain
    // click the flag tells whether several cells were highlighted, so that the widget redraws even
    // if the date is the old one.
    if (dtDate != dtPress && m_pressIndex.isValid())
        emit SignalSelectDate(qMin(dtPress, dtDate), qMax(dtPress, dtDate));
    else
        emit SignalChangeDate(dtDate, selectionModel()->selectedIndexes().size() >= 2);
    emit SignalClicked(dtDate);

    m_bValidDateClicked = false;
    m_pressIndex = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!CalendarModel()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // The release that follows a double click completes nothing.
    if (selectionMode() != QAbstractItemView::NoSelection)
        m_bValidDateClicked = false;
}

void CCalendarView::wheelEvent(QWheelEvent* event)
{
    CCalendarModel* pModel = CalendarModel();
    if (!pModel) {
        QTableView::wheelEvent(event);
        return;
    }
    // One notch of a common wheel is 120 units. Turning it up by 240 gives 2 steps and goes two
    // months back; less than 120 rounds to zero steps.
    const int nSteps = event->angleDelta().y() / 120;
    const QDate dtDate = DateOrFirstOfShownMonth(*pModel, currentIndex()).addMonths(-nSteps);
    emit SignalShowDate(dtDate);
    event->accept();
}

void CCalendarView::enterEvent(QEvent* event)
{
    if (CalendarModel())
        emit SignalEnterCalendar();
    QTableView::enterEvent(event);
}

// The calendar widget is also the parent and so owns the delegate, which a view does not do for
// its item delegate.
CCalendarDelegate::CCalendarDelegate(CCalendarWidget* pCalendarWidget)
    : QStyledItemDelegate(pCalendarWidget)
    , m_pCalendarWidget(pCalendarWidget)
{
}

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem copy = option;
    // Fills the copy with the font, palette and text of this index, so that paintCell() draws with
    // the cell's own format.
    initStyleOption(&copy, index);
    if (m_pCalendarWidget)
        m_pCalendarWidget->paintCell(painter, copy, index);
}

} // namespace OstraGUIToolkit
