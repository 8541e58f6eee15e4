/*
 * Builds a small fixed form with a read-only time and an editable name, and settles on closing
 * whether the name is worth reporting. The host fills both fields through the setters; the text
 * given to SetInputText is also kept as the reference for a change. Confirming and cancelling both
 * end in done(), which may refuse to close and otherwise sends the save signal, if one is due,
 * before the closed signal.
 */
#include "Timeslider/TagEditDialog.h"

#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "ToolTip/ToolTip.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace OstraGUIToolkit {

// Texts are translated under the bare class name; tr() would use the
// namespaced one.
CTagEditDialog::CTagEditDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pTimeEdit(nullptr)
    , m_pNameEdit(nullptr)
{
    SetTitle(QCoreApplication::translate("CTagEditDialog", "Edit Tag"));
    SetCloseBtnVisible(true);
    setFixedSize(280, 210);

    QWidget* content = GetSetUpUiWidget();
    QGridLayout* layout = new QGridLayout(content);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);

    QLabel* timeLabel = new QLabel(QCoreApplication::translate("CTagEditDialog", "Tag Time:"), content);
    timeLabel->setFixedSize(80, 28);
    m_pTimeEdit = new CLineEdit(content);
    m_pTimeEdit->setFixedSize(160, 28);
    m_pTimeEdit->setReadOnly(true);
    layout->addWidget(timeLabel, 0, 0);
    layout->addWidget(m_pTimeEdit, 0, 1);

    QLabel* nameLabel = new QLabel(QCoreApplication::translate("CTagEditDialog", "Tag Name:"), content);
    nameLabel->setFixedSize(80, 28);
    m_pNameEdit = new CLineEdit(content);
    m_pNameEdit->setFixedSize(160, 28);
    m_pNameEdit->setValidator(new CRegExpValidator(40, this));
    layout->addWidget(nameLabel, 1, 0);
    layout->addWidget(m_pNameEdit, 1, 1);

    m_pNameEdit->setFocus(Qt::OtherFocusReason);
}

void CTagEditDialog::SetTagTime(const QString& strTime)
{
    m_pTimeEdit->setText(strTime);
}

void CTagEditDialog::SetInputText(const QString& strText)
{
    m_strInitialName = strText;
    m_pNameEdit->setText(strText);
}

// QDialog's accept() and reject() run through done(), so the name is checked here whichever button
// or key confirms. Cancelling skips the check and drops the typed text.
void CTagEditDialog::done(int nResult)
{
    if (nResult == QDialog::Accepted) {
        const QString strName = m_pNameEdit->text().trimmed();
        if (strName.isEmpty()) {
            m_pNameEdit->setFocus(Qt::OtherFocusReason);
            CToolTip::ShowText(mapToGlobal(m_pNameEdit->pos()), QCoreApplication::translate("CTagEditDialog", "Tag name cannot be empty."), nullptr);
            // Returning before the base call keeps the dialog open, and no signal has gone out
            // yet.
            return;
        }
        if (strName != m_strInitialName)
            emit SignalSaveInput(m_pTimeEdit->text(), strName);
    }
    emit SignalClosed();
    CBaseDialogWithBottom::done(nResult);
}

} // namespace OstraGUIToolkit
