// Segments added in begin order are drawn through a shortcut that skips the
// bars outside the span. Each case draws the same segments twice: once in
// begin order, once behind an extra first segment far right of every span,
// which breaks the order (and is never drawn itself), so the full walk runs.
// Both must give the same pixels and the same row.

#include "ChartPanelFixture.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/TimeRectSeries.h"
#include "TestSupport.h"

#include <QSet>

using namespace OstraGUIToolkit;

namespace {

const QColor kColors[] = {QColor(220, 0, 0), QColor(0, 220, 0), QColor(0, 0, 220), QColor(220, 220, 0),
                          QColor(0, 220, 220)};
constexpr int kFarBegin = 100000;

QColor ColorOf(int nIndex)
{
    return kColors[nIndex % 5];
}

// Each level has a row of its own, so the row found by a draw tells which
// level's first visible bar set it.
int RowTop(int nLevel)
{
    return 4 + 15 * (nLevel % 5);
}

struct struSegment
{
    int nLevel;
    int nBegin;
    int nEnd;
};

// "level:begin-end" items separated by commas.
QVector<struSegment> ParseSegments(const QString& strSegments)
{
    QVector<struSegment> vecSegments;
    for (const QString& strItem : strSegments.split(',', Qt::SkipEmptyParts)) {
        const QStringList lstLevel = strItem.split(':');
        const QStringList lstTimes = lstLevel.at(1).split('-');
        vecSegments.append({lstLevel.at(0).toInt(), lstTimes.at(0).toInt(), lstTimes.at(1).toInt()});
    }
    return vecSegments;
}

// "min-max" items separated by commas.
QVector<QPair<double, double>> ParseSpans(const QString& strSpans)
{
    QVector<QPair<double, double>> vecSpans;
    for (const QString& strItem : strSpans.split(',', Qt::SkipEmptyParts)) {
        const QStringList lstBounds = strItem.split('-');
        vecSpans.append(qMakePair(lstBounds.at(0).toDouble(), lstBounds.at(1).toDouble()));
    }
    return vecSpans;
}

// The same segments in an ordered series and in one whose order is broken.
class CSeriesPair
{
public:
    explicit CSeriesPair(double dMin = 1000, double dMax = 1200)
    {
        for (CAxisPanel* pPanel : {&m_panelOrdered, &m_panelReference})
            OstraTest::SetUpPanel(*pPanel, QRect(0, 0, 230, 80), QRect(10, 0, 200, 80), dMin, dMax);
        m_pOrdered = new CTimeRectSeries;
        m_pReference = new CTimeRectSeries;
        m_panelOrdered.AddSeries(m_pOrdered);
        m_panelReference.AddSeries(m_pReference);
    }

    void Add(const struSegment& segment)
    {
        const int nTop = RowTop(segment.nLevel);
        if (!m_setLevels.contains(segment.nLevel)) {
            m_setLevels.insert(segment.nLevel);
            m_pReference->AddPoint(QPoint(kFarBegin, nTop), QPoint(kFarBegin + 5, nTop + 10), QBrush(Qt::black),
                                   segment.nLevel);
        }
        const QBrush brush(ColorOf(m_nAdded++));
        for (CTimeRectSeries* pSeries : {m_pOrdered, m_pReference})
            pSeries->AddPoint(QPoint(segment.nBegin, nTop), QPoint(segment.nEnd, nTop + 10), brush, segment.nLevel);
    }

    void Add(const QString& strSegments)
    {
        for (const struSegment& segment : ParseSegments(strSegments))
            Add(segment);
    }

    void RemoveLevel(int nLevel)
    {
        m_pOrdered->RemoveByTimeLevel(nLevel);
        m_pReference->RemoveByTimeLevel(nLevel);
        m_setLevels.remove(nLevel);
    }

    void SetShowLevel(const QList<int>& lstLevels)
    {
        m_pOrdered->SetShowLevel(lstLevels);
        m_pReference->SetShowLevel(lstLevels);
    }

    void SetSpan(double dMin, double dMax)
    {
        m_panelOrdered.m_axisHorizontal.SetMinMax(dMin, dMax);
        m_panelReference.m_axisHorizontal.SetMinMax(dMin, dMax);
    }

    // Both panels drawn; false with a message when they differ.
    bool DrawAlike(QString& strWhy)
    {
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        return Alike(OstraTest::PaintPanel(m_panelOrdered, option), OstraTest::PaintPanel(m_panelReference, option),
                     strWhy);
    }

    // Only the series' own Draw, as without a panel.
    bool DrawSeriesAlike(QString& strWhy)
    {
        const QStyleOptionTimeSlider option = OstraTest::TimeSliderOption();
        return Alike(DrawSeries(*m_pOrdered, option), DrawSeries(*m_pReference, option), strWhy);
    }

    QImage m_imageLast;

private:
    static QImage DrawSeries(CTimeRectSeries& series, const QStyleOptionTimeSlider& option)
    {
        QImage image(230, 80, QImage::Format_RGB32);
        image.fill(OstraTest::ChartColors::kImageFill);
        QPainter painter(&image);
        series.Draw(&painter, &option);
        return image;
    }

    bool Alike(const QImage& imageOrdered, const QImage& imageReference, QString& strWhy)
    {
        m_imageLast = imageOrdered;
        if (imageOrdered != imageReference) {
            for (int y = 0; y < imageOrdered.height(); ++y) {
                for (int x = 0; x < imageOrdered.width(); ++x) {
                    if (imageOrdered.pixel(x, y) != imageReference.pixel(x, y)) {
                        strWhy = QString("pixel (%1, %2) differs").arg(x).arg(y);
                        return false;
                    }
                }
            }
        }
        for (int y = -1; y <= 80; ++y) {
            if (m_pOrdered->IsClickSeries(QPoint(20, y)) != m_pReference->IsClickSeries(QPoint(20, y))) {
                strWhy = QString("row differs at y %1").arg(y);
                return false;
            }
        }
        return true;
    }

