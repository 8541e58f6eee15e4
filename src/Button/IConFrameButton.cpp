/*
 * Draws a button from a frame: a pixmap and a text whose look follows the mouse and the enabled
 * state. Event handlers pick a state and pass it to ApplyState or ApplyRestingState, which copy
 * that state's pixmap and colour from the two maps into m_pixmapCurrent and m_colorText and
 * request a repaint. Painting and the size hint work from those copies, not from the maps. With
 * the fit flags on, painting also fixes the widget's size to its content. The border is separate:
 * it comes from a style sheet built out of the hover and selected colours.
 */
#include "Button/IConFrameButton.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace OstraGUIToolkit {

CIConButton::CIConButton(QWidget* parent)
    : QFrame(parent)
{
    Init();
}

CIConButton::CIConButton(const QString& text, LayoutDirection direction, QWidget* parent)
    : QFrame(parent)
    , m_eLayoutDirection(direction)
    , m_strText(text)
{
    setToolTip(text);
    Init();
}

void CIConButton::Init()
{
    setObjectName(QStringLiteral("CIConButton"));
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent could
    // not show the hover look.
    setMouseTracking(true);
    m_mapTextColor.insert(IconNormal, QColor(QStringLiteral("#666666")));
    m_mapTextColor.insert(IconDisable, QColor(QStringLiteral("#cccccc")));
    m_mapTextColor.insert(IconHover, QColor(QStringLiteral("#d11f24")));
    m_mapTextColor.insert(IconSelected, QColor(QStringLiteral("#d11f24")));
    if (height() != 26) {
        setFixedHeight(26);
        update();
    }
    // Has to follow the colour inserts above, because the sheet takes its border colours from
    // m_mapTextColor.
    SetStyleSheet();
}

void CIConButton::SetStyleSheet()
{
    QString sheet = QStringLiteral("QFrame:hover\n{\nborder-radius: 2px;border: 1px solid %1;\n}\n"
                                   "QFrame:pressed\n{\nborder-radius: 2px;border: 1px solid %2;\n}\n")
                        .arg(m_mapTextColor.value(IconHover).name(), m_mapTextColor.value(IconSelected).name());
    // The prefix turns the hover selector into one that matches nothing.
    if (!m_bBorderVisible)
        sheet.prepend(QStringLiteral("m_bBorderVisible"));
    setStyleSheet(sheet);
    style()->unpolish(this);
    style()->polish(this);
}

void CIConButton::SetBorderVisible(bool visible)
{
    if (visible == m_bBorderVisible)
        return;
    m_bBorderVisible = visible;
    SetStyleSheet();
}

void CIConButton::SetText(const QString& text, bool fitWidth, bool fitHeight)
{
    if (text == m_strText)
        return;
    m_bFitWidth = fitWidth;
    m_bFitHeight = fitHeight;
    m_strText = text;
    setToolTip(text);
    update();
}

void CIConButton::SetFixedHeight(int height)
{
    if (this->height() == height)
        return;
    setFixedHeight(height);
    update();
}

void CIConButton::SetLayoutDirection(LayoutDirection direction)
{
    if (direction == m_eLayoutDirection)
        return;
    m_eLayoutDirection = direction;
    update();
}

void CIConButton::SetSpace(int space)
{
    if (space == m_nSpace)
        return;
    m_nSpace = space;
    update();
}

void CIConButton::SetMargins(int left, int top, int right, int bottom)
{
    if (left == m_nLeftMargin && top == m_nTopMargin && right == m_nRightMargin && bottom == m_nBottomMargin)
        return;
    m_nLeftMargin = left;
    m_nRightMargin = right;
    m_nTopMargin = top;
    m_nBottomMargin = bottom;
    update();
}

bool CIConButton::IsCursorInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CIConButton::SetNormalPixmap(const QPixmap& pixmap)
{
    // The map keeps the pixmap for later state changes; the shown copy is replaced only if the
    // button is now enabled, not pressed and without the cursor over it.
    m_mapPixmap.insert(IconNormal, pixmap);
    if (isEnabled() && !m_bPressed && !IsCursorInside())
        m_pixmapCurrent = pixmap;
}

void CIConButton::SetDisablePixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(IconDisable, pixmap);
    if (!isEnabled())
        m_pixmapCurrent = pixmap;
}

void CIConButton::SetHoverPixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(IconHover, pixmap);
    if (!m_bPressed && IsCursorInside())
        m_pixmapCurrent = pixmap;
}

void CIConButton::SetSelectedPixmap(const QPixmap& pixmap)
{
    m_mapPixmap.insert(IconSelected, pixmap);
    if (m_bPressed)
        m_pixmapCurrent = pixmap;
}

void CIConButton::SetNormalTextColor(const QColor& color)
{
    if (color == m_mapTextColor.value(IconNormal))
        return;
    m_mapTextColor.insert(IconNormal, color);
    update();
}

void CIConButton::SetDisableTextColor(const QColor& color)
{
    if (color == m_mapTextColor.value(IconDisable))
        return;
    m_mapTextColor.insert(IconDisable, color);
    update();
}

void CIConButton::SetHoverTextColor(const QColor& color)
{
    if (color == m_mapTextColor.value(IconHover))
        return;
    m_mapTextColor.insert(IconHover, color);
    // The hover border uses the same colour, so the sheet has to be rebuilt as well.
    SetStyleSheet();
    update();
}

