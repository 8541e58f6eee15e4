#ifndef OSTRAGUITOOLKIT_CHARTSERIES_H
#define OSTRAGUITOOLKIT_CHARTSERIES_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QPixmap>
#include <QStyleOption>
#include <QVector>

class QPainter;

namespace OstraGUIToolkit {

class CAxisPanel;
class CChartAxis;

// The colours and pixmaps a chart view hands to every series for one
// drawing pass.
class OSTRAGUITOOLKIT_EXPORT QStyleOptionTimeSlider : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 1 };
    enum StyleOptionVersion { Version = 1 };

    QStyleOptionTimeSlider();

    QColor m_colorAxisName;
    QColor m_colorAxisText;
    QColor m_colorAxisSmallText;
    QColor m_colorScaleLine;
    QPixmap m_pixGroove;
    QPixmap m_pixTag;
    QColor m_colorTag;
    QColor m_colorMouseText;
    int m_nChartMargin;
    QColor m_colorTopBackground;
    QColor m_colorGridLine;
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorSelectGridLine;
    bool m_bOpenSelectRect;
    QColor m_colorSelectRect;
    double m_dSelectRectOpacity;
    QColor m_colorMidLine;
};

// Base of everything a time line shows: values converted to pixels through
// the owning panel's axes.
class OSTRAGUITOOLKIT_EXPORT CChartSeries
{
public:
    enum SeriesType {
        SeriesBackGround = 0,
        SeriesAxis = 1,
        SeriesMouseText = 2,
        SeriesTimeRect = 3,
        SeriesLine = 5,
        SeriesSelectRect = 6,
        SeriesRect = 7,
        SeriesTag = 8
    };

    CChartSeries();
    virtual ~CChartSeries();

    void SetAxisPanel(CAxisPanel* pPanel);
    void SetChartAxis(CChartAxis* pXAxis, CChartAxis* pYAxis);

    void Add(double y);
    void AddXY(double x, double y);
    void SetX(int nIndex, double x);
    void SetXY(int nIndex, double x, double y);
    int Count() const;
    virtual void Clear();

    // Extremes of the points; 0 for a series without points.
    double MaxXValue() const;
    double MinXValue() const;
    double MaxYValue() const;
    double MinYValue() const;

    // Pixel of a point; the axis start for a position that holds no point.
    int CalcXPos(int nIndex) const;
    int CalcYPos(int nIndex) const;
    int CalcXPosValue(double dValue) const;
    int CalcYPosValue(double dValue) const;
    double XScreenToValue(int nPixel) const;
    double YScreenToValue(int nPixel) const;

    void SetStairs(bool bStairs);
    bool GetStairs() const;
    void SetInterval(int nInterval);
    int GetInterval() const;

    virtual void PreCalc() = 0;
    virtual void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) = 0;
    virtual int GetSeries() const;

protected:
    // Whether [dBegin, dEnd] shows in the span [dMin, dMax]: one of its ends
    // lies inside, or it covers the span.
    static bool IsRangeVisible(double dBegin, double dEnd, double dMin, double dMax);

    CAxisPanel* m_pAxisPanel;
    CChartAxis* m_pXAxis;
    CChartAxis* m_pYAxis;
    bool m_bStairs;
    int m_nInterval;
    QVector<double> m_vecX;
    QVector<double> m_vecY;
    // Data changed since the last PreCalc; the panel pre-calculates first.
    bool m_bDirty;

private:
    Q_DISABLE_COPY(CChartSeries)
    friend class CAxisPanel;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CHARTSERIES_H
