/*
 * Sums measured text widths to find where a segment starts and where its middle lies.
 */
#include "SegmentGeometry.h"

#include <QFont>
#include <QFontMetrics>

namespace OstraTest {

int SegmentWidth(const QString& text)
{
    return QFontMetrics(QFont(QStringLiteral("Arial"), 13)).horizontalAdvance(text) + 10;
}

int SegmentsWidth(const QStringList& texts, int count)
{
    int width = 0;
    // An index past the end of the list counts as an empty text, 16 pixels with its gap.
    for (int i = 0; i < count; ++i)
        width += SegmentWidth(texts.value(i)) + 6;
    return width;
}

QPoint SegmentCentre(const QStringList& texts, int index, int height)
{
    // For text widths 20 and 30, segment 1 starts at 36 and is 40 wide, so its centre is x = 56.
    return QPoint(SegmentsWidth(texts, index) + SegmentWidth(texts.value(index)) / 2, height / 2);
}

} // namespace OstraTest
