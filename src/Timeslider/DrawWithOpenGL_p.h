#ifndef OSTRAGUITOOLKIT_DRAWWITHOPENGL_P_H
#define OSTRAGUITOOLKIT_DRAWWITHOPENGL_P_H

// Internal: pixel to device coordinates for CDrawWithOpenGL.

#include <QPoint>
#include <QPointF>

namespace DrawWithOpenGLInternal {

struct DevicePoint
{
    float x;
    float y;
};

// Single precision, as the integer drawing calls use it.
inline DevicePoint ToDevice(const QPoint& point, int nWidth, int nHeight)
{
    const float x = static_cast<float>(point.x()) / static_cast<float>(nWidth);
    const float y = static_cast<float>(point.y()) / static_cast<float>(nHeight);
    return {x * 2.0f - 1.0f, 1.0f - y * 2.0f};
}

// Double precision, narrowed at the end, for fractional pixels.
inline DevicePoint ToDevice(const QPointF& point, float fWidth, float fHeight)
{
    const double x = point.x() * 2.0 / fWidth - 1.0;
    const double y = 1.0 - point.y() * 2.0 / fHeight;
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace DrawWithOpenGLInternal

#endif // OSTRAGUITOOLKIT_DRAWWITHOPENGL_P_H
