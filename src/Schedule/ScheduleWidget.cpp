/*
 * Manages twelve schedule templates: it shows one at a time in the schedule frame, lets the user
 * edit and rename some of them, and tells the host by signal what was saved. The slots run
 * parallel in the lists of periods, names and modified flags, all indexed by slot, while callers
 * use ids. OnTempChanged is the hub: it stores the frame's edits in the slot being left, sets up
 * the buttons for the new one and loads it. On confirmation the names are checked first, then the
 * frame is stored, and the signals go out before the dialog closes.
 */
#include "Schedule/ScheduleWidget.h"

#include "Dialog/InformationDlg.h"
#include "Dialog/WarningDlg.h"
#include "LineEdit/RadioEditComb.h"
#include "LineEdit/Validator.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleFrame.h"

#include "ui_ScheduleWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace OstraGUIToolkit {

namespace {

const int kSlotCount = 12;
// The custom slot comes last and is the one slot whose id differs from its index: ids 0 to 10
// equal their index, and index 11 has the id 1000.
const int kCustomIndex = 11;
const int kCustomId = 1000;
const int kMaxNameBytes = 32;

// Texts are translated under the bare class name the host's files use.
QString Text(const char* source)
{
    return QCoreApplication::translate("ScheduleWidget", source);
}

// The slot index of a template id, -1 for none.
int IndexOfId(int id)
{
    // 1000 gives 11 and 10 gives 10, but 11 gives -1: the custom slot is reached by its id alone.
    if (id == kCustomId)
        return kCustomIndex;
    return id >= 0 && id < kCustomIndex ? id : -1;
}

int IdOfIndex(int index)
{
    return index == kCustomIndex ? kCustomId : index;
}

// The flag that CRadioEditComb::SetSelected stores: its radio button's check.
bool IsSlotSelected(const CRadioEditComb* slot)
{
    const QRadioButton* pRadio = slot->findChild<QRadioButton*>();
    return pRadio && pRadio->isChecked();
}

} // namespace

