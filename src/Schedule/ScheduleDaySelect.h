#ifndef OSTRAGUITOOLKIT_SCHEDULEDAYSELECT_H
#define OSTRAGUITOOLKIT_SCHEDULEDAYSELECT_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>

class QButtonGroup;
class QMouseEvent;
class Ui_ScheduleDaySelect;

namespace OstraGUIToolkit {

// The pop-up in which the user ticks the days to copy the current day onto.
// Days count from 1 (Monday) to 7 (Sunday), 8 for holidays. The current day
// is shown ticked and disabled and is never reported; OK and Cancel only
// hide the pop-up, so the ticks stay until another current day is set.
class OSTRAGUITOOLKIT_EXPORT ScheduleDaySelect : public QFrame
{
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* parent, bool bHoliday);
    ~ScheduleDaySelect() override;

    // The same day keeps the ticks; another one clears them.
    void SetCurCheckedDay(int iDay);

signals:
    void SignalCheckedDay(int iDay);

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int iState);
    void OnAllChkStateChanged(int iState);

protected:
    // A press outside closes the pop-up without reaching what lies below.
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_iCurDay;
    Ui_ScheduleDaySelect* m_pUi;
    QButtonGroup* m_pGroup;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULEDAYSELECT_H
