#ifndef OSTRAGUITOOLKIT_SCHEDULENEIGHBOURS_P_H
#define OSTRAGUITOOLKIT_SCHEDULENEIGHBOURS_P_H

#include <QRectF>

class QGraphicsScene;

namespace OstraGUIToolkit {

class ScheduleTimeItem;

struct ScheduleNeighbours
{
    ScheduleTimeItem* prev = nullptr;
    ScheduleTimeItem* next = nullptr;
    bool found = false; // the item is one of the scene's bars
};

// The bars just left and right of `item` when the scene's bars are ordered
// by x; ties keep the stacking order.
ScheduleNeighbours FindScheduleNeighbours(const QGraphicsScene* scene, const ScheduleTimeItem* item);

// A bar's border rectangle in scene coordinates.
QRectF SceneBorderRect(const ScheduleTimeItem* item);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCHEDULENEIGHBOURS_P_H
