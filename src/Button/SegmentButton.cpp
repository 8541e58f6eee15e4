/*
 * Draws one push button as a row of button-like segments and finds the segment under the mouse. In
 * both classes SegmentRects() is the single source of geometry: paintEvent() draws its rectangles
 * and mouseReleaseEvent() searches them, so what is drawn and what is hit agree. Rank segments
 * share the widget's width equally, while self-drawn ones take widths measured from their texts
 * and appear only after SetTextList() has run. A release updates the choice first and passes the
 * event to the base class last, so clicked() handlers read the new value.
 */
#include "Button/SegmentButton.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>

namespace OstraGUIToolkit {

namespace {

constexpr int kSegmentGap = 6;
// More segments than any button can show; keeps the layout arithmetic small.
constexpr int kMaxRankCount = 1000;

// Gap between a self-drawn segment's text and its edges, both sides together.
constexpr int kTextPadding = 10;

// The style shows a segment as lit through its hover and focus look, so both flags change
// together.
const QStyle::State kLitState = QStyle::State_MouseOver | QStyle::State_HasFocus;

// Takes palette, font metrics and state from the widget but no text or icon, so only the segment
// texts are drawn.
void InitSegmentOption(const QWidget* widget, QStyleOptionButton* option)
{
    if (!option)
        return;
    option->initFrom(widget);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

// Index of the segment holding pos, or -1 in a gap or outside the row.
int SegmentAt(const QList<QRect>& rects, const QPoint& pos)
{
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(pos))
            return i;
    }
    return -1;
}

// One CE_PushButton per segment; a segment past the text list keeps the
// previous segment's text.
template <typename IsLit>
void DrawSegments(QWidget* widget, QStyleOptionButton& option, const QList<QRect>& rects,
                  const QStringList& texts, IsLit isLit)
{
    QPainter painter(widget);
    for (int i = 0; i < rects.size(); ++i) {
        option.rect = rects.at(i);
        if (i < texts.size())
            option.text = texts.at(i);
        // One option serves the whole loop, so flags set for one segment carry over to the next
        // unless isLit clears them.
        isLit(i, option.state);
        widget->style()->drawControl(QStyle::CE_PushButton, &option, &painter, widget);
    }
}

// Clearing matters as much as setting: initFrom() sets the hover and focus flags for the whole
// widget, which would otherwise light every segment.
void SetLit(QStyle::State& state, bool lit)
{
    if (lit)
        state |= kLitState;
    else
        state &= ~kLitState;
}

} // namespace

CRankButton::CRankButton(QWidget* parent)
    : CPushButton(parent)
    , m_listRankText({tr("Low"), tr("Middle"), tr("High")})
{
    // The tool tip follows the segment under the cursor.
    setMouseTracking(true);
}

void CRankButton::SetRankCount(int count)
{
    // Bounded, so the segment layout neither overflows nor lays out millions
    // of segments.
    if (count > kMaxRankCount) {
        qWarning("CRankButton::SetRankCount: %d segments out of range, using %d", count, kMaxRankCount);
        count = kMaxRankCount;
    }
    m_nRankCount = count;
}

// Ranks count from 1; a value outside 1 to the rank count is dropped and the current rank stays.
void CRankButton::SetCurrentRank(int rank)
{
    if (rank < 1 || rank > m_nRankCount)
        return;
    m_nCurrentRank = rank;
}

int CRankButton::GetCurrentRank() const
{
    return m_nCurrentRank;
}

void CRankButton::SetRankTextList(const QStringList& texts)
{
    m_listRankText = texts;
}

void CRankButton::initStyleOption(QStyleOptionButton* option) const
{
    InitSegmentOption(this, option);
}

QList<QRect> CRankButton::SegmentRects() const
{
    QList<QRect> rects;
    // No segments, and no division, without a positive count.
    if (m_nRankCount <= 0)
        return rects;
    // Whole pixels only: at width 300 with 3 ranks, (300 - 12) / 3 gives 96 and segments at 0, 102
    // and 204. A remainder stays empty at the right.
    const int segment = (width() - kSegmentGap * (m_nRankCount - 1)) / m_nRankCount;
    for (int i = 0; i < m_nRankCount; ++i)
        rects.append(QRect(i * (segment + kSegmentGap), 0, segment, height()));
    return rects;
}

void CRankButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect.moveLeft(0);
    DrawSegments(this, option, SegmentRects(), m_listRankText,
                 [this](int i, QStyle::State& state) { SetLit(state, i < m_nCurrentRank); });
}

void CRankButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int index = SegmentAt(SegmentRects(), event->pos());
    if (index >= 0)
        m_nCurrentRank = index + 1;
    update();
    // Ends the press and emits clicked(), with the new rank already set.
    CPushButton::mouseReleaseEvent(event);
}

void CRankButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nRankCount > 0) {
        const int index = SegmentAt(SegmentRects(), event->pos());
        // A gap, or a segment without a text, clears the tool tip so that no neighbour's text
        // lingers.
        setToolTip(index >= 0 ? m_listRankText.value(index) : QString());
        update();
    }
    CPushButton::mouseMoveEvent(event);
}

CSelfDrawnButton::CSelfDrawnButton(int buttonCount, QWidget* parent, DrawType type)
    : CPushButton(parent)
    , m_eDrawType(type)
    , m_nButtonCount(buttonCount)
{
}

CSelfDrawnButton::CSelfDrawnButton(QWidget* parent)
    : CPushButton(parent)
{
}

// Measures one width per segment for the count set so far, so SetButtonCount() belongs before this
// call.
void CSelfDrawnButton::SetTextList(const QStringList& texts)
{
    m_listText = texts;
    m_listWidth.clear();
    QFont font(QStringLiteral("Arial"), 13);
    font.setWeight(QFont::Normal);
    const QFontMetrics metrics(font);
    // A segment without a text of its own measures as an empty one.
    for (int i = 0; i < m_nButtonCount; ++i)
        m_listWidth.append(metrics.horizontalAdvance(texts.value(i)) + kTextPadding);
    FixWidth(m_nButtonCount);
}

// The index is not checked against the segments: one past the end marks none with DrawCurrentOnly
// and all of them with DrawUpToCurrent.
void CSelfDrawnButton::SetCurIndex(int index)
{
    update();
    if (index == m_nCurIndex)
        return;
    m_nCurIndex = index;
    emit SignalCurChanged();
}

void CSelfDrawnButton::SetCurShowCount(int count)
{
    if (count == m_nButtonCount)
        return;
    m_nButtonCount = count;
    // The first segment becomes current without SignalCurChanged().
    m_nCurIndex = 0;
    // With too few measured widths the widget keeps its size until SetTextList() measures again.
    if (m_listWidth.size() < count)
        return;
    FixWidth(count);
    update();
}

// Stores the count alone; widths and size follow with the next SetTextList().
void CSelfDrawnButton::SetButtonCount(int count)
{
    m_nButtonCount = count;
}

void CSelfDrawnButton::SetDrawType(DrawType type)
{
    m_eDrawType = type;
}

QString CSelfDrawnButton::GetButtonText(int index) const
{
    return m_listText.value(index);
}

QString CSelfDrawnButton::GetCurSelText() const
{
    return m_listText.value(m_nCurIndex);
}

void CSelfDrawnButton::initStyleOption(QStyleOptionButton* option) const
{
    InitSegmentOption(this, option);
}

// Reserves a gap after each segment, the last included: widths 40 and 50 give 12 + 90 = 102. A
// negative count is taken as zero.
void CSelfDrawnButton::FixWidth(int count)
{
    count = qMax(0, count);
    int width = kSegmentGap * count;
    for (int i = 0; i < count && i < m_listWidth.size(); ++i)
        width += m_listWidth.at(i);
    setFixedWidth(width);
}

QList<QRect> CSelfDrawnButton::SegmentRects() const
{
    QList<QRect> rects;
    int left = 0;
    // Segments whose width was never measured are not drawn.
    for (int i = 0; i < m_nButtonCount && i < m_listWidth.size(); ++i) {
        rects.append(QRect(left, 0, m_listWidth.at(i), height()));
        left += m_listWidth.at(i) + kSegmentGap;
    }
    return rects;
}

void CSelfDrawnButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawSegments(this, option, SegmentRects(), m_listText, [this](int i, QStyle::State& state) {
        if (m_eDrawType == DrawCurrentOnly)
            SetLit(state, i == m_nCurIndex);
        else if (m_eDrawType == DrawUpToCurrent)
            SetLit(state, i <= m_nCurIndex);
    });
}

void CSelfDrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int index = SegmentAt(SegmentRects(), event->pos());
    if (index >= 0) {
        update();
        if (index != m_nCurIndex) {
            m_nCurIndex = index;
            QPointer<CSelfDrawnButton> self(this);
            emit SignalCurChanged();
            // A slot may have deleted the button; going on to the base class would then use freed
            // memory.
            if (!self)
                return;
        }
    }
    update();
    // Ends the press and emits clicked(), with the new index already set.
    CPushButton::mouseReleaseEvent(event);
}

} // namespace OstraGUIToolkit
