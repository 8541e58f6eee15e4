#ifndef OSTRAGUITOOLKIT_ICONBUTTON_H
#define OSTRAGUITOOLKIT_ICONBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QPixmap>
#include <QPushButton>

namespace OstraGUIToolkit {

// A button that paints only a centred pixmap, which can fade in and out.
class OSTRAGUITOOLKIT_EXPORT CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bOpenAnimation READ IsOpenAnimation WRITE SetOpenAnimation)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit CIconButton(QWidget* parent = nullptr);

    float GetIconOpacity() const;
    void SetIconOpacity(float opacity);
    bool IsOpenAnimation() const;
    void SetOpenAnimation(bool open);
    QPixmap GetPixmap() const;
    void SetPixmap(const QPixmap& pixmap);

    // Fades the pixmap to fully shown or hidden in 160 ms.
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity = 0.0f;
    bool m_bOpenAnimation = false;
    QPixmap m_pixmap;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ICONBUTTON_H
