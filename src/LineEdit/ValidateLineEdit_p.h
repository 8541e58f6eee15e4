#ifndef OSTRAGUITOOLKIT_VALIDATELINEEDIT_P_H
#define OSTRAGUITOOLKIT_VALIDATELINEEDIT_P_H

#include "LineEdit/ValidateLineEdit.h"

#include <QSignalBlocker>

namespace OstraGUIToolkit {

// Not installed: for the toolkit's own widgets only.
class CValidateLineEditAccess
{
public:
    // Puts a text in unchecked and silently, and makes it the text a refused
    // edit falls back to.
    static void SetAcceptedText(CValidateLineEdit* pEdit, const QString& strText)
    {
        const QSignalBlocker blocker(pEdit);
        pEdit->setText(strText);
        pEdit->m_strLastText = strText;
    }
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_VALIDATELINEEDIT_P_H
