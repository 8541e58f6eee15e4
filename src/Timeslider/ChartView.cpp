/*
 * Paints a time line into an off-screen pixmap and shows that pixmap in a widget. RepaintPixmap is
 * the centre: it makes a pixmap of the current size, recomputes the chart rectangle from the
 * margins, and has Draw collect a style option from subclass and view before the panel draws with
 * it. A paint event then copies the pixmap and adds the middle line. The two subclasses differ in
 * margins, button placement and the style values they contribute, and both place their buttons on
 * a resize before the base redraws. Margins and axis colours are just stored and show after the
 * next RepaintPixmap.
 */
#include "Timeslider/ChartView.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"

#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

namespace OstraGUIToolkit {

namespace {

constexpr int kBaseMargin = 9;
constexpr int kMidLineTop = 31;
constexpr int kSimplifiedMidLineTop = 11;

constexpr int kMultiMargin = 15;
constexpr int kMultiSimplifiedRightMargin = 50;
const QSize kMultiZoomSize(17, 16);
const QSize kMultiSimplifiedZoomSize(15, 15);
const QSize kMultiCalendarSize(165, 20);

constexpr int kSingleLeftMargin = 24;
constexpr int kSingleNormalRightMargin = 8;
constexpr int kSingleMaxRightMargin = 100;
constexpr int kSingleButtonY = 17;
const QSize kSingleZoomSize(32, 26);

const char kCalendarIcon[] = ":/OstraGUIToolkit/Timeslider/Images/Timeslider/Calendar.png";
const char kCalendarFormat[] = "yyyy/MM/dd hh:mm:ss";

} // namespace

// --- CChartView ---

CChartView::CChartView(QWidget* parent)
    : QFrame(parent)
    , m_nLeftMargin(kBaseMargin)
    , m_nRightMargin(kBaseMargin)
    , m_pZoomInBtn(new CToolButton(this))
    , m_pZoomOutBtn(new CToolButton(this))
    , m_pCalendarBtn(new CPushButton(this))
    , m_colorAxisName(114, 114, 114)
    , m_colorAxisText(150, 150, 150)
    , m_colorAxisSmallText(81, 81, 81)
    , m_colorScaleLine(114, 114, 114)
    , m_colorMidLineTimeText(Qt::white)
    , m_bShowMidLine(true)
    , m_colorMidLine(Qt::yellow)
    , m_colorMouseText(Qt::white)
    , m_colorTag(131, 131, 131)
    , m_bSimplifyMode(false)
{
    // Without tracking, Qt delivers mouse moves to the widget only while a button is held.
    setAttribute(Qt::WA_MouseTracking);
    setAutoFillBackground(true);

    m_pZoomInBtn->setObjectName("ZoomInBtn");
    m_pZoomOutBtn->setObjectName("ZoomOutBtn");
    m_pCalendarBtn->setObjectName("CalendarBtn");
    m_pCalendarBtn->setIcon(QIcon(QString::fromLatin1(kCalendarIcon)));
    m_pCalendarBtn->setIconSize(QSize(14, 14));
    m_pCalendarBtn->setCursor(Qt::PointingHandCursor);

    // On press, so that holding a zoom button does not wait for the release.
    connect(m_pZoomInBtn, &QAbstractButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QAbstractButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_pCalendarBtn, &QAbstractButton::clicked, this, &CChartView::SignalCalendarBtnClicked);
}

CChartView::~CChartView() = default;

void CChartView::InitChart()
{
    // With a width of 500 and margins of 9 the chart starts at x = 9 and is 482 pixels wide.
    SetChartRect(m_nLeftMargin, 0, width() - m_nLeftMargin - m_nRightMargin, height() - 2);
    // A QRect built from two points includes both corners, hence the - 1 to cover exactly the
    // widget's size.
    SetPanelRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}

void CChartView::RepaintPixmap()
{
    // A widget with no width or height gives a null pixmap, on which a painter cannot begin, so
    // the redraw stops there.
    m_pixmap = QPixmap(size());
    if (m_pixmap.isNull())
        return;

    // QPixmap::fill from a widget is ignored in Qt 5.15 and leaves the pixmap
    // uninitialised; the background brush may be a gradient or a texture.
    QPainter painter(&m_pixmap);
    painter.fillRect(m_pixmap.rect(), palette().brush(backgroundRole()));

    // Has to run before Draw: size and margins may have changed since the last pass, and a new
    // margin takes effect here.
    InitChart();

    // A painter on a pixmap does not start with the widget's font and colours, so they are handed
    // over here.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    Draw(&painter);
    // Painting on the pixmap has to be finished before the paint event uses it as a source; update
    // only schedules that event.
    painter.end();
    update();
}

void CChartView::Draw(QPainter* pPainter)
{
    QStyleOptionTimeSlider option;
    // The subclass fills in its own part. The option lives on the stack, so its address is good
    // only during this drawing pass.
    InitStyleOption(&option);
    // After the subclass: these always come from the view.
    option.m_colorAxisName = m_colorAxisName;
    option.m_colorAxisText = m_colorAxisText;
    option.m_colorAxisSmallText = m_colorAxisSmallText;
    option.m_colorScaleLine = m_colorScaleLine;
    option.m_colorMouseText = m_colorMouseText;
    option.m_colorTag = m_colorTag;
    option.m_colorMidLine = m_colorMidLine;
    CAxisPanel::Draw(pPainter, &option);
}

void CChartView::PaintOtherEvent(QPainter* pPainter)
{
    // Drawn on the widget itself and not into the pixmap, so showing, hiding or recolouring the
    // line needs a new paint event but no RepaintPixmap.
    if (!m_bShowMidLine || !pPainter)
        return;
    const QRect rcChart = GetChartRect();
    pPainter->setPen(QPen(QBrush(m_colorMidLine, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap,
                          Qt::BevelJoin));
    // Integer midpoint: a chart rectangle from 9 to 490 puts the line at x = 249.
    const int x = (rcChart.left() + rcChart.right()) / 2;
    const int yTop = m_bSimplifyMode ? kSimplifiedMidLineTop : kMidLineTop;
    // InitChart places the chart's top at 0, so its height can serve as the y of the lower end.
    pPainter->drawLine(x, yTop, x, rcChart.height());
}

void CChartView::customEvent(QEvent* /*event*/)
{
    // The event type is not looked at: whatever custom event arrives leads to a full redraw.
    RepaintPixmap();
}

void CChartView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
    PaintOtherEvent(&painter);
}

void CChartView::resizeEvent(QResizeEvent* event)
{
    // The old pixmap still has the previous size, so a resize always needs a new one.
    QFrame::resizeEvent(event);
    RepaintPixmap();
}

void CChartView::SetMidText(const QString& strText)
{
    m_strMidText = strText;
}

QString CChartView::GetMidText() const
{
    return m_strMidText;
}

void CChartView::SetCalendarTime(const QDateTime& dtTime)
{
    // A first call counts as a change of date. Going from 10:00 to 23:00 on one day sends nothing;
    // passing midnight sends the signal.
    const bool bDateChanged = m_dtCalendarTime.isNull() || m_dtCalendarTime.date() != dtTime.date();
    // Sent before the new time is stored, so a slot that calls GetCalendarTime still reads the
    // previous time.
    if (bDateChanged)
        emit SignalCalendarDateChanged(dtTime.date());
    m_dtCalendarTime = dtTime;
    m_pCalendarBtn->setText(dtTime.toString(QString::fromLatin1(kCalendarFormat)));
}

QDateTime CChartView::GetCalendarTime() const
{
    return m_dtCalendarTime;
}

void CChartView::SetCalendarHide(bool bHide)
{
    m_pCalendarBtn->setHidden(bHide);
}

void CChartView::SetShowSimplifyMode(bool bSimplify)
{
    // Affects just the y at which the middle line starts, 11 instead of 31.
    m_bSimplifyMode = bSimplify;
}

QColor CChartView::GetAxisNameColor() const
{
    return m_colorAxisName;
}

void CChartView::SetAxisNameColor(const QColor& color)
{
    // Draw copies the colour into the style option, so the pixmap keeps the old one until it is
    // redrawn. The other axis colours behave alike.
    m_colorAxisName = color;
}

QColor CChartView::GetAxisTextColor() const
{
    return m_colorAxisText;
}

void CChartView::SetAxisTextColor(const QColor& color)
{
    m_colorAxisText = color;
}

QColor CChartView::GetAxisSmallTextColor() const
{
    return m_colorAxisSmallText;
}

void CChartView::SetAxisSmallTextColor(const QColor& color)
{
    m_colorAxisSmallText = color;
}

QColor CChartView::GetScaleLineColor() const
{
    return m_colorScaleLine;
}

void CChartView::SetScaleLineColor(const QColor& color)
{
    m_colorScaleLine = color;
}

QColor CChartView::GetMidLineTimeTextColor() const
{
    return m_colorMidLineTimeText;
}

void CChartView::SetMidLineTimeTextColor(const QColor& color)
{
    m_colorMidLineTimeText = color;
}

bool CChartView::IsShowMidLine() const
{
    return m_bShowMidLine;
}

void CChartView::SetShowMidLine(bool bShow)
{
    m_bShowMidLine = bShow;
}

QColor CChartView::GetMidLineColor() const
{
    return m_colorMidLine;
}

void CChartView::SetMidLineColor(const QColor& color)
{
    m_colorMidLine = color;
}

QColor CChartView::GetMouseTextColor() const
{
    return m_colorMouseText;
}

void CChartView::SetMouseTextColor(const QColor& color)
{
    m_colorMouseText = color;
}

// --- CMultiChartView ---

CMultiChartView::CMultiChartView(QWidget* parent)
    : CChartView(parent)
    , m_colorTopBackground(Qt::black)
    , m_colorGridLine(Qt::black)
    , m_colorSelectGridLine(Qt::red)
    , m_bOpenSelectRect(false)
    , m_colorSelectRect(84, 90, 93)
    , m_dSelectRectOpacity(0.7)
    , m_bSimplified(false)
{
    setObjectName("MultiChartView");
    // Replaces the margins set by the base constructor; InitChart reads them at the next redraw.
    m_nLeftMargin = kMultiMargin;
    m_nRightMargin = kMultiMargin;
    m_pZoomInBtn->setFixedSize(kMultiZoomSize);
    m_pZoomOutBtn->setFixedSize(kMultiZoomSize);
    m_pCalendarBtn->setFixedSize(kMultiCalendarSize);
}

void CMultiChartView::InitStyleOption(QStyleOptionTimeSlider* pOption) const
{
    if (!pOption)
        return;
    pOption->m_nChartMargin = kMultiMargin;
    pOption->m_colorTopBackground = m_colorTopBackground;
    pOption->m_colorLeftChartBackground = m_colorLeftChartBackground;
    pOption->m_colorRightChartBackground = m_colorRightChartBackground;
    pOption->m_colorGridLine = m_colorGridLine;
    pOption->m_colorSelectGridLine = m_colorSelectGridLine;
    pOption->m_bOpenSelectRect = m_bOpenSelectRect;
    pOption->m_colorSelectRect = m_colorSelectRect;
    pOption->m_dSelectRectOpacity = m_dSelectRectOpacity;
}

void CMultiChartView::SetChartNames(const QStringList& lstNames)
{
    m_lstChartNames = lstNames;
}

void CMultiChartView::SetShowSimplifyMode()
{
    // Leaves the base's own simplify flag alone. A caller that also wants the middle line to start
    // higher has to call the base overload by its qualified name.
    setObjectName("SimplifyMultiChartView");
    m_pCalendarBtn->hide();
    m_pZoomInBtn->setFixedSize(kMultiSimplifiedZoomSize);
    m_pZoomOutBtn->setFixedSize(kMultiSimplifiedZoomSize);
    m_bSimplified = true;
    m_nRightMargin = kMultiSimplifiedRightMargin;
}

void CMultiChartView::GetMargins(int& nLeft, int& nRight) const
{
    nLeft = m_nLeftMargin;
    nRight = m_nRightMargin;
}

void CMultiChartView::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int nInWidth = m_pZoomInBtn->width();
    const int nOutWidth = m_pZoomOutBtn->width();
    // In a view 500 wide with buttons 17 wide, zoom-in sits at x = 458 and zoom-out at 479, which
    // leaves 4 pixels between them and 4 to the right edge.
    m_pZoomInBtn->move(w - 8 - nInWidth - nOutWidth, 4);
    m_pZoomOutBtn->move(w - 4 - nOutWidth, 4);
    m_pCalendarBtn->move((w - m_pCalendarBtn->width()) / 2, 2);
    CChartView::resizeEvent(event);
}

