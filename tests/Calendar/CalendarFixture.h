#ifndef OSTRA_TEST_CALENDARFIXTURE_H
#define OSTRA_TEST_CALENDARFIXTURE_H

#include "MouseSequence.h"
#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarView.h"
#include "Calendar/CalendarWidget.h"

#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QItemSelectionModel>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <QtTest>

#include <algorithm>

namespace OstraTest {

// A calendar inside a shown window, with its view and model at hand.
class CCalendarFixture
{
public:
    CCalendarFixture()
        : m_pCalendar(new OstraGUIToolkit::CCalendarWidget(&m_window))
        , m_pView(m_pCalendar->findChild<OstraGUIToolkit::CCalendarView*>(QStringLiteral("m_pView")))
        , m_pModel(qobject_cast<OstraGUIToolkit::CCalendarModel*>(m_pView->model()))
    {
        m_window.resize(300, 300);
    }

    bool Show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }

    QModelIndex Cell(const QDate& date) const
    {
        int row = -1;
        int column = -1;
        m_pModel->CellForDate(date, &row, &column);
        return m_pModel->index(row, column);
    }

    QPoint Pos(const QDate& date) const { return m_pView->visualRect(Cell(date)).center(); }

    QDate DateOf(const QModelIndex& index) const { return m_pModel->DateForCell(index.row(), index.column()); }

    QList<QDate> SelectedDates() const
    {
        QList<QDate> dates;
        for (const QModelIndex& index : m_pView->selectionModel()->selectedIndexes())
            dates.append(DateOf(index));
        std::sort(dates.begin(), dates.end());
        return dates;
    }

    QWidget* Viewport() const { return m_pView->viewport(); }

    QWidget m_window;
    OstraGUIToolkit::CCalendarWidget* m_pCalendar = nullptr;
    OstraGUIToolkit::CCalendarView* m_pView = nullptr;
    OstraGUIToolkit::CCalendarModel* m_pModel = nullptr;
};

inline QList<QDate> DateRange(const QDate& first, const QDate& last)
{
    QList<QDate> dates;
    for (QDate date = first; date <= last; date = date.addDays(1))
        dates.append(date);
    return dates;
}

// A left click on a day of a calendar's shown page.
inline void ClickDay(OstraGUIToolkit::CCalendarWidget* pCalendar, const QDate& date)
{
    auto* pView = pCalendar->findChild<OstraGUIToolkit::CCalendarView*>();
    auto* pModel = qobject_cast<OstraGUIToolkit::CCalendarModel*>(pView->model());
    int row = -1;
    int column = -1;
    pModel->CellForDate(date, &row, &column);
    Mouse::Click(pView->viewport(), pView->visualRect(pModel->index(row, column)).center());
}

// The drop-down arrow of a date field, in the field's coordinates.
inline QRect ArrowRect(QWidget* pField)
{
    QStyleOptionComboBox option;
    option.initFrom(pField);
    return pField->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pField);
}

// A press sent straight to a pop-up at a global position; returns whether
// the pop-up set Qt::WA_NoMouseReplay while handling it.
inline bool PressPopupAt(QWidget* pPopup, const QPoint& globalPos)
{
    pPopup->setAttribute(Qt::WA_NoMouseReplay, false);
    QMouseEvent press(QEvent::MouseButtonPress, pPopup->mapFromGlobal(globalPos), globalPos, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pPopup, &press);
    return pPopup->testAttribute(Qt::WA_NoMouseReplay);
}

// A press far outside the pop-up, which closes it.
inline void PressOutside(QWidget* pPopup)
{
    PressPopupAt(pPopup, pPopup->mapToGlobal(QPoint(-50, -50)));
}

} // namespace OstraTest

#endif // OSTRA_TEST_CALENDARFIXTURE_H
