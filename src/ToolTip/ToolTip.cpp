/*
 * Shows text in small top-level tip windows, with one current window for each of two window
 * classes that share all their logic and differ only in a set of traits. A request to show text
 * either reuses the visible window or creates a new one, and in both cases sets the text and size
 * first, then the tracked rectangle, then the position, because placing needs the final size. From
 * then on the window ends itself: an application-wide event filter and two timers close it and
 * schedule its deletion. The static instance pointer ties the facade to the window; the
 * constructor sets it and the destructor clears it.
 */
#include "ToolTip/ToolTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimerEvent>

namespace OstraGUIToolkit {

namespace {

// Built on first use instead of at program load, so no QPalette is constructed during static
// initialisation. Each window class has its own palette, which outlives the windows and is given
// to each new one.
Q_GLOBAL_STATIC(QPalette, tooltip_palette)
Q_GLOBAL_STATIC(QPalette, statustip_palette)

const int knHideDelay = 300;

// What tells the plain window from its status twin.
template <typename Label>
struct TipTraits;

// The plain tip: it stays within the available area of the screen, so it keeps off task bars and
// docks, and sets a red pen before its panel is drawn.
template <>
struct TipTraits<CToolLabel>
{
    // Class name under which QApplication stores and returns the font. SetFont, Font and
    // ApplyTipFont must use the same key, or a font set by the host would not reach the window.
    static constexpr const char* fontKey = "CToolLabel";
    static constexpr const char* rectWarning = "CToolTip::setTipRect: Cannot pass null widget if rect is set";
    // Milliseconds added to the time that depends on the text length. A text of up to 100
    // characters stays for 100 * 40 + 4000 = 8000 ms.
    static constexpr int expireExtra = 4000;
    static constexpr bool fullScreen = false;
    static constexpr bool redPen = true;
    static QPalette& palette() { return *tooltip_palette(); }
};

// The status tip: it may use the whole screen, including the parts reserved for task bars, and
// leaves the painter's pen as it is.
template <>
struct TipTraits<CToolLabelForStatus>
{
    static constexpr const char* fontKey = "CToolLabelForStatus";
    static constexpr const char* rectWarning =
        "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set";
    // Milliseconds again. With a short text the total is 4000 + 31532000 = 31536000 ms, about 8.76
    // hours, so in practice this tip goes through a hide request or a window change and not
    // through its expiry.
    static constexpr int expireExtra = 31532000;
    static constexpr bool fullScreen = true;
    static constexpr bool redPen = false;
    static QPalette& palette() { return *statustip_palette(); }
};

// Qt looks class fonts up through inherits(), which compares with the
// qualified class name, so the font of the key is set on the window itself.
template <typename Label>
void ApplyTipFont(Label* pLabel)
{
    // Takes effect at once on an existing window but does not change its size; a caller that
    // changes the font of a shown tip has to call ResizeToText afterwards.
    pLabel->setFont(QApplication::font(TipTraits<Label>::fontKey));
}

// Fits the window to its text. The size hint depends on the font, margin, word wrap and text, so
// all of these must be set before the call.
void ResizeToText(QLabel* pLabel)
{
    const QFontMetrics metrics(pLabel->font());
    // One extra pixel of width, and one of height under the font condition below: a hint of 120 x
    // 18 gives 121 x 18, or 121 x 19 with a descent of 2 and an ascent of 12.
    QSize extra(1, 0);
    // Fonts with a small descent are clipped otherwise.
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        ++extra.rheight();
    pLabel->resize(pLabel->sizeHint() + extra);
}

// One-time set-up, run by the constructor before the first text is set, because the font and
// margin chosen here enter the size computed for that text.
template <typename Label>
void SetUpTipWindow(Label* pLabel)
{
    pLabel->setForegroundRole(QPalette::ToolTipText);
    pLabel->setBackgroundRole(QPalette::ToolTipBase);
    pLabel->setPalette(TipTraits<Label>::palette());
    // Polishing lets the style apply its own settings now. Doing it before the font and margin are
    // set keeps a later polish from overriding them and makes the style metrics below valid.
    pLabel->ensurePolished();
    ApplyTipFont(pLabel);
    // The style's tip frame is painted by PaintTipPanel, not by QFrame, so its width is reserved
    // through the margin, plus one pixel of air.
    pLabel->setMargin(1 + pLabel->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, pLabel));
    pLabel->setFrameStyle(QFrame::NoFrame);
    pLabel->setAlignment(Qt::AlignLeft);
    pLabel->setIndent(1);
    // The filter sits on the application object so that the tip learns of leave and activation
    // events of other widgets too. Qt drops the filter by itself when the window is destroyed.
    qApp->installEventFilter(pLabel);
    // The style gives opacity from 0 to 255 while Qt expects 0.0 to 1.0: 255 becomes 1.0 and 204
    // becomes 0.8. The division must stay in floating point.
    pLabel->setWindowOpacity(pLabel->style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, pLabel) / 255.0);
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent could
    // not notice the pointer leaving the tip rectangle.
    pLabel->setMouseTracking(true);
}

