#ifndef OSTRAGUITOOLKIT_TOOLBUTTON_H
#define OSTRAGUITOOLKIT_TOOLBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QBasicTimer>
#include <QToolButton>

namespace OstraGUIToolkit {

// The toolkit's tool button; optionally refuses clicks for an interval after
// every accepted click.
class OSTRAGUITOOLKIT_EXPORT CToolButton : public QToolButton
{
    Q_OBJECT
    // Declared again so that style sheets can set it (qproperty-visible).
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    explicit CToolButton(QWidget* parent = nullptr);

    void SetClickIntervalEnable(bool enable);
    void SetClickInterval(int ms);

signals:
    // Emitted by subclasses; this class's own enter handling does not.
    void SignalMouseEnter();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    QBasicTimer m_timerClickInterval;
    bool m_bClickIntervalEnable = false;
    int m_nClickInterval = 0;
};

// Reports the mouse entering only once it has rested on the button for
// 500 ms (through the inherited SignalMouseEnter()).
class OSTRAGUITOOLKIT_EXPORT CDelayMouseEnterToolButton : public CToolButton
{
    Q_OBJECT

public:
    explicit CDelayMouseEnterToolButton(QWidget* parent = nullptr);

    bool IsMouseIn() const;

signals:
    void SignalMouseLeave();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QBasicTimer m_timerEnterDelay;
    int m_nEnterDelay = 500;
};

// Tool button types for style sheets.
class OSTRAGUITOOLKIT_EXPORT CToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget* parent = nullptr);
};

class OSTRAGUITOOLKIT_EXPORT CIconToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CIconToolButton(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TOOLBUTTON_H
