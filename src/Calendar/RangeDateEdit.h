/*
 * Declares two line edits that hold a begin and an end, show them as one text and let a drop-down
 * picker change them. Each keeps the accepted pair itself, apart from what the picker currently
 * has selected. Setting a range from code goes through the same change check as the picker's
 * result, so it emits the change signal too.
 */
#ifndef OSTRAGUITOOLKIT_RANGEDATEEDIT_H
#define OSTRAGUITOOLKIT_RANGEDATEEDIT_H

#include "Core/GUIToolkitGlobal.h"
#include "LineEdit/FancyLineEdit.h"

#include <QColor>
#include <QDate>
#include <QDateTime>

namespace OstraGUIToolkit {

class CBeginEndCalendarTimePopup;

// A read-only "yyyy.MM.dd-yyyy.MM.dd" field whose calendar button drops down
// the range picker; only a confirmed range changes it.
class OSTRAGUITOOLKIT_EXPORT CRangeDateEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CRangeDateEdit(QWidget* parent = nullptr);

    // Stores the pair as given; the order of the dates is tested just for confirmed picks.
    void SetDateRange(const QDate& dtBegin, const QDate& dtEnd);
    void GetDateRange(QDate& dtBegin, QDate& dtEnd);

signals:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private slots:
    void OnShowCalendar();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    // Need not be a slot, because it is connected through a member pointer.
    void OnConfirmed();

    // Null until the calendar is first opened.
    CBeginEndCalendarTimePopup* m_pPopup = nullptr;
    // Must stay declared before m_dtEnd, which the constructor initialises from it.
    QDate m_dtBegin;
    QDate m_dtEnd;
};

// A read-only "MM.dd hh:mm-MM.dd hh:mm" field with the range picker with
// time; by default it refuses ranges over 31 calendar days.
class OSTRAGUITOOLKIT_EXPORT CRangeDateTimeEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CRangeDateTimeEdit(QWidget* parent = nullptr);

    void SetDateTimeRange(const QDateTime& dtBegin, const QDateTime& dtEnd);
    void GetDateTimeRange(QDateTime& dtBegin, QDateTime& dtEnd);
    void SetRangeEnable(bool bEnable);
    bool IsRangeEnable();

    void ClearBeginMark();
    void ClearEndMark();
    void SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color);
    void SetEndCalendarDayMarkColor(const QDate& date, const QColor& color);
    QDate GetSelectedBeginDate() const;
    QDate GetSelectedEndDate() const;
    int GetBeginYearShown() const;
    int GetBeginMonthShown() const;
    int GetEndYearShown() const;
    int GetEndMonthShown() const;

signals:
    void SignalCalendarShow();
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    // Carries no hint which of the two calendars moved; the four getters for the shown year and
    // month tell them apart.
    void SignalYearMonthChanged(int iYear, int iMonth);
    // Connections made by name must use this exact spelling.
    void SignalDataTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private slots:
    void OnShowCalendar();
    void OnDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private:
    CBeginEndCalendarTimePopup* m_pPopup = nullptr;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
    bool m_bRangeLimit = true;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_RANGEDATEEDIT_H