// Rich text may wrap, plain text breaks only at its own line breaks. The wrap mode is set before
// the resize because it changes the size hint.
void SetTipText(QLabel* pLabel, const QString& strText)
{
    pLabel->setWordWrap(Qt::mightBeRichText(strText));
    pLabel->setText(strText);
    ResizeToText(pLabel);
}

// Lifetime in milliseconds: 40 per character, counting at least 100 characters, plus the extra of
// the window class. For the plain tip, 250 characters give 250 * 40 + 4000 = 14000 ms; an empty
// text counts as 100.
int ExpireIntervalFor(const QString& strText, int nExtra)
{
    return qMax(100, strText.length()) * 40 + nExtra;
}

// Stores the area in which the tip stays valid, in the coordinates of the widget. A null rectangle
// means that no area is tracked, and is accepted with or without a widget.
template <typename Label>
void StoreTipRect(QPointer<QWidget>& pStored, QRect& storedRect, QWidget* pWidget, const QRect& rect)
{
    // A rectangle without a widget has no coordinate system, so the call is refused and the former
    // widget and rectangle stay as they were. The facade does not learn of this and still places
    // the tip.
    if (!rect.isNull() && !pWidget) {
        qWarning("%s", TipTraits<Label>::rectWarning);
        return;
    }
    // Held through a QPointer: if the widget is destroyed while the tip still exists, the stored
    // value reads as null instead of dangling.
    pStored = pWidget;
    storedRect = rect;
}

// Picks the index of the screen on which the tip is placed. On a virtual desktop the position
// decides; with separate screens the same coordinates can exist on several, so the widget decides.
int TipScreen(const QPoint& pos, QWidget* pWidget)
{
    QScreen* pPrimary = QGuiApplication::primaryScreen();
    const bool bVirtualDesktop = pPrimary && pPrimary->virtualSiblings().size() > 1;
    QScreen* pScreen = nullptr;
    if (bVirtualDesktop)
        pScreen = QGuiApplication::screenAt(pos);
    else if (pWidget)
        pScreen = pWidget->screen();
    // Reached when the position falls in a gap between monitors or when separate screens are used
    // without a widget.
    if (!pScreen)
        pScreen = pPrimary;
    // indexOf gives -1 for a screen that is not listed, which becomes 0. With no screens at all
    // the result is still 0, so callers must check it against the list size.
    return qMax(0, QGuiApplication::screens().indexOf(pScreen));
}

