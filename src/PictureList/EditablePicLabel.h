#ifndef OSTRAGUITOOLKIT_EDITABLEPICLABEL_H
#define OSTRAGUITOOLKIT_EDITABLEPICLABEL_H

#include "Core/GUIToolkitGlobal.h"
#include "PictureList/PicLabel.h"

#include <QList>
#include <QPoint>
#include <QPolygon>

namespace OstraGUIToolkit {

// A thumbnail cell the user marks by hand: every left-button drag leaves a
// red freehand line over the picture for the life of the cell. It paints
// only the picture and the lines.
class OSTRAGUITOOLKIT_EXPORT CEditablePicLabel : public CPicLabel
{
    Q_OBJECT

public:
    explicit CEditablePicLabel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint StrokePoint(QMouseEvent* event) const;

    bool m_bDrawing = false;
    QPoint m_ptLast;
    QPoint m_ptCurrent;
    QPolygon m_polygonCurrent;
    QList<QPolygon> m_listPolygons;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_EDITABLEPICLABEL_H
