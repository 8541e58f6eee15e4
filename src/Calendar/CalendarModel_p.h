#ifndef OSTRAGUITOOLKIT_CALENDARMODEL_P_H
#define OSTRAGUITOOLKIT_CALENDARMODEL_P_H

#include <QDate>
#include <QModelIndex>

namespace OstraGUIToolkit {

class CCalendarModel;

// The six-week date of a cell, neighbouring days included even while they
// are hidden; a null date outside the table.
QDate PageDateForCell(const CCalendarModel& model, int row, int column);

// The date the keyboard and the page buttons start from: that of the current
// index, or the first of the shown month when there is none.
QDate DateOrFirstOfShownMonth(const CCalendarModel& model, const QModelIndex& current);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CALENDARMODEL_P_H
