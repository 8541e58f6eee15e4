#ifndef OSTRAGUITOOLKIT_SCHEDULEWIDGET_H
#define OSTRAGUITOOLKIT_SCHEDULEWIDGET_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"
#include "Schedule/ScheduleData.h"

#include <QList>
#include <QMap>
#include <QString>

#include <vector>

class QKeyEvent;
class Ui_ScheduleWidgetClass;

namespace OstraGUIToolkit {

class ScheduleDaySelect;

// The modal "Templates Management" dialog: twelve template slots (fixed
// ones, renamable ones and the hidden custom slot with id 1000) and the week
// frame showing the chosen template.
//
// A typical run: AddScheduleTemplate, SetTemplateName, SetCurrentTemplate
// (or SetRecordParameters with 1000 and a schedule), exec(). After an
// accepted run read GetRecordParameters, GetModifiedTempData and
// GetModifiedTempName. A rejected run keeps the edits of templates the user
// switched away from, and their flags: a host that rejects the run calls
// CancleTemplateEdit before it reads GetModifiedTempData.
class OSTRAGUITOOLKIT_EXPORT ScheduleWidget : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Any other value: the slots and buttons of NormalOption, nothing
    // editable.
    enum Options : int
    {
        NormalOption = 0,
        CaptureOption = 1,
        EventOnlyOption = 2
    };

    ScheduleWidget(ScheduleWidget::Options options, QWidget* parent = nullptr);
    ScheduleWidget(ScheduleWidget::Options options, bool bHoliday, QWidget* parent = nullptr);
    ~ScheduleWidget() override;

    // At most twelve, one per slot; the frame is not reloaded.
    void AddScheduleTemplate(const QList<QMap<int, std::vector<ScheduleData>>>& templates);
    // Empty names leave their slot as it was.
    void SetTemplateName(const QList<QString>& names);
    // 0 to 10 shows a stored template (the map is not used); 1000 shows the
    // map as the custom schedule; other indexes do nothing.
    void SetRecordParameters(int index, const QMap<int, std::vector<ScheduleData>>& schedule);
    void SetCurrentTemplate(int index);
    QMap<int, std::vector<ScheduleData>> GetRecordParameters() const;
    void SetMaxItemNum(int iMax);
    void SetCommandTypeShown(bool bShown);
    QString GetTempText();
    // The custom slot's text when no slot has the id.
    QString GetTempTextByIndex(int id) const;

    void InitSchedule();
    void InitTempByType(int id);
    void ResetStyleSheet();
    void ReturnToSelectionMode();

    // True when every changed name was accepted.
    bool SaveTemplateName();
    bool TemplateNameModified();
    void SaveCurrentTemplate();
    int GetEmptyTemplate() const;
    // Puts back the host's templates and the accepted names of the slots.
    void CancleTemplateEdit();
    // Null pointers: nothing is written.
    void GetModifiedTempData(QList<QMap<int, std::vector<ScheduleData>>>* pTemplates, QList<bool>* pModified);
    void GetModifiedTempName(QList<QString>* pNames, QList<bool>* pModified);

signals:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SignalSaveTemplateModified();
    void SignalSaveTempNameModified();

protected:
    // No key acts in this dialog.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnCommand();
    void OnBtnIntellRecord();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int iType);
    void OnScenceSelected(bool bSel);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();
    void OnCustomizedTemplateSaveAs();

private:
    void ChangeType(ScheduleData::ScheduleItemType type);
    QMap<int, std::vector<ScheduleData>> EmptyTemplate() const;
    int DayCount() const;

    Ui_ScheduleWidgetClass* m_pUi = nullptr;
    int m_iCurTempId = -1;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    Options m_options;
    bool m_bHoliday;
    bool m_bEditable = false;
    int m_iCurType = ScheduleData::Continuous;
    bool m_bPeriodsModified = false;
    bool m_bNamesModified = false;
    int m_iFirstRenamable;
    QList<QMap<int, std::vector<ScheduleData>>> m_listTemplates;
    QList<QMap<int, std::vector<ScheduleData>>> m_listHostTemplates;
    QList<bool> m_listPeriodsModified;
    QList<bool> m_listNamesModified;
    QList<QString> m_listNames;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULEWIDGET_H