ScheduleWidget::ScheduleWidget(ScheduleWidget::Options options, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_options(options)
    , m_bHoliday(false)
    , m_iFirstRenamable(options == EventOnlyOption ? 2 : 3)
{
    // The options and the holiday flag have to be set before this call, which reads both to build
    // the slots and the empty templates.
    InitSchedule();
    setFixedSize(925, 555);
}

ScheduleWidget::ScheduleWidget(ScheduleWidget::Options options, bool bHoliday, QWidget* parent)
    : CBaseDialogWithBottom(parent)
    , m_options(options)
    , m_bHoliday(bHoliday)
    , m_iFirstRenamable(options == EventOnlyOption ? 2 : 3)
{
    InitSchedule();
    // The height can be set only now, because InitSchedule creates m_pUi.
    if (!bHoliday)
        m_pUi->m_pScheduleFrame->setFixedHeight(400);
    setFixedSize(925, bHoliday ? 570 : 555);
}

ScheduleWidget::~ScheduleWidget()
{
    delete m_pUi;
}

int ScheduleWidget::DayCount() const
{
    // Seven weekdays, and the holiday as an eighth day, with key 7.
    return m_bHoliday ? 8 : 7;
}

QMap<int, std::vector<ScheduleData>> ScheduleWidget::EmptyTemplate() const
{
    // Each day gets a key even though it has no periods. QMap compares keys as well as values, so
    // a map without keys would not equal this one in the search for an empty slot.
    QMap<int, std::vector<ScheduleData>> empty;
    for (int day = 0; day < DayCount(); ++day)
        empty.insert(day, std::vector<ScheduleData>());
    return empty;
}

void ScheduleWidget::InitSchedule()
{
    SetCloseBtnVisible(true);
    SetTitle(Text("Templates Management"));
    SetConfirmBtnText(Text("OK"));

    // -1 means that no template has been chosen yet. OnTempChanged then has no slot to store into,
    // and a first choice of id 0 is not mistaken for the current one.
    m_iCurTempId = -1;
    m_pDaySelect = nullptr;
    m_bPeriodsModified = false;
    m_bNamesModified = false;

    m_pUi = new Ui_ScheduleWidgetClass;
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->m_pBtnReserved->hide();
    m_pUi->m_pBtnEditTemp->hide();
    m_pUi->m_pBtnSaveAs->hide();
    m_pUi->m_pBtnRemove->setToolTip(Text("Remove"));
    m_pUi->m_pBtnEmpty->setToolTip(Text("Delete All"));
    m_pUi->m_pBtnCopy->setToolTip(Text("Copy to"));
    connect(m_pUi->m_pBtnSaveAs, SIGNAL(clicked()), this, SLOT(OnCustomizedTemplateSaveAs()));

    m_listTemplates.clear();
    for (int i = 0; i < kSlotCount; ++i)
        m_listTemplates.append(EmptyTemplate());
    // The state that CancleTemplateEdit goes back to; AddScheduleTemplate takes it anew once the
    // host's templates are in.
    m_listHostTemplates = m_listTemplates;
    m_listPeriodsModified.clear();
    for (int i = 0; i < kSlotCount; ++i)
        m_listPeriodsModified.append(false);

    ScheduleFrame* pFrame = m_pUi->m_pScheduleFrame;
    if (m_bHoliday)
        pFrame->LoadHoliday();
    // Signal to signal: the frame passes the type on as its own signal. The connection has to
    // stand before the emit below, or the frame would miss the initial Event type.
    connect(this, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)), pFrame,
            SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)));

    if (m_options == EventOnlyOption) {
        m_iCurType = ScheduleData::Event;
        emit SignalTypeChange(ScheduleData::Event);
    } else if (m_options == CaptureOption) {
        m_pUi->m_pBtnContinuous->setText(Text("Schedule Capture"));
        m_pUi->m_pBtnEvent->setText(Text("Event Capture"));
        m_pUi->m_pBtnCommand->hide();
    }

    connect(m_pUi->m_pBtnContinuous, SIGNAL(clicked()), this, SLOT(OnBtnContinue()));
    connect(m_pUi->m_pBtnEvent, SIGNAL(clicked()), this, SLOT(OnBtnEvent()));
    connect(m_pUi->m_pBtnCommand, SIGNAL(clicked()), this, SLOT(OnBtnCommand()));
    connect(m_pUi->m_pBtnReserved, SIGNAL(clicked()), this, SLOT(OnBtnIntellRecord()));
    connect(m_pUi->m_pBtnRemove, SIGNAL(clicked()), this, SLOT(OnBtnDelete()));
    connect(m_pUi->m_pBtnEmpty, SIGNAL(clicked()), this, SLOT(OnBtnEmpty()));
    connect(m_pUi->m_pBtnCopy, SIGNAL(clicked()), this, SLOT(OnBtnCopy()));
    connect(m_pUi->m_pBtnEditTemp, SIGNAL(clicked()), this, SLOT(OnEditTemplate()));

    m_pUi->pDayFrame->SetText(Text("Day Template"));
    m_pUi->pWorkDayFrame->SetText(Text("Business Day"));
    m_pUi->pCustomFrame->SetText(Text("Custom"));
    // Slots below this index have fixed names and are shown as plain radio buttons. In event-only
    // mode these are the day and business day slots; otherwise the event template is fixed too and
    // the value becomes 3.
    m_iFirstRenamable = 2;

    // A comb's position in this list is its slot index throughout the class, and the last one is
    // taken as the custom slot. The order of the combs in the form therefore matters.
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    if (m_options != EventOnlyOption) {
        m_iFirstRenamable = 3;
        m_pUi->pAlarmFrame->SetText(Text("Event Template"));
        const QList<CRadioEditComb*> numbered{m_pUi->pTemp01Frame, m_pUi->pTemp02Frame, m_pUi->pTemp03Frame,
                                              m_pUi->pTemp04Frame, m_pUi->pTemp05Frame, m_pUi->pTemp06Frame,
                                              m_pUi->pTemp07Frame, m_pUi->pTemp08Frame};
        const char* const names[] = {"Template01", "Template02", "Template03", "Template04",
                                     "Template05", "Template06", "Template07", "Template08"};
        for (int i = 0; i < numbered.count(); ++i)
            numbered.at(i)->SetText(Text(names[i]));
    } else {
        m_pUi->m_pBtnContinuous->hide();
        m_pUi->m_pBtnEvent->hide();
        m_pUi->m_pBtnCommand->hide();
        m_pUi->m_pBtnReserved->hide();
        // Here the slot that holds the event template in the other modes becomes the first
        // numbered one, so the numbering runs to nine instead of eight.
        const QList<CRadioEditComb*> numbered{m_pUi->pAlarmFrame,   m_pUi->pTemp01Frame, m_pUi->pTemp02Frame,
                                              m_pUi->pTemp03Frame,  m_pUi->pTemp04Frame, m_pUi->pTemp05Frame,
                                              m_pUi->pTemp06Frame,  m_pUi->pTemp07Frame, m_pUi->pTemp08Frame};
        const char* const names[] = {"Template01", "Template02", "Template03", "Template04", "Template05",
                                     "Template06", "Template07", "Template08", "Template09"};
        for (int i = 0; i < numbered.count(); ++i)
            numbered.at(i)->SetText(Text(names[i]));
    }

    m_listNamesModified.clear();
    m_listNames.clear();
    for (int i = 0; i < combs.count(); ++i) {
        CRadioEditComb* pSlot = combs.at(i);
        pSlot->SetShowOption(i >= m_iFirstRenamable ? CRadioEditComb::ShowEdit : CRadioEditComb::ShowRadio);
        pSlot->SetValidator(new CRegExpValidator(kMaxNameBytes, this));
        if (i == combs.count() - 1) {
            pSlot->SetId(kCustomId);
            pSlot->hide();
        } else {
            pSlot->SetId(i);
        }
        // Read after the default texts are set: later checks compare each comb's text with this
        // list to see whether the user has renamed a slot.
        m_listNames.append(pSlot->GetText());
        m_listNamesModified.append(false);
        connect(pSlot, SIGNAL(SignalSelected(int)), this, SLOT(OnTempChanged(int)));
    }

    connect(this, SIGNAL(SignalDeleteSelectItem()), pFrame, SIGNAL(SignalDeleteSelectItem()));
    connect(pFrame, SIGNAL(SignalScenceSelected(bool)), this, SLOT(OnScenceSelected(bool)));

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()), Qt::AutoConnection);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancleClicked()), Qt::AutoConnection);
    // Drops whatever the close button was connected to on this object, so that a click runs only
    // OnCloseClicked, which asks before edits are lost.
    disconnect(GetCloseBtn(), nullptr, this, nullptr);
    connect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseClicked()));

    m_pUi->pDayFrame->SetSelected(true, false);
    // Called directly instead of through OnTempChanged, so slot 0 looks selected while
    // m_iCurTempId stays -1.
    InitTempByType(0);
}

