#ifndef OSTRAGUITOOLKIT_TIMESLIDER_P_H
#define OSTRAGUITOOLKIT_TIMESLIDER_P_H

// Not installed: 32-bit time conversions of the time lines.

#include <QDateTime>
#include <QtGlobal>

namespace OstraGUIToolkit {
namespace TimeSliderInternal {

constexpr quint32 kInvalidTime = 0xFFFFFFFFu;
const char kMidTextFormat[] = "yyyy-MM-dd hh:mm:ss";

// Seconds since the epoch as an unsigned 32-bit value; an invalid time or
// one outside that range gives kInvalidTime.
inline quint32 ToTime32(const QDateTime& dtTime)
{
    if (!dtTime.isValid())
        return kInvalidTime;
    const qint64 nSeconds = dtTime.toSecsSinceEpoch();
    if (quint64(nSeconds) >= quint64(kInvalidTime))
        return kInvalidTime;
    return quint32(nSeconds);
}

// Local time of an unsigned 32-bit seconds value.
inline QDateTime FromTime32(quint32 nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(nSeconds));
}

// Whole seconds of an axis value, wrapped to 32 bits like a time_t of the
// host; the double is truncated through 64 bits, never straight to unsigned.
// A value that is no number or lies beyond 64 bits gives kInvalidTime.
inline quint32 Truncate32(double dValue)
{
    if (!(dValue > -9.2e18 && dValue < 9.2e18))
        return kInvalidTime;
    return quint32(qint64(dValue));
}

} // namespace TimeSliderInternal
} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TIMESLIDER_P_H
