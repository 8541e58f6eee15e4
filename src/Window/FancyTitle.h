#ifndef OSTRAGUITOOLKIT_FANCYTITLE_H
#define OSTRAGUITOOLKIT_FANCYTITLE_H

#include "Core/GUIToolkitGlobal.h"
#include "Window/WidgetSizeFactory.h"

#include <QFrame>
#include <QPoint>

namespace OstraGUIToolkit {

// A frame that drags the window above it with the left button and, once
// enabled, toggles that window between normal and maximised (or full screen,
// after the maximise mode) on a double click.
class OSTRAGUITOOLKIT_EXPORT CFancyTitle : public QFrame, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CFancyTitle(QWidget* parent = nullptr);

    void SetOpenWidgetMoveEnable(bool enable);
    void SetOpenDoubleClickEnable(bool enable);

public slots:
    void OnImitateDoubleClick();

signals:
    void SignalWndSizeStatusChanged();
    void SignalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // In the parent's coordinates; (-1, -1) while no drag is under way.
    QPoint m_ptPress = QPoint(-1, -1);
    bool m_bMoveEnable = true;
    bool m_bDoubleClickEnable = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FANCYTITLE_H
