/*
 * Drives the dialog in which custom layouts are listed, reshaped, renamed, added and removed. Each
 * list row carries its layout type as item data; showing a row makes the grid re-read that type
 * from the file and resets the saved name and both type members. Edits then live in the name
 * field, the combo box and the grid, and count as pending while they differ from those remembered
 * values. Grid and combo box drive each other, so a one-shot flag breaks the loop. The list must
 * not fall out of step with the grid, because a save renames the current row.
 */
#include "CutWnd/CustomLayoutEdit.h"

#include "Button/PushButton.h"
#include "ComboBox/ComboBox.h"
#include "Core/InitGuiModule.h"
#include "CutWnd/ConfigurableLayoutWidget.h"
#include "CutWnd/LayoutNameEdit.h"
#include "Dialog/InformationDlg.h"
#include "Dialog/WarningDlg.h"
#include "ItemView/ListView.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/Validator.h"
#include "ToolTip/ToolTip.h"

#include "ui_CustomLayoutEdit.h"

#include <QCloseEvent>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QVector>

namespace OstraGUIToolkit {

namespace {

// Doubles as "no match" for a grid size without a standard type and as the grid's answer when no
// custom type is free.
const auto kNoType = static_cast<struSplitTypeData::SplitType>(0);

// The grid sizes the combo box offers, as square grids of standard types.
struct GridSize
{
    // Rows and columns alike.
    int iCells;
    struSplitTypeData::SplitType eType;
};
const GridSize kGridSizes[] = {{3, struSplitTypeData::SplitType_4},
                               {4, struSplitTypeData::SplitType_8},
                               {5, struSplitTypeData::SplitType_15},
                               {6, struSplitTypeData::SplitType_18}};

// Takes the plain number because the combo box hands its item data back as one. SplitType_15 gives
// 5; a type outside the table, such as a custom layout's own, gives 0.
int CellsOfType(unsigned int uiType)
{
    for (const GridSize& size : kGridSizes) {
        if (static_cast<unsigned int>(size.eType) == uiType)
            return size.iCells;
    }
    return 0;
}

// Both dimensions must match the same entry: 4 by 4 gives SplitType_8, while 4 by 5 falls through
// to kNoType.
struSplitTypeData::SplitType TypeOfGrid(int iRow, int iCol)
{
    for (const GridSize& size : kGridSizes) {
        if (iRow == size.iCells && iCol == size.iCells)
            return size.eType;
    }
    return kNoType;
}

// The item has no list yet; it belongs to the caller until addItem hands it to the list.
QListWidgetItem* NewLayoutItem(const QString& strName, struSplitTypeData::SplitType eType, Qt::Alignment alignment)
{
    auto* pItem =
        new QListWidgetItem(QIcon(QStringLiteral(":/OstraGUIToolkit/CutWnd/Images/CutWnd/UserDefinedList.png")), strName);
    // The list elides long names on the right, so the tooltip is where the full name can be read.
    // A rename has to update it along with the text.
    pItem->setData(Qt::ToolTipRole, strName);
    // The link from a row back to its layout in the file; showing and removing a row both read it.
    pItem->setData(Qt::UserRole, static_cast<int>(eType));
    pItem->setData(Qt::SizeHintRole, QSize(180, 60));
    pItem->setData(Qt::TextAlignmentRole, static_cast<int>(alignment));
    return pItem;
}

// A string-based connection looks the type up by the spelling in the signature. The signal
// declares it without the namespace, while code outside the namespace may write it in full, so
// both names are registered.
void RegisterConfigChangedType()
{
    qRegisterMetaType<CCustomLayoutEdit::ConfigChangedType>("CCustomLayoutEdit::ConfigChangedType");
    qRegisterMetaType<CCustomLayoutEdit::ConfigChangedType>("OstraGUIToolkit::CCustomLayoutEdit::ConfigChangedType");
}

} // namespace

// String-based and queued connections to SignalConfigChanged work without
// the host registering anything.
Q_CONSTRUCTOR_FUNCTION(RegisterConfigChangedType)

CCustomLayoutEdit::CCustomLayoutEdit(QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_pUi(new Ui_CCustomLayoutEdit)
    , m_strLayoutPath(GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")))
    , m_eCurrentType(kNoType)
    , m_eReferenceType(kNoType)
    , m_bCboReactionArmed(true)
{
    m_pUi->setupUi(GetSetUpUiWidget());

    SetTitle(tr("Edit Custom Layout"));
    setFixedSize(900, 620);
    SetCloseBtnVisible(true);
    SetConfirmBtnText(tr("Save"));
    SetCancelBtnVisible(false);

    m_pUi->m_pLabelLayoutName->setText(tr("LayoutName") + QStringLiteral(":"));
    m_pUi->m_pEdtLayoutName->setValidator(new CRegExpValidator(16, this));

    CComboBox* pCombo = m_pUi->m_pCboRowColType;
    disconnect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CCustomLayoutEdit::OnCboRowColTypeChanged);
    pCombo->clear();
    for (const GridSize& size : kGridSizes)
        pCombo->addItem(QStringLiteral("%1 x %1").arg(size.iCells), static_cast<int>(size.eType));
    // Connected only once the entries are in: the first addItem moves the index from -1 to 0, and
    // the slot would answer by resetting the grid.
    connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCustomLayoutEdit::OnCboRowColTypeChanged);

    // The combo box must be filled by now, since the grid's size is looked up in it. The grid
    // comes before the list, because the list asks it for the layouts and it knows the file only
    // after Init.
    InitConfiguarbleLayoutWidget();
    InitLayoutListWidget();

    connect(m_pUi->m_pBtnAdd, &QPushButton::clicked, this, &CCustomLayoutEdit::OnAddBtnClicked);
    connect(m_pUi->m_pBtnRemove, &QPushButton::clicked, this, &CCustomLayoutEdit::OnRemoveBtnClicked);
    connect(m_pUi->m_pBtnMerge, &QPushButton::clicked, this, &CCustomLayoutEdit::OnMergeBtnClicked);
    connect(m_pUi->m_pBtnUndoMerge, &QPushButton::clicked, this, &CCustomLayoutEdit::OnUndoMergeBtnClicked);

    // Saving leaves the dialog open.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirmBtnClicked()), Qt::AutoConnection);

    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss them.
    m_pUi->m_pLayoutListWidget->viewport()->installEventFilter(this);
}

CCustomLayoutEdit::~CCustomLayoutEdit()
{
    // Frees just the struct of pointers; the widgets it points to go with their Qt parents.
    delete m_pUi;
}

void CCustomLayoutEdit::InitConfiguarbleLayoutWidget()
{
    CConfigurableLayoutWidget* pGrid = m_pUi->m_pConfiguarbleLayoutWidget;
    // Connected before the first load, so that the combo box also follows the size of the layout
    // shown at start.
    connect(pGrid, &CConfigurableLayoutWidget::SignalRowColChanged, this,
            &CCustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged);
    // The size has to be final before cells are made, as their width and height derive from it.
    pGrid->setFixedSize(676, 450);
    pGrid->Init(m_strLayoutPath);
    QVector<LayoutConfigStruct> vecConfigs;
    pGrid->GetCustomLayoutConfigs(vecConfigs);
    // Without a stored layout the grid starts as a plain 3 by 3, which matches the first combo box
    // entry.
    if (!vecConfigs.isEmpty())
        pGrid->LoadLayoutElementConfig(vecConfigs.first().eType);
    else
        pGrid->SetRowColParam(3, 3);
}

// Used in pairs around changes to the list. Connecting twice without a disconnect between would
// run the slot twice for one row change.
void CCustomLayoutEdit::ConnectListRowChanged(bool bConnect)
{
    CListWidget* pList = m_pUi->m_pLayoutListWidget;
    if (bConnect)
        connect(pList, &QListWidget::currentRowChanged, this, &CCustomLayoutEdit::OnClickCustomLayout);
    else
        disconnect(pList, &QListWidget::currentRowChanged, this, &CCustomLayoutEdit::OnClickCustomLayout);
}

void CCustomLayoutEdit::InitLayoutListWidget()
{
    CListWidget* pList = m_pUi->m_pLayoutListWidget;
    // Clearing and refilling move the current row; with the slot detached, no layout is loaded on
    // the way. At the first call there is nothing to detach, which does no harm.
    ConnectListRowChanged(false);
    pList->setFlow(QListView::TopToBottom);
    // Icon mode brings its own default flow, but keeps one that was set explicitly, as above.
    pList->setViewMode(QListView::IconMode);
    pList->setResizeMode(QListView::Adjust);
    pList->setTextElideMode(Qt::ElideRight);
    pList->setSpacing(2);

    pList->clear();
    QVector<LayoutConfigStruct> vecConfigs;
    m_pUi->m_pConfiguarbleLayoutWidget->GetCustomLayoutConfigs(vecConfigs);
    for (const LayoutConfigStruct& config : qAsConst(vecConfigs)) {
        pList->addItem(NewLayoutItem(config.strName, config.eType, Qt::AlignHCenter | Qt::AlignBottom));
    }
    if (pList->count() > 0) {
        pList->setCurrentRow(0);
        // The slot is detached here, so the first row's layout is loaded by a direct call.
        OnClickCustomLayout(0);
    }
    UpdateUIWhenLayoutListWidgetRowChanged();
    ConnectListRowChanged(true);
}

void CCustomLayoutEdit::EnableConfigLayout(bool bEnable)
{
    m_pUi->m_pEdtLayoutName->setEnabled(bEnable);
    m_pUi->m_pCboRowColType->setEnabled(bEnable);
    m_pUi->m_pBtnMerge->setEnabled(bEnable);
    m_pUi->m_pBtnUndoMerge->setEnabled(bEnable);
    m_pUi->m_pConfiguarbleLayoutWidget->setEnabled(bEnable);
}

// Has to run after a change in the number of rows. With an empty list there is nothing to save,
// edit or remove, so those controls go off.
void CCustomLayoutEdit::UpdateUIWhenLayoutListWidgetRowChanged()
{
    const int iCount = m_pUi->m_pLayoutListWidget->count();
    const bool bAny = iCount > 0;
    GetConfirmBtn()->setEnabled(bAny);
    EnableConfigLayout(bAny);
    m_pUi->m_pBtnRemove->setEnabled(bAny);
    if (bAny) {
        // Four rows still allow a fifth; at five the button goes off. An empty list leaves the
        // button as it was.
        m_pUi->m_pBtnAdd->setEnabled(iCount <= 4);
    } else {
        // Field and saved name are emptied together, otherwise the leftover difference would count
        // as an unsaved edit.
        m_pUi->m_pEdtLayoutName->clear();
        m_strSavedName.clear();
    }
}

void CCustomLayoutEdit::SplitTypeToRowColNum(int& iRow, int& iCol, struSplitTypeData::SplitType eType)
{
    iRow = iCol = CellsOfType(static_cast<unsigned int>(eType));
}

struSplitTypeData::SplitType CCustomLayoutEdit::RowColNumToSplitType(int iRow, int iCol)
{
    return TypeOfGrid(iRow, iCol);
}

// Loading replaces the cells on show, so unsaved edits must have been dealt with before the
// current row moves. A row of -1, as signalled for an empty list, finds no item and changes
// nothing.
void CCustomLayoutEdit::OnClickCustomLayout(int iIndex)
{
    QListWidgetItem* pItem = m_pUi->m_pLayoutListWidget->item(iIndex);
    if (!pItem)
        return;
    const auto eType = static_cast<struSplitTypeData::SplitType>(pItem->data(Qt::UserRole).toUInt());
    m_pUi->m_pConfiguarbleLayoutWidget->LoadLayoutElementConfig(eType);
    m_eCurrentType = eType;
    // Set after the load, so a combo box reaction during it cannot leave the two types apart and
    // mark the fresh layout as edited.
    m_eReferenceType = eType;
    m_strSavedName = pItem->text();
    m_pUi->m_pEdtLayoutName->setText(m_strSavedName);
}

// Runs for the user's choice and for the index set in code alike; the flag tells them apart. It
// skips one call and rearms itself.
void CCustomLayoutEdit::OnCboRowColTypeChanged(int iIndex)
{
    if (!m_bCboReactionArmed) {
        m_bCboReactionArmed = true;
        return;
    }
    const unsigned int uiType = m_pUi->m_pCboRowColType->itemData(iIndex, Qt::UserRole).toUInt();
    const int iCells = CellsOfType(uiType);
    // The grid starts afresh, so merged blocks are lost even if the new size equals the old one.
    m_pUi->m_pConfiguarbleLayoutWidget->SetRowColParam(iCells, iCells);
    // Now a standard type such as SplitType_8, which differs from the layout's custom type. That
    // marks the layout as edited until it is saved or loaded again, even if the user returns to
    // the former size.
    m_eReferenceType = static_cast<struSplitTypeData::SplitType>(uiType);
}

void CCustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged(int iRowSpan, int iColSpan)
{
    CComboBox* pCombo = m_pUi->m_pCboRowColType;
    // A 5 by 5 grid gives SplitType_15 and so index 2. A size not on offer gives -1, which leaves
    // the combo box without a selection.
    const int iIndex = pCombo->findData(static_cast<int>(TypeOfGrid(iRowSpan, iColSpan)), Qt::UserRole);
    // The combo follows the grid; its change must not touch the grid again.
    if (iIndex != pCombo->currentIndex())
        m_bCboReactionArmed = false;
    // The index signal comes only if the index really moves. Disarming for an equal index would
    // leave the flag down, and the user's next choice would be swallowed.
    pCombo->setCurrentIndex(iIndex);
}

void CCustomLayoutEdit::OnMergeBtnClicked()
{
    m_pUi->m_pConfiguarbleLayoutWidget->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_Merge);
}

