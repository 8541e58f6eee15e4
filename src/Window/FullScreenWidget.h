#ifndef OSTRAGUITOOLKIT_FULLSCREENWIDGET_H
#define OSTRAGUITOOLKIT_FULLSCREENWIDGET_H

#include "Core/GUIToolkitGlobal.h"
#include "Window/WidgetSizeFactory.h"

#include <QPointer>
#include <QWidget>

namespace OstraGUIToolkit {

// An embedded widget that leaves its window to cover the whole screen as a
// frameless, stays-on-top window of its own, and comes back on Escape. It is
// meant to sit inside a window: a parentless one never counts as full screen.
class OSTRAGUITOOLKIT_EXPORT CFullScreenWidget : public QWidget, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    void EnterFullScreen();
    void ExitFullScreen();

public slots:
    void OnChangeScreen();

signals:
    void SignalScreenChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Window-type bits of the flags (0x13) before the widget became a window.
    int m_nWindowType = 0;
    // The window put into Qt's full screen on entering, with the state it had,
    // to give it back on leaving.
    QPointer<QWidget> m_pFullScreenHost;
    Qt::WindowStates m_eHostState = Qt::WindowNoState;
    bool m_bWasVisible = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FULLSCREENWIDGET_H
