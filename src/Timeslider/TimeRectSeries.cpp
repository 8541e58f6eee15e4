/*
 * Paints recorded segments as bars, level by level, and answers whether a time range meets a
 * recording. AddPoint files a segment under its level and keeps an order index beside it; PreCalc
 * copies the axis and caches pixels or marks the level lazy; Draw places the first visible bar of
 * a level exactly and moves the later ones by the same shift. PreCalc has to run again after the
 * scale changes, because cached widths and distances belong to the axis it saw. Draw also records
 * the row that IsClickSeries tests.
 */
#include "Timeslider/TimeRectSeries.h"
#include "Timeslider/ChartAxis.h"

#include <QPainter>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// Segment times are ints compared as unsigned 64-bit numbers.
quint64 Widened(int nTime)
{
    // Widening through qint64 keeps the sign, so a negative time becomes a huge number: -1 turns
    // into 18446744073709551615 and sorts after the non-negative times.
    return quint64(qint64(nTime));
}

// Bounds are inclusive, so 10-20 meets 20-30. The three tests cover a range that begins in the
// segment, one that ends in it and one that encloses it.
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
    , m_bPreCalcValid(false)
{
}

void CTimeRectSeries::AddPoint(const QPoint& begin, const QPoint& end, const QBrush& brush, int nLevel)
{
    RecordData record;
    record.begin = begin;
    record.end = end;
    record.brush = brush;
    record.level = nLevel;
    QVector<RecordData>& vecLevel = m_mapRecords[nLevel];
    struLevelIndex& index = m_mapIndex[nLevel];
    if (index.bOrdered) {
        // Once a record breaks the order, the level stays unordered until it is emptied. While
        // ordered, ends of 50, 30 and 80 store the running maxima 50, 50 and 80, which a binary
        // search can use although the ends themselves are not sorted.
        index.bOrdered = end.x() >= begin.x() && (vecLevel.isEmpty() || begin.x() >= vecLevel.last().begin.x());
        if (index.bOrdered)
            index.vecMaxEnd.append(index.vecMaxEnd.isEmpty() ? end.x() : std::max(index.vecMaxEnd.last(), end.x()));
        else
            index.vecMaxEnd = QVector<int>();
    }
    vecLevel.append(record);
    m_bPreCalcValid = false;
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
    // A fresh index lets the level count as ordered again. The empty level stays in the map, so
    // IsExsitData still reports true.
    m_mapIndex[nLevel] = struLevelIndex();
    m_bPreCalcValid = false;
    m_bDirty = true;
}

void CTimeRectSeries::Clear()
{
    m_mapRecords.clear();
    m_mapIndex.clear();
    m_bPreCalcValid = false;
    m_bDirty = true;
}

bool CTimeRectSeries::IsExsitData() const
{
    return !m_mapRecords.isEmpty();
}

// Both row bounds count as inside. With several levels, the row is that of the last one whose
// first visible bar was drawn.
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
            // Clamping to the request and keeping the outermost bounds gives one span that may
            // enclose gaps: segments 10-20 and 40-60 with a request of 15-50 yield 15-50.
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
    m_bPreCalcValid = m_pXAxis != nullptr;
    if (m_pXAxis)
        m_axisPreCalc = *m_pXAxis;
    // Pixels grow with time only on such an axis.
    const bool bMonotone = m_pXAxis && !m_pXAxis->IsInverted() && m_pXAxis->GetRatio() >= 0;
    for (auto it = m_mapRecords.begin(); it != m_mapRecords.end(); ++it) {
        struLevelIndex& index = m_mapIndex[it.key()];
        index.nPreCalcCount = it->size();
        // Ordered levels are left uncached, as DrawOrderedLevel converts just the bars it reaches;
        // the others are converted here once.
        index.bLazy = bMonotone && index.bOrdered;
        if (index.bLazy)
            continue;
        for (RecordData& record : *it) {
            record.x = CalcXPosValue(record.begin.x());
            // Both end pixels count: 10 to 14 is a width of 5.
            record.width = CalcXPosValue(record.end.x()) - record.x + 1;
        }
    }
}

// Does belatedly what PreCalc put off, with the axis copy it took, so the anchor shift from
// DrawFirst still fits. Records appended since then keep x and width at 0 until the next PreCalc,
// as they do in a level that was cached at once.
void CTimeRectSeries::FillCache(QVector<RecordData>& vecLevel, struLevelIndex& index) const
{
    const int nCount = std::min(index.nPreCalcCount, vecLevel.size());
    for (int i = 0; i < nCount; ++i) {
        RecordData& record = vecLevel[i];
        record.x = m_axisPreCalc.CalcPosValue(record.begin.x());
        record.width = m_axisPreCalc.CalcPosValue(record.end.x()) - record.x + 1;
    }
    index.bLazy = false;
}

namespace {

// A bar after the first visible one of its level, shifted with the anchor.
void FillShiftedBar(QPainter* pPainter, const CTimeRectSeries::RecordData& record, int x, int w, int nRowTop,
                    int nMinPx, int nMaxPx)
{
    const int nRight = x + w - 1;
    // Visible when the left pixel is in the span, when the bar covers the whole span, or when the
    // right pixel is in it.
    const bool bVisible = (nMinPx <= x && x <= nMaxPx) || (x <= nMinPx && x + w > nMaxPx)
                          || (x + w > nMinPx && nRight <= nMaxPx);
    if (!bVisible)
        return;
    const int nHeight = record.end.y() - record.begin.y();
    pPainter->fillRect(QRect(QPoint(std::max(x, nMinPx), nRowTop),
                             QPoint(std::min(nRight, nMaxPx), nRowTop + nHeight - 1)),
                       record.brush);
}

} // namespace

