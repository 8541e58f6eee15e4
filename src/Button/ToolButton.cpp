/*
 * Limits tool buttons by time with one-shot timers. After an accepted release, CToolButton can
 * refuse presses and releases until its interval ends; CDelayMouseEnterToolButton holds back the
 * enter report until its delay ends with the cursor still inside. Each timerEvent() handles its
 * own timer's id and hands others to its base class, which keeps the base timers working.
 */
#include "Button/ToolButton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimerEvent>

namespace OstraGUIToolkit {

CToolButton::CToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

void CToolButton::SetClickIntervalEnable(bool enable)
{
    m_bClickIntervalEnable = enable;
}

void CToolButton::SetClickInterval(int ms)
{
    m_nClickInterval = ms;
}

void CToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerClickInterval.timerId()) {
        // QBasicTimer repeats until stopped; stopping it also lets clicks through again.
        m_timerClickInterval.stop();
        return;
    }
    QToolButton::timerEvent(event);
}

void CToolButton::mousePressEvent(QMouseEvent* event)
{
    if (m_bClickIntervalEnable && m_timerClickInterval.isActive()) {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bClickIntervalEnable) {
        if (m_timerClickInterval.isActive()) {
            event->ignore();
            return;
        }
        // Started before the base class emits clicked(), so presses during a slot's nested event
        // loop are refused too.
        m_timerClickInterval.start(m_nClickInterval, this);
    }
    QToolButton::mouseReleaseEvent(event);
}

void CToolButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
}

CDelayMouseEnterToolButton::CDelayMouseEnterToolButton(QWidget* parent)
    : CToolButton(parent)
{
}

bool CDelayMouseEnterToolButton::IsMouseIn() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
}

void CDelayMouseEnterToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerEnterDelay.timerId()) {
        m_timerEnterDelay.stop();
        if (IsMouseIn())
            emit SignalMouseEnter();
        return;
    }
    CToolButton::timerEvent(event);
}

void CDelayMouseEnterToolButton::enterEvent(QEvent* event)
{
    m_timerEnterDelay.start(m_nEnterDelay, this);
    CToolButton::enterEvent(event);
}

void CDelayMouseEnterToolButton::leaveEvent(QEvent* event)
{
    m_timerEnterDelay.stop();
    QPointer<CDelayMouseEnterToolButton> self(this);
    // Sent on every leave, even if the delay was cut short and no enter was reported.
    emit SignalMouseLeave();
    if (self)
        CToolButton::leaveEvent(event);
}

CToolPushButton::CToolPushButton(QWidget* parent)
    : QToolButton(parent)
{
    // Auto raise keeps the button flat until it is hovered.
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

CIconToolButton::CIconToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

} // namespace OstraGUIToolkit
