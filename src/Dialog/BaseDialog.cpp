/*
 * Builds frameless dialogs with a title bar and content frame of their own, plus a variant with a
 * bottom bar of buttons. The widgets come from generated forms and are children of the dialog; the
 * form objects are just holders of pointers, which the destructors free. A derived dialog fills
 * the content frame, either through SetContentWnd or by running its own form on it. Both key
 * handlers keep Escape and the accept keys from QDialog, which would otherwise close the dialog,
 * and the bottom variant turns the accept keys into a click on its confirm button.
 */
#include "Dialog/BaseDialog.h"

#include "Button/PushButton.h"
#include "Window/Frame.h"
#include "Window/TitleWidget.h"
#include "Window/WidgetMaximizeManager.h"

#include "ui_BaseDialog.h"
#include "ui_BaseDialogBottom.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace OstraGUIToolkit {

namespace {

// Qt reports the main key as Key_Return and the keypad key as Key_Enter, so both are tested.
// Modifiers are not looked at.
bool IsAcceptKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_pBaseUi(new Ui_CBaseDialogClass)
{
    m_pBaseUi->setupUi(this);

    CTitleWidget* title = m_pBaseUi->m_pTitleWidget;
    title->SetLayoutContentsMargins(0, 0, 0, 0);
    title->SetLayoutSpacing(1);

    m_pTitleWidgetLayout = new QHBoxLayout;
    m_pTitleWidgetLayout->setSpacing(1);
    m_pTitleWidgetLayout->setDirection(QBoxLayout::RightToLeft);
    title->AddLayout(m_pTitleWidgetLayout);

    QToolButton* closeBtn = m_pBaseUi->m_pDialogCloseBtn;
    // The icon is taken from the style once, at construction; a later change of style does not
    // renew it.
    closeBtn->setIcon(QIcon(style()->standardPixmap(QStyle::SP_TitleBarCloseButton)));
    title->AddWidget(closeBtn);
    closeBtn->hide();
    // QDialog handles a close by rejecting, so a modal caller gets the rejected result.
    connect(closeBtn, &QToolButton::clicked, this, &QDialog::close);

    // Passes the title bar's signal on, so that users of the dialog need not reach into the title
    // widget.
    connect(title, &CFancyTitle::SignalWndSizeStatusChanged, this, &CBaseDialog::SignalWndSizeStatusChanged);
}

CBaseDialog::~CBaseDialog()
{
    delete m_pBaseUi;
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pBaseUi->m_pTitleWidget->SetTitle(title);
}

QString CBaseDialog::GetTitle() const
{
    return m_pBaseUi->m_pTitleWidget->GetTitle();
}

void CBaseDialog::HideTitle()
{
    m_pBaseUi->m_pTitleWidget->hide();
}

// Fills the content frame with one widget, which becomes a child of the frame and is deleted with
// it. If the frame already has a layout, for example from a derived dialog's form, the widget is
// not inserted and stays with the caller. A null widget leaves the frame free for a later call.
void CBaseDialog::SetContentWnd(QWidget* widget)
{
    if (!widget) {
        qWarning("CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
        return;
    }
    QGridLayout* layout = new QGridLayout(m_pBaseUi->m_pContentFrame);
    // A second call: Qt has refused the layout (and said so); don't leak it.
    if (m_pBaseUi->m_pContentFrame->layout() != layout) {
        delete layout;
        return;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
}

QWidget* CBaseDialog::GetSetUpUiWidget() const
{
    return m_pBaseUi->m_pContentFrame;
}

void CBaseDialog::AddTitleWidget(QWidget* widget)
{
    m_pTitleWidgetLayout->addWidget(widget, 0);
}

void CBaseDialog::SetTitleDoubleClickEnable(bool enable)
{
    m_pBaseUi->m_pTitleWidget->SetOpenDoubleClickEnable(enable);
}

QToolButton* CBaseDialog::GetCloseBtn() const
{
    return m_pBaseUi->m_pDialogCloseBtn;
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_pBaseUi->m_pDialogCloseBtn->setVisible(visible);
}

void CBaseDialog::Maximize()
{
    // The mode is read at each call, so a change applies from the next Maximize on.
    if (CWidgetMaximizeManager::Instance()->GetWidgetMaximizeMode() == MaximizeMode_FullScreen)
        ShowFullScreen(this);
    else
        ShowMaximized(this);
}

bool CBaseDialog::IsMaximize()
{
    // Both states are tested, because the mode may have changed since the dialog was enlarged.
    return IsFullScreen(this) || IsMaximized(this);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event without acting on it stops QDialog from rejecting on Escape or clicking
    // a default button, and stops the key from travelling on to a parent.
    if (event->key() == Qt::Key_Escape || IsAcceptKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent)
    , m_pBottomUi(new Ui_BaseDialogBottomUi)
{
    // Style sheets can select by object name, so the name tells the two looks apart. The member
    // itself keeps its name, and HideBottom sets the other object name again.
    m_pBaseUi->m_pNoBottomWidget->setObjectName(QStringLiteral("m_pWithBottomWidget"));

    // The bar's form is also set up on this dialog, which makes it the parent; the frame is then
    // placed in row 2 of the base grid.
    m_pBottomUi->setupUi(this);
    m_pBaseUi->m_pGridBaseDialog->addWidget(m_pBottomUi->m_pBottomFrame, 2, 0);

    // Confirm and cancel are the buttons left on show; a derived dialog turns the others on when
    // it needs them.
    m_pBottomUi->m_pLeftBtn->hide();
    m_pBottomUi->m_pLabelTips->hide();
    m_pBottomUi->m_pSaveBtn->hide();

    // A default that ReConnect on this signal removes. The new receiver must then call accept
    // itself if the dialog is to close.
    connect(m_pBottomUi->m_pConfirmBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBottomUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CBaseDialogWithBottom::~CBaseDialogWithBottom()
{
    delete m_pBottomUi;
}

CPushButton* CBaseDialogWithBottom::GetLeftBtn() const
{
    return m_pBottomUi->m_pLeftBtn;
}

CPushButton* CBaseDialogWithBottom::GetCancelBtn() const
{
    return m_pBottomUi->m_pCancelBtn;
}

// The button stays owned by the dialog. It is the sender to give to ReConnect when a derived
// dialog handles confirm itself.
CPushButton* CBaseDialogWithBottom::GetConfirmBtn() const
{
    return m_pBottomUi->m_pConfirmBtn;
}

CPushButton* CBaseDialogWithBottom::GetSaveBtn() const
{
    return m_pBottomUi->m_pSaveBtn;
}

QLabel* CBaseDialogWithBottom::GetTipLabel() const
{
    return m_pBottomUi->m_pLabelTips;
}

void CBaseDialogWithBottom::SetLeftBtnVisible(bool visible)
{
    m_pBottomUi->m_pLeftBtn->setVisible(visible);
}

// Hiding confirm also disables Return, Enter and Select, since keyPressEvent clicks the button
// only while it is visible.
void CBaseDialogWithBottom::SetConfirmBtnVisible(bool visible)
{
    m_pBottomUi->m_pConfirmBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetCancelBtnVisible(bool visible)
{
    m_pBottomUi->m_pCancelBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetSaveBtnVisible(bool visible)
{
    m_pBottomUi->m_pSaveBtn->setVisible(visible);
}

void CBaseDialogWithBottom::SetTipLabelVisible(bool visible)
{
    m_pBottomUi->m_pLabelTips->setVisible(visible);
}

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& text)
{
    m_pBottomUi->m_pConfirmBtn->setText(text);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString& text)
{
    m_pBottomUi->m_pCancelBtn->setText(text);
}

void CBaseDialogWithBottom::SetYesAndNoText()
{
    // The texts are looked up at the time of the call, so a later change of language needs another
    // call. The context is written out without the namespace, which tr() would include, and
    // translation files must use the same spelling.
    SetConfirmBtnText(QCoreApplication::translate("CBaseDialogWithBottom", "Yes"));
    SetCancelBtnText(QCoreApplication::translate("CBaseDialogWithBottom", "No"));
}

void CBaseDialogWithBottom::ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                                      const char* member, Qt::ConnectionType type)
{
    // Null receiver and method match all connections of the signal, so calling this twice still
    // leaves a single one.
    QObject::disconnect(sender, signal, nullptr, nullptr);
    QObject::connect(sender, signal, receiver, member, type);
}

void CBaseDialogWithBottom::HideBottom()
{
    m_pBaseUi->m_pNoBottomWidget->setObjectName(QStringLiteral("m_pNoBottomWidget"));
    // Buttons inside a hidden frame do not count as visible, so the accept keys stop working too,
    // and showing a single button does not bring the bar back.
    m_pBottomUi->m_pBottomFrame->hide();
}

void CBaseDialogWithBottom::keyPressEvent(QKeyEvent* event)
{
    if (IsAcceptKey(event->key())) {
        // A click, not a direct accept, so that a receiver set with ReConnect is reached. On a
        // disabled button click does nothing, and the key is still swallowed.
        if (m_pBottomUi->m_pConfirmBtn->isVisible())
            m_pBottomUi->m_pConfirmBtn->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Goes straight to QDialog, as the keys that the base handler would swallow have been dealt
    // with above.
    QDialog::keyPressEvent(event);
}

} // namespace OstraGUIToolkit
