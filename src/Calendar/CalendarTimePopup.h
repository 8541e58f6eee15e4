#ifndef OSTRAGUITOOLKIT_CALENDARTIMEPOPUP_H
#define OSTRAGUITOOLKIT_CALENDARTIMEPOPUP_H

#include "Core/GUIToolkitGlobal.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class Ui_CCalendarTimeWidgetClassUi;

namespace OstraGUIToolkit {

class CCalendarWidget;
class CHourTimeEditPopup;
class CMinuteTimeEditPopup;

// A drop-down month calendar that reports to its date field with the four
// signals of a standard date field's own calendar pop-up.
class OSTRAGUITOOLKIT_EXPORT CCalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    // Without a calendar the pop-up makes its own, with rounded top corners.
    explicit CCalendarTimePopup(QWidget* parent = nullptr, CCalendarWidget* pCalendar = nullptr);

    // A null calendar, or the one installed, changes nothing.
    void SetCalendarWidget(CCalendarWidget* pCalendar);
    QDate SelectedDate() const;
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& min, const QDate& max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

signals:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    void resetButton();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    QPointer<CCalendarWidget> m_pCalendar;
    QDate m_dtOldDate;
    // Set by any choice; only Escape clears it, so only then does closing
    // report the opening date.
    bool m_bDateChanged = false;
};

// A month calendar with a "Time:" row and a Confirm button that reports the
// chosen date and time.
class OSTRAGUITOOLKIT_EXPORT CCalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalendarTimeWidget() override;

    void SetDateTime(const QDateTime& dateTime);
    void SetDateRange(const QDate& min, const QDate& max);
    void GetDateTime(QDateTime& dateTime) const;

signals:
    void SignalDateChanged(QDateTime dtTime);
    void SignalClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

private:
    Ui_CCalendarTimeWidgetClassUi* m_pUi = nullptr;
    QDateTime m_dtGiven;
    QPointer<CHourTimeEditPopup> m_pHourPopup;
    QPointer<CMinuteTimeEditPopup> m_pMinutePopup;
};

// The calendar with time row as a pop-up window that hides on Confirm.
class OSTRAGUITOOLKIT_EXPORT CComplexCalendarTimePopup : public CCalendarTimeWidget
{
    Q_OBJECT

public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnClickedConfirmBtn();
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CALENDARTIMEPOPUP_H
