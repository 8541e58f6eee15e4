/*
 * Declares a month calendar widget built from a generated form, a CCalendarModel and its own list
 * of coloured day marks. Callers choose the selection, date limits, text formats and shown page
 * through the public methods, and the signals carry clicks, new ranges and page changes back. The
 * marks and week pixmaps live in the widget rather than in the model, so paintCell has them at
 * hand when it draws over a cell. Selection, limits and pixmaps are also Qt properties and can be
 * set by name.
 */
#ifndef OSTRAGUITOOLKIT_CALENDARWIDGET_H
#define OSTRAGUITOOLKIT_CALENDARWIDGET_H

#include "Calendar/CalendarModel.h"
#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <QTextCharFormat>
#include <QVector>

// Declared outside the namespace, where the form class lives. The forward declaration keeps the
// generated form header out of this one.
class Ui_CCalendarWidgetUi;

namespace OstraGUIToolkit {

// The month calendar: a month and year navigation bar over six weeks of one
// month, with red weekends, a drag-selected range in multi-selection mode and
// coloured day marks in the bottom-right corner of a day.
class OSTRAGUITOOLKIT_EXPORT CCalendarWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QDate GetSelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate GetMinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate GetMaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek GetFirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(QPixmap m_pixLeftWeek READ GetLeftWeekPixmap WRITE SetLeftWeekPixmap)
    Q_PROPERTY(QPixmap m_pixMidWeek READ GetMidWeekPixmap WRITE SetMidWeekPixmap)
    Q_PROPERTY(QPixmap m_pixRightWeek READ GetRightWeekPixmap WRITE SetRightWeekPixmap)

public:
    // The view's selection modes; other values reach the view unchanged.
    enum SelectionMode : int {
        // The numbers equal those of QAbstractItemView::SelectionMode. As values reach the view
        // unchanged, renumbering them here would select a different mode there.
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2
    };
    Q_ENUM(SelectionMode)

    explicit CCalendarWidget(QWidget* parent = nullptr);
    // Defined out of line because the form class is incomplete here, and code that deletes m_pUi
    // needs its full definition.
    ~CCalendarWidget() override;

    // Draws the day marks and the header pixmaps over a painted cell.
    virtual void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QDate GetSelectedDate() const;
    // Fills both ends of the range through its references. The overload without arguments returns
    // a single date and is the one the property reads.
    void GetSelectedDate(QDate& dtBegin, QDate& dtEnd) const;
    void SetSelectedDate(const QDate& date);
    void SetSelectedDate(const QDate& dtBegin, const QDate& dtEnd);
    QDate GetCurrentDate() const;

    // The shown page is separate from the current index, which can be absent, so a page can be on
    // view without any current date.
    int GetYearShown() const;
    int GetMonthShown() const;
    void ShowYearMonth(int year, int month);
    void SetCurrentYearMonth(int year, int month);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();

    QDate GetMinimumDate() const;
    QDate GetMaximumDate() const;
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetDateRange(const QDate& min, const QDate& max);

    // The format type is nested in struCalendarData, and a nested type cannot be forward-declared
    // from outside. That is why this header includes CalendarModel.h in full.
    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    void SetOtherDayShown(bool bShown);
    Qt::DayOfWeek GetFirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);
    // Returns the whole map by value, sorted by date. Changing the copy does not change the
    // calendar; use SetDateTextFormat for that.
    QMap<QDate, QTextCharFormat> GetDateTextFormat() const;
    QTextCharFormat GetDateTextFormat(const QDate& date) const;
    // A null date clears every date format.
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    void SetDayMarkColor(const QDate& date, const QColor& color);
    void RemoveDayMark(const QDate& date);
    void RemoveAllDayMarkByColor(const QColor& color);
    void ClearAllDayMark();
    // Takes a date, despite the name. The returned colour is the sole result, so it must also
    // stand for a day without a mark.
    QColor GetColorByTickType(const QDate& date) const;

    void UpdateCell(const QDate& date);
    void UpdateCells();
    void UpdateCurrentPage(const QDate& date);
    void Update();
    void UpdateYearMonthLabel();
    void UpdateButtonIcons();
    void UpdateBtnState();

    bool IsHeaderVisible() const;
    void SetHeaderVisible(bool bVisible);

    // The matching property is called m_pixLeftWeek, like the member. Code or style sheets that
    // set it by name depend on that spelling. Returning a QPixmap by value is cheap because its
    // data is shared.
    QPixmap GetLeftWeekPixmap() const;
    void SetLeftWeekPixmap(const QPixmap& pixmap);
    QPixmap GetMidWeekPixmap() const;
    void SetMidWeekPixmap(const QPixmap& pixmap);
    QPixmap GetRightWeekPixmap() const;
    void SetRightWeekPixmap(const QPixmap& pixmap);

signals:
    void SignalSelectionChanged();
    void SignalClicked(QDate date);
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalYearMonthChanged(int iYear, int iMonth);
    void SignalEnterCalendar();
    void SignalPrevMonthClicked();
    void SignalNextMonthClicked();
    void SignalPrevYearClicked();
    void SignalNextYearClicked();

protected slots:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void OnSelectDate(QDate dtBegin, QDate dtEnd);
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    // The date the page buttons start from: the current index's, or the
    // first of the shown month when the view has no current index.
    QDate PageStartDate() const;
    void AfterRangeChange(const QDate& dtOldDate);
    void RepaintFormats();

    Ui_CCalendarWidgetUi* m_pUi = nullptr;
    QPixmap m_pixLeftWeek;
    QPixmap m_pixMidWeek;
    QPixmap m_pixRightWeek;
    // A plain list of pairs: finding a day means a scan, and the container itself does not stop a
    // date from appearing twice.
    QVector<QPair<QDate, QColor>> m_vecDayMarks;
    CCalendarModel* m_pModel = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CALENDARWIDGET_H
