#ifndef OSTRAGUITOOLKIT_TAGSERIES_H
#define OSTRAGUITOOLKIT_TAGSERIES_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/ChartSeries.h"

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

namespace OstraGUIToolkit {

// Named tags: a thin bar over the tagged time with the tag pixmap above it.
class OSTRAGUITOOLKIT_EXPORT CTagSeries : public CChartSeries
{
public:
    struct RecordData
    {
        QPoint begin; // x: tag time, y: top of the bar in pixels
        QPoint end;   // x: end time, y: one below the bar's bottom
        QString name;
    };

    CTagSeries();

    void AddPoint(const QPoint& begin, const QPoint& end, const QString& strName);
    // The hit key is the drawn start: the span minimum for a tag that
    // starts before the visible span.
    bool IsClickTag(const QPoint& point, int& nTime) const;
    void DelTag(int nTime);
    QString GetTagName(int nTime) const;
    void Clear() override;

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

private:
    QVector<RecordData> m_vecTags;
    QMap<int, QRect> m_mapHitRects;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TAGSERIES_H
