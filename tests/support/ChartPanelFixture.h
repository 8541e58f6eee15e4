#ifndef OSTRA_TEST_CHARTPANELFIXTURE_H
#define OSTRA_TEST_CHARTPANELFIXTURE_H

// Header only: the support library is built without the toolkit's include
// path, the tests that include this have it.

#include "Timeslider/AxisPanel.h"
#include "Timeslider/ChartSeries.h"
#include "Timeslider/ChartView.h"
#include "Timeslider/MultiTimeSlider.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QScopedPointer>
#include <QVector>
#include <QWidget>
#include <QtTest>

namespace OstraTest {

// A series that counts what the panel asks of it.
class CCountingSeries : public OstraGUIToolkit::CChartSeries
{
public:
    explicit CCountingSeries(int nType = -1, bool* pDestroyed = nullptr)
        : m_nType(nType)
        , m_pDestroyed(pDestroyed)
    {
    }

    ~CCountingSeries() override
    {
        if (m_pDestroyed)
            *m_pDestroyed = true;
    }

    int GetSeries() const override { return m_nType; }

    void PreCalc() override
    {
        ++m_nPreCalc;
        m_bDirtyInPreCalc = m_bDirty;
    }

    void Draw(QPainter* pPainter, const OstraGUIToolkit::QStyleOptionTimeSlider*) override
    {
        ++m_nDraw;
        m_penAtDraw = pPainter->pen();
        if (m_bChangePen)
            pPainter->setPen(QPen(QColor(1, 2, 3), 7));
    }

    bool IsDirty() const { return m_bDirty; }
    void MarkDirty() { m_bDirty = true; }
    void ResetCounts() { m_nPreCalc = m_nDraw = 0; }

    int m_nType;
    bool* m_pDestroyed;
    int m_nPreCalc = 0;
    int m_nDraw = 0;
    bool m_bDirtyInPreCalc = false;
    // Leaves a different pen on the painter; the panel must not pass it on.
    bool m_bChangePen = false;
    QPen m_penAtDraw;
};

// Distinct colour per option field, so a pixel tells which field painted it.
namespace ChartColors {
const QColor kImageFill(255, 255, 255);
const QColor kAxisName(200, 0, 0);
const QColor kAxisText(0, 200, 0);
const QColor kAxisSmallText(0, 0, 200);
const QColor kScaleLine(200, 200, 0);
const QColor kTag(200, 0, 200);
const QColor kMouseText(0, 200, 200);
const QColor kTopBackground(120, 60, 0);
const QColor kGridLine(60, 120, 0);
const QColor kLeftChartBackground(10, 20, 30);
const QColor kRightChartBackground(40, 50, 60);
const QColor kSelectGridLine(250, 120, 30);
const QColor kSelectRect(0, 0, 255);
const QColor kMidLine(90, 0, 160);
} // namespace ChartColors

inline OstraGUIToolkit::QStyleOptionTimeSlider TimeSliderOption()
{
    OstraGUIToolkit::QStyleOptionTimeSlider option;
    option.m_colorAxisName = ChartColors::kAxisName;
    option.m_colorAxisText = ChartColors::kAxisText;
    option.m_colorAxisSmallText = ChartColors::kAxisSmallText;
    option.m_colorScaleLine = ChartColors::kScaleLine;
    option.m_colorTag = ChartColors::kTag;
    option.m_colorMouseText = ChartColors::kMouseText;
    option.m_colorTopBackground = ChartColors::kTopBackground;
    option.m_colorGridLine = ChartColors::kGridLine;
    option.m_colorLeftChartBackground = ChartColors::kLeftChartBackground;
    option.m_colorRightChartBackground = ChartColors::kRightChartBackground;
    option.m_colorSelectGridLine = ChartColors::kSelectGridLine;
    option.m_colorSelectRect = ChartColors::kSelectRect;
    option.m_colorMidLine = ChartColors::kMidLine;
    return option;
}

// Panel and chart rectangles, and the horizontal axis range.
inline void SetUpPanel(OstraGUIToolkit::CAxisPanel& panel, const QRect& rcPanel, const QRect& rcChart,
                       double dMin, double dMax)
{
    panel.SetPanelRect(rcPanel);
    panel.SetChartRect(rcChart.x(), rcChart.y(), rcChart.width(), rcChart.height());
    panel.m_axisHorizontal.SetMinMax(dMin, dMax);
}

// Paints the panel into a freshly filled image of the panel rectangle's
// size (or of the given size).
inline QImage PaintPanel(OstraGUIToolkit::CAxisPanel& panel, const OstraGUIToolkit::QStyleOptionTimeSlider& option,
                         QSize size = QSize())
{
    if (!size.isValid())
        size = panel.GetPanelRect().size();
    QImage image(size, QImage::Format_RGB32);
    image.fill(ChartColors::kImageFill);
    QPainter painter(&image);
    panel.Draw(&painter, &option);
    painter.end();
    return image;
}

// Pixels of a colour inside a rectangle of an image.
inline int CountColor(const QImage& image, const QColor& color, const QRect& rcArea = QRect())
{
    const QRect rc = rcArea.isNull() ? image.rect() : (rcArea & image.rect());
    int nCount = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            nCount += image.pixelColor(x, y) == color ? 1 : 0;
    return nCount;
}

// Columns of one image row holding a colour, as [first, last]; (-1, -1) when none.
inline QPair<int, int> ColorSpan(const QImage& image, int y, const QColor& color)
{
    int nFirst = -1;
    int nLast = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == color) {
            if (nFirst < 0)
                nFirst = x;
            nLast = x;
        }
    }
    return qMakePair(nFirst, nLast);
}

