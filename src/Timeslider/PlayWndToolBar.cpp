/*
 * Spreads a left and a right group of widgets over one tool bar row and moves those that do not
 * fit into a frameless pop-up behind an extend button. Adding widgets only stores them; LayoutAll
 * places them when the bar is shown or its width changes. It lets GetTurningIndex fill the row and
 * report where space ran out, then puts the rest into the pop-up's two rows. ShowExtendWnd
 * positions the pop-up with the width LayoutAll stored, so a layout has to come first. The lists
 * hold guarded pointers, and deleted widgets are dropped before each fill.
 */
#include "Timeslider/PlayWndToolBar.h"

#include "Core/InitGuiModule.h"

#include "ui_PlayWndToolBar.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QResizeEvent>

namespace OstraGUIToolkit {

namespace {

// Room a widget takes in the row: its width plus one.
int RowWidth(const QWidget* widget)
{
    // QRect::right() is left plus width minus 1, hence the 2: a widget 24 wide at x 10 has right
    // 33 and takes 25.
    const QRect geometry = widget->geometry();
    return geometry.right() - geometry.left() + 2;
}

// Pop-up rows are sized from minimum widths, which the host controls.
int PopupRowWidth(const QList<QWidget*>& widgets)
{
    // Starts from the left and right margins of 9 that LayoutAll sets. Minimum widths of 30 and 40
    // give 18 + 31 + 41 = 90, and an empty list gives 18.
    int width = 18;
    for (const QWidget* widget : widgets)
        width += widget->minimumSize().width() + 1;
    return width;
}

// Adds the widgets before the row's spacer, which stays last.
void AddBeforeSpacer(QBoxLayout* layout, QSpacerItem* spacer, const QList<QWidget*>& widgets)
{
    // removeItem does not delete the spacer, so the same object can be added again. addWidget
    // takes a widget out of the layout it was in, which is how widgets move between the bar and
    // the pop-up.
    layout->removeItem(spacer);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addItem(spacer);
}

void MoveSpacerToEnd(QBoxLayout* layout, QSpacerItem* spacer)
{
    AddBeforeSpacer(layout, spacer, QList<QWidget*>());
}

QList<QWidget*> WidgetsFrom(const QList<QPointer<QWidget>>& widgets, int first)
{
    QList<QWidget*> result;
    for (int i = qMax(first, 0); i < widgets.size(); ++i)
        result.append(widgets.at(i).data());
    return result;
}

// A QPointer turns null when its widget is destroyed elsewhere, so the lists never keep a dangling
// pointer.
QList<QPointer<QWidget>> Guarded(const QList<QWidget*>& widgets)
{
    QList<QPointer<QWidget>> result;
    for (QWidget* widget : widgets)
        result.append(widget);
    return result;
}

void DropNull(QList<QPointer<QWidget>>& widgets)
{
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [](const QPointer<QWidget>& widget) { return widget.isNull(); }),
                  widgets.end());
}

} // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent)
    : QFrame(parent)
    , m_pUi(new Ui_CPlayWndToolBarUi)
    , m_pExtendWnd(nullptr)
{
    m_pUi->setupUi(this);

    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The frame is designed inside the bar but shown in the pop-up, a window of its own that the
    // bar still owns as parent.
    m_pUi->m_pFrameExtend->setParent(m_pExtendWnd);
    m_pUi->m_pFrameExtend->move(0, 0);
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setAttribute(Qt::WA_MouseTracking, true);
    m_pUi->m_pFrameToolBtns->setAttribute(Qt::WA_MouseTracking, true);

    connect(m_pUi->m_pBtnExtend, SIGNAL(clicked()), this, SLOT(ShowExtendWnd()));
}

CPlayWndToolBar::~CPlayWndToolBar()
{
    // Frees only the struct of pointers; the widgets themselves are deleted by their Qt parents.
    delete m_pUi;
}