// Puts the tip below and to the right of the position, flips it to the other side where it does
// not fit, and finally pushes it back into the screen. The window must already have its final
// size.
void PlaceTipWindow(QWidget* pWindow, const QPoint& pos, QWidget* pWidget, bool bFullScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int nScreen = TipScreen(pos, pWidget);
    QRect screen;
    if (nScreen < screens.size())
        screen = bFullScreen ? screens.at(nScreen)->geometry() : screens.at(nScreen)->availableGeometry();

    const int nWidth = pWindow->width();
    const int nHeight = pWindow->height();
    // One past the right and bottom edges.
    const int nRightEnd = screen.x() + screen.width();
    const int nBottomEnd = screen.y() + screen.height();
    // Example on a 1920 x 1080 area with a 200 x 30 tip at (1900, 1070): the first try is (1902,
    // 1086). Its right end, 2102, is too far, so x becomes 1900 - 2 - 200 = 1698; its lower end,
    // 1116, is too far, so y becomes 1070 - 8 - 30 = 1032.
    QPoint p = pos + QPoint(2, 16);
    if (p.x() + nWidth > nRightEnd)
        p.rx() = pos.x() - 2 - nWidth;
    if (p.y() + nHeight > nBottomEnd)
        p.ry() = pos.y() - 8 - nHeight;
    // A tall tip flipped upwards can start above the screen. With a height of 1070 at y = 20 on a
    // 1080 high screen, the flip gives 20 - 8 - 1070 = -1058, which becomes 0.
    if (p.y() < screen.y())
        p.ry() = screen.y();
    // Still too far right after the flip means that the position itself lies beyond the right
    // edge.
    if (p.x() + nWidth > nRightEnd)
        p.rx() = nRightEnd - nWidth;
    // Checked after the right edge so that the left one wins: a tip wider than the screen shows
    // the start of its lines.
    if (p.x() < screen.x())
        p.rx() = screen.x();
    // Covers a position below the screen: y = 2000 with a height of 30 flips to 1962 and ends at
    // 1080 - 30 = 1050.
    if (p.y() + nHeight > nBottomEnd)
        p.ry() = nBottomEnd - nHeight;
    pWindow->move(p);
}

// Decides whether a visible tip must be updated. The position has to be in the same coordinates as
// the stored rectangle, that is, local to the widget.
bool TipChanged(const QLabel* pLabel, const QWidget* pStored, const QRect& rect, const QPoint& pos,
                const QString& strText, const QObject* pObject)
{
    if (pLabel->text() != strText || pObject != pStored)
        return true;
    // With no tracked area, movement alone is no change: the tip stays where it first appeared
    // while the text and the widget remain the same.
    if (rect.isNull())
        return false;
    return !rect.contains(pos);
}

// The filter's verdict: Close ends the window at once, Hide starts the short delay of knHideDelay,
// None leaves it alone.
enum class TipEvent { None, Close, Hide };

// Called for each event that passes through the application while a tip window exists, so it has
// to stay cheap and must not assume who receives the event.
TipEvent ClassifyEvent(const QEvent* event)
{
    // Sees every event of the application: the type alone decides.
    switch (event->type()) {
    // A change of the active window makes the tip obsolete at once. The window is closed from
    // inside its own filter, which is why it is removed with deleteLater and not deleted directly.
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return TipEvent::Close;
    // Moving between neighbouring widgets also sends Leave. The delay gives the next widget time
    // to show its own text in the same window, which stops the hide timer and avoids flicker.
    case QEvent::Leave:
        return TipEvent::Hide;
    default:
        return TipEvent::None;
    }
}

// Tells whether the pointer has left the tracked area. The caller sorts out a null rectangle
// first, since that contains no point and would make each move count as leaving.
bool LeavesTipRect(const QMouseEvent* event, QWidget* pStored, const QRect& rect)
{
    // The event reaches the tip window, but the rectangle belongs to the stored widget, so the
    // position goes through screen coordinates. If that widget is gone, the screen position is
    // compared as it is.
    QPoint pos = event->screenPos().toPoint();
    if (pStored)
        pos = pStored->mapFromGlobal(pos);
    return !rect.contains(pos);
}

// Draws only the background panel and must run before QLabel::paintEvent, which puts the text on
// top. The painter ends with this function, so the label can open its own on the same widget.
void PaintTipPanel(QLabel* pLabel, bool bRedPen)
{
    QStylePainter painter(pLabel);
    QStyleOptionFrame option;
    option.initFrom(pLabel);
    // The pen is only the painter's starting state; whether red shows up depends on how the style
    // draws its tip panel.
    if (bRedPen)
        painter.setPen(Qt::red);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
}