void CCustomLayoutEdit::OnUndoMergeBtnClicked()
{
    m_pUi->m_pConfiguarbleLayoutWidget->ExecOpeartion(CConfigurableLayoutWidget::OpeartionType_UnMerge);
}

// Outer blanks in the name field do not count as an edit. The cell comparison comes last and is
// skipped once the name or the type already differs.
bool CCustomLayoutEdit::IsChanged()
{
    return m_pUi->m_pEdtLayoutName->text().trimmed() != m_strSavedName || m_eReferenceType != m_eCurrentType
           || m_pUi->m_pConfiguarbleLayoutWidget->IsChanged();
}

bool CCustomLayoutEdit::CheckInputValid()
{
    CLineEdit* pEdit = m_pUi->m_pEdtLayoutName;
    const QString strName = pEdit->text().trimmed();
    QString strRefusal;
    if (strName.isEmpty()) {
        strRefusal = tr("Name cannot be empty.");
    } else {
        // The names on show, one just saved included; the shown layout's own
        // name is no clash.
        CListWidget* pList = m_pUi->m_pLayoutListWidget;
        // The comparison is exact, so names that differ only in case can stand side by side.
        for (int i = 0; i < pList->count(); ++i) {
            if (i != pList->currentRow() && pList->item(i)->text() == strName) {
                strRefusal = tr("Layout name is exist.");
                break;
            }
        }
    }
    if (strRefusal.isEmpty())
        return true;
    pEdit->setFocus(Qt::OtherFocusReason);
    // The field's place in its frame, mapped as a dialog position.
    CToolTip::ShowText(mapToGlobal(pEdit->pos()), strRefusal, nullptr);
    return false;
}

