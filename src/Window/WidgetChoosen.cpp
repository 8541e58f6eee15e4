/*
 * Shows a sliding window of five widgets out of a longer row and keeps two arrows in step with it.
 * Adding, hiding and paging all end in GroupControl(), which shows or hides each widget and then
 * emits the highest useful index with the applied one. CWidgetChoosen turns that signal into the
 * enabled state of its arrows, whose clicks page the group again. Position and caller's choice
 * live as properties on the widgets themselves.
 */
#include "Window/WidgetChoosen.h"

#include "Button/PushButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVariant>

namespace OstraGUIToolkit {

namespace {

const char* const kWidgetIndexProperty = "__tarvel_widgetIndex__";
const char* const kControlByOutsideProperty = "__control_by_outside__";
// The 4 in "count - 4" belongs to this value: five widgets ending at position n start at n - 4.
// Change them together.
const int kShownWidgets = 5;

// A widget takes part until the caller hides it; a missing property means the caller has made no
// choice yet.
bool TakesPart(const QWidget* widget)
{
    const QVariant outside = widget->property(kControlByOutsideProperty);
    return !outside.isValid() || outside.toBool();
}

CPushButton* MakeArrow(const char* iconPath, QWidget* parent)
{
    auto* button = new CPushButton(parent);
    button->setFixedSize(15, 32);
    button->setIcon(QIcon(QString::fromLatin1(iconPath)));
    return button;
}

} // namespace

CWidgetGroup::CWidgetGroup(QWidget* parent)
    : QWidget(parent)
    , m_pLayout(new QHBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

CWidgetGroup::~CWidgetGroup()
{
    // This empties only the layout and the list. Widgets that are still children of the group are
    // deleted afterwards by the QWidget destructor.
    Clear();
}

void CWidgetGroup::AddWidget(QWidget* pWidget)
{
    if (!pWidget || m_listWidget.contains(pWidget))
        return;
    m_listWidget.append(pWidget);
    // Set after the append, so positions start at 1. The size includes entries of deleted widgets,
    // which keeps a new position from repeating an old one.
    pWidget->setProperty(kWidgetIndexProperty, m_listWidget.size());
    m_pLayout->addWidget(pWidget, 0);
    GroupControl(m_iGroupIndex);
}

void CWidgetGroup::SetWidgetVisible(QWidget* pWidget, bool bVisible)
{
    if (!pWidget || !m_listWidget.contains(pWidget))
        return;
    pWidget->setVisible(bVisible);
    pWidget->setProperty(kControlByOutsideProperty, bVisible);
    // The window has the last word: a widget the caller shows is hidden again here if it lies
    // outside the five places.
    GroupControl(m_iGroupIndex);
}

void CWidgetGroup::GroupControl(int index)
{
    int count = 0;
    for (const QPointer<QWidget>& widget : qAsConst(m_listWidget)) {
        if (widget && TakesPart(widget))
            ++count;
    }
    // Below 1 the index is kept only while it is not above count - 4.
    m_iGroupIndex = index < 0 && count - 4 < index ? 1 : index;

    int shown = 0;
    for (const QPointer<QWidget>& widget : qAsConst(m_listWidget)) {
        if (!widget)
            continue;
        const QVariant position = widget->property(kWidgetIndexProperty);
        if (!position.isValid())
            continue;
        // Uses the index as passed, not the stored one, and so does the signal below.
        if (position.toInt() < index || shown >= kShownWidgets) {
            widget->hide();
        } else if (TakesPart(widget)) {
            widget->show();
            // Only shown widgets are counted, so one hidden by the caller lets the window reach
            // one position further.
            ++shown;
        } else {
            widget->hide();
        }
    }
    emit SignalUpdateGroupIndex(HighestUsefulIndex(), index);
}

int CWidgetGroup::HighestUsefulIndex() const
{
    // Positions count the widgets the caller hid, so the index that shows
    // the last five taking-part widgets follows the one just in front of them.
    QList<int> positions;
    for (const QPointer<QWidget>& widget : m_listWidget) {
        if (widget && TakesPart(widget))
            positions.append(widget->property(kWidgetIndexProperty).toInt());
    }
    if (positions.size() < kShownWidgets)
        return positions.size() - 4;
    if (positions.size() == kShownWidgets)
        return 1;
    // Seven widgets at 1 to 7: the entry before the last five is 2, giving 3. If the caller hid
    // position 2 of eight, the list is 1, 3, 4, 5, 6, 7, 8 and the result is 4.
    return positions.at(positions.size() - kShownWidgets - 1) + 1;
}

void CWidgetGroup::PreviousGroup()
{
    GroupControl(m_iGroupIndex - 1);
}

void CWidgetGroup::NextGroup()
{
    // A step is one position, not five: from 1 to 2, widget 1 leaves and the next one comes in.
    // Stepping past a position the caller hid changes nothing on screen. No bound is checked here;
    // CWidgetChoosen limits paging by disabling its arrows.
    GroupControl(m_iGroupIndex + 1);
}

void CWidgetGroup::Clear()
{
    for (const QPointer<QWidget>& widget : qAsConst(m_listWidget)) {
        if (widget)
            m_pLayout->removeWidget(widget);
    }
    // The properties stay on the widgets: one added again gets a new position but keeps the
    // caller's earlier visibility choice.
    m_listWidget.clear();
}

CWidgetChoosen::CWidgetChoosen(QWidget* parent)
    : QWidget(parent)
    , m_pLayout(new QHBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLeftButton = MakeArrow(":/OstraGUIToolkit/Timeslider/Images/Timeslider/MultiMoveLeft.png", this);
    m_pRightButton = MakeArrow(":/OstraGUIToolkit/Timeslider/Images/Timeslider/MultiMoveRight.png", this);
    m_pWidgetGroup = new CWidgetGroup(this);

    m_pLayout->addWidget(m_pLeftButton);
    m_pLayout->addItem(new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred));
    m_pLayout->addWidget(m_pWidgetGroup);
    m_pLayout->addItem(new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred));
    m_pLayout->addWidget(m_pRightButton);