// Times are clamped to the span for painting, but the shift uses the unclamped begin, as the
// cached pixel does. If the anchor was cached at 120 and now falls at 80, the shift is -40 and a
// bar cached at 200 is painted at 160.
int CTimeRectSeries::DrawFirst(QPainter* pPainter, const RecordData& record, int nCachedX, double dMin, double dMax)
{
    const double dBegin = record.begin.x();
    const double dEnd = record.end.x();
    m_nRowTop = m_bYByAxis ? CalcYPosValue(record.begin.y()) : record.begin.y();
    m_nRowBottom = m_bYByAxis ? CalcYPosValue(record.end.y()) : record.end.y();
    const int nLeft = CalcXPosValue(std::max(dBegin, dMin));
    const int nRight = CalcXPosValue(std::min(dEnd, dMax));
    const int nHeight = record.end.y() - record.begin.y();
    pPainter->fillRect(QRect(QPoint(nLeft, m_nRowTop), QPoint(nRight, m_nRowTop + nHeight - 1)), record.brush);
    // Later bars of the level move by the anchor's shift since the last
    // PreCalc: one conversion per level, integers for the rest.
    return CalcXPosValue(dBegin) - nCachedX;
}

void CTimeRectSeries::DrawOrderedLevel(QPainter* pPainter, const QVector<RecordData>& vecLevel,
                                       const struLevelIndex& index, double dMin, double dMax, int nMinPx,
                                       int nMaxPx)
{
    // Every record before the first one whose end reaches the minimum ends
    // left of the span; when that one begins right of it, so do the rest.
    const auto itFirst = std::lower_bound(index.vecMaxEnd.cbegin(), index.vecMaxEnd.cend(), dMin,
                                          [](int nEnd, double dValue) { return nEnd < dValue; });
    // With running maxima 50, 50 and 80 and a minimum of 60, this is index 2.
    const int nFirst = int(itFirst - index.vecMaxEnd.cbegin());
    if (nFirst >= vecLevel.size())
        return;
    const RecordData& first = vecLevel.at(nFirst);
    if (!IsRangeVisible(first.begin.x(), first.end.x(), dMin, dMax))
        return;
    // A lazy level has no cached x, so the anchor's old pixel is worked out from the axis copy.
    const int nShift = DrawFirst(pPainter, first, m_axisPreCalc.CalcPosValue(first.begin.x()), dMin, dMax);
    for (int i = nFirst + 1; i < vecLevel.size(); ++i) {
        const RecordData& record = vecLevel.at(i);
        const int nCachedX = m_axisPreCalc.CalcPosValue(record.begin.x());
        const int x = nCachedX + nShift;
        // Begins only grow from here on: no later bar reaches into the span.
        if (x > nMaxPx)
            break;
        const int w = m_axisPreCalc.CalcPosValue(record.end.x()) - nCachedX + 1;
        FillShiftedBar(pPainter, record, x, w, m_nRowTop, nMinPx, nMaxPx);
    }
}

// Walks the whole level and relies on no order. The first visible record in stored order becomes
// the anchor; those after it are tested by their shifted pixels alone.
void CTimeRectSeries::DrawLevel(QPainter* pPainter, const QVector<RecordData>& vecLevel, bool bAllLevels, double dMin,
                                double dMax, int nMinPx, int nMaxPx)
{
    bool bFirst = true;
    int nShift = 0;
    for (const RecordData& record : vecLevel) {
        if (!bAllLevels && !m_lstShowLevels.contains(record.level))
            continue;
        if (bFirst) {
            if (!IsRangeVisible(record.begin.x(), record.end.x(), dMin, dMax))
                continue;
            nShift = DrawFirst(pPainter, record, record.x, dMin, dMax);
            bFirst = false;
            continue;
        }
        FillShiftedBar(pPainter, record, record.x + nShift, record.width, m_nRowTop, nMinPx, nMaxPx);
    }
}

void CTimeRectSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* /*pOption*/)
{
    // Reset before the early return, so a Draw that shows nothing leaves no old row to click.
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
    // A reversed span would break both the binary search and the stop at the right edge.
    const bool bOrderedSpan = dMin <= dMax && nMinPx <= nMaxPx;

    for (auto it = m_mapRecords.begin(); it != m_mapRecords.end(); ++it) {
        struLevelIndex& index = m_mapIndex[it.key()];
        // After an add or a removal the index is newer than the last PreCalc, and an unordered
        // record has even emptied its maxima, so the level takes the full walk until PreCalc runs
        // again.
        if (index.bLazy && m_bPreCalcValid && bOrderedSpan) {
            if (bAllLevels || m_lstShowLevels.contains(it.key()))
                DrawOrderedLevel(pPainter, *it, index, dMin, dMax, nMinPx, nMaxPx);
            continue;
        }
        if (index.bLazy)
            FillCache(*it, index);
        DrawLevel(pPainter, *it, bAllLevels, dMin, dMax, nMinPx, nMaxPx);
    }
}

} // namespace OstraGUIToolkit
