#ifndef OSTRAGUITOOLKIT_SCHEDULEDAYSCENE_H
#define OSTRAGUITOOLKIT_SCHEDULEDAYSCENE_H

#include "Core/GUIToolkitGlobal.h"
#include "Schedule/ScheduleData.h"
#include "Schedule/ScheduleTimeItem.h"

#include <QGraphicsScene>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTime>

class QGraphicsSceneMouseEvent;
class QWidget;

namespace OstraGUIToolkit {

// One day of a weekly schedule: its width is 24 hours. A drag over empty
// space draws a bar of the current type, clamped between the neighbours and
// the line's ends; edited times arrive through ModifyTimeItemLastSelect.
// Every graphics item in the scene is a ScheduleTimeItem, owned by the scene.
class OSTRAGUITOOLKIT_EXPORT ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(double x, double y, double width, double height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    // A stored period: no overlap or count check, no signal. Nothing is
    // added when the stop does not lie right of the start on the pixel scale.
    void AddTimeItem(QTime start, QTime stop, ScheduleData::ScheduleItemType type, int iVolume);
    // Seconds are ignored.
    int TimeToPos(QTime time) const;
    // Applies edited times to the last pressed or changed bar; a reversed,
    // too short or overlapping period is refused in the notification pop-up.
    void ModifyTimeItemLastSelect(QTime start, QTime stop, QWidget* parent, int iVolume);
    // Touching ends do not overlap; equal starts always do.
    bool IsOverlap(const QTime& start1, const QTime& stop1, const QTime& start2, const QTime& stop2) const;
    void SetModify(bool bModify);
    bool HasModify() const;
    void SetEnableEdit(bool bEnabled);
    void SetSelectTimeItemType(ScheduleData::ScheduleItemType type);
    void SetSelected(bool bSelected);
    bool IsSelected() const;
    // 0 to 8; other values are ignored.
    void SetMaxItemNum(int iMax);
    void SetVolumnEnabled(bool bEnabled);
    void SetInternalTimeEnable(bool bEnabled, int iSeconds);
    void ModifyVolumnItemLastSelect(int iVolume);
    void SetTimeAccuracy(bool bAccurate);

signals:
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume);
    void SignalTimeItemDeleteSelect();
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool bEnabled);
    void SignalScenceSelect(bool bSelected);

protected slots:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleData::ScheduleItemType type);
    void OnTimeItemModify();
    // Acts only on the selected line.
    void DeleteSelectItem();
    void OnTimeItemChangeInScene(QTime timeStart, QTime timeStop, QPoint ptMouse, int iVolume = 0);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF GetRealMoveSize(QPointF point) const;
    void ConnectTimeItem(ScheduleTimeItem* pItem);
    void PlaceTimeItem(ScheduleTimeItem* pItem, int x, int width, QTime start, QTime stop, bool bEmitSignal,
                       int iVolume);
    void MarkModified();

    bool m_bDrawing = false;
    bool m_bEditEnabled = true;
    bool m_bVolumeShown = false;
    bool m_bInternalEnabled = false;
    int m_nInternalSeconds = 120;
    bool m_bTimeAccuracy = true;
    QRectF m_rectScene;
    // Guarded: the frames delete bars with clear().
    QPointer<ScheduleTimeItem> m_pDrawingItem;
    bool m_bDrawingItemCreated = false;
    QPointF m_ptPress;
    ScheduleData::ScheduleItemType m_currentType = ScheduleData::Continuous;
    bool m_bSelected = false;
    bool m_bModified = false;
    int m_nMaxItemNum = 8;
    QPointer<ScheduleTimeItem> m_pLastItem;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULEDAYSCENE_H
