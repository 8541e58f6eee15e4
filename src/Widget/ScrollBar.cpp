/*
 * Adds a pair of page buttons to horizontal and vertical scroll bars. Each bar creates its buttons
 * hidden, connects their clicks to its own slots and moves them to its far end on every resize. A
 * click becomes a page-step action of the slider, so the value changes the same way as when the
 * bar itself pages.
 */
#include "Widget/ScrollBar.h"

#include "Button/ToolButton.h"

namespace OstraGUIToolkit {

namespace {

CToolButton* CreatePageButton(QWidget* parent, const QString& objectName)
{
    // The bar is the parent, so it deletes the button.
    auto* button = new CToolButton(parent);
    button->setObjectName(objectName);
    button->hide();
    return button;
}

// Puts the pair at the far end of the bar, `last` at the very end.
void PlaceAtEnd(const QScrollBar* bar, CToolButton* first, CToolButton* last)
{
    if (bar->orientation() == Qt::Horizontal) {
        // In a bar 200 wide with buttons 16 wide, `first` goes to 168 and `last` to 184. Sizes are
        // read now, so a button resized later stays put until the bar's next resize.
        first->move(bar->width() - first->width() - last->width(), 0);
        last->move(bar->width() - last->width(), 0);
    } else {
        first->move(0, bar->height() - first->height() - last->height());
        last->move(0, bar->height() - last->height());
    }
}

} // namespace

CScrollBar::CScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
}

CScrollBar::CScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}

CHorScrollBar::CHorScrollBar(QWidget* parent)
    : CScrollBar(Qt::Horizontal, parent)
    , m_pLeftToolButton(CreatePageButton(this, QStringLiteral("m_pLeftToolButton")))
    , m_pRightToolButton(CreatePageButton(this, QStringLiteral("m_pRightToolButton")))
{
    connect(m_pLeftToolButton, &CToolButton::clicked, this, &CHorScrollBar::OnLeftPageBtnClicked);
    connect(m_pRightToolButton, &CToolButton::clicked, this, &CHorScrollBar::OnRightPageBtnClicked);
}

void CHorScrollBar::resizeEvent(QResizeEvent* event)
{
    CScrollBar::resizeEvent(event);
    // No layout manages the buttons; without this call they would stay where the old size put
    // them.
    PlaceAtEnd(this, m_pLeftToolButton, m_pRightToolButton);
}

void CHorScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
}

void CHorScrollBar::OnLeftPageBtnClicked()
{
    // Subtracts pageStep() from the position and stops at the minimum, so a click there changes
    // nothing.
    triggerAction(QAbstractSlider::SliderPageStepSub);
}

void CHorScrollBar::OnRightPageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepAdd);
}

CVerScrollBar::CVerScrollBar(QWidget* parent)
    : CScrollBar(Qt::Vertical, parent)
    , m_pPreToolButton(CreatePageButton(this, QStringLiteral("m_pPreToolButton")))
    , m_pNextToolButton(CreatePageButton(this, QStringLiteral("m_pNextToolButton")))
{
    connect(m_pPreToolButton, &CToolButton::clicked, this, &CVerScrollBar::OnPrePageBtnClicked);
    connect(m_pNextToolButton, &CToolButton::clicked, this, &CVerScrollBar::OnNextPageBtnClicked);
}

void CVerScrollBar::resizeEvent(QResizeEvent* event)
{
    CScrollBar::resizeEvent(event);
    PlaceAtEnd(this, m_pPreToolButton, m_pNextToolButton);
}

void CVerScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
}

void CVerScrollBar::OnPrePageBtnClicked()
{
    triggerAction(QAbstractSlider::SliderPageStepSub);
}

void CVerScrollBar::OnNextPageBtnClicked()
{
    // The vertical value grows downwards, so adding a page step moves towards the bottom.
    triggerAction(QAbstractSlider::SliderPageStepAdd);
}

} // namespace OstraGUIToolkit
