/*
 * Draws two texts over the splash pixmap: the setters store their values, then RepaintNow triggers
 * drawContents.
 */
#include "Window/SplashScreen.h"

#include <QCoreApplication>
#include <QPainter>

namespace OstraGUIToolkit {

CSplashScreen::CSplashScreen(const QPixmap& pixmap, Qt::WindowFlags f)
    : QSplashScreen(pixmap, f)
{
}

// The base's parent-taking constructor is deprecated, but hosts use it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
CSplashScreen::CSplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags f)
    : QSplashScreen(parent, pixmap, f)
{
}
QT_WARNING_POP

CSplashScreen::~CSplashScreen() = default;

void CSplashScreen::SetMessageInfo(const QString& strMessage, Qt::Alignment alignment, const QColor& color)
{
    m_strMessage = strMessage;
    m_alignment = alignment;
    m_colorMessage = color;
    RepaintNow();
}

void CSplashScreen::SetVersionInfo(const QString& strVersion)
{
    m_strVersion = strVersion;
    RepaintNow();
}

void CSplashScreen::RepaintNow()
{
    repaint();
    // Timers and posted events run here, so host code can be entered from inside a setter.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CSplashScreen::mousePressEvent(QMouseEvent*)
{
    // QSplashScreen would hide.
}

void CSplashScreen::drawContents(QPainter* painter)
{
    const int w = width();
    // Confines the message colour, which the version text would otherwise take on.
    painter->save();
    painter->setPen(m_colorMessage);
    // Both corner points are included: at w = 400 the text spans x 24 to 375, leaving 24 pixels on
    // either side.
    painter->drawText(QRect(QPoint(24, 235), QPoint(w - 25, 274)), int(m_alignment), m_strMessage);
    painter->restore();
    painter->drawText(QRect(QPoint(24, 274), QPoint(w - 25, 356)), Qt::AlignLeft | Qt::AlignVCenter, m_strVersion);
}

} // namespace OstraGUIToolkit