void ScheduleWidget::InitTempByType(int id)
{
    ScheduleFrame* pFrame = m_pUi->m_pScheduleFrame;
    // Everything is locked and disabled first and opened again below only for an editable
    // template, so no button keeps its state from the template shown before.
    for (CGraphicsView* pView : qAsConst(pFrame->m_vecDayViews))
        pView->m_bLocked = true;
    // The order counts: mid(0, 5) below takes the first five entries, so a button inserted before
    // Remove would shift the split.
    const QList<QPushButton*> typeAndEdit{m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent, m_pUi->m_pBtnCommand,
                                          m_pUi->m_pBtnReserved,   m_pUi->m_pBtnEmpty, m_pUi->m_pBtnRemove,
                                          m_pUi->m_pBtnCopy};
    for (QPushButton* pButton : typeAndEdit)
        pButton->setEnabled(false);
    m_bEditable = false;

    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    if (id != kCustomId) {
        for (int i = 0; i < combs.count(); ++i)
            combs.at(i)->SetSelected(IdOfIndex(i) == id, i >= m_iFirstRenamable);
    } else {
        // One way: nothing shows the combs again.
        SetTitle(Text("Customized Schedule"));
        for (CRadioEditComb* pSlot : combs)
            pSlot->hide();
        m_pUi->m_pBtnSaveAs->show();
        setFixedWidth(800);
    }

    const unsigned option = static_cast<unsigned>(m_options);
    // The first editable id is 3 for option values 0 and 1, and 2 for option value 2. Id 2 is thus
    // read-only in the first case and editable in the second, in line with m_iFirstRenamable.
    const bool bEditable = (option <= 1 && id >= 3 && id <= kCustomId) || (option == 2 && id >= 2 && id <= kCustomId);
    if (bEditable) {
        m_bEditable = true;
        // Remove and copy wait for a selected day line.
        for (QPushButton* pButton : typeAndEdit.mid(0, 5))
            pButton->setEnabled(true);
        for (CGraphicsView* pView : qAsConst(pFrame->m_vecDayViews))
            pView->m_bLocked = false;
    }
    // Reads m_bEditable to decide whether a type button is highlighted, so the flag has to be
    // final by now.
    ResetStyleSheet();
    pFrame->SetEnableEdit(m_bEditable);
}

