/*
 * Fakes maximised and full-screen windows by moving and sizing the widget and noting the outcome
 * in properties on it. Going large saves the global rectangle first, then applies a screen
 * rectangle, writes the state and shows the widget; ShowNormal reads that rectangle back, applies
 * it and clears it. The order matters, because a rectangle saved after the move would be the
 * enlarged one. The object itself holds no data, so one instance can serve several widgets.
 */
#include "Window/WidgetSizeFactory.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QVariant>
#include <QWidget>

namespace OstraGUIToolkit {

namespace {

const char* const kStateProperty = "_wod_WidgetSizeFactory_";
const char* const kGeometryProperty = "_wod_WidgetGeometry_";

enum WidgetState { State_Normal = 0, State_Maximized = 1, State_FullScreen = 2 };

// A widget without the property yields an invalid QVariant, whose toUInt() is 0, so it reads as
// State_Normal.
uint ReadState(const QWidget* widget)
{
    return widget->property(kStateProperty).toUInt();
}

void WriteState(QWidget* widget, WidgetState state)
{
    widget->setProperty(kStateProperty, QVariant(int(state)));
}

// Top-left in screen coordinates, so a child window is restored where it was
// seen rather than relative to its parent.
void SaveGlobalGeometry(QWidget* widget)
{
    widget->setProperty(kGeometryProperty, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

// Leaves out space the desktop reserves, such as a task bar, whereas WholeScreenArea() includes
// it.
QRect AvailableScreenArea(const QWidget* widget)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QApplication::desktop()->availableGeometry(widget);
    QT_WARNING_POP
}

QRect WholeScreenArea(const QWidget* widget)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QApplication::desktop()->screenGeometry(widget);
    QT_WARNING_POP
}

// QRect stores right as left + width - 1, so a null rectangle (0, 0, 0 x 0) has right -1 and
// fails, while 1 x 1 has left equal to right and passes.
bool IsValidRect(const QRect& rect)
{
    return rect.left() <= rect.right() && rect.top() <= rect.bottom();
}

void ApplySize(QWidget* widget, const QSize& size, bool fixedSize)
{
    // Polishing first lets a style sheet apply its own size limits before the size is set, not
    // after it.
    widget->ensurePolished();
    if (fixedSize)
        widget->setFixedSize(size);
    else
        widget->resize(size);
}

} // namespace

CWidgetSizeFactory::~CWidgetSizeFactory() = default;

void CWidgetSizeFactory::ShowMaximized(QWidget* widget)
{
    // Saving again while maximised would replace the rectangle to come back to with the enlarged
    // one.
    if (!widget || IsMaximized(widget))
        return;

    const QRect area = AvailableScreenArea(widget);
    // Leaves before anything is saved or written, so the widget keeps its state and geometry.
    if (!IsValidRect(area))
        return;

    SaveGlobalGeometry(widget);
    widget->ensurePolished();
    widget->move(area.topLeft());
    widget->setFixedSize(area.size());
    WriteState(widget, State_Maximized);
    widget->show();
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* widget)
{
    ShowFullScreen(widget, true);
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* widget, bool saveGeometry)
{
    if (!widget || ReadState(widget) == State_FullScreen)
        return;

    if (saveGeometry) {
        SaveGlobalGeometry(widget);
        const QRect screen = WholeScreenArea(widget);
        if (IsValidRect(screen)) {
            widget->ensurePolished();
            widget->move(screen.topLeft());
            widget->setFixedSize(screen.size());
        }
        // Written even if the screen rectangle was invalid and the geometry stayed as it was.
        WriteState(widget, State_FullScreen);
    } else {
        QObject* parent = widget->parent();
        // Without a parent there is no screen to take over, so the widget is just shown and its
        // state stays unchanged.
        if (!parent) {
            widget->show();
            return;
        }
        const QRect screen = WholeScreenArea(qobject_cast<QWidget*>(parent));
        if (IsValidRect(screen)) {
            widget->ensurePolished();
            widget->setGeometry(screen);
        }
        WriteState(widget, State_FullScreen);
    }
    widget->show();
}

void CWidgetSizeFactory::ShowNormal(QWidget* widget, const QSize& size)
{
    ShowNormal(widget, size, true);
}

void CWidgetSizeFactory::ShowNormal(QWidget* widget, const QSize& size, bool fixedSize)
{
    if (!widget)
        return;

    const QVariant saved = widget->property(kGeometryProperty);
    const QRect rect = saved.isValid() ? saved.toRect() : QRect();
    // Comes before the geometry branches, so the state returns to normal even when nothing was
    // saved.
    WriteState(widget, State_Normal);

    if (IsValidRect(rect)) {
        widget->move(rect.topLeft());
        // A negative side selects the saved size: with 800 x 600 saved, both (-1, -1) and (300,
        // -1) give 800 x 600, while (0, 50) only moves the widget.
        if (size.width() >= 0 && size.height() >= 0) {
            if (size.width() != 0 && size.height() != 0)
                ApplySize(widget, size, fixedSize);
        } else if (rect.width() >= 1 && rect.height() >= 1) {
            ApplySize(widget, rect.size(), fixedSize);
        }
        widget->show();
        // The null rectangle (right and bottom -1) marks "nothing saved".
        widget->setProperty(kGeometryProperty, QRect());
    } else if (size.width() >= 1 && size.height() >= 1) {
        ApplySize(widget, size, fixedSize);
    }
}

void CWidgetSizeFactory::SetWidgetGeometry(QWidget* widget, const QRect& rect, bool fixedSize)
{
    if (!widget || !IsValidRect(rect))
        return;

    // Neither the state nor the saved rectangle changes here, so a later ShowNormal() still goes
    // back to the rectangle saved earlier.
    widget->ensurePolished();
    if (fixedSize) {
        widget->move(rect.topLeft());
        widget->setFixedSize(rect.size());
    } else {
        widget->setGeometry(rect);
    }
}

void CWidgetSizeFactory::SetWidgetSize(QWidget* widget, const QSize& size, bool fixedSize)
{
    if (!widget || size.width() < 1 || size.height() < 1)
        return;

    ApplySize(widget, size, fixedSize);
}

bool CWidgetSizeFactory::IsMaximized(QWidget* widget) const
{
    if (!widget)
        return false;
    const QVariant state = widget->property(kStateProperty);
    return state.isValid() && state.toUInt() == State_Maximized;
}

bool CWidgetSizeFactory::IsFullScreen(QWidget* widget) const
{
    return widget && ReadState(widget) == State_FullScreen;
}

bool CWidgetSizeFactory::IsMinimized(QWidget* widget) const
{
    // Minimising is not emulated, so this asks Qt rather than the state property.
    return widget && widget->isMinimized();
}

} // namespace OstraGUIToolkit