void CIConButton::SetSelectedTextColor(const QColor& color)
{
    if (color == m_mapTextColor.value(IconSelected))
        return;
    m_mapTextColor.insert(IconSelected, color);
    SetStyleSheet();
    update();
}

// Uses the pixmap of the current state, so the hint can change with it. With the default margins
// and space, a text advance of 50 and a 16 pixel wide pixmap give 50 + 16 + 6 + 10 + 4 = 86.
QSize CIConButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(m_strText) + m_pixmapCurrent.width() + m_nLeftMargin
                      + m_nRightMargin + m_nSpace;
    const int height = qMax(m_pixmapCurrent.height(), metrics.boundingRect(m_strText).height()) + m_nTopMargin
                       + m_nBottomMargin;
    return QSize(width, height);
}

void CIConButton::ApplyRestingState()
{
    const IconType type = isEnabled() ? IconNormal : IconDisable;
    // Without a pixmap stored for the state, the last one shown stays, whereas ApplyState falls
    // back to the normal one.
    if (m_mapPixmap.contains(type))
        m_pixmapCurrent = m_mapPixmap.value(type);
    m_colorText = m_mapTextColor.value(type);
    update();
}

void CIConButton::ApplyState(IconType type)
{
    // With no normal pixmap either, this yields a null pixmap of zero size, and only the text
    // shows.
    m_pixmapCurrent = m_mapPixmap.value(type, m_mapPixmap.value(IconNormal));
    m_colorText = m_mapTextColor.value(type);
    update();
}

void CIConButton::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    ApplyState(IconSelected);
}

void CIConButton::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = false;
    ApplyState(IconHover);
    // The widget that took the press also gets the release when the cursor has left it, so the
    // position decides whether this counts as a click. The signal comes last, after the pressed
    // flag and look are reset.
    if (rect().contains(event->pos()))
        emit SignalClicked();
}

void CIConButton::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    ApplyState(IconHover);
}

void CIConButton::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    ApplyRestingState();
}

void CIConButton::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Init leaves m_colorText unset, so a button shown for the first time gets its colour and
    // pixmap here.
    ApplyRestingState();
}

void CIConButton::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Qt sends this after the flag has changed, so isEnabled() already returns the new value.
    if (event->type() == QEvent::EnabledChange)
        ApplyRestingState();
}

void CIConButton::paintEvent(QPaintEvent* event)
{
    // The frame carries the style sheet's hover and pressed border.
    QFrame::paintEvent(event);

    const QFontMetrics metrics(font());
    const QRect textRect = metrics.boundingRect(m_strText);
    const int textHeight = textRect.height();
    const int pixmapHeight = m_pixmapCurrent.height();
    // drawText wants the baseline, and the bounding rectangle's top is negative above it, so its
    // absolute value is the distance from the text's top to the baseline. With top -11, text
    // height 14 and a pixmap 20 high, the baseline moves to 11 + 3 = 14; with a pixmap 10 high,
    // the pixmap moves down by 2 instead.
    int baseline = qAbs(textRect.top());
    int pixmapOffset = 0;
    if (textHeight > pixmapHeight)
        pixmapOffset = (textHeight - pixmapHeight) / 2;
    else
        baseline += (pixmapHeight - textHeight) / 2;

    const int contentHeight = qMax(pixmapHeight, textHeight) + m_nTopMargin + m_nBottomMargin;
    if (m_bFitHeight) {
        // Changing the size constraint only when it differs lets the widget settle.
        if (minimumHeight() != contentHeight || maximumHeight() != contentHeight)
            setFixedHeight(contentHeight);
    } else if (height() > contentHeight) {
        // Both move by the same amount, which keeps them centred on each other: a height of 40 for
        // content of 20 adds 10 to each.
        const int extra = (height() - contentHeight) / 2;
        baseline += extra;
        pixmapOffset += extra;
    }

    const int contentWidth = textRect.width() + m_pixmapCurrent.width() + m_nSpace + m_nLeftMargin + m_nRightMargin;
    // Stays 0 when the width is fitted or too small, so the content then starts at the left
    // margin.
    int offset = 0;
    if (m_bFitWidth) {
        if (minimumWidth() != contentWidth || maximumWidth() != contentWidth)
            setFixedWidth(contentWidth);
    } else if (width() > contentWidth) {
        offset = (width() - contentWidth) / 2;
    }

    QPainter painter(this);
    if (m_colorText.isValid())
        painter.setPen(m_colorText);
    // Still asked for on older Qt versions, where it is not a no-op.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::HighQualityAntialiasing);
    QT_WARNING_POP
    const int left = m_nLeftMargin + offset;
    if (m_eLayoutDirection == IconBeforeText) {
        painter.drawPixmap(left, m_nTopMargin + pixmapOffset, m_pixmapCurrent);
        painter.drawText(left + m_pixmapCurrent.width() + m_nSpace, m_nTopMargin + baseline, m_strText);
    } else {
        painter.drawText(left, m_nTopMargin + baseline, m_strText);
        painter.drawPixmap(left + metrics.horizontalAdvance(m_strText) + m_nSpace, m_nTopMargin + pixmapOffset,
                           m_pixmapCurrent);
    }
}

} // namespace OstraGUIToolkit