// Gives the window the outline the style asks for, such as rounded corners. The region is computed
// from the current size, so it is applied again on each resize.
void ApplyTipMask(QLabel* pLabel)
{
    QStyleHintReturnMask frameMask;
    QStyleOption option;
    option.initFrom(pLabel);
    // A style without a tip mask returns zero here, and the window keeps the shape it has.
    if (pLabel->style()->styleHint(QStyle::SH_ToolTip_Mask, &option, pLabel, &frameMask))
        pLabel->setMask(frameMask.region);
}

// The static facade over one window class.
// Screen positions beyond what a widget can span are pulled in, so that the
// offsets added while mapping and placing cannot overflow; the tip lands on a
// screen edge either way.
QPoint BoundedTipPos(const QPoint& pos)
{
    // A coordinate of 2147483647 would overflow when 16 is added in placement; here it becomes
    // QWIDGETSIZE_MAX, 16777215, and normal screen positions pass unchanged.
    return QPoint(qBound(-QWIDGETSIZE_MAX, pos.x(), QWIDGETSIZE_MAX),
                  qBound(-QWIDGETSIZE_MAX, pos.y(), QWIDGETSIZE_MAX));
}

// Common body of both static tip interfaces. It keeps no state of its own: everything lives in the
// current window, reached through Label::instance, and in the traits. As it handles widgets, it
// belongs to the GUI thread.
template <typename Label>
struct TipFacade
{
    // Shows, updates or hides the tip depending on the text and on whether a window is visible.
    // The position is in screen coordinates, the rectangle in those of the widget.
    static void ShowText(const QPoint& requestedPos, const QString& strText, QWidget* pWidget, const QRect& rect)
    {
        const QPoint pos = BoundedTipPos(requestedPos);
        Label* pTip = Label::instance;
        // A window that exists but is hidden is not revived: the code goes on to create a new one,
        // whose constructor retires the old.
        if (pTip && pTip->isVisible()) {
            // Empty text is a request to hide. It uses the delayed form, so a new text arriving
            // within 300 ms takes over the same window.
            if (strText.isEmpty()) {
                pTip->hideTip();
                return;
            }
            // Converted because tipChanged compares with a rectangle in widget coordinates;
            // placement further down keeps the screen position.
            const QPoint localPos = pWidget ? pWidget->mapFromGlobal(pos) : pos;
            if (pTip->tipChanged(localPos, strText, pWidget)) {
                // The text comes first because it resizes the window, and placeTip reads that
                // size. ReuseTip also restarts the expiry and cancels a pending hide.
                pTip->ReuseTip(strText);
                pTip->setTipRect(pWidget, rect);
                pTip->placeTip(pos, pWidget);
            }
            // For an unchanged tip neither timer is touched, so repeated calls with the same text
            // do not extend its life.
            return;
        }
        if (strText.isEmpty())
            return;
        // The constructor registers the window as the current instance, so the pointer need not be
        // stored here. The window deletes itself after closing; if its parent widget is destroyed
        // earlier, it goes with it.
        pTip = new Label(strText, pWidget);
        pTip->setTipRect(pWidget, rect);
        pTip->placeTip(pos, pWidget);
        pTip->setObjectName(QStringLiteral("ctooltip_label"));
        // Shown last, when size and position are final, so that it does not appear in one place
        // and then jump.
        pTip->show();
    }

    // Only hides the window and does not delete it. It stays the current instance until its expiry
    // timer, a window change or the next tip removes it.
    static void HideTipImmediately()
    {
        if (Label::instance && Label::instance->isVisible())
            Label::instance->hide();
    }

    static bool IsVisible() { return Label::instance && Label::instance->isVisible(); }

    // Returns the text of a hidden window too as long as it exists, so a non-empty result does not
    // prove that a tip is on screen; IsVisible answers that.
    static QString Text() { return Label::instance ? Label::instance->text() : QString(); }

