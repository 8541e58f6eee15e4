/*
 * Keeps one maximise mode for the whole process. Setting it stores the value and notifies nobody,
 * so readers see a change when they next ask.
 */
#include "Window/WidgetMaximizeManager.h"

OSTRA_DEFINE_UISINGLETON(OSTRAGUITOOLKIT_EXPORT, OstraGUIToolkit::CWidgetMaximizeManager)

namespace OstraGUIToolkit {

CWidgetMaximizeManager::CWidgetMaximizeManager() = default;

CWidgetMaximizeManager::~CWidgetMaximizeManager() = default;

WidgetMaximizeMode CWidgetMaximizeManager::GetWidgetMaximizeMode() const
{
    return m_eMaximizeMode;
}

void CWidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode)
{
    m_eMaximizeMode = mode;
}

} // namespace OstraGUIToolkit
