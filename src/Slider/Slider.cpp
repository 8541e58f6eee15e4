/*
 * Handles mouse input, rank snapping, tool tips and painting for a plain slider and a ranked one
 * derived from it. The plain slider remembers the value at press time and compares it on release,
 * once the base class has finished the drag. The ranked slider lets the value move freely while
 * the handle is down and pulls it to the nearest rank on release; other value changes are snapped
 * as they arrive. Rank values are computed from the current range and the number of texts at each
 * use, and snapping writes the value with signals blocked so that it does not trigger itself.
 */
#include "Slider/Slider.h"

#include "ToolTip/ToolTip.h"

#include <QCursor>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextOption>

namespace OstraGUIToolkit {

CSlider::CSlider(QWidget* parent)
    : QSlider(Qt::Vertical, parent)
{
    Init();
}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    Init();
}

// The slot is virtual, so in a CRankSlider this connection reaches the version that shows the rank
// text. CRankSlider::Init adds connections and leaves this one in place.
void CSlider::Init()
{
    // Queued, so the tool tip shows the value after the change has settled.
    connect(this, &QAbstractSlider::valueChanged, this, &CSlider::OnShowToolTip, Qt::QueuedConnection);
}

void CSlider::SetToolTipVisible(bool bVisible)
{
    m_bToolTipVisible = bVisible;
}

int CSlider::GetPick(const QPoint& point) const
{
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

int CSlider::PixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    int sliderLength = 0;
    int sliderMin = 0;
    int sliderMax = 0;
    if (orientation() == Qt::Horizontal) {
        sliderLength = handle.width();
        sliderMin = groove.x();
        // The handle's leading edge travels the groove length minus the handle length. A groove at
        // x 0, 200 wide, with a 20 wide handle ends at 199 - 20 + 1 = 180.
        sliderMax = groove.right() - sliderLength + 1;
    } else {
        sliderLength = handle.height();
        sliderMin = groove.y();
        sliderMax = groove.bottom() - sliderLength + 1;
    }
    // Positions outside the travel are clamped to the ends of the range. With upsideDown set,
    // larger values lie at smaller coordinates, as on a default vertical slider.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - sliderMin, sliderMax - sliderMin,
                                           option.upsideDown);
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    // A second button pressed during a drag is refused before any state changes, so the drag keeps
    // its original press value.
    if (minimum() == maximum() || event->buttons() != event->button()) {
        event->ignore();
        return;
    }
    // Taken before the groove jump below, so that a click which moves the handle counts as a
    // change on release.
    m_nPressValue = value();
    m_bPressAccepted = true;

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle::SubControl control =
        style()->hitTestComplexControl(QStyle::CC_Slider, &option, event->pos(), this);
    if (control != QStyle::SC_SliderGroove) {
        QSlider::mousePressEvent(event);
        return;
    }
    // The handle's centre goes under the cursor; no drag starts.
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Offset from the handle's leading edge to its centre: 9 for a 20 pixel handle. With a travel
    // of 180 and a range of 0 to 100, a click at 99 gives 99 - 9 = 90, hence value 50.
    const QPoint centre = handle.center() - handle.topLeft();
    setSliderPosition(PixelPosToRangeValue(GetPick(event->pos() - centre)));
    event->accept();
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first: it emits sliderReleased, on which a CRankSlider snaps, so the
    // value compared and reported below is the snapped one.
    QSlider::mouseReleaseEvent(event);
    // While another button is still held the press stays open, and the report waits for the last
    // release.
    if (!m_bPressAccepted || event->buttons() != Qt::NoButton)
        return;
    m_bPressAccepted = false;
    if (value() != m_nPressValue)
        emit SignalValueChangedReleased(value());
}

void CSlider::focusOutEvent(QFocusEvent* event)
{
    emit SignalFocusOut();
    QSlider::focusOutEvent(event);
}

void CSlider::enterEvent(QEvent* event)
{
    OnShowToolTip(value());
    QSlider::enterEvent(event);
}

bool CSlider::CanShowToolTip() const
{
    return m_bToolTipVisible && testAttribute(Qt::WA_UnderMouse);
}

void CSlider::OnShowToolTip(int iValue)
{
    if (CanShowToolTip())
        CToolTip::ShowText(QCursor::pos(), QString::number(iValue), this);
}

CRankSlider::CRankSlider(QWidget* parent)
    : CSlider(parent)
{
    Init();
}

CRankSlider::CRankSlider(Qt::Orientation orientation, QWidget* parent)
    : CSlider(orientation, parent)
{
    Init();
}

// sliderReleased is needed besides valueChanged, because OnRankValueChanged ignores values that
// arrive while the handle is down.
void CRankSlider::Init()
{
    connect(this, &QAbstractSlider::sliderPressed, this, &CRankSlider::OnUpdateRank);
    connect(this, &QAbstractSlider::sliderReleased, this, &CRankSlider::OnUpdateRank);
    connect(this, &QAbstractSlider::valueChanged, this, &CRankSlider::OnRankValueChanged);
}

bool CRankSlider::HasRanks() const
{
    return m_listTick.size() >= 2;
}

// Needs at least two texts, or the division is by zero. The division truncates: four texts over 0
// to 10 give 0, 3, 6 and 10, so the last rank always falls on the maximum.
int CRankSlider::RankValue(int nRank) const
{
    // 64 bits: the product overflows for wide ranges.
    const qint64 span = qint64(maximum()) - minimum();
    return int(minimum() + nRank * span / (m_listTick.size() - 1));
}

