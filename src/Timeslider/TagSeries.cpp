/*
 * Paints named tags on the time axis and remembers where their pixmaps went, so that a click can
 * be traced back to a tag. Draw converts the stored times to pixels and rebuilds the hit
 * rectangles; IsClickTag reads them and yields a time for looking up a name. Hits therefore
 * describe the last Draw, not tags added or deleted since.
 */
#include "Timeslider/TagSeries.h"
#include "Timeslider/ChartAxis.h"

#include <QPainter>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// Pixmap rectangle above the bar.
constexpr int kPixmapRise = 20;
constexpr int kHitWidth = 18;
constexpr int kHitHeight = 18;
// Pixmaps closer than this to the previous one are left out.
constexpr int kPixmapSpacing = 16;

} // namespace

CTagSeries::CTagSeries() = default;

void CTagSeries::AddPoint(const QPoint& begin, const QPoint& end, const QString& strName)
{
    RecordData record;
    record.begin = begin;
    record.end = end;
    record.name = strName;
    m_vecTags.append(record);
}

// Neighbouring hit rectangles can share a column: pixmaps at 100 and 117 are hit over 100-117 and
// 117-134. The map runs in ascending time, so the earlier tag wins there.
bool CTagSeries::IsClickTag(const QPoint& point, int& nTime) const
{
    for (auto it = m_mapHitRects.cbegin(); it != m_mapHitRects.cend(); ++it) {
        if (it.value().contains(point)) {
            nTime = it.key();
            return true;
        }
    }
    return false;
}

void CTagSeries::DelTag(int nTime)
{
    auto it = std::find_if(m_vecTags.begin(), m_vecTags.end(),
                           [nTime](const RecordData& record) { return record.begin.x() == nTime; });
    if (it != m_vecTags.end())
        m_vecTags.erase(it);
}

QString CTagSeries::GetTagName(int nTime) const
{
    for (const RecordData& record : m_vecTags) {
        if (record.begin.x() == nTime)
            return record.name;
    }
    return QString();
}

void CTagSeries::Clear()
{
    m_vecTags.clear();
    m_mapHitRects.clear();
    CChartSeries::Clear();
}

int CTagSeries::GetSeries() const
{
    return SeriesTag;
}

void CTagSeries::PreCalc()
{
}

void CTagSeries::Draw(QPainter* pPainter, const QStyleOptionTimeSlider* pOption)
{
    // Emptied before the early return, so a Draw without an axis leaves nothing to click.
    m_mapHitRects.clear();
    if (!pPainter || !pOption || !m_pXAxis)
        return;
    double dMin = 0;
    double dMax = 0;
    m_pXAxis->GetMinMax(dMin, dMax);
    int nLastRight = -1;
    for (const RecordData& record : qAsConst(m_vecTags)) {
        const double dBegin = record.begin.x();
        const double dEnd = record.end.x();
        if (!IsRangeVisible(dBegin, dEnd, dMin, dMax))
            continue;
        const double s = std::max(dBegin, dMin);
        const int nLeft = CalcXPosValue(s);
        const int nRight = CalcXPosValue(std::min(dEnd, dMax));
        // The end pixel is left out: 100 to 105 gives 5 columns, 100 to 104.
        int w = nRight - nLeft;
        if (w < 2)
            w = 1;
        pPainter->fillRect(QRect(QPoint(nLeft, record.begin.y()), QPoint(nLeft + w - 1, record.end.y() - 1)),
                           QBrush(pOption->m_colorTag));
        // A pixmap at 100 sets the mark to 116, so the next needs a left of 117 or more. The mark
        // follows insertion order: a tag added later but lying left of it gets its bar without a
        // pixmap or hit rectangle.
        if (nLeft > nLastRight) {
            const int nTop = record.begin.y() - kPixmapRise;
            pPainter->drawPixmap(QPoint(nLeft, nTop), pOption->m_pixTag);
            m_mapHitRects.insert(int(s), QRect(nLeft, nTop, kHitWidth, kHitHeight));
            nLastRight = nLeft + kPixmapSpacing;
        }
    }
}

} // namespace OstraGUIToolkit
