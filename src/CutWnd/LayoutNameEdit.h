#ifndef OSTRAGUITOOLKIT_LAYOUTNAMEEDIT_H
#define OSTRAGUITOOLKIT_LAYOUTNAMEEDIT_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"

#include <QString>
#include <QStringList>

class Ui_CLayoutNameEdit;

namespace OstraGUIToolkit {

// Asks for the name of a new custom layout. An empty name, or one already
// in the list when adding, is refused beside the field and the dialog stays
// open; confirming a valid name accepts it.
class OSTRAGUITOOLKIT_EXPORT CLayoutNameEdit : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum EditType : int
    {
        // Adding: sets the title and refuses names of the list.
        EditType_Add = 0
    };

    CLayoutNameEdit(QStringList names, EditType type, QWidget* parent = nullptr);
    ~CLayoutNameEdit() override;

public slots:
    void OnSaveName();

private:
    QStringList m_listNames;

public:
    // The trimmed name, once exec() returned QDialog::Accepted.
    QString m_strLayoutName;

private:
    EditType m_eEditType;
    Ui_CLayoutNameEdit* m_pUi;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LAYOUTNAMEEDIT_H
