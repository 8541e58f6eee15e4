#ifndef OSTRAGUITOOLKIT_DRAWWITHOPENGL_H
#define OSTRAGUITOOLKIT_DRAWWITHOPENGL_H

#include "Core/GUIToolkitGlobal.h"

#include <QPoint>
#include <QPointF>

// Draws marks over a video window with fixed-function OpenGL, in the
// window's pixels (origin top-left, y downwards). Every call goes to the
// context that is current; the caller makes the video window's context
// current and leaves the projection and model-view matrices at identity.
// Needs a compatibility context (a core profile has no glBegin).
class OSTRAGUITOOLKIT_EXPORT CDrawWithOpenGL
{
public:
    CDrawWithOpenGL();

    // Components 0 to 255.
    void SetColor(int r, int g, int b);
    // Until this is called, lines and outlines are drawn 1 pixel wide.
    void SetLineWidth(int nWidth);

    void DrawLine(QPoint p1, QPoint p2, int nWidth, int nHeight);
    // The points are normalised device coordinates already.
    void DrawLine(QPointF p1, QPointF p2);
    void DrawRect(QPoint p1, QPoint p2, int nWidth, int nHeight);
    void DrawRectF(QPointF p1, QPointF p2, float fWidth, float fHeight);
    // Filled in the current colour; the line width is left alone.
    void DrawSolidRect(QPoint p1, QPoint p2, int nWidth, int nHeight);

private:
    void UseDefaultLineWidth();

    bool m_bLineWidthSet;
};

#endif // OSTRAGUITOOLKIT_DRAWWITHOPENGL_H