void ScheduleWidget::ResetStyleSheet()
{
    const QList<QPushButton*> typeButtons{m_pUi->m_pBtnContinuous, m_pUi->m_pBtnEvent, m_pUi->m_pBtnCommand,
                                          m_pUi->m_pBtnReserved};
    // All names are cleared before one is set, so two type buttons cannot carry the highlight name
    // at once.
    for (QPushButton* pButton : typeButtons)
        pButton->setObjectName(QString());
    // Stays null for a read-only template, and then no button is highlighted and the frame's
    // cursor is left alone.
    QPushButton* pCurrent = nullptr;
    if (m_bEditable) {
        switch (m_iCurType) {
        case ScheduleData::Continuous:
            pCurrent = m_pUi->m_pBtnContinuous;
            break;
        case ScheduleData::Event:
            pCurrent = m_pUi->m_pBtnEvent;
            break;
        case ScheduleData::Command:
            pCurrent = m_pUi->m_pBtnCommand;
            break;
        case ScheduleData::IntellRecord:
            pCurrent = m_pUi->m_pBtnReserved;
            break;
        default:
            break;
        }
    }
    if (pCurrent) {
        pCurrent->setObjectName(QStringLiteral("CurSelectedBtn"));
        const QIcon icon = pCurrent->icon();
        if (!icon.isNull()) {
            // The hot spot in the middle of the icon.
            m_pUi->m_pScheduleFrame->SetCursor(
                QCursor(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off), -1, -1));
        }
    }
    // A style sheet rule that selects by object name takes effect when the widget is polished, so
    // renaming alone would not change the look.
    for (QPushButton* pButton : typeButtons)
        style()->polish(pButton);
    update();
}

void ScheduleWidget::ReturnToSelectionMode()
{
}

void ScheduleWidget::AddScheduleTemplate(const QList<QMap<int, std::vector<ScheduleData>>>& templates)
{
    // Templates beyond the twelfth are ignored, and slots the host does not supply keep what they
    // have.
    const int count = qMin(kSlotCount, templates.count());
    for (int i = 0; i < count; ++i) {
        QMap<int, std::vector<ScheduleData>> copy = templates.at(i);
        // Looking a missing day up adds it, so the walk reaches the copy's
        // highest key, at most the day count.
        for (int day = 0; day < qMin(DayCount(), copy.size()); ++day)
            m_listTemplates[i][day] = copy[day];
    }
    m_listHostTemplates = m_listTemplates;
}

void ScheduleWidget::SetTemplateName(const QList<QString>& names)
{
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    const int count = qMin(kSlotCount, names.count());
    for (int i = 0; i < count && i < combs.count(); ++i) {
        // An empty name leaves the slot's default text in place.
        if (names.at(i).isEmpty())
            continue;
        // The list and the comb change together; otherwise the host's own name would count as an
        // edit by the user.
        m_listNames[i] = names.at(i);
        combs.at(i)->SetText(names.at(i));
    }
}

void ScheduleWidget::SetRecordParameters(int index, const QMap<int, std::vector<ScheduleData>>& schedule)
{
    if (index < 0 || m_listTemplates.isEmpty())
        return;
    // Only for the custom id does the passed schedule matter; for ids 0 to 10 the stored template
    // is shown and the argument is ignored.
    if (index == kCustomId) {
        // Every day by its key: a missing day is empty, and nothing of an
        // earlier custom schedule stays.
        QMap<int, std::vector<ScheduleData>> custom;
        for (int day = 0; day < DayCount(); ++day)
            custom.insert(day, schedule.value(day));
        m_listTemplates[kCustomIndex] = custom;
        m_pUi->m_pScheduleFrame->LoadScheduleTemplate(custom);
    } else if (index < kCustomIndex) {
        m_pUi->m_pScheduleFrame->LoadScheduleTemplate(m_listTemplates.at(index));
    } else {
        // Ids from 11 to 999 and above 1000 belong to no slot and change nothing.
        return;
    }
    // Returns at once when the id is already current, so in that case the load above is what
    // refreshes the frame.
    OnTempChanged(index);
}

void ScheduleWidget::SetCurrentTemplate(int index)
{
    // Selecting 1000 this way replaces the custom schedule with an empty one, since an empty map
    // is passed on.
    SetRecordParameters(index, QMap<int, std::vector<ScheduleData>>());
}

