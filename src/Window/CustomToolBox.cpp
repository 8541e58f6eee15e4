/*
 * Stacks pages, each a title button above its widget, in one vertical layout where several can be
 * open at once. The private object keeps one record per page, in the same order as the layout, and
 * that list rather than QToolBox's own defines the indices. A click does not open or close
 * anything: it is reported by signal, and a call to SetExpandOrCollapseIndex() changes the state.
 * Removing a page and destroying its widget both end in the private OnWidgetDestroyed(), which
 * drops the button and the record.
 */
#include "Window/CustomToolBox.h"
#include "Window/CustomToolBox_p.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QVBoxLayout>

namespace OstraGUIToolkit {

namespace {

// Shared by all title buttons, so it identifies the kind of button, not one page.
const char* const kButtonObjectName = "wod_CustomToolBox_toolboxbutton";

} // namespace

CToolBox::CToolBox(QWidget* parent)
    : QToolBox(parent)
{
}

CToolBox::~CToolBox() = default;

void CToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    emit SingnalItemInserted(index);
}

CToolBoxButton::CToolBoxButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    // The width may shrink below the hint, but Minimum makes the hint the least height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // A click on a title leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

CToolBoxButton::~CToolBoxButton() = default;

void CToolBoxButton::SetExpanded(bool bExpanded)
{
    // Only records the state and repaints; SetExpandOrCollapseIndex() shows or hides the page to
    // match.
    m_bExpanded = bExpanded;
    update();
}

bool CToolBoxButton::IsExpanded() const
{
    return m_bExpanded;
}

QSize CToolBoxButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int iconExtent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
        iconSize = QSize(iconExtent + 10, iconExtent + 8);
    }
    // Width adds up, height is the larger part: with a 16 pixel icon (26 x 24) and text of 50 x 14
    // (50 x 22 with the padding) the hint is 76 x 24.
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    const QSize total(iconSize.width() + textSize.width(), qMax(iconSize.height(), textSize.height()));
    // globalStrut() is marked deprecated; the warning is silenced around this one call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return total.expandedTo(QApplication::globalStrut());
    QT_WARNING_POP
}

QSize CToolBoxButton::minimumSizeHint() const
{
    // An invalid size sets no minimum. With an icon the title may narrow to the icon plus 8,
    // cutting off the text.
    if (icon().isNull())
        return QSize();
    const int iconExtent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
    return QSize(iconExtent + 8, iconExtent + 8);
}

void CToolBoxButton::initStyleOption(QStyleOptionToolBox* option) const
{
    if (!option)
        return;
    option->initFrom(this);
    // Must follow initFrom(), which resets the state flags.
    if (m_bExpanded)
        option->state |= QStyle::State_Selected;
    option->text = text();
    option->icon = icon();
}

void CToolBoxButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionToolBox option;
    initStyleOption(&option);
    // The style gets the tool box, not the button, as the widget, so style-sheet rules for the
    // tabs of a QToolBox can apply.
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

CCustomToolBoxPrivate::CCustomToolBoxPrivate(CCustomToolBox* owner)
    : m_pOwner(owner)
{
}

CCustomToolBoxPrivate::~CCustomToolBoxPrivate()
{
    // Frees the records only; the title buttons are children of the tool box and go with it.
    qDeleteAll(m_listPage);
}

CCustomToolBoxPrivate::Page* CCustomToolBoxPrivate::GetPage(QWidget* pWidget) const
{
    if (!pWidget)
        return nullptr;
    for (Page* page : m_listPage) {
        if (page->pWidget == pWidget)
            return page;
    }
    return nullptr;
}

CCustomToolBoxPrivate::Page* CCustomToolBoxPrivate::GetPage(int index)
{
    return index >= 0 && index < m_listPage.size() ? m_listPage.at(index) : nullptr;
}

const CCustomToolBoxPrivate::Page* CCustomToolBoxPrivate::GetPage(int index) const
{
    return index >= 0 && index < m_listPage.size() ? m_listPage.at(index) : nullptr;
}

int CCustomToolBoxPrivate::IndexOfPage(const Page* page) const
{
    for (int i = 0; i < m_listPage.size(); ++i) {
        if (m_listPage.at(i) == page)
            return i;
    }
    // A null page ends here too, since the list holds no null; IndexOf() relies on this for
    // unknown widgets.
    return -1;
}

void CCustomToolBoxPrivate::UpdateToolBox()
{
    for (Page* page : qAsConst(m_listPage)) {
        // Buttons that already have the role are skipped, which saves a repaint.
        if (page->pButton->backgroundRole() != QPalette::Window) {
            page->pButton->setBackgroundRole(QPalette::Window);
            page->pButton->update();
        }
    }
}

