#ifndef OSTRAGUITOOLKIT_CALENDARVIEW_H
#define OSTRAGUITOOLKIT_CALENDARVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QDate>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

namespace OstraGUIToolkit {

class CCalendarModel;
class CCalendarWidget;

// The day table of the month calendar. It reports keys, wheel turns, clicks
// and drags as dates and leaves the model to the widget's slots; a left-button
// drag over the shown month selects the days between in reading order.
class OSTRAGUITOOLKIT_EXPORT CCalendarView : public QTableView
{
    Q_OBJECT

public:
    explicit CCalendarView(QWidget* parent = nullptr);

    void Update();
    void keyboardSearch(const QString& search) override;

signals:
    void SignalShowDate(QDate date);
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    void SignalClicked(QDate date);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void SignalEnterCalendar();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    CCalendarModel* CalendarModel() const;
    QDate SelectableDateAt(const QPoint& pos) const;

    bool m_bValidDateClicked = false;
    QPersistentModelIndex m_pressIndex;
    QPersistentModelIndex m_lastIndex;
    bool m_bPressedInShownMonth = false;
};

// Paints a cell the standard way, then lets the calendar widget add its
// marks and header pixmaps.
class OSTRAGUITOOLKIT_EXPORT CCalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CCalendarDelegate(CCalendarWidget* pCalendarWidget);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CCalendarWidget* m_pCalendarWidget = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CALENDARVIEW_H
