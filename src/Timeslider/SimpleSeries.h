#ifndef OSTRAGUITOOLKIT_SIMPLESERIES_H
#define OSTRAGUITOOLKIT_SIMPLESERIES_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/ChartSeries.h"

#include <QString>
#include <QStringList>

namespace OstraGUIToolkit {

// Panel and chart backgrounds and the row names; one point per row whose Y
// is the row's top.
class OSTRAGUITOOLKIT_EXPORT CBackGroundSeries : public CChartSeries
{
public:
    CBackGroundSeries();

    void SetChartNames(const QStringList& lstNames);
    // Inserts (the names after it move down one row); past the end appends.
    void SetChartName(unsigned int nIndex, const QString& strName);
    QStringList GetChartNames() const;

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

private:
    QStringList m_lstChartNames;
};

// The band above the rows.
class OSTRAGUITOOLKIT_EXPORT CRectSeries : public CChartSeries
{
public:
    CRectSeries();

    void SetHeight(int nHeight);

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

private:
    int m_nHeight;
};

// The groove pixmap of the single-row time line; Y[0] is its top pixel.
class OSTRAGUITOOLKIT_EXPORT CGrooveSeries : public CChartSeries
{
public:
    CGrooveSeries();

    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

private:
    int m_nHeight;
};

// Play lines: X is the time of a line (-1 = no line), Y its top.
class OSTRAGUITOOLKIT_EXPORT CLineSeries : public CChartSeries
{
public:
    CLineSeries();

    using CChartSeries::Clear;
    // Hides one line; an index that holds no line hides them all. The Y
    // values stay so that SetX can show the lines again.
    void Clear(int nIndex);

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;
};

// The time under the mouse; the time line writes text and time directly.
class OSTRAGUITOOLKIT_EXPORT CMouseTextSeries : public CChartSeries
{
public:
    CMouseTextSeries();

    void SetYBegin(int nYBegin);

    // The text becomes a single space, which still counts as text.
    void Clear() override;

    int GetSeries() const override;
    void PreCalc() override;
    void Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption) override;

    QString m_strText;
    double m_dTimeValue;

private:
    int m_nYBegin;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SIMPLESERIES_H
