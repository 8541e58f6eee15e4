/*
 * Builds a line edit with an icon button at each end, and a password and a filter field on top of
 * it. Changes of pixmap, visibility, auto-hide or text run UpdateMargins, which reserves room in
 * the text margins and then has UpdateButtonPositions derive the button rectangles from them. A
 * click opens the side's menu if there is one; otherwise it becomes signals, which the password
 * field answers by switching its echo mode and the filter field by clearing itself.
 */
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/LineEdit_p.h"

#include "Button/IconButton.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

namespace OstraGUIToolkit {

namespace {

const char* const kstrDisplayDisable = ":/OstraGUIToolkit/LineEdit/Images/LineEdit/DisplayDisable.png";
const char* const kstrDisplay = ":/OstraGUIToolkit/LineEdit/Images/LineEdit/Display.png";
const char* const kstrEditClear = ":/OstraGUIToolkit/LineEdit/Images/LineEdit/EditClear.png";

} // namespace

// State of both buttons, in arrays indexed by CFancyLineEdit::Side, so Left and Right must be 0
// and 1. As a QObject child of the field it is destroyed with it. Q_OBJECT in a source file needs
// the .moc include at the end.
class CFancyLineEditPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CFancyLineEditPrivate(CFancyLineEdit* pParent);

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

    CFancyLineEdit* m_pLineEdit;
    // Kept beside the button's own pixmap because UpdateMargins needs the width.
    QPixmap m_pixmaps[2];
    // Not owned: a menu may die before the field.
    QPointer<QMenu> m_pMenus[2];
    bool m_bMenuTabFocusTrigger[2] = {false, false};
    CIconButton* m_pIconButtons[2];
    // The requested visibility. isVisible() would not do for the margins: it is false while the
    // field itself is not shown.
    bool m_bIconEnabled[2] = {false, false};
};

CFancyLineEditPrivate::CFancyLineEditPrivate(CFancyLineEdit* pParent)
    : QObject(pParent)
    , m_pLineEdit(pParent)
{
    for (CIconButton*& pButton : m_pIconButtons) {
        pButton = new CIconButton(pParent);
        pButton->setCursor(Qt::ArrowCursor);
        pButton->installEventFilter(this);
        pButton->hide();
        pButton->SetOpenAnimation(false);
    }
}

// Opens the menu when a button with the tab trigger gains focus. Other events, and buttons without
// trigger or menu, pass through.
bool CFancyLineEditPrivate::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn) {
        for (int side = 0; side < 2; ++side) {
            if (pObject != m_pIconButtons[side] || !m_bMenuTabFocusTrigger[side] || !m_pMenus[side])
                continue;
            CIconButton* pButton = m_pIconButtons[side];
            // Focus moves to the field before exec() blocks. A button that kept it would get
            // another FocusIn when the popup closes and open the menu again.
            m_pLineEdit->setFocus(Qt::OtherFocusReason);
            m_pMenus[side]->exec(pButton->mapToGlobal(QPoint(pButton->width() / 2, pButton->height() / 2)));
            return true;
        }
    }
    return QObject::eventFilter(pObject, pEvent);
}

CFancyLineEdit::CFancyLineEdit(QWidget* parent)
    : CLineEdit(parent)
    , m_pPrivate(new CFancyLineEditPrivate(this))
{
    // Lets SignalButtonClicked carry a Side through queued connections too.
    qRegisterMetaType<CFancyLineEdit::Side>("OstraGUIToolkit::CFancyLineEdit::Side");
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
    for (CIconButton* pButton : m_pPrivate->m_pIconButtons)
        connect(pButton, &QAbstractButton::clicked, this, &CFancyLineEdit::OnIconClicked);
}

CFancyLineEdit::~CFancyLineEdit() = default;

void CFancyLineEdit::SetButtonVisible(CFancyLineEdit::Side enumSide, bool bVisible)
{
    m_pPrivate->m_pIconButtons[enumSide]->setVisible(bVisible);
    m_pPrivate->m_bIconEnabled[enumSide] = bVisible;
    UpdateMargins();
}

