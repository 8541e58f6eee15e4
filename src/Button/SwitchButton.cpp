/*
 * Paints a two-state switch and flips it by mouse. Pictures and texts arrive through Store(),
 * which fills the fields that paintEvent() later picks from by state and by whether the widget is
 * enabled. A left press arms the switch; the release flips m_bOn, asks for a repaint, emits
 * SignalClicked() and then brings the tool tip into line. Changes made by code use the same fields
 * but emit nothing.
 */
#include "Button/SwitchButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace OstraGUIToolkit {

CSwitchButton::CSwitchButton(QWidget* parent)
    : QLabel(parent)
{
}

CSwitchButton::CSwitchButton(const QPixmap& onPixmap, const QString& onText, const QPixmap& offPixmap,
                             const QString& offText, bool on, QWidget* parent)
    : QLabel(parent)
{
    // Without disabled pictures, the switch paints its text alone while disabled.
    Store(onPixmap, QPixmap(), onText, offPixmap, QPixmap(), offText, on);
}

CSwitchButton::CSwitchButton(const QPixmap& onPixmap, const QPixmap& onDisablePixmap, const QString& onText,
                             const QPixmap& offPixmap, const QPixmap& offDisablePixmap, const QString& offText,
                             bool on, QWidget* parent)
    : QLabel(parent)
{
    Store(onPixmap, onDisablePixmap, onText, offPixmap, offDisablePixmap, offText, on);
}

// The texts double as tool tips, so this overwrites tips given through SetToolTips(), which has to
// be called afterwards. Asking for a repaint is left to the callers.
void CSwitchButton::Store(const QPixmap& onPixmap, const QPixmap& onDisablePixmap, const QString& onText,
                          const QPixmap& offPixmap, const QPixmap& offDisablePixmap, const QString& offText, bool on)
{
    m_pixmapOn = onPixmap;
    m_pixmapOnDisable = onDisablePixmap;
    m_strOnText = onText;
    m_strOnToolTip = onText;
    m_pixmapOff = offPixmap;
    m_pixmapOffDisable = offDisablePixmap;
    m_strOffText = offText;
    m_strOffToolTip = offText;
    m_bOn = on;
    ShowStateToolTip();
}

void CSwitchButton::ShowStateToolTip()
{
    setToolTip(m_bOn ? m_strOnToolTip : m_strOffToolTip);
}

void CSwitchButton::SetPixmapAndText(const QPixmap& onPixmap, const QString& onText, const QPixmap& offPixmap,
                                     const QString& offText, bool on)
{
    Store(onPixmap, QPixmap(), onText, offPixmap, QPixmap(), offText, on);
    update();
}

void CSwitchButton::SetPixmapAndText(const QPixmap& onPixmap, const QPixmap& onDisablePixmap, const QString& onText,
                                     const QPixmap& offPixmap, const QPixmap& offDisablePixmap,
                                     const QString& offText, bool on)
{
    Store(onPixmap, onDisablePixmap, onText, offPixmap, offDisablePixmap, offText, on);
    update();
}

void CSwitchButton::SetInitOnorOff(bool on)
{
    if (on == m_bOn)
        return;
    m_bOn = on;
    update();
    ShowStateToolTip();
}

void CSwitchButton::SetTextColor(const QColor& on, const QColor& off)
{
    bool changed = false;
    if (on != m_colorOn) {
        m_colorOn = on;
        changed = true;
    }
    if (off != m_colorOff) {
        m_colorOff = off;
        changed = true;
    }
    if (changed)
        update();
}

// Stores the tips only; the widget shows them from the next ShowStateToolTip(), that is, the next
// change of state.
void CSwitchButton::SetToolTips(const QString& on, const QString& off)
{
    m_strOnToolTip = on;
    m_strOffToolTip = off;
}

bool CSwitchButton::GetOnorOff() const
{
    return m_bOn;
}

void CSwitchButton::mousePressEvent(QMouseEvent* event)
{
    // A press of another button disarms the switch, so its release toggles nothing.
    m_bPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CSwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position is not tested: a left press always toggles.
    if (m_bPressed) {
        m_bOn = !m_bOn;
        update();
        // A slot may delete the switch, after which neither its fields nor the base class may be
        // touched.
        QPointer<CSwitchButton> self(this);
        emit SignalClicked(m_bOn);
        if (!self)
            return;
        // Set after the signal, so a state or tips changed by a slot are taken into account.
        ShowStateToolTip();
    }
    QLabel::mouseReleaseEvent(event);
}

void CSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Still asked for on older Qt versions, where it is not a no-op.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::HighQualityAntialiasing);
    QT_WARNING_POP

    const QPixmap& pixmap = m_bOn ? (isEnabled() ? m_pixmapOn : m_pixmapOnDisable)
                                  : (isEnabled() ? m_pixmapOff : m_pixmapOffDisable);
    if (!pixmap.isNull())
        painter.drawPixmap(0, 0, pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));

    const QString& text = m_bOn ? m_strOnText : m_strOffText;
    // The text sits in the right half when on and in the left half when off, or across the full
    // width if it is too long. At width 80 and on, a 30 pixel text is centred in x 40 to 79, a 50
    // pixel one in 0 to 79.
    const int half = width() / 2;
    const bool wide = QFontMetrics(font()).horizontalAdvance(text) > half;
    const int boxWidth = wide ? width() : half;
    const int boxLeft = (m_bOn && !wide) ? half : 0;
    const QColor& color = m_bOn ? m_colorOn : m_colorOff;
    // An unset colour is invalid and leaves the painter's default pen.
    if (color.isValid())
        painter.setPen(color);
    painter.drawText(QRect(boxLeft, 0, boxWidth, height()), Qt::AlignCenter, text);
}

} // namespace OstraGUIToolkit
