#ifndef OSTRAGUITOOLKIT_GRAPHICSVIEW_H
#define OSTRAGUITOOLKIT_GRAPHICSVIEW_H

#include "Core/GUIToolkitGlobal.h"

#include <QCursor>
#include <QGraphicsView>
#include <QPixmap>

class QGraphicsScene;

namespace OstraGUIToolkit {

// The view of a schedule day line. While locked it swallows mouse moves and
// enter and leave events, so nothing can be drawn, moved or resized.
class OSTRAGUITOOLKIT_EXPORT CGraphicsView : public QGraphicsView
{
    Q_OBJECT
    // Writing it also sets the background brush.
    Q_PROPERTY(QPixmap m_pmBackground READ GetBackgroundPixmap WRITE SetBackgroundPixmap)

public:
    explicit CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    QPixmap GetBackgroundPixmap() const;
    void SetBackgroundPixmap(const QPixmap& pixmap);

    // Written directly by the frames and the template dialog.
    bool m_bLocked;
    // Shown while the pointer is over empty space of the line.
    QCursor m_cursor;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_pmBackground;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_GRAPHICSVIEW_H