    CAxisPanel m_panelOrdered;
    CAxisPanel m_panelReference;
    CTimeRectSeries* m_pOrdered = nullptr;
    CTimeRectSeries* m_pReference = nullptr;
    QSet<int> m_setLevels;
    int m_nAdded = 0;
};

} // namespace

class TestTimeRectSeriesOrder : public QObject
{
    Q_OBJECT

private slots:
    // Spans drawn one after the other on the same panels: the same width is
    // a pan (no PreCalc, bars shifted by whole pixels), another a zoom.
    void orderedDrawsAsFullWalk_data()
    {
        QTest::addColumn<QString>("segments");
        QTest::addColumn<QString>("spans");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<bool>("painted");

        const QString strPans = "1000-1200,1037-1237,963.5-1163.5,1000-1200";
        const QString strZooms = "1000-1200,900-1300,1010-1060,1000-1200,1017-1067";
        QTest::newRow("disjoint, panned") << "1:850-900,1:990-1010,1:1020-1060,1:1100-1101,1:1180-1230,1:1300-1320"
                                          << strPans << QList<int>{-1} << true;
        QTest::newRow("disjoint, zoomed") << "1:850-900,1:990-1010,1:1020-1060,1:1100-1101,1:1180-1230,1:1300-1320"
                                          << strZooms << QList<int>{-1} << true;
        QTest::newRow("edges on the span bounds")
            << "1:980-999,1:990-1000,1:1000-1000,1:1000-1200,1:1199-1200,1:1200-1210,1:1201-1230"
            << "1000-1200,1010-1210,999-1199,1000-1400" << QList<int>{-1} << true;
        QTest::newRow("overlapping, ends out of order")
            << "1:900-1150,1:950-990,1:960-1005,1:1000-1100,1:1000-1020,1:1100-1300,1:1150-1160,1:1240-1250"
            << strPans + "," + strZooms << QList<int>{-1} << true;
        QTest::newRow("one segment across every span") << "1:0-5000,1:1050-1060,1:1210-1220"
                                                       << strPans + "," + strZooms << QList<int>{-1} << true;
        QTest::newRow("same begins") << "2:1000-1010,2:1000-1100,2:1000-1005,2:1040-1040,2:1040-1041"
                                     << strZooms << QList<int>{-1} << true;
        QTest::newRow("several levels")
            << "1:800-850,1:1100-1120,3:850-1001,3:1190-1300,4:700-800,4:1300-1400,0:1005-1006"
            << strPans + "," + strZooms << QList<int>{-1} << true;
        QTest::newRow("level filter") << "1:1100-1120,3:850-1001,3:1190-1300,4:1010-1020"
                                      << strPans << QList<int>{3} << true;
        QTest::newRow("nothing visible") << "1:100-200,1:300-999,2:1201-1300,3:5000-6000"
                                         << "1000-1200,1000.5-1200.5" << QList<int>{-1} << false;
    }

    void orderedDrawsAsFullWalk()
    {
        QFETCH(QString, segments);
        QFETCH(QString, spans);
        QFETCH(QList<int>, levels);
        QFETCH(bool, painted);
        CSeriesPair pair;
        pair.Add(segments);
        pair.SetShowLevel(levels);
        bool bPainted = false;
        for (const QPair<double, double>& span : ParseSpans(spans)) {
            pair.SetSpan(span.first, span.second);
            QString strWhy;
            QVERIFY2(pair.DrawAlike(strWhy), qPrintable(QString("span %1-%2: %3")
                                                             .arg(span.first)
                                                             .arg(span.second)
                                                             .arg(strWhy)));
            bPainted = bPainted || OstraTest::CountColor(pair.m_imageLast, OstraTest::ChartColors::kImageFill)
                                       < pair.m_imageLast.width() * pair.m_imageLast.height();
        }
        QCOMPARE(bPainted, painted);
    }

    // Records added after a draw, in order or not, and a level emptied and
    // filled again.
    void changesAfterADraw()
    {
        CSeriesPair pair;
        pair.Add("1:990-1010,1:1020-1060,3:1100-1150");
        QString strWhy;
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));

        pair.Add("1:1070-1080,3:1160-1170");
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));
        pair.SetSpan(1030, 1230);
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));

        // Out of order: level 1 now takes the full walk in both series.
        pair.Add("1:1000-1075");
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));
        pair.SetSpan(1000, 1200);
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));

        pair.RemoveLevel(1);
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));
        pair.Add("1:1040-1050,1:1060-1065");
        pair.SetSpan(1020, 1120);
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));
    }

    // Drawn without the panel after new data: the bars of the old records
    // keep the pixels of the last PreCalc, the new ones have none yet.
    void drawWithoutPreCalc()
    {
        CSeriesPair pair;
        pair.Add("1:990-1010,1:1020-1060,1:1100-1101,2:1150-1170");
        QString strWhy;
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));

        pair.SetSpan(1023, 1223);
        QVERIFY2(pair.DrawSeriesAlike(strWhy), qPrintable(strWhy));
        pair.Add("1:1180-1190,2:1200-1210");
        QVERIFY2(pair.DrawSeriesAlike(strWhy), qPrintable(strWhy));
        QVERIFY2(pair.DrawAlike(strWhy), qPrintable(strWhy));
    }
};

OSTRA_TEST_MAIN(TestTimeRectSeriesOrder)
#include "tst_TimeRectSeriesOrder.moc"
