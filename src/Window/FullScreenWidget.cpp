#include "Window/FullScreenWidget.h"

#include "Core/InitGuiModule.h"

#include <QKeyEvent>

namespace OstraGUIToolkit {

namespace {

const int kWindowTypeBits = 0x13;
// Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
const int kTopLevelBits = 0x40801;
const int kFullScreenBits = 0x40813;

} // namespace

CFullScreenWidget::CFullScreenWidget(QWidget* parent)
    : QWidget(parent)
{
    m_nWindowType = int(windowFlags()) & kWindowTypeBits;
}

void CFullScreenWidget::SetFullScreen(bool fullScreen)
{
    const int flags = int(windowFlags());
    const bool isFullScreen = IsFullScreen();

    if (!fullScreen) {
        if (isFullScreen) {
            setWindowFlags(Qt::WindowFlags((flags ^ kWindowTypeBits) | m_nWindowType));
            ShowNormal(this, QSize(-1, -1), false);
            // Qt keeps a window full screen through hide() and show(): give
            // the host its old state back before it is shown again.
            if (m_pFullScreenHost)
                m_pFullScreenHost->setWindowState(m_eHostState);
            m_pFullScreenHost.clear();
            if (QWidget* window = GetIndependentWindow(parentWidget(), nullptr))
                window->show();
            // Changing the flags hid the widget, and showing a host placed
            // directly above it would not bring it back.
            if (m_bWasVisible && !isWindow())
                show();
            // Take its place in the parent's layout again even when the
            // parent kept its size.
            updateGeometry();
        }
    } else if (!isFullScreen) {
        QWidget* host = GetIndependentWindow(this, "QMenu");
        if (!host)
            return;

        m_bWasVisible = isVisible();
        m_pFullScreenHost = host;
        m_eHostState = host->windowState();
        host->showFullScreen();
        m_nWindowType = flags & kWindowTypeBits;
        setWindowFlags(Qt::WindowFlags((flags & ~kTopLevelBits) ^ kFullScreenBits));
        ShowFullScreen(this, false);
        show();
        if (QWidget* window = GetIndependentWindow(parentWidget(), nullptr))
            window->hide();
    }
    emit SignalScreenChanged();
}

bool CFullScreenWidget::IsFullScreen() const
{
    return CWidgetSizeFactory::IsFullScreen(const_cast<CFullScreenWidget*>(this));
}

void CFullScreenWidget::EnterFullScreen()
{
    SetFullScreen(true);
}

void CFullScreenWidget::ExitFullScreen()
{
    SetFullScreen(false);
}

void CFullScreenWidget::OnChangeScreen()
{
    SetFullScreen(!IsFullScreen());
}

void CFullScreenWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetFullScreen(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace OstraGUIToolkit
