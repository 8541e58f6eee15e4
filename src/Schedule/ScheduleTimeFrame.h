#ifndef OSTRAGUITOOLKIT_SCHEDULETIMEFRAME_H
#define OSTRAGUITOOLKIT_SCHEDULETIMEFRAME_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>
#include <QString>
#include <QTime>

class QKeyEvent;
class Ui_CScheduleTimeFrameWidget;

namespace OstraGUIToolkit {

// Exact start and stop times, and optionally a volume, for the bar last
// changed on a day line. It checks nothing: the day line refuses bad times.
// A child frame, never a window; its owner shows and hides it.
class OSTRAGUITOOLKIT_EXPORT CScheduleTimeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CScheduleTimeFrame(QWidget* parent = nullptr);
    ~CScheduleTimeFrame() override;

    // The edits take hour and minute only.
    void SetTimes(const QTime& start, const QTime& stop, const int& iVolume);
    void SetVolumeVisible(bool bVisible);
    void SetDescVisible(bool bVisible);
    void SetDesc(const QString& text);
    void SetOkBtnShow(bool bShow);

signals:
    void SignalEditingFinished(QTime tmStartTime, QTime tmStopTime);
    // The slider's value also while the volume row is hidden.
    void SignalEditingFinished(QTime tmStartTime, QTime tmStopTime, int iVolume);
    void SignalVolumeChanged(int iVolume);

protected:
    // Return, Enter and Select confirm; Escape is swallowed.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnOkBtnClick();
    void OnVolumeChanged(int iVolume);

private:
    Ui_CScheduleTimeFrameWidget* m_pUi;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULETIMEFRAME_H