    // These connections are matched by text at run time, so a renamed signal or slot still
    // compiles but no longer connects.
    connect(m_pLeftButton, SIGNAL(clicked()), this, SLOT(OnPreviousGroup()));
    connect(m_pRightButton, SIGNAL(clicked()), this, SLOT(OnNextGroup()));
    connect(m_pWidgetGroup, SIGNAL(SignalUpdateGroupIndex(int, int)), this, SLOT(OnUpdateGroupIndex(int, int)));
}

CWidgetChoosen::~CWidgetChoosen() = default;

void CWidgetChoosen::AddWidget(QWidget* pWidget)
{
    m_pWidgetGroup->AddWidget(pWidget);
}

void CWidgetChoosen::SetWidgetVisible(QWidget* pWidget, bool bVisible)
{
    m_pWidgetGroup->SetWidgetVisible(pWidget, bVisible);
}

void CWidgetChoosen::OnUpdateGroupIndex(int iGroupCnt, int iGroupIndex)
{
    // Tried in order. The first row never holds; an index past the count
    // keeps the arrows, so paging back from there stays possible.
    if (iGroupIndex < 0 && iGroupIndex > iGroupCnt) {
        m_pLeftButton->setEnabled(false);
        m_pRightButton->setEnabled(false);
    } else if (iGroupIndex <= 1) {
        m_pLeftButton->setEnabled(false);
        m_pRightButton->setEnabled(iGroupCnt > 1);
    } else if (iGroupIndex == iGroupCnt) {
        m_pLeftButton->setEnabled(true);
        m_pRightButton->setEnabled(false);
    } else if (iGroupIndex < iGroupCnt) {
        m_pLeftButton->setEnabled(true);
        m_pRightButton->setEnabled(true);
    }
}

void CWidgetChoosen::OnNextGroup()
{
    m_pWidgetGroup->NextGroup();
}

void CWidgetChoosen::OnPreviousGroup()
{
    m_pWidgetGroup->PreviousGroup();
}

} // namespace OstraGUIToolkit
