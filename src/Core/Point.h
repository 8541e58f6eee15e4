#ifndef OSTRAGUITOOLKIT_POINT_H
#define OSTRAGUITOOLKIT_POINT_H

#include "Core/GUIToolkitGlobal.h"

#include <QPoint>

namespace OstraGUIToolkit {

// An integer point (laid out like QPoint) with sign tests.
class OSTRAGUITOOLKIT_EXPORT CPoint
{
public:
    CPoint();
    CPoint(int x, int y);

    int x() const { return m_iX; }
    int y() const { return m_iY; }

    // Both coordinates strictly positive / strictly negative.
    bool IsPlusPoint() const;
    bool IsMinusPoint() const;

    CPoint& operator=(const QPoint& point);

private:
    int m_iX;
    int m_iY;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_POINT_H
