/*
 * Keeps one text in step across a radio button, an edit field and a label, and reports when the
 * user picks the entry. Typing travels from the edit's SignalTextChanged through OnSetText into
 * SetText, which copies the text to the other parts. A click on the radio button or focus entering
 * the edit ends in SignalSelected with the entry's id.
 */
#include "LineEdit/RadioEditComb.h"

#include "Button/RadioButton.h"
#include "Label/Label.h"
#include "LineEdit/ValidateLineEdit.h"
#include "ToolTip/ToolTip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QStyle>

namespace OstraGUIToolkit {

CRadioEditComb::CRadioEditComb(QWidget* parent)
    : QFrame(parent)
{
    Init();
}

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent)
    : QFrame(parent)
    , m_strText(text)
{
    Init();
}

void CRadioEditComb::Init()
{
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRadioButton = new CRadioButton(this);
    m_pRadioButton->setMinimumWidth(90);
    // clicked does not fire on setChecked, so SetSelected from the host never comes back as
    // SignalSelected.
    connect(m_pRadioButton, &QAbstractButton::clicked, this, &CRadioEditComb::OnSetSelected);
    m_pLayout->addWidget(m_pRadioButton);

    m_pLineEdit = new CValidateLineEdit(this);
    m_pLineEdit->setMinimumWidth(90);
    m_pLineEdit->installEventFilter(this);
    // Focus set by code counts too: SetFocus with ShowEdit leads to SignalSelected.
    connect(m_pLineEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pLineEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
    m_pLayout->addWidget(m_pLineEdit);

    m_pLabel = new CLabel(this);
    m_pLabel->setMinimumWidth(90);
    m_pLayout->addWidget(m_pLabel);

    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setLayout(m_pLayout);
}

void CRadioEditComb::SetShowOption(CRadioEditComb::ShowOption enumOption)
{
    if (enumOption == ShowAll || enumOption == m_enumShowOption)
        return;
    m_enumShowOption = enumOption;
    QWidget* pShown = nullptr;
    switch (enumOption) {
    case ShowRadio:
        pShown = m_pRadioButton;
        break;
    case ShowEdit:
        pShown = m_pLineEdit;
        break;
    case ShowLabel:
        pShown = m_pLabel;
        break;
    default:
        return;
    }
    for (QWidget* pPart : {static_cast<QWidget*>(m_pRadioButton), static_cast<QWidget*>(m_pLineEdit),
                           static_cast<QWidget*>(m_pLabel)})
        pPart->setVisible(pPart == pShown);
    // Takes the frame's width at the time of the call and does not follow later resizing. The 10
    // pixels equal the two 5-pixel spacers, so a frame 200 wide gives the part at least 190.
    pShown->setMinimumWidth(width() - 10);
}

void CRadioEditComb::SetText(const QString& strText)
{
    if (strText == m_strText)
        return;
    // Must be stored before the edit is filled: setText there comes back through OnSetText, and
    // the comparison above then finds the text equal and ends the loop.
    m_strText = strText;
    // Putting an equal text back would move the cursor of a user typing in
    // the middle and clear the undo history.
    if (m_pLineEdit->text() != strText)
        m_pLineEdit->setText(strText);
    m_pLabel->SetText(strText);
    // A single & in a button text marks a mnemonic and is not drawn, so "R&D" is passed as "R&&D".
    // The tool tip takes the text as it is.
    m_pRadioButton->setText(QString(strText).replace("&", "&&"));
    m_pRadioButton->setToolTip(strText);
}

QString CRadioEditComb::GetText() const
{
    return m_strText;
}

void CRadioEditComb::SetId(int nId)
{
    m_nId = nId;
}

void CRadioEditComb::SetSelected(bool bSelected, bool bSetStyle)
{
    m_pRadioButton->setChecked(bSelected);
    if (!bSetStyle)
        return;
    setObjectName(bSelected ? "SelectRadioEditComb" : "RadioEditComb");
    if (!bSelected)
        m_pLineEdit->clearFocus();
    // A style sheet rule that selects by object name is not applied again on a rename; unpolish
    // and polish make the style look it up anew.
    style()->unpolish(this);
    style()->polish(this);
}

void CRadioEditComb::ShowTooltip(const QString& strMessage)
{
    CToolTip::ShowText(m_pLineEdit->mapToGlobal(QPoint(0, 0)), strMessage, nullptr);
}

void CRadioEditComb::SetFocus()
{
    switch (m_enumShowOption) {
    case ShowRadio:
        m_pRadioButton->setFocus(Qt::OtherFocusReason);
        break;
    case ShowEdit:
        m_pLineEdit->setFocus(Qt::OtherFocusReason);
        break;
    case ShowLabel:
        m_pLabel->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void CRadioEditComb::SetValidator(const QValidator* pValidator)
{
    m_pLineEdit->setValidator(pValidator);
}

const QValidator* CRadioEditComb::Validator() const
{
    return m_pLineEdit->validator();
}

void CRadioEditComb::OnSetSelected()
{
    // A click on a checked radio button leaves it checked.
    if (sender() == m_pRadioButton)
        m_pRadioButton->setChecked(true);
    // When the edit got the focus, the radio button is left as it was; checking it is up to the
    // receiver, through SetSelected. The id is -1 until SetId is called.
    emit SignalSelected(m_nId);
}

void CRadioEditComb::OnSetText(QString strText)
{
    SetText(strText);
}

bool CRadioEditComb::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Return is consumed here, so the field emits neither returnPressed nor editingFinished for
    // it, and a dialog's default button does not react. Typed text has normally arrived through
    // OnSetText already, in which case SetText finds nothing to do.
    if (pEvent->type() == QEvent::KeyPress && pWatched->inherits("QLineEdit")) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter || nKey == Qt::Key_Select) {
            SetText(static_cast<QLineEdit*>(pWatched)->text());
            return true;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace OstraGUIToolkit
