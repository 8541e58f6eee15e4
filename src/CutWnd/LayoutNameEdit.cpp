/*
 * Runs the name prompt: the constructor builds the form and routes the confirm button to
 * OnSaveName, which either shows a tooltip and leaves the dialog open or stores the name and
 * accepts.
 */
#include "CutWnd/LayoutNameEdit.h"

#include "Button/PushButton.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "ToolTip/ToolTip.h"

#include "ui_LayoutNameEdit.h"

#include <QLabel>

namespace OstraGUIToolkit {

CLayoutNameEdit::CLayoutNameEdit(QStringList names, EditType type, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_listNames(std::move(names))
    , m_eEditType(type)
    , m_pUi(new Ui_CLayoutNameEdit)
{
    m_pUi->setupUi(GetSetUpUiWidget());

    setFixedSize(300, 170);
    SetCloseBtnVisible(true);

    m_pUi->m_pLabelName->setText(tr("LayoutName") + QStringLiteral(":"));

    m_pUi->m_pNameEdit->setValidator(new CRegExpValidator(16, this));
    m_pUi->m_pNameEdit->clear();
    m_pUi->m_pNameEdit->setFocus(Qt::OtherFocusReason);

    if (m_eEditType == EditType_Add)
        SetTitle(tr("Add Custom Layout"));

    // Confirming validates first; cancel and close still reject.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnSaveName()), Qt::AutoConnection);
}

CLayoutNameEdit::~CLayoutNameEdit()
{
    // Frees just the generated struct of pointers; the widgets it points to are deleted by their
    // Qt parents.
    delete m_pUi;
}

void CLayoutNameEdit::OnSaveName()
{
    CLineEdit* pEdit = m_pUi->m_pNameEdit;
    const QString strName = pEdit->text().trimmed();
    // The field's place in its frame, mapped as a dialog position.
    const QPoint ptTip = mapToGlobal(pEdit->pos());
    if (strName.isEmpty()) {
        pEdit->setFocus(Qt::OtherFocusReason);
        CToolTip::ShowText(ptTip, tr("Name cannot be empty."), nullptr);
        return;
    }
    // The comparison is exact after trimming: " Main " clashes with "Main", but "main" does not.
    if (m_eEditType == EditType_Add && m_listNames.contains(strName)) {
        CToolTip::ShowText(ptTip, tr("Layout name is exist."), nullptr);
        return;
    }
    // Stored before accept(), so that slots run by the accepted signal already see the name.
    m_strLayoutName = strName;
    accept();
}

} // namespace OstraGUIToolkit
