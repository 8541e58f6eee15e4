#ifndef OSTRAGUITOOLKIT_CHARTAXIS_H
#define OSTRAGUITOOLKIT_CHARTAXIS_H

#include "Core/GUIToolkitGlobal.h"

class QPainter;

namespace OstraGUIToolkit {

class CAxisPanel;

// One dimension of a chart: maps values to pixels of the panel's chart
// rectangle and back. Start, end, size, ratio and range are derived from the
// chart rectangle and the range by the recomputation, never set directly.
class OSTRAGUITOOLKIT_EXPORT CChartAxis
{
public:
    CChartAxis();

    void SetMinMax(double dMin, double dMax);
    void GetMinMax(double& dMin, double& dMax) const;

    void SetHorizontal(bool bHorizontal);
    void SetInverted(bool bInverted);
    void SetConversion(bool bConversion);
    bool IsHorizontal() const { return m_bHorizontal; }
    bool IsInverted() const { return m_bInverted; }
    bool IsConversion() const { return m_bConversion; }

    void SetAxisPanel(CAxisPanel* pPanel);
    CAxisPanel* GetAxisPanel() const;

    // Derived values as found by the last recomputation.
    int GetStart() const { return m_nStart; }
    double GetRatio() const { return m_dRatio; }

    int CalcPosValue(double dValue) const;
    double CalcPosPoint(int nPixel) const;

    void InternalCalcPositions();
    void Draw(QPainter* pPainter);
    void RecalcSizeCenter();
    void InternalCalcRange();

private:
    CAxisPanel* m_pAxisPanel;
    double m_dMin;
    double m_dMax;
    bool m_bHorizontal;
    bool m_bInverted;
    bool m_bConversion;
    int m_nStart;
    int m_nEnd;
    int m_nSize;
    double m_dRatio;
    double m_dRange;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CHARTAXIS_H