    static QPalette Palette() { return TipTraits<Label>::palette(); }

    // The stored palette serves future windows; an existing one took its copy in SetUpTipWindow
    // and therefore has to be updated separately.
    static void SetPalette(const QPalette& palette)
    {
        TipTraits<Label>::palette() = palette;
        if (Label::instance)
            Label::instance->setPalette(palette);
    }

    // When no font was set for the key, Qt returns the application's default font.
    static QFont Font() { return QApplication::font(TipTraits<Label>::fontKey); }

    static void SetFont(const QFont& font)
    {
        // Registering the font comes first, because ApplyTipFont reads it back through the same
        // key. The resize follows, as the old size was computed with the former font.
        QApplication::setFont(font, TipTraits<Label>::fontKey);
        if (Label::instance) {
            ApplyTipFont(Label::instance);
            ResizeToText(Label::instance);
        }
    }
};

} // namespace

// The two window classes share every step above; their members only pick
// the traits.
#define OSTRA_DEFINE_TIP_LABEL(Label)                                                         \
    Label* Label::instance = nullptr;                                                         \
                                                                                              \
    Label::Label(const QString& strText, QWidget* parent)                                     \
        : QLabel(parent, Qt::ToolTip)                                                         \
    {                                                                                         \
        /* The old window may be inside one of its own handlers (a tip shown */            \
        /* from an event it received): delete it later, never under its feet. */           \
        if (instance) {                                                                       \
            instance->hide();                                                                 \
            instance->deleteLater();                                                          \
        }                                                                                     \
        instance = this;                                                                      \
        SetUpTipWindow(this);                                                                 \
        ReuseTip(strText);                                                                    \
    }                                                                                         \
                                                                                              \
    Label::~Label()                                                                           \
    {                                                                                         \
        if (instance == this)                                                                 \
            instance = nullptr;                                                               \
    }                                                                                         \
                                                                                              \
    void Label::ReuseTip(const QString& strText)                                              \
    {                                                                                         \
        SetTipText(this, strText);                                                            \
        RestartExpireTimer();                                                                 \
    }                                                                                         \
                                                                                              \
    int Label::ExpireInterval(const QString& strText)                                         \
    {                                                                                         \
        return ExpireIntervalFor(strText, TipTraits<Label>::expireExtra);                     \
    }                                                                                         \
                                                                                              \
    void Label::RestartExpireTimer()                                                          \
    {                                                                                         \
        m_expireTimer.start(ExpireInterval(text()), this);                                    \
        m_hideTimer.stop();                                                                   \
    }                                                                                         \
                                                                                              \
    void Label::hideTip()                                                                     \
    {                                                                                         \
        if (!m_hideTimer.isActive())                                                          \
            m_hideTimer.start(knHideDelay, this);                                             \
    }                                                                                         \
                                                                                              \
    void Label::hideTipImmediately()                                                          \
    {                                                                                         \
        close();                                                                              \
        deleteLater();                                                                        \
    }                                                                                         \
                                                                                              \
    void Label::setTipRect(QWidget* pWidget, const QRect& rect)                               \
    {                                                                                         \
        StoreTipRect<Label>(m_pWidget, m_rect, pWidget, rect);                                \
    }                                                                                         \
                                                                                              \
    void Label::placeTip(const QPoint& pos, QWidget* pWidget)                                 \
    {                                                                                         \
        PlaceTipWindow(this, pos, pWidget, TipTraits<Label>::fullScreen);                     \
    }                                                                                         \
                                                                                              \
    bool Label::tipChanged(const QPoint& pos, const QString& strText, QObject* pObject)       \
    {                                                                                         \
        return TipChanged(this, m_pWidget, m_rect, pos, strText, pObject);                    \
    }                                                                                         \
                                                                                              \
    int Label::getTipScreen(const QPoint& pos, QWidget* pWidget)                              \
    {                                                                                         \
        return TipScreen(pos, pWidget);                                                       \
    }                                                                                         \
                                                                                              \
    bool Label::eventFilter(QObject* /*pObject*/, QEvent* event)                              \
    {                                                                                         \
        switch (ClassifyEvent(event)) {                                                       \
        case TipEvent::Close:                                                                 \
            hideTipImmediately();                                                             \
            break;                                                                            \
        case TipEvent::Hide:                                                                  \
            hideTip();                                                                        \
            break;                                                                            \
        case TipEvent::None:                                                                  \
            break;                                                                            \
        }                                                                                     \
        return false;                                                                         \
    }                                                                                         \
                                                                                              \
    void Label::timerEvent(QTimerEvent* event)                                                \
    {                                                                                         \
        if (event->timerId() == m_hideTimer.timerId() || event->timerId() == m_expireTimer.timerId()) { \
            m_hideTimer.stop();                                                               \
            m_expireTimer.stop();                                                             \
            hideTipImmediately();                                                             \
            return;                                                                           \
        }                                                                                     \
        QLabel::timerEvent(event);                                                            \
    }                                                                                         \
                                                                                              \
    void Label::mouseMoveEvent(QMouseEvent* event)                                            \
    {                                                                                         \
        if (m_rect.isNull())                                                                  \
            return;                                                                           \
        if (LeavesTipRect(event, m_pWidget, m_rect))                                          \
            hideTip();                                                                        \
        QLabel::mouseMoveEvent(event);                                                        \
    }                                                                                         \
                                                                                              \
    void Label::paintEvent(QPaintEvent* event)                                                \
    {                                                                                         \
        PaintTipPanel(this, TipTraits<Label>::redPen);                                        \
        QLabel::paintEvent(event);                                                            \
    }                                                                                         \
                                                                                              \
    void Label::resizeEvent(QResizeEvent* event)                                              \
    {                                                                                         \
        ApplyTipMask(this);                                                                   \
        QLabel::resizeEvent(event);                                                           \
    }