bool CFancyLineEdit::IsButtonVisible(CFancyLineEdit::Side enumSide) const
{
    return m_pPrivate->m_bIconEnabled[enumSide];
}

void CFancyLineEdit::SetButtonPixmap(CFancyLineEdit::Side enumSide, const QPixmap& pixmap)
{
    m_pPrivate->m_pixmaps[enumSide] = pixmap;
    m_pPrivate->m_pIconButtons[enumSide]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap CFancyLineEdit::ButtonPixmap(CFancyLineEdit::Side enumSide) const
{
    return m_pPrivate->m_pixmaps[enumSide];
}

// The caller keeps ownership of the menu. While one is set, clicks on this side open it and emit
// no button signal; null brings the signals back.
void CFancyLineEdit::SetButtonMenu(CFancyLineEdit::Side enumSide, QMenu* pMenu)
{
    m_pPrivate->m_pMenus[enumSide] = pMenu;
    m_pPrivate->m_pIconButtons[enumSide]->SetIconOpacity(1.0f);
}

QMenu* CFancyLineEdit::ButtonMenu(CFancyLineEdit::Side enumSide) const
{
    return m_pPrivate->m_pMenus[enumSide];
}

void CFancyLineEdit::SetMenuTabFocusTrigger(CFancyLineEdit::Side enumSide, bool bOn)
{
    if (m_pPrivate->m_bMenuTabFocusTrigger[enumSide] == bOn)
        return;
    m_pPrivate->m_bMenuTabFocusTrigger[enumSide] = bOn;
    // The button must accept Tab for the event filter to see its FocusIn. This replaces a policy
    // set by SetButtonFocusPolicy, but only when the trigger really changes.
    m_pPrivate->m_pIconButtons[enumSide]->setFocusPolicy(bOn ? Qt::TabFocus : Qt::NoFocus);
}

bool CFancyLineEdit::HasMenuTabFocusTrigger(CFancyLineEdit::Side enumSide) const
{
    return m_pPrivate->m_bMenuTabFocusTrigger[enumSide];
}

// With auto-hide on, the button is transparent while the field is empty. It is still a shown
// widget, so its tooltip is removed as well; OnCheckButtons restores it from m_strButtonToolTip
// when text arrives.
void CFancyLineEdit::SetAutoHideButton(CFancyLineEdit::Side enumSide, bool bOn)
{
    CIconButton* pButton = m_pPrivate->m_pIconButtons[enumSide];
    pButton->SetOpenAnimation(bOn);
    if (bOn) {
        pButton->SetIconOpacity(text().isEmpty() ? 0.0f : 1.0f);
        pButton->setToolTip(QString());
    } else {
        pButton->SetIconOpacity(1.0f);
    }
    UpdateMargins();
}

bool CFancyLineEdit::HasAutoHideButton(CFancyLineEdit::Side enumSide) const
{
    return m_pPrivate->m_pIconButtons[enumSide]->IsOpenAnimation();
}

void CFancyLineEdit::SetButtonToolTip(CFancyLineEdit::Side enumSide, const QString& strToolTip)
{
    m_pPrivate->m_pIconButtons[enumSide]->setToolTip(strToolTip);
    m_strButtonToolTip = strToolTip;
}

void CFancyLineEdit::SetButtonFocusPolicy(CFancyLineEdit::Side enumSide, Qt::FocusPolicy policy)
{
    m_pPrivate->m_pIconButtons[enumSide]->setFocusPolicy(policy);
}

void CFancyLineEdit::UpdateMargins()
{
    // Left and Right are logical sides: in a right-to-left layout the Left button sits at the
    // right edge. Text margins are physical, so the sides are mapped first.
    const bool bLeftToRight = layoutDirection() == Qt::LeftToRight;
    const Side realLeft = bLeftToRight ? Left : Right;
    const Side realRight = bLeftToRight ? Right : Left;

    // 8 pixels are added to the pixmap: one 16 wide reserves 24. A null pixmap has width 0 and
    // still reserves 8 if its button is enabled.
    int nLeftMargin = m_pPrivate->m_pixmaps[realLeft].width() + 8;
    int nRightMargin = m_pPrivate->m_pixmaps[realRight].width() + 8;
    if (style()->qt_metacast("OxygenStyle")) {
        nLeftMargin = qMax(24, nLeftMargin);
        nRightMargin = qMax(24, nRightMargin);
    }

    const int nLeft = m_pPrivate->m_bIconEnabled[realLeft] ? nLeftMargin : 0;
    int nRight = 0;
    if (m_pPrivate->m_bIconEnabled[realRight]) {
        // An auto-hidden button at the right end gives its room back while the field is empty, so
        // a placeholder can use the full width.
        const bool bHidden = m_pPrivate->m_pIconButtons[realRight]->IsOpenAnimation() && text().isEmpty();
        nRight = bHidden ? 0 : nRightMargin;
    }
    setTextMargins(nLeft, 0, nRight, 0);
    UpdateButtonPositions();
}

// Reads the margins, so they must be set before. Each button covers its margin plus 4 pixels: in a
// field 200 wide with a right margin of 24, the right rectangle starts at 172 and is 28 wide.
void CFancyLineEdit::UpdateButtonPositions()
{
    const QMargins margins = textMargins();
    const QRect leftEnd(0, 0, margins.left() + 4, height());
    const QRect rightEnd(width() - margins.right() - 4, 0, margins.right() + 4, height());
    const bool bRightToLeft = layoutDirection() == Qt::RightToLeft;
    m_pPrivate->m_pIconButtons[Left]->setGeometry(bRightToLeft ? rightEnd : leftEnd);
    m_pPrivate->m_pIconButtons[Right]->setGeometry(bRightToLeft ? leftEnd : rightEnd);
}

void CFancyLineEdit::resizeEvent(QResizeEvent*)
{
    UpdateButtonPositions();
}

void CFancyLineEdit::OnCheckButtons(QString strText)
{
    // Only the change between empty and non-empty fades the buttons.
    if (!m_strOldText.isEmpty() && !strText.isEmpty()) {
        UpdateMargins();
        return;
    }
    const bool bHasText = !strText.isEmpty();
    for (CIconButton* pButton : m_pPrivate->m_pIconButtons) {
        if (!pButton->IsOpenAnimation())
            continue;
        pButton->AnimateShow(bHasText);
        pButton->setToolTip(bHasText ? m_strButtonToolTip : QString());
    }
    // Only tested for being empty, so it need not follow each edit: typing "a" and then "ab"
    // leaves "a" here, and clearing the field then resets it and fades the buttons out.
    m_strOldText = strText;
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked()
{
    // Both buttons share this slot, so the side is found by comparing sender(); a call from
    // elsewhere ends without effect.
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (sender() == m_pPrivate->m_pIconButtons[i])
            side = i;
    }
    if (side < 0)
        return;
    if (QMenu* pMenu = m_pPrivate->m_pMenus[side]) {
        pMenu->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(Side(side));
    if (side == Right)
        emit SignalRightButtonClicked();
    else
        emit SignalLeftButtonClicked();
}

CFancyPasswordLineEdit::CFancyPasswordLineEdit(QWidget* parent)
    : CFancyLineEdit(parent)
{
    setPlaceholderText(tr("Password"));
    setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    SetButtonPixmap(Right, QPixmap(kstrDisplayDisable));
    SetButtonToolTip(Right, tr("Display Character"));
    SetButtonVisible(Right, true);
    // The button stays opaque in an empty field too, so the mode can be chosen before typing.
    SetAutoHideButton(Right, false);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &CFancyPasswordLineEdit::OnRightIconClicked);
}

void CFancyPasswordLineEdit::OnRightIconClicked()
{
    // m_bShowCharacters mirrors the echo mode, true for Normal. It is flipped only after the
    // branch has read it; the two must change together.
    if (m_bShowCharacters) {
        setEchoMode(QLineEdit::Password);
        SetButtonPixmap(Right, QPixmap(kstrDisplayDisable));
        SetButtonToolTip(Right, tr("Display Character"));
    } else {
        setEchoMode(QLineEdit::Normal);
        SetButtonPixmap(Right, QPixmap(kstrDisplay));
        SetButtonToolTip(Right, tr("Display Password"));
    }
    m_bShowCharacters = !m_bShowCharacters;
}

// A refused key never reaches QLineEdit. After an accepted one the selection may have changed, so
// the clean-up has to follow the base call, as in the mouse handlers.
void CFancyPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (PasswordInput::IsRefusedKey(event))
        return;
    CFancyLineEdit::keyPressEvent(event);
    ForgetSelectionClipboard();
}