void CCustomToolBoxPrivate::Relayout()
{
    // The widgets stay alive and in place; the new layout comes only after
    // the old one is gone, or Qt refuses a second one.
    delete m_pLayout;
    m_pLayout = new QVBoxLayout(m_pOwner);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Button and widget alternate, so page i takes layout positions 2i and 2i + 1.
    for (Page* page : qAsConst(m_listPage)) {
        m_pLayout->addWidget(page->pButton);
        m_pLayout->addWidget(page->pWidget);
    }
}

void CCustomToolBoxPrivate::OnWidgetDestroyed(QObject* pObject)
{
    // By pointer only: a widget in its destructor reads as a plain QWidget.
    if (!pObject)
        return;
    for (int i = 0; i < m_listPage.size(); ++i) {
        Page* page = m_listPage.at(i);
        if (page->pObject != pObject)
            continue;
        m_pLayout->removeWidget(page->pButton);
        m_pLayout->removeWidget(page->pWidget);
        // The page widget is not deleted: it is either being destroyed already or was handed over
        // by RemoveItem().
        delete page->pButton;
        m_listPage.removeAt(i);
        delete page;
        // The list has just changed under the loop, so it must not go on.
        return;
    }
}

void CCustomToolBoxPrivate::OnButtonClicked(QObject* pSender)
{
    for (const Page* page : qAsConst(m_listPage)) {
        if (page->pButton != pSender)
            continue;
        const int index = m_pOwner->IndexOf(page->pWidget);
        // One click emits both overloads, the index-only one first; the flag is the button's state
        // at the moment of the second.
        emit m_pOwner->SignalClickedItem(index);
        emit m_pOwner->SignalClickedItem(index, page->pButton->IsExpanded());
        return;
    }
}

CCustomToolBox::CCustomToolBox(QWidget* parent)
    : CToolBox(parent)
    , m_pPrivate(new CCustomToolBoxPrivate(this))
{
    // QToolBox keeps a pointer to its layout; nothing here uses it again.
    delete layout();
    m_pPrivate->m_pLayout = new QVBoxLayout(this);
    // Keep these settings equal to those in Relayout(), which replaces this layout when a page
    // goes in before another.
    m_pPrivate->m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pPrivate->m_pLayout->setSpacing(0);
    setBackgroundRole(QPalette::Button);
}

CCustomToolBox::~CCustomToolBox()
{
    // The page widgets outlive the private object: ~QWidget deletes them.
    for (const CCustomToolBoxPrivate::Page* page : qAsConst(m_pPrivate->m_listPage)) {
        // Left connected, destroyed() would reach OnWidgetDestroyed() after the private object is
        // gone.
        if (page->pWidget)
            disconnect(page->pWidget, &QObject::destroyed, this, &CCustomToolBox::OnWidgetDestroyed);
    }
    delete m_pPrivate;
}

int CCustomToolBox::AddItem(QWidget* pWidget, const QString& strText)
{
    // -1 is outside the list, so the page is appended.
    return InsertItem(-1, pWidget, QIcon(), strText);
}

int CCustomToolBox::AddItem(QWidget* pWidget, const QIcon& icon, const QString& strText)
{
    return InsertItem(-1, pWidget, icon, strText);
}

int CCustomToolBox::InsertItem(int index, QWidget* pWidget, const QString& strText)
{
    return InsertItem(index, pWidget, QIcon(), strText);
}

int CCustomToolBox::InsertItem(int index, QWidget* pWidget, const QIcon& icon, const QString& strText)
{
    if (!pWidget)
        return -1;
    connect(pWidget, &QObject::destroyed, this, &CCustomToolBox::OnWidgetDestroyed);
    // A new page starts closed.
    pWidget->hide();

    auto* page = new CCustomToolBoxPrivate::Page;
    page->pButton = new CToolBoxButton(this);
    page->pButton->setObjectName(QString::fromLatin1(kButtonObjectName));
    connect(page->pButton, &QAbstractButton::clicked, this, &CCustomToolBox::OnButtonClicked);
    page->pButton->setText(strText);
    page->pButton->setIcon(icon);
    page->pWidget = pWidget;
    // The address as a QObject, for comparison with the argument of destroyed().
    page->pObject = pWidget;

    QList<CCustomToolBoxPrivate::Page*>& pages = m_pPrivate->m_listPage;
    int result = 0;
    // With 3 pages, index 1 inserts before the second page, while -1, 3 or 7 append and return 3.
    if (index >= 0 && index < pages.size()) {
        pages.insert(index, page);
        // The record must be in the list first, because the new layout is filled from it.
        m_pPrivate->Relayout();
        result = index;
    } else {
        result = pages.size();
        pages.append(page);
        m_pPrivate->m_pLayout->addWidget(page->pButton);
        m_pPrivate->m_pLayout->addWidget(pWidget);
    }

    // A child added to a tool box already on screen stays hidden until it is shown.
    page->pButton->show();
    m_pPrivate->UpdateToolBox();
    // Comes last, so slots of SingnalItemInserted find the page complete and its index valid.
    itemInserted(result);
    return result;
}