QMap<int, std::vector<ScheduleData>> ScheduleWidget::GetRecordParameters() const
{
    return m_pUi->m_pScheduleFrame->GetCurTemplateData();
}

void ScheduleWidget::SetMaxItemNum(int iMax)
{
    m_pUi->m_pScheduleFrame->SetMaxItemNum(iMax);
}

void ScheduleWidget::SetCommandTypeShown(bool bShown)
{
    m_pUi->m_pBtnCommand->setHidden(!bShown);
}

QString ScheduleWidget::GetTempText()
{
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    for (const CRadioEditComb* pSlot : combs) {
        if (IsSlotSelected(pSlot))
            return pSlot->GetText();
    }
    return QString();
}

QString ScheduleWidget::GetTempTextByIndex(int id) const
{
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    if (combs.isEmpty())
        return QString();
    // An id that matches no slot, such as 50, falls through to the last comb, so the caller gets
    // the custom slot's text.
    for (int i = 0; i < combs.count(); ++i) {
        if (IdOfIndex(i) == id)
            return combs.at(i)->GetText();
    }
    return combs.last()->GetText();
}

// Keys stop here. The handling of a QDialog, which closes on Escape and presses the default button
// on Enter, is not reached.
void ScheduleWidget::keyPressEvent(QKeyEvent*)
{
}

void ScheduleWidget::ChangeType(ScheduleData::ScheduleItemType type)
{
    emit SignalTypeChange(type);
    // Has to be set before ResetStyleSheet, which picks the highlighted button and the frame's
    // cursor from it.
    m_iCurType = type;
    ResetStyleSheet();
}

void ScheduleWidget::OnBtnContinue()
{
    ChangeType(ScheduleData::Continuous);
}

void ScheduleWidget::OnBtnEvent()
{
    ChangeType(ScheduleData::Event);
}

void ScheduleWidget::OnBtnCommand()
{
    ChangeType(ScheduleData::Command);
}

void ScheduleWidget::OnBtnIntellRecord()
{
    ChangeType(ScheduleData::IntellRecord);
}

void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    m_pUi->m_pScheduleFrame->Clear();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    ScheduleFrame* pFrame = m_pUi->m_pScheduleFrame;
    // Created at the first click and kept, so the connection is made once; connecting on each
    // click would have one checked day handled several times.
    if (!m_pDaySelect) {
        m_pDaySelect = new ScheduleDaySelect(this, m_bHoliday);
        connect(m_pDaySelect, SIGNAL(SignalCheckedDay(int)), pFrame, SLOT(OnCheckdDay(int)));
    }
    // The frame's day 0 is passed to the popup as 1.
    m_pDaySelect->SetCurCheckedDay(pFrame->m_iSelectedDay + 1);
    m_pDaySelect->move(m_pUi->m_pBtnCopy->mapToGlobal(QPoint(0, m_pUi->m_pBtnCopy->height() - 1)));
    m_pDaySelect->show();
}

void ScheduleWidget::OnTempChanged(int iType)
{
    // A click on the slot already shown ends here, so its edits are not overwritten by a reload of
    // the stored template.
    if (iType < 0 || iType == m_iCurTempId)
        return;
    ScheduleFrame* pFrame = m_pUi->m_pScheduleFrame;
    pFrame->SetNoSelected();
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    // The sender is a comb only after a click. For a call from SetRecordParameters, InitTempByType
    // below sets the selection by id.
    if (auto* pSender = qobject_cast<CRadioEditComb*>(sender())) {
        for (int i = 0; i < combs.count(); ++i)
            combs.at(i)->SetSelected(combs.at(i) == pSender, i >= m_iFirstRenamable);
    }
    // Before the host chose a template there is nothing to store into.
    const int current = IndexOfId(m_iCurTempId);
    // The edits have to leave the frame before m_iCurTempId changes and the next template is
    // loaded over them; afterwards they would be lost or land in the wrong slot.
    if (current >= 0 && pFrame->CheckForSave()) {
        m_bPeriodsModified = true;
        m_listTemplates[current] = pFrame->GetCurTemplateData();
        m_listPeriodsModified[current] = true;
    }
    m_iCurTempId = iType;
    InitTempByType(iType);
    const int next = IndexOfId(iType);
    if (!m_listTemplates.isEmpty() && next >= 0)
        pFrame->LoadScheduleTemplate(m_listTemplates.at(next));
}

