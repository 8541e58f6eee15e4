#ifndef OSTRAGUITOOLKIT_CUSTOMLAYOUTEDIT_H
#define OSTRAGUITOOLKIT_CUSTOMLAYOUTEDIT_H

#include "Core/GUIToolkitGlobal.h"
#include "CutWnd/SplitTypeData.h"
#include "Dialog/BaseDialog.h"

#include <QMetaType>
#include <QString>

class Ui_CCustomLayoutEdit;

namespace OstraGUIToolkit {

// The editor of the configurable custom layouts (types 201-205, at most
// five): a list of them, the grid editor, a name, a grid size, merge and
// undo merge, add, remove and save. Every change goes straight into the
// custom-layout file below the application directory; SignalConfigChanged
// follows only a write that succeeded. Unsaved edits are asked about before
// another row is shown, a layout is added or the dialog closes.
class OSTRAGUITOOLKIT_EXPORT CCustomLayoutEdit : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum ConfigChangedType : int
    {
        ConfigChangedType_Add = 0,
        ConfigChangedType_Save = 1,
        ConfigChangedType_Remove = 2
    };

    explicit CCustomLayoutEdit(QWidget* parent = nullptr);
    ~CCustomLayoutEdit() override;

    void EnableConfigLayout(bool bEnable);
    // 3-6 for the types 4, 8, 15 and 18, 0 for any other.
    void SplitTypeToRowColNum(int& iRow, int& iCol, struSplitTypeData::SplitType eType);
    // 4, 8, 15 or 18 for square grids of 3-6, 0 for any other.
    struSplitTypeData::SplitType RowColNumToSplitType(int iRow, int iCol);

signals:
    void SignalConfigChanged(CCustomLayoutEdit::ConfigChangedType enumChangedType,
                             struSplitTypeData::SplitType SplitType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnMergeBtnClicked();
    void OnUndoMergeBtnClicked();
    void OnConfirmBtnClicked();
    void OnClickCustomLayout(int iIndex);
    void OnCboRowColTypeChanged(int iIndex);
    void OnConfiguarbleLayoutWidgetRowColChanged(int iRowSpan, int iColSpan);

private:
    void InitConfiguarbleLayoutWidget();
    void InitLayoutListWidget();
    void UpdateUIWhenLayoutListWidgetRowChanged();
    bool IsChanged();
    bool CheckInputValid();
    // The save question for unsaved edits; false when the action that asked
    // must be held back (yes, but the name was refused).
    bool OfferToSave(bool bNoticeSaved);
    // Saves the shown layout under the name; on success the item and the
    // saved state follow and the host is told, on failure the user is.
    bool SaveShownLayout(const QString& strName);
    void ShowSaved();
    void ShowSaveFailed();
    void ConnectListRowChanged(bool bConnect);

    Ui_CCustomLayoutEdit* m_pUi;
    QString m_strLayoutPath;
    struSplitTypeData::SplitType m_eCurrentType;
    struSplitTypeData::SplitType m_eReferenceType;
    QString m_strSavedName;
    bool m_bCboReactionArmed;
};

} // namespace OstraGUIToolkit

Q_DECLARE_METATYPE(OstraGUIToolkit::CCustomLayoutEdit::ConfigChangedType)

#endif // OSTRAGUITOOLKIT_CUSTOMLAYOUTEDIT_H
