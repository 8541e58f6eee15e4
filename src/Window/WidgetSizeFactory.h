#ifndef OSTRAGUITOOLKIT_WIDGETSIZEFACTORY_H
#define OSTRAGUITOOLKIT_WIDGETSIZEFACTORY_H

#include "Core/GUIToolkitGlobal.h"

#include <QRect>
#include <QSize>

class QWidget;

namespace OstraGUIToolkit {

// Emulated normal, maximised and full-screen states for frameless windows.
// The state and the geometry to come back to live in two dynamic properties
// of the window ("_wod_WidgetSizeFactory_": 0 normal, 1 maximised, 2 full
// screen; "_wod_WidgetGeometry_": the global rectangle before maximising),
// so any code holding the window can ask. Qt's own window state is never
// touched. Every operation acts on the widget passed, never on `this`, and
// does nothing for a null widget.
class OSTRAGUITOOLKIT_EXPORT CWidgetSizeFactory
{
public:
    virtual ~CWidgetSizeFactory();

    void ShowMaximized(QWidget* widget);
    void ShowFullScreen(QWidget* widget);
    // Without saving, the way an embedded widget goes full screen: the
    // geometry of its parent's screen, no fixed size, nothing saved.
    void ShowFullScreen(QWidget* widget, bool saveGeometry);
    // QSize(-1,-1) restores the saved size; a size with a 0 keeps the current
    // one. Without a saved geometry only a size of at least 1 x 1 is applied.
    void ShowNormal(QWidget* widget, const QSize& size);
    void ShowNormal(QWidget* widget, const QSize& size, bool fixedSize);

    void SetWidgetGeometry(QWidget* widget, const QRect& rect, bool fixedSize);
    void SetWidgetSize(QWidget* widget, const QSize& size, bool fixedSize);

    bool IsMaximized(QWidget* widget) const;
    bool IsFullScreen(QWidget* widget) const;
    bool IsMinimized(QWidget* widget) const;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_WIDGETSIZEFACTORY_H