void ScheduleWidget::OnScenceSelected(bool bSel)
{
    // A read-only template keeps Remove and Copy disabled even when a day line is selected.
    const bool bEnabled = m_bEditable && bSel;
    m_pUi->m_pBtnRemove->setEnabled(bEnabled);
    m_pUi->m_pBtnCopy->setEnabled(bEnabled);
}

void ScheduleWidget::OnEditTemplate()
{
}

bool ScheduleWidget::SaveTemplateName()
{
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    // Starts as the old names and takes in each accepted change as the loop goes. Slot 4 may take
    // the name that slot 3 has just given up, but two slots cannot swap names in one pass: slot 3
    // would meet slot 4's old name and be refused.
    QList<QString> accepted = m_listNames;
    for (int i = 0; i < combs.count() && i < accepted.count(); ++i) {
        CRadioEditComb* pSlot = combs.at(i);
        m_listNamesModified[i] = false;
        const QString text = pSlot->GetText();
        // An unchanged name skips the checks; it would otherwise be found in the list as its own
        // duplicate.
        if (text == m_listNames.at(i))
            continue;
        if (text.trimmed().isEmpty()) {
            pSlot->ShowTooltip(Text("Template name cannot be empty."));
            pSlot->SetFocus();
            return false;
        }
        // Exact and case-sensitive, over all twelve entries.
        if (accepted.contains(text)) {
            pSlot->ShowTooltip(Text("Template name already exist."));
            pSlot->SetFocus();
            return false;
        }
        accepted[i] = text;
        m_listNamesModified[i] = true;
        m_bNamesModified = true;
    }
    // The names are taken over only after every slot has passed, so a refused name leaves
    // m_listNames as it was.
    if (m_bNamesModified && combs.count() >= 2) {
        // The custom slot's name is never changed here.
        for (int i = 0; i < combs.count() - 1 && i < m_listNames.count(); ++i)
            m_listNames[i] = combs.at(i)->GetText();
    }
    return true;
}

bool ScheduleWidget::TemplateNameModified()
{
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    // The custom slot is left out. With no combs the limit is -1 and the loop does not run.
    for (int i = 0; i < combs.count() - 1 && i < m_listNames.count(); ++i) {
        if (combs.at(i)->GetText() != m_listNames.at(i))
            return true;
    }
    return false;
}

void ScheduleWidget::SaveCurrentTemplate()
{
    const int current = IndexOfId(m_iCurTempId);
    if (current < 0)
        return;
    m_listTemplates[current] = m_pUi->m_pScheduleFrame->GetCurTemplateData();
    // Marks the slot as modified without comparing old and new periods; OnConfirm calls this only
    // when the frame reports something to save.
    m_listPeriodsModified[current] = true;
}

int ScheduleWidget::GetEmptyTemplate() const
{
    // Only renamable slots: a fixed slot would become read-only, and the
    // custom slot is the source itself.
    const QMap<int, std::vector<ScheduleData>> empty = EmptyTemplate();
    for (int i = m_iFirstRenamable; i < kCustomIndex && i < m_listTemplates.count(); ++i) {
        if (m_listTemplates.at(i) == empty)
            return i;
    }
    // With no empty slot left this returns the first renamable one, which holds data. The caller
    // has to compare it with an empty template before writing.
    return m_iFirstRenamable;
}

void ScheduleWidget::CancleTemplateEdit()
{
    m_listTemplates = m_listHostTemplates;
    m_bPeriodsModified = false;
    const QList<CRadioEditComb*> combs = findChildren<CRadioEditComb*>();
    // Only renamable slots are put back, to the names last set by the host or accepted by
    // SaveTemplateName.
    for (int i = m_iFirstRenamable; i < combs.count() - 1 && i < m_listNames.count(); ++i) {
        if (combs.at(i)->GetText() != m_listNames.at(i))
            combs.at(i)->SetText(m_listNames.at(i));
    }
}

void ScheduleWidget::GetModifiedTempData(QList<QMap<int, std::vector<ScheduleData>>>* pTemplates,
                                         QList<bool>* pModified)
{
    // Both lists or neither: if one pointer is null, nothing is written. The entries of the two
    // lists match slot by slot.
    if (!pTemplates || !pModified)
        return;
    *pTemplates = m_listTemplates;
    *pModified = m_listPeriodsModified;
}

