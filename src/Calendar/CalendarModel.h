#ifndef OSTRAGUITOOLKIT_CALENDARMODEL_H
#define OSTRAGUITOOLKIT_CALENDARMODEL_H

#include "Core/GUIToolkitGlobal.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QTextCharFormat>

namespace OstraGUIToolkit {

class CCalendarView;

struct struCalendarData
{
    // Any value other than these two keeps a header row with empty names;
    // the fixed type keeps such values defined.
    enum HorizontalHeaderFormat : int {
        NoHeader = 0,
        SingleLetterDayNames = 1
    };
};

// One month as a table: an optional day-name row over six weeks of seven
// days. Nothing is stored per cell; every answer is computed from the shown
// month. The view and the widget read the fields directly.
class OSTRAGUITOOLKIT_EXPORT CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CCalendarModel(QObject* parent = nullptr);

    void SetView(CCalendarView* pView);
    void SetWeekNumbersShown(bool bShown);

    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(Qt::DayOfWeek day) const;
    QDate ReferenceDate() const;
    int ColumnForFirstOfMonth(const QDate& date) const;
    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate& date, int* row, int* column) const;
    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;

    void SetDate(const QDate& date);
    void SetSelectDate(const QDate& dtBegin, const QDate& dtEnd);
    void ShowMonth(int year, int month);
    void InternalUpdate();
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    void SetRange(const QDate& min, const QDate& max);
    void SetHorHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    void SetFirstColumnDay(Qt::DayOfWeek day);
    Qt::DayOfWeek FirstColumnDay() const;
    void SetOtherDayShown(bool bShown);
    bool IsOtherDayShown() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // These only announce the change; the counts follow the fields.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    int m_nFirstColumn = 1;
    int m_nFirstRow = 1;
    QDate m_dtDate;
    QDate m_dtMinimumDate;
    QDate m_dtMaximumDate;
    int m_nShownYear = 0;
    int m_nShownMonth = 0;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    struCalendarData::HorizontalHeaderFormat m_horHeaderFormat = struCalendarData::SingleLetterDayNames;
    bool m_bShowOtherDays = true;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    CCalendarView* m_pView = nullptr;
    QDate m_dtSelectBegin;
    QDate m_dtSelectEnd;

signals:
    void SignalDateChanged(const QDate& dtBegin, const QDate& dtEnd);

private:
    // Row and column counts change between the begin and end notifications,
    // so attached views read the new counts once they are told.
    void ChangeFirstRow(int nFirstRow);
    void ChangeFirstColumn(int nFirstColumn);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CALENDARMODEL_H
