/*
 * Paints a button as nothing but a centred pixmap, and fades it by animating the m_fIconOpacity
 * property, whose setter requests a repaint at each step.
 */
#include "Button/IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace OstraGUIToolkit {

CIconButton::CIconButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

float CIconButton::GetIconOpacity() const
{
    return m_fIconOpacity;
}

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

bool CIconButton::IsOpenAnimation() const
{
    return m_bOpenAnimation;
}

void CIconButton::SetOpenAnimation(bool open)
{
    m_bOpenAnimation = open;
}

QPixmap CIconButton::GetPixmap() const
{
    return m_pixmap;
}

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::AnimateShow(bool visible)
{
    // No start value is set, so the fade begins at the current opacity. It is visible only while
    // m_bOpenAnimation is on, since paintEvent ignores the opacity otherwise.
    auto* animation = new QPropertyAnimation(this, "m_fIconOpacity", this);
    animation->setDuration(160);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bOpenAnimation)
        painter.setOpacity(m_fIconOpacity);
    // A 16 pixel wide pixmap in a width of 100 starts at 49 - 7 = 42.
    const int x = (width() - 1) / 2 - (m_pixmap.width() - 1) / 2;
    const int y = (height() - 1) / 2 - (m_pixmap.height() - 1) / 2;
    painter.drawPixmap(x, y, m_pixmap);
}

} // namespace OstraGUIToolkit
