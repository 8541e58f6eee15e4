/*
 * Holds a complete look for each of two states, with picture, disabled picture, text, tool tip and
 * text colour, and a flag that says which look applies. Callers fill the looks through a
 * constructor or SetPixmapAndText() and follow user clicks through SignalClicked(). The tips start
 * out equal to the texts, so SetToolTips() is needed only where they differ.
 */
#ifndef OSTRAGUITOOLKIT_SWITCHBUTTON_H
#define OSTRAGUITOOLKIT_SWITCHBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace OstraGUIToolkit {

// A label that toggles between an "on" and an "off" look on every left click.
class OSTRAGUITOOLKIT_EXPORT CSwitchButton : public QLabel
{
    Q_OBJECT

public:
    explicit CSwitchButton(QWidget* parent = nullptr);
    CSwitchButton(const QPixmap& onPixmap, const QString& onText, const QPixmap& offPixmap, const QString& offText,
                  bool on, QWidget* parent = nullptr);
    CSwitchButton(const QPixmap& onPixmap, const QPixmap& onDisablePixmap, const QString& onText,
                  const QPixmap& offPixmap, const QPixmap& offDisablePixmap, const QString& offText, bool on,
                  QWidget* parent = nullptr);

    void SetPixmapAndText(const QPixmap& onPixmap, const QString& onText, const QPixmap& offPixmap,
                          const QString& offText, bool on);
    void SetPixmapAndText(const QPixmap& onPixmap, const QPixmap& onDisablePixmap, const QString& onText,
                          const QPixmap& offPixmap, const QPixmap& offDisablePixmap, const QString& offText, bool on);
    // Does not emit SignalClicked(), so a slot of that signal can call it without a loop.
    void SetInitOnorOff(bool on);
    void SetTextColor(const QColor& on, const QColor& off);
    void SetToolTips(const QString& on, const QString& off);
    bool GetOnorOff() const;

signals:
    void SignalClicked(bool bOn = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Store(const QPixmap& onPixmap, const QPixmap& onDisablePixmap, const QString& onText,
               const QPixmap& offPixmap, const QPixmap& offDisablePixmap, const QString& offText, bool on);
    void ShowStateToolTip();

    QPixmap m_pixmapOn;
    // Null unless given; the disabled switch then shows no picture.
    QPixmap m_pixmapOnDisable;
    QString m_strOnText;
    QString m_strOnToolTip;
    // Invalid until SetTextColor(); the text is then drawn in the painter's own pen.
    QColor m_colorOn;
    QPixmap m_pixmapOff;
    QPixmap m_pixmapOffDisable;
    QString m_strOffText;
    QString m_strOffToolTip;
    QColor m_colorOff;
    bool m_bOn = false;
    // Set by the latest mouse press: true for the left button.
    bool m_bPressed = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SWITCHBUTTON_H
