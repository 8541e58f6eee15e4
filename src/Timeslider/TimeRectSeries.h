#ifndef OSTRAGUITOOLKIT_TIMERECTSERIES_H
#define OSTRAGUITOOLKIT_TIMERECTSERIES_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/ChartAxis.h"
#include "Timeslider/ChartSeries.h"

#include <QBrush>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QVector>

namespace OstraGUIToolkit {

// The recorded segments of one time-line row, grouped by record level; only
// the shown levels are painted.
class OSTRAGUITOOLKIT_EXPORT CTimeRectSeries : public CChartSeries
{
public:
    struct RecordData
    {
        QPoint begin; // x: begin time, y: top of the row
        QPoint end;   // x: end time, y: bottom of the row
        QBrush brush;
        int level = 0;
        int x = 0;     // pixel of the begin time, cached by PreCalc (see struLevelIndex)
        int width = 0; // pixel width, cached by PreCalc
    };

    CTimeRectSeries();

    void AddPoint(const QPoint& begin, const QPoint& end, const QBrush& brush, int nLevel);
    // -1 in the list shows every level; an empty list shows none.
    void SetShowLevel(const QList<int>& lstLevels);
    // Empties the level but keeps it.
    void RemoveByTimeLevel(int nLevel);
    void Clear() override;
    bool IsExsitData() const;

    // Whether the point lies in the row found by the last Draw.
    bool IsClickSeries(QPoint point) const;
    bool Intersects(quint64 nBegin, quint64 nEnd) const;
    // The part of the range covered by segments; outputs untouched on false.
    bool Intersects(quint64 nBegin, quint64 nEnd, quint64& nCoveredBegin, quint64& nCoveredEnd) const;

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

    // The points' y values are vertical-axis values rather than pixels.
    bool m_bYByAxis;

private:
    // Kept per level while its records come in begin order (each ending at
    // or after its begin): a draw then finds the first visible record by a
    // binary search and stops at the first bar right of the span, and the
    // pixels of such a level are worked out only for the bars it walks.
    struct struLevelIndex
    {
        QVector<int> vecMaxEnd; // largest end of the records up to each one
        bool bOrdered = true;
        bool bLazy = false;     // pixels not cached by the last PreCalc
        int nPreCalcCount = 0;  // records the last PreCalc saw
    };

    void DrawLevel(QPainter* pPainter, const QVector<RecordData>& vecLevel, bool bAllLevels, double dMin, double dMax,
                   int nMinPx, int nMaxPx);
    void DrawOrderedLevel(QPainter* pPainter, const QVector<RecordData>& vecLevel, const struLevelIndex& index,
                          double dMin, double dMax, int nMinPx, int nMaxPx);
    // The first visible record of a level: its bar and the row cache; gives
    // the anchor shift of the level's other bars.
    int DrawFirst(QPainter* pPainter, const RecordData& record, int nCachedX, double dMin, double dMax);
    void FillCache(QVector<RecordData>& vecLevel, struLevelIndex& index) const;

    QMap<int, QVector<RecordData>> m_mapRecords;
    int m_nRowTop;
    int m_nRowBottom;
    QList<int> m_lstShowLevels;
    QMap<int, struLevelIndex> m_mapIndex;
    // The X axis as the last PreCalc saw it, and whether no record was added
    // or removed since.
    CChartAxis m_axisPreCalc;
    bool m_bPreCalcValid;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TIMERECTSERIES_H
