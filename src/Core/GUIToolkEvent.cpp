/*
 * Constructs the toolkit's two custom events, both numbered QEvent::User; only CGUIToolkEvent
 * carries a value.
 */
#include "Core/GUIToolkEvent.h"

namespace OstraGUIToolkit {

CGUIToolkEvent::CGUIToolkEvent(UserEventType type)
    : QEvent(QEvent::User)
    , m_eUserEventType(type)
{
}

CGUIToolkEvent::~CGUIToolkEvent() = default;

CEvent::CEvent()
    : QEvent(QEvent::User)
{
}

CEvent::~CEvent() = default;

} // namespace OstraGUIToolkit