// A paint device that records the texts drawn on it (also invisible ones,
// such as a single space), with their baseline origin, font and pen colour.
class CTextRecordingDevice : public QPaintDevice
{
public:
    struct struText
    {
        QString strText;
        QPointF ptOrigin;
        QFont font;
        QColor colorPen;
    };

    explicit CTextRecordingDevice(const QSize& size = QSize(400, 200))
        : m_size(size)
        , m_engine(this)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }

    QVector<struText> m_vecTexts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class CEngine : public QPaintEngine
    {
    public:
        explicit CEngine(CTextRecordingDevice* pDevice)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_pDevice(pDevice)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& textItem) override
        {
            m_pDevice->m_vecTexts.append({textItem.text(), p, textItem.font(), painter()->pen().color()});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        CTextRecordingDevice* m_pDevice;
    };

    QSize m_size;
    mutable CEngine m_engine;
};

// A series that keeps the option of its last Draw, to see what a view
// filled in.
class CRecordingSeries : public CCountingSeries
{
public:
    using CCountingSeries::CCountingSeries;

    void Draw(QPainter* pPainter, const OstraGUIToolkit::QStyleOptionTimeSlider* pOption) override
    {
        CCountingSeries::Draw(pPainter, pOption);
        if (pOption)
            m_option = *pOption;
    }

    OstraGUIToolkit::QStyleOptionTimeSlider m_option;
};

// The two concrete views, counting their full redraws.
class CCountingMultiChartView : public OstraGUIToolkit::CMultiChartView
{
public:
    using OstraGUIToolkit::CMultiChartView::CMultiChartView;

    void RepaintPixmap() override
    {
        ++m_nRepaints;
        OstraGUIToolkit::CMultiChartView::RepaintPixmap();
    }

    QPixmap Pixmap() const { return m_pixmap; }

    int m_nRepaints = 0;
};

class CCountingSingleChartView : public OstraGUIToolkit::CSingleChartView
{
public:
    using OstraGUIToolkit::CSingleChartView::CSingleChartView;

    void RepaintPixmap() override
    {
        ++m_nRepaints;
        OstraGUIToolkit::CSingleChartView::RepaintPixmap();
    }

    QPixmap Pixmap() const { return m_pixmap; }

    int m_nRepaints = 0;
};

// Counts the repaints posted to a view a slider built itself; install it on
// findChild<CSingleChartView*>() (or the multi-row view).
class CRepaintCounter : public QObject
{
public:
    explicit CRepaintCounter(QObject* pWatched = nullptr)
    {
        if (pWatched)
            pWatched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::User)
            ++m_nCount;
        return QObject::eventFilter(watched, event);
    }

    int m_nCount = 0;
};

