/*
 * Turns mouse input on a title strip into moves and size changes of the window that
 * GetIndependentWindow finds. A left press stores an anchor, moves place the window relative to
 * it, and a release clears it. Double clicks and drags of an enlarged window share
 * OnImitateDoubleClick, which returns early while double clicks are disabled.
 */
#include "Window/FancyTitle.h"

#include "Core/InitGuiModule.h"
#include "Window/WidgetMaximizeManager.h"

#include <QMouseEvent>

namespace OstraGUIToolkit {

CFancyTitle::CFancyTitle(QWidget* parent)
    : QFrame(parent)
{
}

void CFancyTitle::SetOpenWidgetMoveEnable(bool enable)
{
    m_bMoveEnable = enable;
}

void CFancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_bDoubleClickEnable = enable;
}

void CFancyTitle::OnImitateDoubleClick()
{
    if (!m_bDoubleClickEnable)
        return;
    QWidget* window = GetIndependentWindow(this, nullptr);
    if (!window)
        return;

    if (!IsFullScreen(window) && !IsMaximized(window)) {
        if (CWidgetMaximizeManager::Instance()->GetWidgetMaximizeMode() == MaximizeMode_FullScreen)
            ShowFullScreen(window);
        else
            ShowMaximized(window);
    } else {
        ShowNormal(window, QSize(-1, -1));
    }
    emit SignalWndSizeStatusChanged();
}

void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    emit SignalClicked();

    if (event->button() != Qt::LeftButton || !m_bMoveEnable)
        return;
    QWidget* window = GetIndependentWindow(this, nullptr);
    if (!window)
        return;
    // A title at (10, 5) in its parent, pressed at (30, 8), stores (40, 13). A full-screen window
    // stores nothing, so it cannot be dragged.
    if (!IsFullScreen(window) && !window->isFullScreen())
        m_ptPress = mapToParent(event->localPos().toPoint());
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_ptPress = QPoint(-1, -1);
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // No base call: QWidget's would run mousePressEvent again.
    if (event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_ptPress.x() == -1 || m_ptPress.y() == -1)
        return;
    QWidget* window = GetIndependentWindow(this, nullptr);
    if (!window)
        return;

    if (IsFullScreen(window) || IsMaximized(window))
        OnImitateDoubleClick();

    const QPoint global = GetAvailablePoint(event->screenPos().toPoint());
    // Anchor (40, 13) and an available point of (500, 300) put the window at (460, 287).
    window->move(global - m_ptPress);
}

void CFancyTitle::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    emit SignalWndSizeStatusChanged();
}

} // namespace OstraGUIToolkit
