#include "Timeslider/TimeRectSeries.h"
#include "Timeslider/ChartAxis.h"

#include <QPainter>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// Segment times are ints compared as unsigned 64-bit numbers.
quint64 Widened(int nTime)
{
    return quint64(qint64(nTime));
}

bool Overlaps(const CTimeRectSeries::RecordData& record, quint64 nBegin, quint64 nEnd)
{
    const quint64 s = Widened(record.begin.x());
    const quint64 e = Widened(record.end.x());
    return (s <= nBegin && nBegin <= e) || (s <= nEnd && nEnd <= e) || (s >= nBegin && e <= nEnd);
}

} // namespace

CTimeRectSeries::CTimeRectSeries()
    : m_bYByAxis(false)
    , m_nRowTop(-1)
    , m_nRowBottom(-1)
    , m_lstShowLevels({-1})
{
}

void CTimeRectSeries::AddPoint(const QPoint& begin, const QPoint& end, const QBrush& brush, int nLevel)
{
    RecordData record;
    record.begin = begin;
    record.end = end;
    record.brush = brush;
    record.level = nLevel;
    m_mapRecords[nLevel].append(record);
    m_bDirty = true;
}

void CTimeRectSeries::SetShowLevel(const QList<int>& lstLevels)
{
    m_lstShowLevels = lstLevels;
}

void CTimeRectSeries::RemoveByTimeLevel(int nLevel)
{
    auto it = m_mapRecords.find(nLevel);
    if (it == m_mapRecords.end())
        return;
    it->clear();
    m_bDirty = true;
}

void CTimeRectSeries::Clear()
{
    m_mapRecords.clear();
    m_bDirty = true;
}

bool CTimeRectSeries::IsExsitData() const
{
    return !m_mapRecords.isEmpty();
}

bool CTimeRectSeries::IsClickSeries(QPoint point) const
{
    int y = point.y();
    if (m_bYByAxis && m_pYAxis) {
        double dMin = 0;
        double dMax = 0;
        m_pYAxis->GetMinMax(dMin, dMax);
        y = CalcYPosValue(point.y() + dMin);
    }
    return m_nRowTop <= y && y <= m_nRowBottom;
}

bool CTimeRectSeries::Intersects(quint64 nBegin, quint64 nEnd) const
{
    for (const QVector<RecordData>& vecLevel : m_mapRecords) {
        for (const RecordData& record : vecLevel) {
            if (Overlaps(record, nBegin, nEnd))
                return true;
        }
    }
    return false;
}

bool CTimeRectSeries::Intersects(quint64 nBegin, quint64 nEnd, quint64& nCoveredBegin, quint64& nCoveredEnd) const
{
    if (!Intersects(nBegin, nEnd))
        return false;
    // Only what segments really cover, over every level: a level without a
    // segment in the range must not widen the result to a requested bound.
    bool bFound = false;
    quint64 nFirst = 0;
    quint64 nLast = 0;
    for (const QVector<RecordData>& vecLevel : m_mapRecords) {
        for (const RecordData& record : vecLevel) {
            if (!Overlaps(record, nBegin, nEnd))
                continue;
            const quint64 nFrom = std::max(Widened(record.begin.x()), nBegin);
            const quint64 nTo = std::min(Widened(record.end.x()), nEnd);
            nFirst = bFound ? std::min(nFirst, nFrom) : nFrom;
            nLast = bFound ? std::max(nLast, nTo) : nTo;
            bFound = true;
        }
    }
    nCoveredBegin = nFirst;
    nCoveredEnd = nLast;
    return nCoveredEnd >= nCoveredBegin;
}

int CTimeRectSeries::GetSeries() const
{
    return SeriesTimeRect;
}

void CTimeRectSeries::PreCalc()
{
    for (QVector<RecordData>& vecLevel : m_mapRecords) {
        for (RecordData& record : vecLevel) {
            record.x = CalcXPosValue(record.begin.x());
            record.width = CalcXPosValue(record.end.x()) - record.x + 1;
        }
    }
}

void CTimeRectSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* /*pOption*/)
{
    m_nRowTop = -1;
    m_nRowBottom = -1;
    if (!pPainter || !m_pXAxis)
        return;
    double dMin = 0;
    double dMax = 0;
    m_pXAxis->GetMinMax(dMin, dMax);
    const int nMinPx = CalcXPosValue(dMin);
    const int nMaxPx = CalcXPosValue(dMax);
    const bool bAllLevels = m_lstShowLevels.contains(-1);

    for (const QVector<RecordData>& vecLevel : qAsConst(m_mapRecords)) {
        bool bFirst = true;
        int nAnchor = 0;
        int nCachedAnchor = 0;
        for (const RecordData& record : vecLevel) {
            if (!bAllLevels && !m_lstShowLevels.contains(record.level))
                continue;
            const int nHeight = record.end.y() - record.begin.y();
            if (bFirst) {
                const double dBegin = record.begin.x();
                const double dEnd = record.end.x();
                if (!IsRangeVisible(dBegin, dEnd, dMin, dMax))
                    continue;
                m_nRowTop = m_bYByAxis ? CalcYPosValue(record.begin.y()) : record.begin.y();
                m_nRowBottom = m_bYByAxis ? CalcYPosValue(record.end.y()) : record.end.y();
                // Later bars of the level move by the anchor's shift since the
                // last PreCalc: one conversion per level, integers for the rest.
                nAnchor = CalcXPosValue(dBegin);
                nCachedAnchor = record.x;
                const int nLeft = CalcXPosValue(std::max(dBegin, dMin));
                const int nRight = CalcXPosValue(std::min(dEnd, dMax));
                pPainter->fillRect(QRect(QPoint(nLeft, m_nRowTop), QPoint(nRight, m_nRowTop + nHeight - 1)),
                                   record.brush);
                bFirst = false;
                continue;
            }
            const int x = record.x + (nAnchor - nCachedAnchor);
            const int w = record.width;
            const int nRight = x + w - 1;
            const bool bVisible = (nMinPx <= x && x <= nMaxPx) || (x <= nMinPx && x + w > nMaxPx)
                                  || (x + w > nMinPx && nRight <= nMaxPx);
            if (!bVisible)
                continue;
            pPainter->fillRect(QRect(QPoint(std::max(x, nMinPx), m_nRowTop),
                                     QPoint(std::min(nRight, nMaxPx), m_nRowTop + nHeight - 1)),
                               record.brush);
        }
    }
}

} // namespace OstraGUIToolkit
