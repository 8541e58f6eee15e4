/*
 * Builds a popup around a margin-free grid and handles presses in event(), before QFrame can
 * dispatch them.
 */
#include "Window/MenuStyleWidget.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace OstraGUIToolkit {

CMenuStyleWidget::CMenuStyleWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameStyle(0);
    QGridLayout* layout = new QGridLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

void CMenuStyleWidget::SetContentWidget(QWidget* widget)
{
    if (!widget)
        return;
    if (QGridLayout* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(widget);
}

bool CMenuStyleWidget::event(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QFrame::event(event);

    const QMouseEvent* mouseEvent = static_cast<QMouseEvent*>(event);
    // As a popup is a window, its geometry() is in screen coordinates, like screenPos().
    if (!geometry().contains(mouseEvent->screenPos().toPoint())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    // Presses inside are consumed too, so mousePressEvent is not reached.
    return true;
}

} // namespace OstraGUIToolkit
