#ifndef OSTRAGUITOOLKIT_TIMESLIDERDATA_H
#define OSTRAGUITOOLKIT_TIMESLIDERDATA_H

#include <QBrush>
#include <QDateTime>
#include <QMetaType>

namespace OstraGUIToolkit {

// The records with which the host and the time lines exchange segments and
// selections.
struct struTimeSliderData
{
    // One recorded segment handed to a time line.
    struct TimeSegmentParam
    {
        QDateTime begin;
        QDateTime end;
        QBrush brush;
        int level = 0;
    };

    // One selected time range in horizontal-axis seconds.
    struct SelectedData
    {
        double begin = 0;
        double end = 0;
    };
};

} // namespace OstraGUIToolkit

Q_DECLARE_METATYPE(OstraGUIToolkit::struTimeSliderData::TimeSegmentParam)
Q_DECLARE_METATYPE(OstraGUIToolkit::struTimeSliderData::SelectedData)

#endif // OSTRAGUITOOLKIT_TIMESLIDERDATA_H
