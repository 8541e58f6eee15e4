#ifndef OSTRAGUITOOLKIT_SPLASHSCREEN_H
#define OSTRAGUITOOLKIT_SPLASHSCREEN_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QSplashScreen>
#include <QString>

namespace OstraGUIToolkit {

// The start-up splash: a message line and a version area at fixed places on
// the pixmap. A click does not close it; the host finishes it.
class OSTRAGUITOOLKIT_EXPORT CSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags f = Qt::WindowFlags());
    CSplashScreen(QWidget* parent, const QPixmap& pixmap = QPixmap(), Qt::WindowFlags f = Qt::WindowFlags());
    ~CSplashScreen() override;

    // Both repaint at once and run pending non-input events, so the text
    // shows while the host is busy starting up.
    void SetMessageInfo(const QString& strMessage, Qt::Alignment alignment, const QColor& color);
    // Drawn in the palette's text colour.
    void SetVersionInfo(const QString& strVersion);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawContents(QPainter* painter) override;

private:
    void RepaintNow();

    QString m_strMessage;
    QString m_strVersion;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QColor m_colorMessage = Qt::black;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SPLASHSCREEN_H
