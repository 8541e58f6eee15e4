#ifndef OSTRAGUITOOLKIT_BEGINENDCALENDARWIDGET_H
#define OSTRAGUITOOLKIT_BEGINENDCALENDARWIDGET_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QTime>
#include <QWidget>

class Ui_CBeginEndCalendarWidgetClassUi;

namespace OstraGUIToolkit {

class CCalendarWidget;
class CHourTimeEditPopup;
class CMinuteTimeEditPopup;

// Two month calendars side by side for a begin and an end date (and, with
// time, a time each). Confirm reports the range unless the begin is later
// than the end, which the bottom-right notification explains.
class OSTRAGUITOOLKIT_EXPORT CBeginEndCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBeginEndCalendarWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    CBeginEndCalendarWidget(QWidget* parent, bool bWithTime, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBeginEndCalendarWidget() override;

    void SetWithTime();
    void SetDate(const QDate& dtBegin, const QDate& dtEnd);
    void SetDateTime(const QDateTime& dtBegin, const QDateTime& dtEnd);
    void SetDateRange(const QDate& min, const QDate& max);
    // Only the date parts limit the calendars; times are free.
    void SetDateTimeRange(const QDateTime& min, const QDateTime& max);

    QDate GetSelectedBeginDate() const;
    QDate GetSelectedEndDate() const;
    int GetBeginYearShown() const;
    int GetBeginMonthShown() const;
    int GetEndYearShown() const;
    int GetEndMonthShown() const;

    void SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color);
    void SetEndCalendarDayMarkColor(const QDate& date, const QColor& color);
    void ClearBeginMark();
    void ClearEndMark();

signals:
    // Either calendar's new current date (both arguments that date), or the
    // confirmed range.
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    void SignalClickedConfirmBtn();
    void SignalYearMonthChanged(int iYear, int iMonth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnClickedTimeEdit();
    void OnHidePopupTimeWnd();
    void OnClickedConfirmBtn();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    void Init();
    void ConnectHideGrids();
    void SetBeginPage(const QDate& date);
    void SetEndPage(const QDate& date);
    void UpdateTodayLabel();

    Ui_CBeginEndCalendarWidgetClassUi* m_pUi = nullptr;
    bool m_bWithTime = false;
    QDate m_dtBegin;
    QDate m_dtEnd;
    QTime m_tmBegin;
    QTime m_tmEnd;
    QPointer<CHourTimeEditPopup> m_pBeginHourPopup;
    QPointer<CHourTimeEditPopup> m_pEndHourPopup;
    QPointer<CMinuteTimeEditPopup> m_pBeginMinutePopup;
    QPointer<CMinuteTimeEditPopup> m_pEndMinutePopup;
};

// The range picker as a pop-up window that hides on Confirm and on a press
// outside itself.
class OSTRAGUITOOLKIT_EXPORT CBeginEndCalendarTimePopup : public CBeginEndCalendarWidget
{
    Q_OBJECT

public:
    explicit CBeginEndCalendarTimePopup(bool bWithTime, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnClickedConfirmBtn();
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_BEGINENDCALENDARWIDGET_H