// Each class gets its own instance pointer, so a plain and a status tip can be visible together.
// The destructor clears the pointer only if it still names this window: a replaced window dies
// later, when its successor is already registered. A running hide timer is not restarted, so a
// stream of leave events cannot postpone the end. Both timers lead to the same closing step and
// are stopped first, so it runs once. The event filter returns false, so events still reach their
// receivers.
OSTRA_DEFINE_TIP_LABEL(CToolLabel)
OSTRA_DEFINE_TIP_LABEL(CToolLabelForStatus)

#undef OSTRA_DEFINE_TIP_LABEL

#define OSTRA_DEFINE_TIP_FACADE(Facade, Label)                                                \
    void Facade::ShowText(const QPoint& pos, const QString& strText, QWidget* pWidget,       \
                          const QRect& rect)                                                  \
    {                                                                                         \
        TipFacade<Label>::ShowText(pos, strText, pWidget, rect);                              \
    }                                                                                         \
    void Facade::ShowText(const QPoint& pos, const QString& strText, QWidget* pWidget)        \
    {                                                                                         \
        TipFacade<Label>::ShowText(pos, strText, pWidget, QRect());                           \
    }                                                                                         \
    void Facade::HideTipImmediately() { TipFacade<Label>::HideTipImmediately(); }             \
    bool Facade::IsVisible() { return TipFacade<Label>::IsVisible(); }                        \
    QString Facade::Text() { return TipFacade<Label>::Text(); }                               \
    QPalette Facade::Palette() { return TipFacade<Label>::Palette(); }                        \
    void Facade::SetPalette(const QPalette& palette) { TipFacade<Label>::SetPalette(palette); } \
    QFont Facade::Font() { return TipFacade<Label>::Font(); }                                 \
    void Facade::SetFont(const QFont& font) { TipFacade<Label>::SetFont(font); }

OSTRA_DEFINE_TIP_FACADE(CToolTip, CToolLabel)
OSTRA_DEFINE_TIP_FACADE(CToolTipForStatus, CToolLabelForStatus)

#undef OSTRA_DEFINE_TIP_FACADE

} // namespace OstraGUIToolkit
