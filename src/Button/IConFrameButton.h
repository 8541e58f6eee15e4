/*
 * Declares a clickable frame whose look is chosen from per-state pixmaps and colours. The setters
 * fill two maps keyed by IconType, and the event overrides copy the entry for the state they
 * detect into the members that are painted. Text, margins, spacing and direction are shared by all
 * states, and a click is reported through SignalClicked.
 */
#ifndef OSTRAGUITOOLKIT_ICONFRAMEBUTTON_H
#define OSTRAGUITOOLKIT_ICONFRAMEBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QFrame>
#include <QMap>
#include <QPixmap>

namespace OstraGUIToolkit {

// A frame that paints a state-dependent pixmap beside a text in a
// state-dependent colour, with its own hover and pressed border.
class OSTRAGUITOOLKIT_EXPORT CIConButton : public QFrame
{
    Q_OBJECT

public:
    enum IconType
    {
        IconNormal = 0,
        IconDisable = 1,
        IconHover = 2,
        IconSelected = 3
    };
    Q_ENUM(IconType)

    enum LayoutDirection
    {
        IconBeforeText = 0,
        TextBeforeIcon = 1
    };
    Q_ENUM(LayoutDirection)

    explicit CIConButton(QWidget* parent = nullptr);
    CIConButton(const QString& text, LayoutDirection direction, QWidget* parent = nullptr);

    void SetBorderVisible(bool visible);
    void SetText(const QString& text, bool fitWidth, bool fitHeight);
    void SetFixedHeight(int height);
    void SetLayoutDirection(LayoutDirection direction);
    void SetSpace(int space);
    void SetMargins(int left, int top, int right, int bottom);

    void SetNormalPixmap(const QPixmap& pixmap);
    void SetDisablePixmap(const QPixmap& pixmap);
    void SetHoverPixmap(const QPixmap& pixmap);
    void SetSelectedPixmap(const QPixmap& pixmap);

    void SetNormalTextColor(const QColor& color);
    void SetDisableTextColor(const QColor& color);
    void SetHoverTextColor(const QColor& color);
    void SetSelectedTextColor(const QColor& color);

    QSize sizeHint() const override;

signals:
    // Sent for a left button release inside the frame, after the button has left its pressed
    // state.
    void SignalClicked();

protected:
    void Init();
    void SetStyleSheet();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool IsCursorInside() const;
    // Normal or disabled look, as after show and leave.
    void ApplyRestingState();
    // The pixmap of the state, or the normal one when none is stored.
    void ApplyState(IconType type);

    // Empty until the host sets pixmaps, while Init fills the colour map with defaults.
    QMap<IconType, QPixmap> m_mapPixmap;
    QPixmap m_pixmapCurrent;
    QMap<IconType, QColor> m_mapTextColor;
    QColor m_colorText;
    LayoutDirection m_eLayoutDirection = IconBeforeText;
    QString m_strText;
    int m_nLeftMargin = 6;
    int m_nRightMargin = 10;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    int m_nSpace = 4;
    // While a fit flag is set, painting fixes that dimension to the content, replacing a size set
    // from outside; when it is clear, spare room is split evenly around the content.
    bool m_bFitWidth = true;
    bool m_bFitHeight = true;
    bool m_bBorderVisible = true;
    // Follows the left button only, and is what lets SetSelectedPixmap replace the shown pixmap at
    // once.
    bool m_bPressed = false;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ICONFRAMEBUTTON_H