// Replaces the stored group and leaves the layout alone, so widgets of the former group stay in
// the row until they are removed from it.
void CPlayWndToolBar::AddWidgets(CPlayWndToolBar::Side side, QList<QWidget*>& widgets)
{
    if (side == Left)
        m_listLeftWidgets = Guarded(widgets);
    else if (side == Right)
        m_listRightWidgets = Guarded(widgets);
}

void CPlayWndToolBar::AddWidgets(QList<QWidget*>& leftWidgets, QList<QWidget*>& rightWidgets)
{
    AddWidgets(Left, leftWidgets);
    AddWidgets(Right, rightWidgets);
}

// New widgets go to the outer ends of the bar. A left one becomes the last of its group to
// overflow, a right one the first.
void CPlayWndToolBar::AddExtraWidgets(CPlayWndToolBar::Side side, QWidget* widget)
{
    if (!widget)
        return;
    if (side == Left)
        m_listLeftWidgets.prepend(widget);
    else if (side == Right)
        m_listRightWidgets.append(widget);
}

// Takes the widgets out of the row's layout only. The objects live on, and those still in the
// stored lists are placed again by the next LayoutAll.
void CPlayWndToolBar::DeleteWidgets(QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (widget)
            m_pUi->hlayoutToolBtns->removeWidget(widget);
    }
}

void CPlayWndToolBar::SetToolBarContentsMargins(int left, int top, int right, int bottom)
{
    m_pUi->m_pToolBarLayout->setContentsMargins(left, top, right, bottom);
}

bool CPlayWndToolBar::IsMouseEnterExtend()
{
    return m_pExtendWnd->isActiveWindow()
           && m_pExtendWnd->rect().contains(m_pExtendWnd->mapFromGlobal(QCursor::pos()));
}

void CPlayWndToolBar::DropDeletedWidgets()
{
    DropNull(m_listLeftWidgets);
    DropNull(m_listRightWidgets);
}

// Returns -1 when everything fits, otherwise the first widget for the pop-up: its index in the
// left list, or 100 plus its index in the right list. A left index therefore has to stay below
// 100.
int CPlayWndToolBar::GetTurningIndex(int nLeftCount, int nRightCount)
{
    DropDeletedWidgets();
    // The counts may have been taken before deleted widgets were dropped, so they are cut to the
    // current sizes.
    nLeftCount = qBound(0, nLeftCount, m_listLeftWidgets.size());
    nRightCount = qBound(0, nRightCount, m_listRightWidgets.size());

    QHBoxLayout* row = m_pUi->hlayoutToolBtns;
    QSpacerItem* spacer = m_pUi->horizontalSpacer;
    QToolButton* extendBtn = m_pUi->m_pBtnExtend;
    const QRect bar = geometry();
    const int available = bar.right() - bar.left() - 17;
    const int extendWidth = extendBtn->width();
    int used = 0;

    for (int i = 0; i < nLeftCount; ++i) {
        QWidget* widget = m_listLeftWidgets.at(i);
        const int next = used + RowWidth(widget);
        if (next >= available) {
            MoveSpacerToEnd(row, spacer);
            row->addWidget(extendBtn);
            extendBtn->show();
            // The extend button needs room too, so the last placed widget may have to give way.
            // With 282 available, a button 20 wide and three widgets taking 90 each, a fourth
            // overflows at index 3; 270 + 20 exceeds 282, so 2 is returned.
            return (i > 0 && used + extendWidth > available) ? i - 1 : i;
        }
        row->addWidget(widget);
        used = next;
    }

    // Placed after the left group and before the right one, the spacer separates the two.
    MoveSpacerToEnd(row, spacer);

    for (int j = 0; j < nRightCount; ++j) {
        QWidget* widget = m_listRightWidgets.at(j);
        const int next = used + RowWidth(widget);
        if (next > available) {
            row->addWidget(extendBtn);
            extendBtn->show();
            return (j > 0 && used + extendWidth + 1 > available) ? 100 + j - 1 : 100 + j;
        }
        row->addWidget(widget);
        used = next;
    }
    return -1;
}