QVariant CFancyPasswordLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Reports input methods as disabled in both echo modes, also while the characters are
    // readable.
    if (query == Qt::ImEnabled)
        return false;
    return CFancyLineEdit::inputMethodQuery(query);
}

void CFancyPasswordLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (PasswordInput::IsRefusedButton(event))
        return;
    CFancyLineEdit::mousePressEvent(event);
    ForgetSelectionClipboard();
}

void CFancyPasswordLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    CFancyLineEdit::mouseMoveEvent(event);
    ForgetSelectionClipboard();
}

void CFancyPasswordLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (PasswordInput::IsRefusedButton(event))
        return;
    CFancyLineEdit::mouseReleaseEvent(event);
    ForgetSelectionClipboard();
}

void CFancyPasswordLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (PasswordInput::IsRefusedButton(event))
        return;
    CFancyLineEdit::mouseDoubleClickEvent(event);
    ForgetSelectionClipboard();
}

// None of the three drag handlers calls the base class, so QLineEdit never inserts dropped text,
// even if drops are switched on again.
void CFancyPasswordLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    PasswordInput::RefuseDrag(event);
}

void CFancyPasswordLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    PasswordInput::RefuseDrag(event);
}

void CFancyPasswordLineEdit::dropEvent(QDropEvent* event)
{
    PasswordInput::RefuseDrag(event);
}

