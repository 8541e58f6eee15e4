/*
 * Provides push buttons that report the mouse entering and leaving, paint ampersands literally,
 * and drop the icon when space is short. CDelayButton adds a signal sent some time after a
 * release: mouseReleaseEvent starts m_timerDelay, and timerEvent waits for the button to be
 * unchecked before it emits.
 */
#include "Button/PushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimerEvent>

namespace OstraGUIToolkit {

CPushButton::CPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

CPushButton::CPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

void CPushButton::enterEvent(QEvent* event)
{
    emit SignalMouseEnter();
    QPushButton::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

void CPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // Explicitly the base version: subclasses hide initStyleOption.
    QPushButton::initStyleOption(&option);

    // Only the drawn text is escaped; the button's text keeps its mnemonic.
    if (option.text.contains(QLatin1Char('&')))
        option.text.replace(QLatin1Char('&'), QStringLiteral("&&"));

    if (!icon().isNull() && !option.text.isEmpty()) {
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, mode, state);
        const int textWidth = fontMetrics().boundingRect(option.text).width();
        // With a 16 pixel wide pixmap and 60 for the text, a contents width of 80 drops the icon
        // and 81 keeps it. Only the style option changes, so the icon returns once the button is
        // wide enough.
        if (contents.width() <= pixmap.width() + textWidth + 4) {
            option.icon = QIcon();
            option.iconSize = QSize(-1, -1);
        }
    }

    painter.drawControl(QStyle::CE_PushButton, option);
}

void CDelayButton::InitButton()
{
    m_nResponseTime = 2000;
}

void CDelayButton::SetResponseTime(int ms)
{
    m_nResponseTime = ms;
}

void CDelayButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerDelay.timerId()) {
        CPushButton::timerEvent(event);
        return;
    }
    if (isChecked()) {
        // Wait until the host has unchecked the button.
        m_timerDelay.start(m_nResponseTime, this);
        return;
    }
    // The timer repeats, so without the stop the signal would be sent again after each interval.
    m_timerDelay.stop();
    emit SignalDelayRelease();
}

void CDelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    CPushButton::mouseReleaseEvent(event);
    // Starting a running timer restarts it, so another release within the delay pushes the signal
    // back.
    m_timerDelay.start(m_nResponseTime, this);
}

CCommandButton::CCommandButton(QWidget* parent)
    : CPushButton(parent)
{
}

} // namespace OstraGUIToolkit
