/*
 * Ties one action to one tool button in both directions: the action's changes are copied to the
 * button, and the button's clicks trigger the action. Linking drops the earlier link first, so one
 * button at a time follows the action. The language action only stores a pixmap for its menu to
 * draw.
 */
#include "Menu/Action.h"

#include <QMenu>
#include <QToolButton>

namespace OstraGUIToolkit {

CAction::CAction(QObject* parent)
    : QAction(parent)
{
    InitAction();
}

CAction::CAction(const QString& text, QObject* parent)
    : QAction(text, parent)
{
    InitAction();
}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent)
{
    InitAction();
}

CAction::~CAction()
{
    // The button stays, without its connections to this action.
    UnlinkButton();
}

void CAction::InitAction()
{
    m_pLinkButton = nullptr;
    // Unique: a second call must not mirror every change twice.
    connect(this, SIGNAL(changed()), this, SLOT(OnChanged()), Qt::UniqueConnection);
}

void CAction::UnlinkButton()
{
    // The pointer turns null by itself when the button is destroyed, so a button that dies first
    // needs no unlinking.
    if (m_pLinkButton)
        disconnect(m_pLinkButton.data(), nullptr, this, nullptr);
    m_pLinkButton = nullptr;
}

void CAction::SetLinkButton(QToolButton* button)
{
    UnlinkButton();
    if (!button)
        return;
    m_pLinkButton = button;
    connect(button, SIGNAL(clicked()), this, SLOT(trigger()));
    // changed() reports later changes only, so the state the action already has is copied here.
    OnChanged();
}

void CAction::ClearLinkButton()
{
    UnlinkButton();
}

void CAction::OnChanged()
{
    if (QToolButton* button = m_pLinkButton.data()) {
        button->setText(text());
        button->setIcon(icon());
        button->setToolTip(toolTip());
        button->setStatusTip(statusTip());
        button->setWhatsThis(whatsThis());
        // Must precede setChecked(), which a button that is not checkable ignores.
        button->setCheckable(isCheckable());
        button->setChecked(isChecked());
        button->setEnabled(isEnabled());
        button->QWidget::setVisible(isVisible());
    }
    // Applies with or without a linked button.
    if ((!isVisible() || !isEnabled()) && menu())
        menu()->hide();
}

CLanguageAction::CLanguageAction(QObject* parent)
    : QWidgetAction(parent)
{
}

CLanguageAction::~CLanguageAction() = default;

void CLanguageAction::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pixmapBackground = pixmap;
}

} // namespace OstraGUIToolkit
