#ifndef OSTRA_TEST_SCHEDULEFIXTURE_H
#define OSTRA_TEST_SCHEDULEFIXTURE_H

// Header only: the support library is built without the toolkit's include
// path, the tests that include this have it.

#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleTimeItem.h"

#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <vector>

namespace OstraTest::Schedule {

// "hh:mm" or "hh:mm:ss".
inline QTime T(const QString& text)
{
    return QTime::fromString(text, text.size() > 5 ? "hh:mm:ss" : "hh:mm");
}

// The bars of a day line in x order.
inline QList<OstraGUIToolkit::ScheduleTimeItem*> Bars(const QGraphicsScene* scene)
{
    QList<OstraGUIToolkit::ScheduleTimeItem*> bars;
    const QList<QGraphicsItem*> items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (auto* bar = qobject_cast<OstraGUIToolkit::ScheduleTimeItem*>(item->toGraphicsObject()))
            bars.append(bar);
    }
    std::stable_sort(bars.begin(), bars.end(), SortTimeItemByX);
    return bars;
}

// "x+width" of one bar.
inline QString Pixels(const OstraGUIToolkit::ScheduleTimeItem* bar)
{
    return QString("%1+%2").arg(bar->pos().x()).arg(bar->GetBorderRect().width());
}

// "hh:mm:ss-hh:mm:ss" of one bar.
inline QString Times(const OstraGUIToolkit::ScheduleTimeItem* bar)
{
    QTime start;
    QTime stop;
    bar->GetGeometry(start, stop);
    return start.toString("hh:mm:ss") + "-" + stop.toString("hh:mm:ss");
}

inline QStringList PixelsOf(const QGraphicsScene* scene)
{
    QStringList list;
    for (auto* bar : Bars(scene))
        list << Pixels(bar);
    return list;
}

inline QStringList TimesOf(const QGraphicsScene* scene)
{
    QStringList list;
    for (auto* bar : Bars(scene))
        list << Times(bar);
    return list;
}

// Adds "hh:mm-hh:mm" periods of one type.
inline void AddPeriods(OstraGUIToolkit::ScheduleDayScene* scene, const QStringList& periods,
                       OstraGUIToolkit::ScheduleData::ScheduleItemType type = OstraGUIToolkit::ScheduleData::Continuous)
{
    for (const QString& period : periods) {
        const QStringList ends = period.split('-');
        scene->AddTimeItem(T(ends.at(0)), T(ends.at(1)), type, 0);
    }
}

// One period from "hh:mm-hh:mm" (or with seconds).
inline OstraGUIToolkit::ScheduleData Period(const QString& period,
                                            OstraGUIToolkit::ScheduleData::ScheduleItemType type
                                            = OstraGUIToolkit::ScheduleData::Continuous,
                                            int iVolume = 0)
{
    const QStringList ends = period.split('-');
    return OstraGUIToolkit::ScheduleData{T(ends.at(0)), T(ends.at(1)), type, iVolume};
}

inline std::vector<OstraGUIToolkit::ScheduleData> Day(const QStringList& periods)
{
    std::vector<OstraGUIToolkit::ScheduleData> day;
    for (const QString& period : periods)
        day.push_back(Period(period));
    return day;
}

// "key:hh:mm:ss-hh:mm:ss/type/volume,..." per day, one entry per key, in
// the template's own order, e.g. "0:08:00:00-09:00:00/1/0" or "3:".
inline QStringList Describe(const QMap<int, std::vector<OstraGUIToolkit::ScheduleData>>& schedule)
{
    QStringList days;
    for (auto it = schedule.cbegin(); it != schedule.cend(); ++it) {
        QStringList periods;
        for (const OstraGUIToolkit::ScheduleData& data : it.value()) {
            periods << QString("%1-%2/%3/%4")
                           .arg(data.start.toString("hh:mm:ss"), data.stop.toString("hh:mm:ss"))
                           .arg(int(data.type))
                           .arg(data.volume);
        }
        days << QString("%1:%2").arg(it.key()).arg(periods.join(','));
    }
    return days;
}

} // namespace OstraTest::Schedule

#endif // OSTRA_TEST_SCHEDULEFIXTURE_H