// The horizontal axis range of a panel, as (min, max).
inline QPair<double, double> HorizontalRange(const OstraGUIToolkit::CAxisPanel& panel)
{
    double dMin = 0;
    double dMax = 0;
    panel.m_axisHorizontal.GetMinMax(dMin, dMax);
    return qMakePair(dMin, dMax);
}


// A shown multi-row time line over the single day 2024-05-01: the chart is
// 576 pixels wide from x 15 (150 seconds a pixel), the rows lie below y 50,
// row i's bars from y 60 + 24 i, 24 pixels high.
struct struMultiSliderFixture
{
    static constexpr int kChartLeft = 15;
    static constexpr int kChartWidth = 576;

    explicit struMultiSliderFixture(unsigned int nRows = 4, int nHeight = 200)
    {
        // Away from the window: an enter event would post a repaint.
        QCursor::setPos(5, 5);
        host.move(100, 100);
        host.resize(700, nHeight + 20);
        pSlider = new OstraGUIToolkit::CMultiTimeSlider(&host);
        pSlider->setGeometry(0, 0, kChartWidth + 2 * kChartLeft, nHeight);
        pView = pSlider->findChild<OstraGUIToolkit::CMultiChartView*>();
        pSlider->SetTimeSliderCount(nRows);
        pSlider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
        pSlider->OnPlayTime(Local(12));
        host.show();
        Flush();
        counter.reset(new CRepaintCounter(pView));
    }

    ~struMultiSliderFixture() { QCursor::setPos(5, 5); }

    static QDateTime Local(int nHour, int nMinute = 0, int nDay = 1, int nMonth = 5)
    {
        return QDateTime(QDate(2024, nMonth, nDay), QTime(nHour, nMinute));
    }

    static time_t TimeT(const QDateTime& dtTime) { return time_t(dtTime.toSecsSinceEpoch()); }

    static OstraGUIToolkit::struTimeSliderData::TimeSegmentParam Segment(const QDateTime& dtBegin,
                                                                        const QDateTime& dtEnd,
                                                                        const QColor& color, int nLevel = 0)
    {
        OstraGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
        segment.begin = dtBegin;
        segment.end = dtEnd;
        segment.brush = QBrush(color);
        segment.level = nLevel;
        return segment;
    }

    void Add(int nRow, const QDateTime& dtBegin, const QDateTime& dtEnd, const QColor& color, int nLevel = 0)
    {
        QList<OstraGUIToolkit::struTimeSliderData::TimeSegmentParam> lstSegments{
            Segment(dtBegin, dtEnd, color, nLevel)};
        pSlider->AddTime(lstSegments, nRow);
    }

    // Waits for the window and runs the posted redraws, so that the row
    // series know their rows for hit tests.
    bool Exposed()
    {
        if (!QTest::qWaitForWindowExposed(&host))
            return false;
        Flush();
        return true;
    }

    void Flush() { QCoreApplication::sendPostedEvents(); }

    int TakeRepaints()
    {
        Flush();
        const int n = counter->m_nCount;
        counter->m_nCount = 0;
        return n;
    }

    // The time line without the calendar button and the middle line.
    QImage Grab()
    {
        pView->SetCalendarHide(true);
        const bool bMidLine = pView->IsShowMidLine();
        pView->SetShowMidLine(false);
        Flush();
        const QImage image = pView->grab().toImage();
        pView->SetShowMidLine(bMidLine);
        return image;
    }

    // Horizontal-axis value at a pixel, as the slider computes it.
    double ValueAt(int x) const
    {
        const QPair<double, double> range = HorizontalRange(*pView);
        return (range.second - range.first) * (x - kChartLeft) / kChartWidth + range.first;
    }

    // Pixel of a local time on the day shown.
    static int PixelOf(const QDateTime& dtTime)
    {
        return kChartLeft + int(Local(0).secsTo(dtTime) / 150);
    }

    QWidget host;
    OstraGUIToolkit::CMultiTimeSlider* pSlider = nullptr;
    OstraGUIToolkit::CMultiChartView* pView = nullptr;
    QScopedPointer<CRepaintCounter> counter;
};

} // namespace OstraTest

#endif // OSTRA_TEST_CHARTPANELFIXTURE_H
