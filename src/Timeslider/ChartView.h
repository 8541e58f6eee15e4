#ifndef OSTRAGUITOOLKIT_CHARTVIEW_H
#define OSTRAGUITOOLKIT_CHARTVIEW_H

#include "Core/GUIToolkitGlobal.h"
#include "Timeslider/AxisPanel.h"
#include "Timeslider/ChartSeries.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QPainter;

namespace OstraGUIToolkit {

class CToolButton;
class CPushButton;

// The widget a time line is painted in. The sliders never paint it
// directly: every posted custom event redraws the whole off-screen pixmap,
// which the paint event only blits, with the middle play line on top.
class OSTRAGUITOOLKIT_EXPORT CChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorAxisName READ GetAxisNameColor WRITE SetAxisNameColor)
    Q_PROPERTY(QColor m_colorAxisText READ GetAxisTextColor WRITE SetAxisTextColor)
    Q_PROPERTY(QColor m_colorAxisSmallText READ GetAxisSmallTextColor WRITE SetAxisSmallTextColor)
    Q_PROPERTY(QColor m_colorScaleLine READ GetScaleLineColor WRITE SetScaleLineColor)
    Q_PROPERTY(QColor m_colorMidLineTimeText READ GetMidLineTimeTextColor WRITE SetMidLineTimeTextColor)
    Q_PROPERTY(bool m_bShowMidLine READ IsShowMidLine WRITE SetShowMidLine)
    Q_PROPERTY(QColor m_colorMidLine READ GetMidLineColor WRITE SetMidLineColor)
    Q_PROPERTY(QColor m_colorMouseText READ GetMouseTextColor WRITE SetMouseTextColor)
    Q_PROPERTY(QColor m_colorTag MEMBER m_colorTag)

public:
    explicit CChartView(QWidget* parent = nullptr);
    ~CChartView() override;

    // Chart and panel rectangles from the widget size; the chart leaves the
    // two bottom pixel rows free.
    void InitChart();

    virtual void RepaintPixmap();
    virtual void InitStyleOption(QStyleOptionTimeSlider* pOption) const = 0;
    using CAxisPanel::Draw;
    virtual void Draw(QPainter* pPainter);
    virtual void PaintOtherEvent(QPainter* pPainter);

    void SetMidText(const QString& strText);
    QString GetMidText() const;
    void SetCalendarTime(const QDateTime& dtTime);
    QDateTime GetCalendarTime() const;
    void SetCalendarHide(bool bHide);
    void SetShowSimplifyMode(bool bSimplify);

    QColor GetAxisNameColor() const;
    void SetAxisNameColor(const QColor& color);
    QColor GetAxisTextColor() const;
    void SetAxisTextColor(const QColor& color);
    QColor GetAxisSmallTextColor() const;
    void SetAxisSmallTextColor(const QColor& color);
    QColor GetScaleLineColor() const;
    void SetScaleLineColor(const QColor& color);
    QColor GetMidLineTimeTextColor() const;
    void SetMidLineTimeTextColor(const QColor& color);
    bool IsShowMidLine() const;
    void SetShowMidLine(bool bShow);
    QColor GetMidLineColor() const;
    void SetMidLineColor(const QColor& color);
    QColor GetMouseTextColor() const;
    void SetMouseTextColor(const QColor& color);

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    // Declared for the sliders' connections; the view never emits these.
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();
    void SignalCalendarBtnClicked();
    void SignalCalendarDateChanged(QDate dtDate);

protected:
    void customEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    int m_nLeftMargin;
    int m_nRightMargin;
    QString m_strMidText;
    CToolButton* m_pZoomInBtn;
    CToolButton* m_pZoomOutBtn;
    CPushButton* m_pCalendarBtn;
    QPixmap m_pixmap;
    QDateTime m_dtCalendarTime;
    QColor m_colorAxisName;
    QColor m_colorAxisText;
    QColor m_colorAxisSmallText;
    QColor m_colorScaleLine;
    QColor m_colorMidLineTimeText;
    bool m_bShowMidLine;
    QColor m_colorMidLine;
    QColor m_colorMouseText;
    QColor m_colorTag;

private:
    bool m_bSimplifyMode;
};

// The view of the multi-row time line.
class OSTRAGUITOOLKIT_EXPORT CMultiChartView : public CChartView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorTopBackground MEMBER m_colorTopBackground)
    Q_PROPERTY(QColor m_colorGridLine MEMBER m_colorGridLine)
    Q_PROPERTY(QColor m_colorLeftChartBackground MEMBER m_colorLeftChartBackground)
    Q_PROPERTY(QColor m_colorRightChartBackground MEMBER m_colorRightChartBackground)
    Q_PROPERTY(QColor m_colorSelectGridLine MEMBER m_colorSelectGridLine)
    Q_PROPERTY(bool m_bOpenSelectRect MEMBER m_bOpenSelectRect)
    Q_PROPERTY(QColor m_colorSelectRect MEMBER m_colorSelectRect)
    Q_PROPERTY(double m_dSelectRectOpacity MEMBER m_dSelectRectOpacity)

public:
    explicit CMultiChartView(QWidget* parent = nullptr);

    void InitStyleOption(QStyleOptionTimeSlider* pOption) const override;

    void SetChartNames(const QStringList& lstNames);
    // Compact look: renamed for style sheets, no calendar button, smaller
    // zoom buttons, room on the right. Hides the base's bool overload.
    void SetShowSimplifyMode();
    void GetMargins(int& nLeft, int& nRight) const;

signals:
    // The multi-row slider opens its filter pop-up on it.
    void SignalFilterBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

    QStringList m_lstChartNames;
    QColor m_colorTopBackground;
    QColor m_colorLeftChartBackground;
    QColor m_colorRightChartBackground;
    QColor m_colorGridLine;
    QColor m_colorSelectGridLine;
    bool m_bOpenSelectRect;
    QColor m_colorSelectRect;
    double m_dSelectRectOpacity;

private:
    bool m_bSimplified;
};

// The view of the single-row time line: a groove and zoom buttons that
// show only at maximal size.
class OSTRAGUITOOLKIT_EXPORT CSingleChartView : public CChartView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pixGroove READ GetGroovePixmap WRITE SetGroovePixmap)
    Q_PROPERTY(QPixmap m_pixTag READ GetTagPixmap WRITE SetTagPixmap)

public:
    explicit CSingleChartView(QWidget* parent = nullptr);

    void InitStyleOption(QStyleOptionTimeSlider* pOption) const override;

    void UpdateState();
    // Neither redraws; the slider repaints right after.
    void ShowMaxsize();
    void ShowNormalSize();

    QPixmap GetGroovePixmap() const;
    void SetGroovePixmap(const QPixmap& pixmap);
    QPixmap GetTagPixmap() const;
    void SetTagPixmap(const QPixmap& pixmap);

protected:
    void resizeEvent(QResizeEvent* event) override;

    QPixmap m_pixGroove;
    QPixmap m_pixTag;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CHARTVIEW_H
