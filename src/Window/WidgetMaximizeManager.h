#ifndef OSTRAGUITOOLKIT_WIDGETMAXIMIZEMANAGER_H
#define OSTRAGUITOOLKIT_WIDGETMAXIMIZEMANAGER_H

#include "Core/GUIToolkitGlobal.h"
#include "Core/UiSingleton.h"

namespace OstraGUIToolkit {

// What "maximise" means for the toolkit's frameless windows.
enum WidgetMaximizeMode
{
    MaximizeMode_Maximized = 0, // the available area of the screen
    MaximizeMode_FullScreen = 1 // the whole screen
};

class CWidgetMaximizeManager;

} // namespace OstraGUIToolkit

OSTRA_DECLARE_UISINGLETON(OSTRAGUITOOLKIT_EXPORT, OstraGUIToolkit::CWidgetMaximizeManager)

namespace OstraGUIToolkit {

// The process-wide maximise mode, set by the host application; read by the
// dialog base and the title bar's double click. Not persisted.
class OSTRAGUITOOLKIT_EXPORT CWidgetMaximizeManager : public CUiSingleton<CWidgetMaximizeManager>
{
public:
    ~CWidgetMaximizeManager() override;

    WidgetMaximizeMode GetWidgetMaximizeMode() const;
    void SetWidgetMaximizeMode(WidgetMaximizeMode mode);

private:
    friend class CUiSingleton<CWidgetMaximizeManager>;
    CWidgetMaximizeManager();

    WidgetMaximizeMode m_eMaximizeMode = MaximizeMode_Maximized;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_WIDGETMAXIMIZEMANAGER_H
