#ifndef OSTRA_TEST_SEGMENTGEOMETRY_H
#define OSTRA_TEST_SEGMENTGEOMETRY_H

#include <QPoint>
#include <QStringList>

// Where the segments of a row of text segments lie: each is its text's width
// in Arial 13 plus 10 pixels, with a 6-pixel gap after each, from x = 0.
namespace OstraTest {

int SegmentWidth(const QString& text);
// The centre of segment `index` of a row `height` pixels high.
QPoint SegmentCentre(const QStringList& texts, int index, int height);
// The width of the first `count` segments with their gaps.
int SegmentsWidth(const QStringList& texts, int count);

} // namespace OstraTest

#endif // OSTRA_TEST_SEGMENTGEOMETRY_H