// Must be called while the edited layout is still the current row, since the save writes its name
// into that row. Only a refused name returns false: no edits, a declined question and a write that
// failed, which has been reported by then, let the action go on.
bool CCustomLayoutEdit::OfferToSave(bool bNoticeSaved)
{
    if (!IsChanged())
        return true;
    // Any answer other than 1 counts as no and leaves the file alone.
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified layout settings?"),
                                      this, QPixmap())
        != 1)
        return true;
    if (!CheckInputValid())
        return false;
    if (SaveShownLayout(m_pUi->m_pEdtLayoutName->text().trimmed()) && bNoticeSaved)
        ShowSaved();
    return true;
}

void CCustomLayoutEdit::ShowSaved()
{
    CInformationDlg::ShowInformationAtScreenRightBottom(tr("Saved."), this, false, false, false);
}

void CCustomLayoutEdit::ShowSaveFailed()
{
    CInformationDlg::ShowInformationAtScreenRightBottom(tr("Saving the layout failed."), this, false, false, false);
}

// Expects a name that has passed the input check. The file comes first and the dialog's state
// follows only a successful write; the signal goes last, so a listener finds the new state in
// place.
bool CCustomLayoutEdit::SaveShownLayout(const QString& strName)
{
    if (!m_pUi->m_pConfiguarbleLayoutWidget->Save(strName)) {
        // The item and the saved name stay, so the edits still count as pending.
        ShowSaveFailed();
        return false;
    }
    if (QListWidgetItem* pItem = m_pUi->m_pLayoutListWidget->currentItem()) {
        pItem->setText(strName);
        pItem->setData(Qt::ToolTipRole, strName);
    }
    m_strSavedName = strName;
    // A grid size picked from the combo box is part of the saved layout now and no longer counts
    // as an edit.
    m_eReferenceType = m_eCurrentType;
    emit SignalConfigChanged(ConfigChangedType_Save, m_eCurrentType);
    return true;
}

