/*
 * Builds the header line of a picture group and turns what the user does on it into signals. The
 * constructor lays out the fixed widgets, and AddButton slips role buttons in between the stretch
 * and the expand button. A click on a role button goes through OnBtnClicked, which finds the role
 * by looking for the button's pointer in the map. The expand and extra-information buttons are
 * wired signal to signal, so their actions run no code here. The host answers an expand click by
 * calling UpdateExpandBtn.
 */
#include "PictureList/TitleBar.h"

#include "Button/PushButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace OstraGUIToolkit {

CTitleBar::CTitleBar(int iHeight, QString strTitle, uint uIndex, QWidget* parent)
    : QFrame(parent)
    , m_uIndex(uIndex)
{
    Q_UNUSED(iHeight)
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("label"));
    m_pTitleLabel->setText(strTitle);
    m_pTitleLabel->show();
    m_pTitleLabel->setToolTip(strTitle);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    // A hidden widget takes no room in the layout, so the title starts at the left margin until
    // SetExInfoEnable shows this button.
    m_pExInfoButton = new CPushButton(this);
    m_pExInfoButton->setMinimumSize(24, 24);
    m_pExInfoButton->setMaximumSize(24, 24);
    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->hide();
    m_pLayout->addWidget(m_pExInfoButton);
    connect(m_pExInfoButton, SIGNAL(SignalMouseEnter()), this, SIGNAL(SignalShowExInfo()));
    connect(m_pExInfoButton, SIGNAL(SignalMouseLeave()), this, SIGNAL(SignalHideExInfo()));

    m_pLayout->addWidget(m_pTitleLabel);
    // The expanding spacer takes the spare width and so pushes the buttons after it to the right
    // edge.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pExpandButton = new CPushButton(this);
    m_pExpandButton->setFixedSize(22, 22);
    // The bar starts out as expanded: tool tip and object name match UpdateExpandBtn(true).
    m_pExpandButton->setToolTip(QCoreApplication::translate("CTitleBar", "Shrink"));
    m_pExpandButton->setObjectName(QStringLiteral("m_pExpandButton"));
    m_pLayout->addWidget(m_pExpandButton);
    connect(m_pExpandButton, SIGNAL(clicked()), this, SIGNAL(SignalExpandBtnClicked()));

    setObjectName(QStringLiteral("CTitleBar"));
}

uint CTitleBar::GetIndex() const
{
    return m_uIndex;
}

// With the fixed widgets alone the layout counts 4 items, so the first role button goes in at 3
// and the second at 4: they stand in the order they were added.
void CTitleBar::AddButton(const int& iRole, const QString& strText, const QString& strToolTip, const QIcon& icon)
{
    auto* pButton = new CPushButton(this);
    pButton->setFixedSize(32, 24);
    if (!icon.isNull())
        pButton->setIcon(icon);
    if (!strText.isEmpty())
        pButton->setText(strText);
    if (!strToolTip.isEmpty())
        pButton->setToolTip(strToolTip);
    // The spacer counts as an item: this is just before the expand button.
    m_pLayout->insertWidget(m_pLayout->count() - 1, pButton);
    m_mapButtons.insert(iRole, pButton);
    // Moves the expand button behind the new one in the tab chain, so that Tab follows the order
    // on screen.
    setTabOrder(pButton, m_pExpandButton);
    connect(pButton, SIGNAL(clicked()), this, SLOT(OnBtnClicked()));
}

void CTitleBar::SetButtonEnabled(int iRole, bool bEnabled)
{
    // An unknown role yields null and is ignored.
    if (QPushButton* pButton = m_mapButtons.value(iRole, nullptr))
        pButton->setEnabled(bEnabled);
}

void CTitleBar::UpdateExpandBtn(bool bExpanded)
{
    if (bExpanded) {
        m_pExpandButton->setObjectName(QStringLiteral("m_pExpandButton"));
        m_pExpandButton->setToolTip(QCoreApplication::translate("CTitleBar", "Shrink"));
    } else {
        m_pExpandButton->setObjectName(QStringLiteral("m_pFoldButton"));
        m_pExpandButton->setToolTip(QCoreApplication::translate("CTitleBar", "Expand"));
    }
}

void CTitleBar::SetExInfoEnable(bool bEnable)
{
    m_pExInfoButton->setVisible(bEnable);
}

void CTitleBar::OnBtnClicked()
{
    // sender() is set only while the slot runs from a signal; a direct call would find no button
    // and report role 0.
    auto* pSender = qobject_cast<CPushButton*>(sender());
    int iRole = 0;
    for (auto it = m_mapButtons.constBegin(); it != m_mapButtons.constEnd(); ++it) {
        if (it.value() == pSender) {
            iRole = it.key();
            break;
        }
    }
    emit SignalBtnClicked(iRole, m_uIndex);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    emit SignalDbClicked(m_uIndex);
}

void CTitleBar::enterEvent(QEvent* event)
{
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void CTitleBar::leaveEvent(QEvent* event)
{
    emit SignalLeave();
    QFrame::leaveEvent(event);
}

} // namespace OstraGUIToolkit