void CPlayWndToolBar::LayoutAll()
{
    // Hidden first, because GetTurningIndex shows the button again only on overflow.
    m_pUi->m_pBtnExtend->hide();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(100000);
    m_nExtendWidth = 0;

    const int turning = GetTurningIndex(m_listLeftWidgets.size(), m_listRightWidgets.size());
    setMinimumHeight(26);
    if (turning < 0)
        return;

    int bottomWidth = 18;
    QList<QWidget*> topWidgets;
    // An overflow on the left sends the remaining left widgets to the bottom row and the whole
    // right group to the top row. On the right, a result of 102 sends the right widgets from index
    // 2 on to the top row.
    if (turning < 100) {
        m_pUi->m_pFrameExtendBottom->show();
        const QList<QWidget*> bottomWidgets = WidgetsFrom(m_listLeftWidgets, turning);
        AddBeforeSpacer(m_pUi->hlayoutExtendBottom, m_pUi->horizontalSpacer_3, bottomWidgets);
        bottomWidth = PopupRowWidth(bottomWidgets);
        topWidgets = WidgetsFrom(m_listRightWidgets, 0);
    } else {
        m_pUi->m_pFrameExtendBottom->hide();
        topWidgets = WidgetsFrom(m_listRightWidgets, turning - 100);
    }

    AddBeforeSpacer(m_pUi->hlayoutExtendTop, m_pUi->horizontalSpacer_2, topWidgets);
    const int topWidth = PopupRowWidth(topWidgets);

    m_nExtendWidth = qMax(topWidth, bottomWidth);
    m_pUi->hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    // Each widget adds at least 1 to the initial 18, so a width below 19 means that the bottom row
    // is empty and one row's height is enough.
    if (bottomWidth < 19) {
        m_pUi->m_pFrameExtend->resize(m_nExtendWidth, 31);
    } else {
        m_pUi->hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
        m_pUi->m_pFrameExtend->resize(m_nExtendWidth, 57);
    }
    m_pExtendWnd->resize(m_pUi->m_pFrameExtend->size());
}

void CPlayWndToolBar::ShowExtendWnd()
{
    // The pop-up needs the focus because eventFilter closes it when the focus is lost.
    m_pExtendWnd->setFocus();

    const QRect button = m_pUi->m_pBtnExtend->geometry();
    // Aligns the right edges of pop-up and button: with the button's right at 280 and a width of
    // 150, the pop-up starts at x 130.
    const QPoint global = mapToGlobal(QPoint(button.right() - m_nExtendWidth, button.bottom()));
    const QRect available = GetAvailableGeometry(QRect(global, m_pExtendWnd->size()), this);
    // Moved by the screen's edge: open above the bar.
    if (available.topLeft() == global)
        m_pExtendWnd->move(global);
    else
        m_pExtendWnd->move(available.left(), available.top() - height());
    m_pExtendWnd->show();
}

void CPlayWndToolBar::showEvent(QShowEvent* event)
{
    LayoutAll();
    QFrame::showEvent(event);
}

void CPlayWndToolBar::resizeEvent(QResizeEvent* event)
{
    // The split depends on width alone, so changes of height, such as from the minimum height set
    // in LayoutAll, cause no new layout.
    if (event->size().width() != event->oldSize().width())
        LayoutAll();
    QFrame::resizeEvent(event);
}

void CPlayWndToolBar::hideEvent(QHideEvent*)
{
    // The pop-up is a separate window and would stay open when the bar is hidden.
    m_pExtendWnd->hide();
}

void CPlayWndToolBar::leaveEvent(QEvent* event)
{
    emit SignalLeaveToolBar();
    QFrame::leaveEvent(event);
}

bool CPlayWndToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pExtendWnd) {
        // Leaving the pop-up closes it, and the bar as well unless the cursor has moved back onto
        // the bar.
        if (event->type() == QEvent::Leave) {
            m_pExtendWnd->hide();
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
                hide();
        } else if (event->type() == QEvent::FocusOut) {
            m_pExtendWnd->hide();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace OstraGUIToolkit