// Writes even when nothing was edited, and the host is told of that write too.
void CCustomLayoutEdit::OnConfirmBtnClicked()
{
    if (!CheckInputValid())
        return;
    if (SaveShownLayout(m_pUi->m_pEdtLayoutName->text().trimmed()))
        ShowSaved();
}

bool CCustomLayoutEdit::eventFilter(QObject* watched, QEvent* event)
{
    CListWidget* pList = m_pUi->m_pLayoutListWidget;
    if (watched != pList->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* pMouse = dynamic_cast<QMouseEvent*>(event);
        QListWidgetItem* pItem = pMouse ? pList->itemAt(pMouse->pos()) : nullptr;
        // A press beside the items ends here and reaches neither the save question nor the list.
        if (!pItem)
            return true;
        // Asked before the list sees the press, while the current row still belongs to the edited
        // layout. Swallowing the press keeps that row current, so the user can correct the name; a
        // press on the current row needs no question.
        if (pList->row(pItem) != pList->currentRow() && !OfferToSave(true))
            return true;
        return QDialog::eventFilter(watched, event);
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // No dragging items around the icon view, no double-click action.
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void CCustomLayoutEdit::closeEvent(QCloseEvent* event)
{
    // The window stays open only for a name that was refused. The "Saved." note is left out, as
    // the dialog is going away.
    if (!OfferToSave(false)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CCustomLayoutEdit::OnAddBtnClicked()
{
    // Pending edits come first, because the new layout takes over the grid.
    if (!OfferToSave(true))
        return;

    CListWidget* pList = m_pUi->m_pLayoutListWidget;
    QStringList names;
    for (int i = 0; i < pList->count(); ++i)
        names << pList->item(i)->text();
    CLayoutNameEdit nameEdit(names, CLayoutNameEdit::EditType_Add, this);
    // Cancelling leaves the list and the grid as they are.
    if (nameEdit.exec() != QDialog::Accepted)
        return;
    const QString strName = nameEdit.m_strLayoutName;

    CConfigurableLayoutWidget* pGrid = m_pUi->m_pConfiguarbleLayoutWidget;
    const auto eType = static_cast<struSplitTypeData::SplitType>(pGrid->AddLayoutElementConfig(3, 3));
    if (eType == kNoType) {
        // The file holds five layouts although fewer are listed (a removal
        // that failed to write): a save now would rename the shown layout.
        ShowSaveFailed();
        return;
    }
    QListWidgetItem* pItem = NewLayoutItem(strName, eType, Qt::AlignHCenter | Qt::AlignVCenter);
    pList->addItem(pItem);
    // Saved before the row becomes current: selecting it runs the row slot, which reads the layout
    // back from the file. After a failed write the type is absent there, so the fresh cells stay
    // on show.
    const bool bSaved = pGrid->Save(strName);
    pList->setCurrentItem(pItem);
    UpdateUIWhenLayoutListWidgetRowChanged();
    if (bSaved)
        emit SignalConfigChanged(ConfigChangedType_Add, eType);
    else
        ShowSaveFailed();
}

void CCustomLayoutEdit::OnRemoveBtnClicked()
{
    CListWidget* pList = m_pUi->m_pLayoutListWidget;
    QListWidgetItem* pItem = pList->currentItem();
    const int iRow = pList->currentRow();
    if (!pItem || iRow < 0)
        return;
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure to delete the selected custom layout?"),
                                      this, QPixmap())
        != 1)
        return;
    // Read now, because the item is deleted before the signal needs the type.
    const auto eType = static_cast<struSplitTypeData::SplitType>(pItem->data(Qt::UserRole).toUInt());
    // The row leaves the list whatever the result; that only decides between the signal and the
    // failure note at the end.
    const bool bRemoved = m_pUi->m_pConfiguarbleLayoutWidget->RemoveLayoutElementConfig(eType);

    // Qt moves the current row itself during the removal, with row numbers
    // from before it; the row to show is chosen here instead.
    ConnectListRowChanged(false);
    // takeItem gives up the list's ownership, so the item has to be deleted here.
    delete pList->takeItem(iRow);
    // The row above takes over: removing row 3 shows row 2. Removing row 0 shows the former row 1,
    // which has moved up to 0.
    const int iNewRow = iRow == 0 ? 0 : iRow - 1;
    if (pList->count() > 0)
        pList->setCurrentRow(iNewRow);
    ConnectListRowChanged(true);
    // With the slot detached during the removal, the grid and the name field still show the
    // removed layout until this call.
    if (pList->count() > 0)
        OnClickCustomLayout(iNewRow);

    UpdateUIWhenLayoutListWidgetRowChanged();
    if (bRemoved)
        emit SignalConfigChanged(ConfigChangedType_Remove, eType);
    else
        ShowSaveFailed();
}

} // namespace OstraGUIToolkit
