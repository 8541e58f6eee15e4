#ifndef OSTRAGUITOOLKIT_PUSHBUTTON_H
#define OSTRAGUITOOLKIT_PUSHBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QBasicTimer>
#include <QPushButton>

namespace OstraGUIToolkit {

// The push button of the toolkit's forms: ampersands are shown literally, the
// icon is dropped when icon and text do not fit, and enter and leave are
// reported.
class OSTRAGUITOOLKIT_EXPORT CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
    explicit CPushButton(const QString& text, QWidget* parent = nullptr);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Reports a release late: a quick series of releases gives one
// SignalDelayRelease(), a response time after the last, once unchecked.
class OSTRAGUITOOLKIT_EXPORT CDelayButton : public CPushButton
{
    Q_OBJECT

public:
    // The three constructors of CPushButton; the response time starts at 2000 ms.
    using CPushButton::CPushButton;

    void InitButton();
    void SetResponseTime(int ms);

signals:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QBasicTimer m_timerDelay;
    int m_nResponseTime = 2000;
};

// A distinct type for style sheets.
class OSTRAGUITOOLKIT_EXPORT CCommandButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CCommandButton(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PUSHBUTTON_H