void CRankSlider::SetTickStrings(const QStringList& listTick)
{
    if (listTick.size() < 2)
        return;
    setTickPosition(QSlider::TicksBelow);
    m_listTick = listTick;
    // A rank kept from a longer list may not exist in the new one, so selection returns to 0. If
    // it is 0 already, the call returns early and no rank signal goes out.
    OnSetRankValue(0);
}

void CRankSlider::SetTextPosition(TextPosition ePosition)
{
    m_eTextPosition = ePosition;
}

QString CRankSlider::GetCurTickString() const
{
    return m_listTick.value(m_nCurRank);
}

int CRankSlider::GetNearRankValue(int value) const
{
    if (!HasRanks())
        return value;
    const int nLast = m_listTick.size() - 1;
    int nRank = 0;
    int nHigh = RankValue(0);
    int nLow = nHigh;
    // Climbs until nLow and nHigh enclose the value. With ranks 0, 3, 6 and 10, value 5 stops at 3
    // and 6 and yields 6; value 1 stops at 0 and 3 and yields 0. Values beyond the range yield the
    // first or last rank.
    while (nHigh <= value && nRank < nLast) {
        ++nRank;
        nLow = nHigh;
        nHigh = RankValue(nRank);
    }
    // Midway goes to the upper rank.
    return (qint64(nHigh) - value > qint64(value) - nLow) ? nLow : nHigh;
}

// Matches exact rank values only, so callers pass the result of GetNearRankValue. If a narrow
// range gives several ranks the same value, the lowest index is returned.
int CRankSlider::GetRankByValue(int value) const
{
    if (!HasRanks())
        return -1;
    for (int i = 0; i < m_listTick.size(); ++i) {
        if (RankValue(i) == value)
            return i;
    }
    return -1;
}

void CRankSlider::SetCurrentRank(int nRank)
{
    // Stored before the signals, so a slot that calls GetCurTickString gets the new text.
    m_nCurRank = nRank;
    emit SignalRankChanged(nRank);
    emit SignalRankChanged(m_listTick.value(nRank));
}

void CRankSlider::OnSetRankValue(int iRankValue)
{
    if (iRankValue == m_nCurRank || iRankValue < 0 || iRankValue >= m_listTick.size())
        return;
    {
        // The blocker silences every signal of this object, rank signals included, so its scope
        // must close before SetCurrentRank. Listeners to valueChanged are not told of this write.
        const QSignalBlocker blocker(this);
        setValue(RankValue(iRankValue));
    }
    SetCurrentRank(iRankValue);
}

void CRankSlider::OnUpdateRank()
{
    if (!HasRanks())
        return;
    const int nNear = GetNearRankValue(value());
    {
        const QSignalBlocker blocker(this);
        setValue(nNear);
    }
    const int nRank = GetRankByValue(nNear);
    if (nRank >= 0 && nRank != m_nCurRank)
        SetCurrentRank(nRank);
}

void CRankSlider::OnRankValueChanged(int)
{
    if (!isSliderDown())
        OnUpdateRank();
}

void CRankSlider::OnShowToolTip(int iValue)
{
    if (!HasRanks() || !CanShowToolTip())
        return;
    // The queued value may be the one from before snapping, so it is mapped to its nearest rank
    // first.
    const int nRank = GetRankByValue(GetNearRankValue(iValue));
    CToolTip::ShowText(QCursor::pos(), m_listTick.value(nRank), this);
}

void CRankSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);

    const int nCount = m_listTick.size();
    // Two texts still make ranks but draw no labels.
    if (nCount >= 3) {
        painter.save();
        painter.setPen(m_colorText);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const int nLast = nCount - 1;
        for (int i = 0; i < nCount; ++i) {
            QRect box;
            if (orientation() == Qt::Horizontal) {
                const QString& strText = m_listTick.at(i);
                box = painter.boundingRect(rect(), Qt::AlignLeft, strText);
                // Whole pixel steps: a 200 wide groove with four texts puts ticks at 0, 66 and 132
                // from its left. The last label is aligned to the groove's right end instead, so
                // the rounding does not shift it.
                const int nTick = groove.left() + i * (groove.width() / nLast);
                box.moveBottom(height() + 2);
                if (i == 0) {
                    box.moveLeft(nTick + 2);
                } else if (i == nLast) {
                    box.moveRight(groove.right());
                    box.translate(-4, 0);
                } else {
                    box.moveLeft(nTick - (box.width() - 1) / 2);
                }
                if (m_eTextPosition == TextBelow)
                    painter.drawText(QRectF(box), strText, QTextOption());
            } else {
                // The last string stands at the top, string 0 at the bottom.
                const int nString = nLast - i;
                const QString& strText = m_listTick.at(nString);
                box = painter.boundingRect(rect(), Qt::AlignLeft, strText);
                const int nTick = groove.bottom() - nString * (groove.height() / nLast);
                box.moveRight(width() - 1);
                // The end labels are kept inside the groove's ends; those between are centred on
                // their ticks.
                if (nString == nLast)
                    box.moveTop(nTick);
                else if (nString == 0)
                    box.moveBottom(groove.bottom());
                else
                    box.moveTop(nTick - (box.height() - 1) / 2);
                if (m_eTextPosition == TextBelow)
                    painter.drawText(QRectF(box), strText, QTextOption());
            }
        }
        painter.restore();
    }

    // Tick marks are left out, so the TicksBelow set in SetTickStrings affects the style's layout
    // without drawing marks.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

} // namespace OstraGUIToolkit
