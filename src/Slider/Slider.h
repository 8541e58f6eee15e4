#ifndef OSTRAGUITOOLKIT_SLIDER_H
#define OSTRAGUITOOLKIT_SLIDER_H

#include "Core/GUIToolkitGlobal.h"

#include <QColor>
#include <QSlider>
#include <QStringList>

namespace OstraGUIToolkit {

// A slider whose groove click jumps straight to the cursor instead of
// paging. It reports a finished drag or click once, on release, and can show
// its value in the toolkit tool tip while the mouse is over it.
class OSTRAGUITOOLKIT_EXPORT CSlider : public QSlider
{
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetToolTipVisible(bool bVisible);
    // The coordinate of the point along the slider's axis.
    int GetPick(const QPoint& point) const;
    // The value of a pixel position along the groove, as the style maps it.
    int PixelPosToRangeValue(int pos) const;

signals:
    void SignalValueChangedReleased(int iValue);
    void SignalFocusOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;

protected slots:
    virtual void OnShowToolTip(int iValue);

protected:
    // Both conditions under which a value tool tip may show.
    bool CanShowToolTip() const;

private:
    void Init();

    bool m_bToolTipVisible = false;
    int m_nPressValue = -1;
    // Only a release that ends an accepted press reports.
    bool m_bPressAccepted = false;
};

// A slider that snaps to evenly spaced ranks, each with a text, and reports
// rank changes by index and by text.
class OSTRAGUITOOLKIT_EXPORT CRankSlider : public CSlider
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorText MEMBER m_colorText)

public:
    enum TextPosition
    {
        TextNone = 0,
        TextBelow = 2
    };
    Q_ENUM(TextPosition)

    explicit CRankSlider(QWidget* parent = nullptr);
    explicit CRankSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Fewer than two strings are ignored.
    void SetTickStrings(const QStringList& listTick);
    void SetTextPosition(TextPosition ePosition);
    QString GetCurTickString() const;
    // Without ranks a value is its own nearest rank value.
    int GetNearRankValue(int value) const;
    int GetRankByValue(int value) const;

public slots:
    void OnSetRankValue(int iRankValue);

signals:
    void SignalRankChanged(int iRankValue);
    void SignalRankChanged(QString strTick);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnUpdateRank();
    void OnRankValueChanged(int iValue);
    void OnShowToolTip(int iValue) override;

private:
    void Init();
    bool HasRanks() const;
    int RankValue(int nRank) const;
    void SetCurrentRank(int nRank);

    QStringList m_listTick;
    TextPosition m_eTextPosition = TextNone;
    int m_nCurRank = 0;
    QColor m_colorText = QColor(71, 71, 71, 255);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SLIDER_H
