#ifndef OSTRAGUITOOLKIT_DOCKWIDGET_H
#define OSTRAGUITOOLKIT_DOCKWIDGET_H

#include "Core/GUIToolkitGlobal.h"

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <QString>

namespace OstraGUIToolkit {

// A movable, floatable dock that cannot be closed. An optional host widget
// serves as its title: hidden at first, it toggles on every second change of
// the dock's native window id.
class OSTRAGUITOOLKIT_EXPORT CDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit CDockWidget(QWidget* parent = nullptr);
    ~CDockWidget() override;

    // Not owned. The window title is set even without a title widget.
    void SetTitleWidget(QWidget* pTitleWidget, const QString& strTitle);
    void SetWidget(QWidget* pWidget);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_pTitleWidget;
    bool m_bTitleShown = false;
    int m_nWinIdChangeCount = 0;
};

// Wraps a widget so it can serve as a title widget with its size hints.
class OSTRAGUITOOLKIT_EXPORT CDockWidgetTitle : public QWidget
{
    Q_OBJECT

public:
    explicit CDockWidgetTitle(QWidget* pWidget, QWidget* parent = nullptr);
    ~CDockWidgetTitle() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_pWidget;
};

// Turns part of a host form into a dock: the widgets of the container's grid
// move into the central widget of an embedded main window, which takes the
// container's place, and the content is docked beside them.
class OSTRAGUITOOLKIT_EXPORT CDockableWindow : public QObject
{
    Q_OBJECT

public:
    explicit CDockableWindow(QObject* parent = nullptr);
    ~CDockableWindow() override;

    // Needs a container with a grid layout and a content widget; otherwise
    // nothing changes. Left and right docks may move between left and right,
    // any other area gives top and bottom. The dock is made once and reused.
    void SetDockWidget(QWidget* pContainer, QWidget* pContent, Qt::DockWidgetArea area,
                       QWidget* pTitleWidget, const QString& strTitle);
    // Does nothing before the first dock, or once it has gone with its container.
    void SetAllowedAreas(Qt::DockWidgetAreas areas);

private:
    QPointer<CDockWidget> m_pDockWidget;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_DOCKWIDGET_H
