#ifndef OSTRAGUITOOLKIT_DATETIMEEDIT_H
#define OSTRAGUITOOLKIT_DATETIMEEDIT_H

#include "Core/GUIToolkitGlobal.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QVariant>

namespace OstraGUIToolkit {

class CCalendarTimePopup;
class CComplexCalendarTimePopup;

// A "yyyy-MM-dd hh:mm:ss" field, never before the Unix epoch, whose arrow
// drops down the calendar with a time row; values arrive through Confirm.
class OSTRAGUITOOLKIT_EXPORT CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    explicit CDateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    explicit CDateTimeEdit(const QDate& date, QWidget* parent = nullptr);
    explicit CDateTimeEdit(const QTime& time, QWidget* parent = nullptr);
    // The value is taken by the type it holds; the parser is always a
    // date-time one, so a time value does not pin the field to one day.
    CDateTimeEdit(const QVariant& value, QVariant::Type parserType, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Init();
    // Defaults first, then the value.
    void InitWithValue(const QDateTime& dateTime);

    CComplexCalendarTimePopup* m_pPopup = nullptr;
};

class OSTRAGUITOOLKIT_EXPORT CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* parent = nullptr);
};

// A "yyyy-MM-dd" field whose arrow drops down the toolkit's month calendar,
// which the field follows live.
class OSTRAGUITOOLKIT_EXPORT CYearMonthDayEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CYearMonthDayEdit(QWidget* parent = nullptr);
    explicit CYearMonthDayEdit(const QDate& date, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnTextChanged();

private:
    void Init();

    CCalendarTimePopup* m_pPopup = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_DATETIMEEDIT_H