// While the characters are shown QLineEdit copies every mouse or keyboard
// selection to the X11 primary selection; take the password out again.
void CFancyPasswordLineEdit::ForgetSelectionClipboard()
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (echoMode() != QLineEdit::Normal || !pClipboard->supportsSelection() || !pClipboard->ownsSelection())
        return;
    const QString strSelection = pClipboard->text(QClipboard::Selection);
    // ownsSelection() speaks for the whole application, so another widget may have set the text.
    // Only a match with this field's selection is cleared; an empty one needs nothing.
    if (!strSelection.isEmpty() && strSelection == selectedText())
        pClipboard->clear(QClipboard::Selection);
}

CFilterLineEdit::CFilterLineEdit(QWidget* parent)
    : CFancyLineEdit(parent)
    , m_strLastFilter(text())
{
    const QIcon icon = QIcon::fromTheme("edit-clear", QIcon(kstrEditClear));
    SetButtonPixmap(Right, icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    // Comes after the tooltip call, because it takes the tooltip off the button again while the
    // field is empty; the stored text remains for later.
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &CFilterLineEdit::OnClearText);
    // The base constructor connected OnCheckButtons to the same signal earlier, so buttons and
    // margins are up to date before SignalFilterChanged goes out.
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged()
{
    const QString strText = text();
    // Passes on real changes only: the filter last reported is remembered, and an equal text emits
    // nothing.
    if (strText == m_strLastFilter)
        return;
    m_strLastFilter = strText;
    emit SignalFilterChanged(strText);
}

void CFilterLineEdit::OnClearText()
{
    // clear() emits textChanged at once, so receivers get SignalFilterChanged with an empty text
    // before SignalClearText. If the field was already empty, only SignalClearText follows.
    clear();
    emit SignalClearText();
}

} // namespace OstraGUIToolkit

#include "FancyLineEdit.moc"