void CCustomToolBox::RemoveItem(int index)
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    if (!page || !page->pWidget)
        return;
    QWidget* widget = page->pWidget;
    // The record goes now, so the widget's later destruction no longer concerns this class.
    disconnect(widget, &QObject::destroyed, this, &CCustomToolBox::OnWidgetDestroyed);
    // The widget stays a child of the tool box and is deleted with it unless the caller reparents
    // or deletes it first.
    widget->setParent(this);
    m_pPrivate->OnWidgetDestroyed(widget);
    // The page is already gone here, and the index is the one it had.
    itemRemoved(index);
}

QWidget* CCustomToolBox::GetWidget(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    return page ? page->pWidget : nullptr;
}

int CCustomToolBox::GetItemCount() const
{
    return m_pPrivate->m_listPage.size();
}

int CCustomToolBox::IndexOf(QWidget* pWidget) const
{
    // An unknown or null widget gives a null page and so -1.
    return m_pPrivate->IndexOfPage(m_pPrivate->GetPage(pWidget));
}

void CCustomToolBox::SetExpandOrCollapseIndex(int index, bool bExpand)
{
    CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    // An unchanged state emits no signal, so a slot that sets the same state again does not loop.
    if (!page || page->pButton->IsExpanded() == bExpand)
        return;
    page->pWidget->setVisible(bExpand);
    page->pButton->SetExpanded(bExpand);
    m_pPrivate->UpdateToolBox();
    // Emitted once page and button agree, so a slot can query the new state.
    emit SignalExpandOrCollapse(index, bExpand);
}

void CCustomToolBox::SetExpandOrCollapseWidget(QWidget* pWidget, bool bExpand)
{
    const int index = IndexOf(pWidget);
    if (index < 0) {
        qWarning("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        return;
    }
    SetExpandOrCollapseIndex(index, bExpand);
}

bool CCustomToolBox::IsExpanded(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    return page && page->pButton->IsExpanded();
}

void CCustomToolBox::SetItemEnabled(int index, bool bEnabled)
{
    CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    if (!page)
        return;
    page->pButton->setEnabled(bEnabled);
    page->pWidget->setEnabled(bEnabled);
}

bool CCustomToolBox::IsItemEnabled(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    // Also false while the tool box itself is disabled, whatever was set for the item.
    return page && page->pButton->isEnabled();
}

void CCustomToolBox::SetItemVisible(int index, bool bVisible)
{
    CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    if (!page)
        return;
    page->pButton->setVisible(bVisible);
    // The button keeps the expanded state while the item is hidden, so an open page comes back
    // open and a closed one stays closed.
    page->pWidget->setVisible(bVisible && page->pButton->IsExpanded());
}

bool CCustomToolBox::IsItemVisible(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    // Reads the title only, and stays false until the tool box itself is on screen.
    return page && page->pButton->isVisible();
}

void CCustomToolBox::SetItemTitleVisible(int index, bool bVisible)
{
    // Only the title changes; an expanded page stays visible without it.
    if (CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index))
        page->pButton->setVisible(bVisible);
}

void CCustomToolBox::SetItemText(int index, const QString& strText)
{
    if (CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index))
        page->pButton->setText(strText);
}

QString CCustomToolBox::GetItemText(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    // A bad index gives an empty string, the same as a page without text.
    return page ? page->pButton->text() : QString();
}

void CCustomToolBox::SetItemIcon(int index, const QIcon& icon)
{
    if (CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index))
        page->pButton->setIcon(icon);
}

QIcon CCustomToolBox::GetItemIcon(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    return page ? page->pButton->icon() : QIcon();
}

void CCustomToolBox::SetItemToolTip(int index, const QString& strToolTip)
{
    if (CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index))
        page->pButton->setToolTip(strToolTip);
}

QString CCustomToolBox::GetItemToolTip(int index) const
{
    const CCustomToolBoxPrivate::Page* page = m_pPrivate->GetPage(index);
    return page ? page->pButton->toolTip() : QString();
}

void CCustomToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_pPrivate->UpdateToolBox();
    // Past QToolBox, whose own page list is not used.
    QFrame::changeEvent(event);
}

void CCustomToolBox::OnButtonClicked()
{
    // Only here does sender() mean the button.
    m_pPrivate->OnButtonClicked(sender());
}

void CCustomToolBox::OnWidgetDestroyed(QObject* pObject)
{
    m_pPrivate->OnWidgetDestroyed(pObject);
}

} // namespace OstraGUIToolkit