// --- CSingleChartView ---

CSingleChartView::CSingleChartView(QWidget* parent)
    : CChartView(parent)
{
    m_nLeftMargin = kSingleLeftMargin;
    m_nRightMargin = kSingleNormalRightMargin;
    m_pZoomInBtn->setFixedSize(kSingleZoomSize);
    m_pZoomOutBtn->setFixedSize(kSingleZoomSize);
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
}

void CSingleChartView::InitStyleOption(QStyleOptionTimeSlider* pOption) const
{
    if (!pOption)
        return;
    pOption->m_pixGroove = m_pixGroove;
    pOption->m_pixTag = m_pixTag;
}

void CSingleChartView::UpdateState()
{
    // The buttons stand in the right margin. At width 500 and the maximal margin of 100, zoom-out
    // starts at 402 and zoom-in at 437, ending at 469. The normal margin of 8 has no room for
    // them, which is why they are hidden then.
    const int x0 = width() - m_nRightMargin + 2;
    m_pZoomOutBtn->move(x0, kSingleButtonY);
    m_pZoomInBtn->move(x0 + m_pZoomOutBtn->width() + 3, kSingleButtonY);
}

void CSingleChartView::ShowMaxsize()
{
    // The margins go first because UpdateState derives the button positions from the right one.
    m_nLeftMargin = kSingleLeftMargin;
    m_nRightMargin = kSingleMaxRightMargin;
    UpdateState();
    m_pZoomInBtn->show();
    m_pZoomOutBtn->show();
}

void CSingleChartView::ShowNormalSize()
{
    m_nLeftMargin = kSingleLeftMargin;
    m_nRightMargin = kSingleNormalRightMargin;
    UpdateState();
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
}

QPixmap CSingleChartView::GetGroovePixmap() const
{
    return m_pixGroove;
}

void CSingleChartView::SetGroovePixmap(const QPixmap& pixmap)
{
    m_pixGroove = pixmap;
    // The groove is part of the pixmap, so it is redrawn at once, unlike after the colour setters,
    // which only store.
    RepaintPixmap();
}

QPixmap CSingleChartView::GetTagPixmap() const
{
    return m_pixTag;
}

void CSingleChartView::SetTagPixmap(const QPixmap& pixmap)
{
    m_pixTag = pixmap;
    RepaintPixmap();
}

void CSingleChartView::resizeEvent(QResizeEvent* event)
{
    UpdateState();
    CChartView::resizeEvent(event);
}

} // namespace OstraGUIToolkit
