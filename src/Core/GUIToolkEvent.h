#ifndef OSTRAGUITOOLKIT_GUITOOLKEVENT_H
#define OSTRAGUITOOLKIT_GUITOOLKEVENT_H

#include "Core/GUIToolkitGlobal.h"

#include <QEvent>

namespace OstraGUIToolkit {

// The event the toolkit posts to the application object, so the host learns
// of a choice made inside a toolkit widget without holding a pointer to it.
// Type 1000 (QEvent::User), shared with CEvent: receivers tell them apart by
// dynamic_cast.
class OSTRAGUITOOLKIT_EXPORT CGUIToolkEvent : public QEvent
{
public:
    enum UserEventType : int
    {
        // The notification pop-up's "hide the password tip" check box.
        PasswordTipCleared = 0,
        PasswordTipTicked = 1
    };

    explicit CGUIToolkEvent(UserEventType type);
    ~CGUIToolkEvent() override;

    UserEventType GetUserEventType() const { return m_eUserEventType; }

private:
    UserEventType m_eUserEventType;
};

// A plain event of the same type number, without data.
class OSTRAGUITOOLKIT_EXPORT CEvent : public QEvent
{
public:
    CEvent();
    ~CEvent() override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_GUITOOLKEVENT_H
