/*
 * Swaps the default bar of a QTabWidget for one with its own sizing and wheel handling.
 */
#include "Window/TabWidget.h"

#include <QWheelEvent>

namespace OstraGUIToolkit {

CTabBar::CTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideRight);
}

CTabBar::~CTabBar() = default;

void CTabBar::wheelEvent(QWheelEvent* event)
{
    // Both sides are in the bar's own coordinates.
    if (rect().contains(event->position().toPoint()))
        QTabBar::wheelEvent(event);
}

CTabWidget::CTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    CTabBar* bar = new CTabBar(this);
    // Must run before the first tab is added, hence in the constructor.
    setTabBar(bar);
    // setTabBar() sets expanding back to !documentMode().
    bar->setExpanding(false);
}

CTabWidget::~CTabWidget() = default;

} // namespace OstraGUIToolkit