void ScheduleWidget::GetModifiedTempName(QList<QString>* pNames, QList<bool>* pModified)
{
    if (!pNames || !pModified)
        return;
    *pNames = m_listNames;
    *pModified = m_listNamesModified;
}

void ScheduleWidget::OnConfirm()
{
    ScheduleFrame* pFrame = m_pUi->m_pScheduleFrame;
    // Names are not checked for the custom schedule, whose combs are hidden. A refused name keeps
    // the dialog open with its tooltip showing.
    if (m_iCurTempId != kCustomId && !SaveTemplateName())
        return;
    if (pFrame->CheckForSave()) {
        // The question comes only when the custom periods match no stored template, the custom
        // slot's own stored one included.
        if (m_iCurTempId == kCustomId && !m_listTemplates.contains(pFrame->GetCurTemplateData())) {
            const int answer = CWarningDlg::CheckMessageInfo(
                Text("Information"), Text("Customized template was modified, do you want to save as schedule template?"),
                this, QPixmap());
            if (answer == QDialog::Accepted)
                OnCustomizedTemplateSaveAs();
        }
        SaveCurrentTemplate();
        // The custom slot is left out, so a change to it alone does not announce modified
        // templates. A slot just filled by OnCustomizedTemplateSaveAs is picked up here through
        // its flag.
        for (int i = 0; i < kCustomIndex && i < m_listPeriodsModified.count(); ++i) {
            if (m_listPeriodsModified.at(i))
                m_bPeriodsModified = true;
        }
    }
    // The signals go out before accept(), so a directly connected host can fetch the lists with
    // GetModifiedTempData and GetModifiedTempName while the dialog is still open.
    if (m_bPeriodsModified) {
        emit SignalSaveTemplateModified();
        m_bPeriodsModified = false;
    }
    if (m_bNamesModified) {
        emit SignalSaveTempNameModified();
        m_bNamesModified = false;
    }
    accept();
}

void ScheduleWidget::OnCancleClicked()
{
    // Cancel leaves without a question, unlike the close button.
    reject();
}

void ScheduleWidget::OnCloseClicked()
{
    const bool bNames = TemplateNameModified();
    const bool bFrame = m_pUi->m_pScheduleFrame->CheckForSave();
    // Edits can sit in three places: names typed but not accepted, periods still in the frame, and
    // periods that OnTempChanged stored when another template was chosen.
    if (!bNames && !bFrame && !m_bPeriodsModified) {
        reject();
        return;
    }
    const int answer = CWarningDlg::CheckMessageInfo(
        Text("Information"), Text("Template was modified, do you want to exit without saving it?"), this, QPixmap());
    // Accepted means leaving without saving; with another answer the dialog stays open.
    if (answer == QDialog::Accepted)
        reject();
}

void ScheduleWidget::OnCustomizedTemplateSaveAs()
{
    // Read before any question: only a click of the button announces.
    const bool bFromButton = sender() == m_pUi->m_pBtnSaveAs;
    const QMap<int, std::vector<ScheduleData>> periods = m_pUi->m_pScheduleFrame->GetCurTemplateData();
    // indexOf returns the first match and the custom slot is last, so its index comes back only
    // when no other template has the same periods. Matching itself is no reason to refuse.
    const int same = m_listTemplates.indexOf(periods);
    if (same >= 0 && same != kCustomIndex) {
        CInformationDlg::ShowInformationAtScreenRightBottom(Text("The same template is existed."), this, false,
                                                            false, false);
        return;
    }
    const int target = GetEmptyTemplate();
    if (m_listTemplates.at(target) != EmptyTemplate()) {
        // No renamable slot is empty: overwriting one needs a yes.
        const QString question = Text("\"%1\" will be overwritten. Continue?").arg(m_listNames.at(target));
        if (CWarningDlg::CheckMessageInfo(Text("Information"), question, this, QPixmap()) != QDialog::Accepted)
            return;
    }
    m_listTemplates[target] = periods;
    m_listPeriodsModified[target] = true;
    CInformationDlg::ShowInformationAtScreenRightBottom(
        Text("The customized template has been saved as %1.").arg(m_listNames.at(target)), this, false, false, false);
    // After a click on the button the dialog stays open, so the host is told at once. When
    // OnConfirm calls this, the sender is another button and OnConfirm emits the signal itself.
    if (bFromButton)
        emit SignalSaveTemplateModified();
}

} // namespace OstraGUIToolkit
