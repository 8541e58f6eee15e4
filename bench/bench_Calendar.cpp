// What a page change of a multi-selection calendar costs when its selected
// range spans every selectable date, against a range that covers the same
// pages just as fully.
//
// Set-up: a calendar in multi-selection mode, the range set through
// SetSelectedDate(begin, end), then the page January 2024. One run times
// twenty ShowNextMonth() calls from there; every time is the median of
// repeated runs, in microseconds.

#include "Calendar/CalendarWidget.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVector>

#include <algorithm>
#include <cstdio>

using OstraGUIToolkit::CCalendarWidget;

namespace {

constexpr int kRuns = 15;
constexpr int kSteps = 20;

double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Null when the range did not survive or a page is not fully selected.
double TimePaging(const QDate& dtBegin, const QDate& dtEnd)
{
    CCalendarWidget calendar;
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    calendar.SetSelectedDate(dtBegin, dtEnd);
    QDate begin;
    QDate end;
    calendar.GetSelectedDate(begin, end);
    if (begin != dtBegin || end != dtEnd) {
        std::printf("the range %s..%s collapsed\n", qPrintable(dtBegin.toString(Qt::ISODate)),
                    qPrintable(dtEnd.toString(Qt::ISODate)));
        return 0;
    }
    auto* pView = calendar.findChild<QTableView*>(QStringLiteral("m_pView"));

    QVector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        calendar.ShowYearMonth(2024, 1);
        QElapsedTimer timer;
        timer.start();
        for (int step = 0; step < kSteps; ++step)
            calendar.ShowNextMonth();
        times.append(timer.nsecsElapsed() / 1000.0);
        if (pView->selectionModel()->selectedIndexes().size() != 42) {
            std::printf("a page was not fully selected\n");
            return 0;
        }
    }
    return Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double whole = TimePaging(QDate::fromJulianDay(1), QDate(7999, 12, 31));
    const double baseline = TimePaging(QDate(2023, 1, 1), QDate(2026, 12, 31));
    if (whole <= 0 || baseline <= 0)
        return 1;
    std::printf("whole range: %.0f us for %d pages\n", whole, kSteps);
    std::printf("baseline: %.0f us for %d pages\n", baseline, kSteps);
    std::printf("range growth: %.2f\n", whole / baseline);
    return 0;
}
