/*
 * Lets the user tick record levels and reports the ticked ones through SignalFilter. AddFilter
 * builds a check box per level and m_mapLevelBoxes ties the box to its level, while
 * m_lstAppliedLevels holds what is in force. "OK" copies the ticks into the applied list, and
 * "Cancel" copies the applied list back into the ticks. The "All" box and the level boxes drive
 * each other through two slots, OnStateChanged and OnFilterStateChanged, which block the other
 * side's signals so that they don't answer one another.
 */
#include "Timeslider/RecordFilter.h"
#include "Button/PushButton.h"
#include "Widget/CheckBox.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace OstraGUIToolkit {

namespace {

constexpr int kButtonMinWidth = 80;

// Translators know the texts under the bare class name.
QString Tr(const char* pszText)
{
    // The tr() of a class inside a namespace looks under the qualified name, so it would not find
    // these texts.
    return QCoreApplication::translate("CTimeSliderFilterPopup", pszText);
}

} // namespace

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_pFormLayout(new QFormLayout)
    , m_pAllCheckBox(new CCheckBox(Tr("All")))
{
    auto* pGrid = new QGridLayout(this);
    auto* pWidget = new QWidget(this);
    pWidget->setObjectName("widget");
    auto* pWidgetGrid = new QGridLayout(pWidget);
    // The form layout is created without a parent. Adding it here ties it to pWidget, which then
    // becomes the parent of the check boxes placed in the form.
    pWidgetGrid->addLayout(m_pFormLayout, 0, 0);
    m_pFormLayout->setContentsMargins(1, 1, 1, 1);
    m_pFormLayout->setSpacing(12);
    m_pFormLayout->setLabelAlignment(Qt::AlignLeft);
    pGrid->addWidget(pWidget, 0, 0);

    // "All" takes the label cell of row 0 and the field cell beside it stays free. AddFilter and
    // IsEmpty count on this box being the first item.
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllCheckBox);
    connect(m_pAllCheckBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);

    auto* pOkBtn = new CPushButton(this);
    pOkBtn->setMinimumWidth(kButtonMinWidth);
    pOkBtn->setText(Tr("OK"));
    auto* pCancelBtn = new CPushButton(this);
    pCancelBtn->setMinimumWidth(kButtonMinWidth);
    pCancelBtn->setText(Tr("Cancel"));
    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName("horizontalLayout");
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pButtons->addWidget(pOkBtn);
    pButtons->addWidget(pCancelBtn);
    pGrid->addLayout(pButtons, 1, 0);

    connect(pOkBtn, &QAbstractButton::clicked, this, &CTimeSliderFilterPopup::OnClickOkBtn);
    connect(pCancelBtn, &QAbstractButton::clicked, this, &CTimeSliderFilterPopup::OnClickCancelBtn);
}

void CTimeSliderFilterPopup::AddFilter(const QIcon& icon, const QString& strName, int nLevel)
{
    if (m_lstAppliedLevels.contains(nLevel))
        return;
    // Only the first ampersand shows literally; later ones keep marking a
    // shortcut.
    QString strText = strName;
    const int nAmpersand = strText.indexOf(QLatin1Char('&'));
    if (nAmpersand >= 0)
        strText.insert(nAmpersand, QLatin1Char('&'));

    auto* pBox = new CCheckBox(strText);
    // Connected before setChecked, so ticking the new box already runs OnFilterStateChanged once,
    // while the box is still missing from the map.
    connect(pBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    pBox->setIcon(icon);
    pBox->setChecked(true);

    const int n = m_pFormLayout->count();
    // Fills two columns from row 1 on: with "All" alone n is 1, giving row 1 left; n = 2 gives row
    // 1 right, and n = 3 gives row 2 left.
    m_pFormLayout->setWidget((n + 1) / 2, n % 2 == 1 ? QFormLayout::LabelRole : QFormLayout::FieldRole, pBox);
    m_mapLevelBoxes.insert(pBox, nLevel);
    m_lstAppliedLevels.append(nLevel);
    // The check above ran before the box was counted; with an unticked box
    // already there "All" would be left unchecked.
    OnFilterStateChanged();
}

void CTimeSliderFilterPopup::ClearFilter()
{
    // A copy of the keys, so that the map can be emptied before the boxes it points to are
    // deleted.
    const QList<QCheckBox*> lstBoxes = m_mapLevelBoxes.keys();
    m_mapLevelBoxes.clear();
    m_lstAppliedLevels.clear();
    for (QCheckBox* pBox : lstBoxes) {
        // Taking the box out lowers the layout's item count, from which AddFilter works out the
        // next free cell.
        m_pFormLayout->removeWidget(pBox);
        delete pBox;
    }
}

bool CTimeSliderFilterPopup::IsEmpty() const
{
    // The "All" box counts as one item, so a single item means that there are no levels.
    return m_pFormLayout->count() < 2;
}

void CTimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> lstLevels;
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it) {
        if (it.key()->isChecked())
            lstLevels.append(it.value());
    }
    m_lstAppliedLevels = lstLevels;
    emit SignalFilter(lstLevels);
    hide();
}

void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    // Signals stay on here, so a box that changes brings "All" up to date through
    // OnFilterStateChanged.
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it)
        it.key()->setChecked(m_lstAppliedLevels.contains(it.value()));
    hide();
}

void CTimeSliderFilterPopup::OnStateChanged(int nState)
{
    // A click on a tri-state box passes through the partial state; "All"
    // goes straight on to checked.
    if (nState == Qt::PartiallyChecked) {
        // This call enters the slot again with the checked state, and that inner run ticks the
        // level boxes.
        m_pAllCheckBox->setCheckState(Qt::Checked);
        return;
    }
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it) {
        // Without the blocker a changed box would recompute "All" halfway through the loop, from a
        // mix of old and new ticks.
        const QSignalBlocker blocker(it.key());
        it.key()->setChecked(nState == Qt::Checked);
    }
}

void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    int nChecked = 0;
    for (auto it = m_mapLevelBoxes.cbegin(); it != m_mapLevelBoxes.cend(); ++it)
        nChecked += it.key()->isChecked() ? 1 : 0;
    Qt::CheckState eState = Qt::PartiallyChecked;
    // Two of three ticked boxes give the partial state. With no boxes 0 equals 0, so "All" is
    // shown checked.
    if (nChecked == m_mapLevelBoxes.size())
        eState = Qt::Checked;
    else if (nChecked == 0)
        eState = Qt::Unchecked;
    // Unblocked, a partial state would reach OnStateChanged, which turns it into checked and would
    // tick the boxes the user had just cleared.
    const QSignalBlocker blocker(m_pAllCheckBox);
    m_pAllCheckBox->setCheckState(eState);
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        return;
    // The press that closes the pop-up must not reach the widget under it.
    setAttribute(Qt::WA_NoMouseReplay);
    // Closing by a press outside takes the "Cancel" path, so ticks that were not applied are
    // undone.
    OnClickCancelBtn();
}

} // namespace OstraGUIToolkit
