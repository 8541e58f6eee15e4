/*
 * Draws lines, outlines and filled rectangles with immediate-mode OpenGL. The pixel overloads
 * first convert their points with ToDevice, using the given window size, and the shared helpers
 * then emit the vertices. Colour and line width are state of the current context, so they stay in
 * force for later calls; the object itself remembers only whether a width was ever set.
 */
#include "Timeslider/DrawWithOpenGL.h"

#include "Timeslider/DrawWithOpenGL_p.h"

#include <qopengl.h>

using DrawWithOpenGLInternal::DevicePoint;
using DrawWithOpenGLInternal::ToDevice;

namespace {

// Takes two opposite corners and combines their coordinates into the other two; the loop closes
// the fourth side by itself.
void DrawOutline(const DevicePoint& p1, const DevicePoint& p2)
{
    glBegin(GL_LINE_LOOP);
    glVertex2f(p1.x, p1.y);
    glVertex2f(p2.x, p1.y);
    glVertex2f(p2.x, p2.y);
    glVertex2f(p1.x, p2.y);
    glEnd();
}

void DrawSegment(const DevicePoint& p1, const DevicePoint& p2)
{
    glBegin(GL_LINES);
    glVertex2f(p1.x, p1.y);
    glVertex2f(p2.x, p2.y);
    glEnd();
}

} // namespace

CDrawWithOpenGL::CDrawWithOpenGL()
    : m_bLineWidthSet(false)
{
}

void CDrawWithOpenGL::SetColor(int r, int g, int b)
{
    glColor3f(r / 255.0f, g / 255.0f, b / 255.0f);
}

void CDrawWithOpenGL::SetLineWidth(int nWidth)
{
    glLineWidth(static_cast<GLfloat>(nWidth));
    m_bLineWidthSet = true;
}

// The context is the host's: its line width may be anything until ours is set.
void CDrawWithOpenGL::UseDefaultLineWidth()
{
    if (!m_bLineWidthSet)
        glLineWidth(1.0f);
}

void CDrawWithOpenGL::DrawLine(QPoint p1, QPoint p2, int nWidth, int nHeight)
{
    UseDefaultLineWidth();
    // In a 200 by 100 window pixel (0, 0) becomes (-1, 1) and (100, 50) becomes (0, 0). Width and
    // height are divisors and must not be 0.
    DrawSegment(ToDevice(p1, nWidth, nHeight), ToDevice(p2, nWidth, nHeight));
}

void CDrawWithOpenGL::DrawLine(QPointF p1, QPointF p2)
{
    UseDefaultLineWidth();
    DrawSegment({static_cast<float>(p1.x()), static_cast<float>(p1.y())},
                {static_cast<float>(p2.x()), static_cast<float>(p2.y())});
}

void CDrawWithOpenGL::DrawRect(QPoint p1, QPoint p2, int nWidth, int nHeight)
{
    UseDefaultLineWidth();
    DrawOutline(ToDevice(p1, nWidth, nHeight), ToDevice(p2, nWidth, nHeight));
}

void CDrawWithOpenGL::DrawRectF(QPointF p1, QPointF p2, float fWidth, float fHeight)
{
    UseDefaultLineWidth();
    DrawOutline(ToDevice(p1, fWidth, fHeight), ToDevice(p2, fWidth, fHeight));
}

void CDrawWithOpenGL::DrawSolidRect(QPoint p1, QPoint p2, int nWidth, int nHeight)
{
    const DevicePoint d1 = ToDevice(p1, nWidth, nHeight);
    const DevicePoint d2 = ToDevice(p2, nWidth, nHeight);
    glRectf(d1.x, d1.y, d2.x, d2.y);
}
