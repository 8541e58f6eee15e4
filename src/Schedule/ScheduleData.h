#ifndef OSTRAGUITOOLKIT_SCHEDULEDATA_H
#define OSTRAGUITOOLKIT_SCHEDULEDATA_H

#include "Core/GUIToolkitGlobal.h"

#include <QMetaType>
#include <QTime>

namespace OstraGUIToolkit {

// One recording period of a schedule day. An aggregate, so a host writes
// ScheduleData{start, stop, type, volume}.
struct ScheduleData
{
    // The underlying type is fixed: values other than these four are stored
    // as they come (they paint like Event).
    enum ScheduleItemType : int
    {
        Continuous = 1,
        Event = 2,
        Command = 3,
        IntellRecord = 16
    };

    QTime start;
    QTime stop; // the end of the day is 23:59:59
    ScheduleItemType type;
    int volume;
};

// All four fields agree.
inline bool operator==(const ScheduleData& a, const ScheduleData& b)
{
    return a.start == b.start && a.stop == b.stop && a.type == b.type && a.volume == b.volume;
}

inline bool operator!=(const ScheduleData& a, const ScheduleData& b)
{
    return !(a == b);
}

} // namespace OstraGUIToolkit

// Signals and slots spell the type "ScheduleData::ScheduleItemType"; the
// library registers that name when it is loaded.
Q_DECLARE_METATYPE(OstraGUIToolkit::ScheduleData::ScheduleItemType)

#endif // OSTRAGUITOOLKIT_SCHEDULEDATA_H
