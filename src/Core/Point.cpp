/*
 * Implements a plain coordinate pair; a point with a zero coordinate, such as (0, 5), fails both
 * sign tests.
 */
#include "Core/Point.h"

namespace OstraGUIToolkit {

CPoint::CPoint()
    : m_iX(0)
    , m_iY(0)
{
}

CPoint::CPoint(int x, int y)
    : m_iX(x)
    , m_iY(y)
{
}

bool CPoint::IsPlusPoint() const
{
    return m_iX > 0 && m_iY > 0;
}

bool CPoint::IsMinusPoint() const
{
    return m_iX < 0 && m_iY < 0;
}

CPoint& CPoint::operator=(const QPoint& point)
{
    m_iX = point.x();
    m_iY = point.y();
    return *this;
}

} // namespace OstraGUIToolkit
