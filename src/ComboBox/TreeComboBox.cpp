/*
 * Combo boxes drop down an item view inside a container window instead of the usual list.
 * CLocationComboBox places and shows the container, and with a shared model turns a clicked row
 * into the current item. CMultilevelComboBox keeps its model apart: the choice lives in the tree's
 * current index, and the combo box only carries its text as a single item. A press there runs from
 * the view through the container's SignalPressed to OnPressed, while changes of the tree's current
 * index arrive in OnCurrentSelChanged once SetModel has connected it.
 */
#include "ComboBox/TreeComboBox.h"

#include "ComboBox/ComboPopupGeometry_p.h"
#include "LineEdit/SearchLineEdit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDesktopWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

namespace OstraGUIToolkit {

CComboBoxTreeView::CComboBoxTreeView(QWidget* parent)
    : CTreeView(parent)
{
    setRootIsDecorated(false);
    ShowGridLine(false);
    header()->hide();
}

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* pView, bool bShowSearchLine, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_bShowSearchLine(bShowSearchLine)
{
    m_pLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    SetView(pView);
}

void CFilterViewContainer::SetView(QAbstractItemView* pView)
{
    if (!pView)
        return;

    CLocationViewWidget* pSearchLine = findChild<CLocationViewWidget*>();
    if (!pSearchLine) {
        pSearchLine = new CLocationViewWidget(this);
        m_pLayout->insertWidget(0, pSearchLine);
    }
    pSearchLine->SetView(pView);
    pSearchLine->setVisible(m_bShowSearchLine);

    // Handing in the held view again must not delete it.
    if (m_pView && m_pView != pView) {
        disconnect(m_pView, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
        disconnect(m_pView, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked);
        delete m_pView;
    }

    m_pView = pView;
    pView->setParent(this);
    pView->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pLayout->insertWidget(1, pView);
    pView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Unique, since the same view may be handed in again and would then send each signal twice.
    connect(pView, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed, Qt::UniqueConnection);
    connect(pView, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked, Qt::UniqueConnection);
}

QAbstractItemView* CFilterViewContainer::View() const
{
    return m_pView;
}

void CFilterViewContainer::ClearFilterText()
{
    if (CLocationViewWidget* pSearchLine = findChild<CLocationViewWidget*>())
        pSearchLine->ClearFilterText();
}

// A container without a combo box as parent, such as the default one of CLocationComboBox, does
// nothing here. Otherwise the press closes the pop-up, and the hit test decides whether it is
// replayed.
void CFilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    QComboBox* pComboBox = qobject_cast<QComboBox*>(parentWidget());
    if (!pComboBox)
        return;

    QStyleOptionComboBox option;
    option.initFrom(pComboBox);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QPoint ptPos = pComboBox->mapFromGlobal(event->screenPos().toPoint());
    const QStyle::SubControl enumHit =
        pComboBox->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, ptPos, pComboBox);
    // In an editable box only the arrow opens the pop-up; otherwise the whole box does. The
    // attribute below is set either way, so a hit from an earlier press does not linger.
    const bool bHit =
        pComboBox->isEditable() ? enumHit == QStyle::SC_ComboBoxArrow : enumHit != QStyle::SC_None;
    // A press over the combo box would reach it again and reopen the pop-up;
    // any other press is replayed to what lies beneath.
    setAttribute(Qt::WA_NoMouseReplay, bHit);
    hide();
}

CLocationComboBox::CLocationComboBox(QWidget* parent, bool bShareModel)
    : CComboBox(parent)
    , m_bShareModel(bShareModel)
{
    setEditable(true);
    // A tool-tip window without a parent does not receive presses made elsewhere, so the combo box
    // closes it itself: on an arrow press, on Escape, Return or Enter, and after a click on a row.
    SetViewContainer(new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, nullptr, Qt::ToolTip));
}

// A container that is a child of the combo box leaves its parent when deleted here, so it is not
// deleted twice.
CLocationComboBox::~CLocationComboBox()
{
    // Made without a parent, the container would outlive the combo box.
    delete m_pViewContainer;
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer* pContainer)
{
    if (!pContainer)
        return;
    // Handing in the held container again must not delete it.
    if (m_pViewContainer && m_pViewContainer != pContainer) {
        m_pViewContainer->removeEventFilter(this);
        disconnect(m_pViewContainer, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex);
        delete m_pViewContainer;
    }
    m_pViewContainer = pContainer;
    pContainer->hide();
    // Without a shared model a row of the view says nothing about the combo box's items, so the
    // click is left unconnected.
    if (m_bShareModel)
        connect(pContainer, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex,
                Qt::UniqueConnection);
}

void CLocationComboBox::SetLocationModel(QAbstractItemModel* pModel)
{
    if (m_bShareModel)
        QComboBox::setModel(pModel);
    if (m_pViewContainer) {
        m_pViewContainer->ClearFilterText();
        if (QAbstractItemView* pView = m_pViewContainer->View())
            pView->setModel(pModel);
    }
}

QAbstractItemView* CLocationComboBox::LocationView() const
{
    return m_pViewContainer ? m_pViewContainer->View() : nullptr;
}

QAbstractItemModel* CLocationComboBox::LocationModel() const
{
    QAbstractItemView* pView = LocationView();
    return pView ? pView->model() : nullptr;
}

void CLocationComboBox::SetLocationView(QAbstractItemView* pView)
{
    if (m_pViewContainer)
        m_pViewContainer->SetView(pView);
}

void CLocationComboBox::SetViewSize(int iWidth, int iHeight)
{
    m_iViewWidth = iWidth;
    m_iViewHeight = iHeight;
}

void CLocationComboBox::showPopup()
{
    ShowCompletionList();
}

// QComboBox's own list is not in use, so its hidePopup is not called. Unlike the plain hide()
// calls elsewhere, this also clears the search text.
void CLocationComboBox::hidePopup()
{
    if (m_pViewContainer) {
        m_pViewContainer->ClearFilterText();
        m_pViewContainer->hide();
    }
}

void CLocationComboBox::ShowCompletionList()
{
    QAbstractItemView* pView = LocationView();
    QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
    if (!pModel || pModel->rowCount() < 1)
        return;

    const QRect screen = QApplication::desktop()->availableGeometry(this);
    const QPoint anchor = mapToGlobal(QPoint(0, height() - 2));
    int h = m_iViewHeight;
    if (h == -1)
        h = Internal::PopupListHeight(pView, pModel->rowCount(), maxVisibleItems());
    h = std::max(h, pView->minimumHeight());

    const QRect geometry = Internal::PopupGeometry(screen, anchor, height(), width(), h);
    pView->setFixedWidth(geometry.width());
    // The fixed width has to change before setGeometry, which cannot go past it: a container still
    // fixed at 200 would stay at 200 under a box grown to 260.
    m_pViewContainer->setFixedWidth(geometry.width());
    m_pViewContainer->setGeometry(geometry);
    m_pViewContainer->layout()->activate();
    if (!m_pViewContainer->isVisible()) {
        m_pViewContainer->show();
        m_pViewContainer->activateWindow();
        m_pViewContainer->update();
    }
}

// Tests an item before its children, and those before its next sibling. With "Disk" holding "Docs"
// and a second "Docs" at the top level after it, the child is returned. An empty text is contained
// in every string and so finds the first item.
QModelIndex CLocationComboBox::ParseModel(QAbstractItemModel* pModel, const QModelIndex& miParent, QString strText)
{
    if (!pModel || pModel->rowCount(miParent) < 1)
        return QModelIndex();
    const int iRows = pModel->rowCount(miParent);
    for (int r = 0; r < iRows; ++r) {
        const QModelIndex miIndex = pModel->index(r, 0, miParent);
        if (miIndex.data(Qt::DisplayRole).toString().contains(strText, Qt::CaseSensitive))
            return miIndex;
        const QModelIndex miFound = ParseModel(pModel, miIndex, strText);
        if (miFound.isValid())
            return miFound;
    }
    return QModelIndex();
}

bool CLocationComboBox::IsAtValidRect() const
{
    const QPoint ptCursor = QCursor::pos();
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(ptCursor))
        return true;
    // Before its first show a window has Qt's default rectangle, which would
    // cover most of the screen.
    return m_pViewContainer && m_pViewContainer->isVisible()
           && QRect(m_pViewContainer->mapToGlobal(QPoint(0, 0)), m_pViewContainer->size()).contains(ptCursor);
}

void CLocationComboBox::OnLocationViewItem()
{
    QAbstractItemView* pView = LocationView();
    if (!pView)
        return;
    const QString strText = currentText();
    // An empty text would match the first item in ParseModel, so it clears the current index
    // instead; a text found nowhere clears it too.
    if (strText.isEmpty())
        pView->setCurrentIndex(QModelIndex());
    else
        pView->setCurrentIndex(ParseModel(pView->model(), QModelIndex(), strText));
}

void CLocationComboBox::OnSetCurrentIndex(QModelIndex miIndex)
{
    setCurrentIndex(miIndex.row());
    if (m_pViewContainer)
        m_pViewContainer->hide();
}

bool CLocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int iKey = static_cast<QKeyEvent*>(event)->key();
        // Taken here even when the pop-up is closed, so QComboBox does not act on these keys.
        if (iKey == Qt::Key_Escape || iKey == Qt::Key_Return || iKey == Qt::Key_Enter) {
            if (m_pViewContainer)
                m_pViewContainer->hide();
            return true;
        }
    }
    return QComboBox::event(event);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl enumHit =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->localPos().toPoint(), this);
    // Returning keeps the press from the base class, where a press on the arrow opens the pop-up
    // again.
    if (m_pViewContainer && m_pViewContainer->isVisible() && enumHit == QStyle::SC_ComboBoxArrow) {
        m_pViewContainer->hide();
        return;
    }
    CComboBox::mousePressEvent(event);
}

// The base constructor has made an editable box with a default container. SetViewContainer deletes
// that one and puts in a real pop-up with a search line and this box as parent, which the
// container's mousePressEvent needs.
CMultilevelComboBox::CMultilevelComboBox(QWidget* parent)
    : CLocationComboBox(parent, false)
{
    setEditable(false);
    CTreeView* pTree = new CTreeView(nullptr);
    pTree->header()->hide();
    pTree->SetColumnResizeToContents(0);
    pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    CFilterViewContainer* pContainer = new CFilterViewContainer(pTree, true, this, Qt::Popup);
    SetViewContainer(pContainer);
    SetViewSize(-1, 300);
    // Must follow the making of the container, whose SetView turns the horizontal bar off.
    pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(pContainer, &CFilterViewContainer::SignalPressed, this, &CMultilevelComboBox::OnPressed);
}

void CMultilevelComboBox::SetModel(QAbstractItemModel* pModel)
{
    // A host may have put a view of another kind in; it only loses the
    // expanding of the first row.
    QAbstractItemView* pView = LocationView();
    // Setting a model gives the view a new selection model, and the old one can live on, so the
    // connection is moved by hand: cut here and made anew after SetLocationModel.
    if (pView && pView->selectionModel())
        disconnect(pView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   &CMultilevelComboBox::OnCurrentSelChanged);
    SetLocationModel(pModel);
    if (!pView)
        return;
    if (QTreeView* pTree = qobject_cast<QTreeView*>(pView); pTree && pModel)
        pTree->expand(pModel->index(0, 0));
    if (pView->selectionModel())
        connect(pView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &CMultilevelComboBox::OnCurrentSelChanged);
}

QModelIndex CMultilevelComboBox::GetCurrentIndex() const
{
    QAbstractItemView* pView = LocationView();
    return pView ? pView->currentIndex() : QModelIndex();
}

void CMultilevelComboBox::SetCurrentIndex(const QModelIndex& miIndex)
{
    if (!miIndex.isValid()) {
        clear();
        return;
    }
    QAbstractItemView* pView = LocationView();
    if (!pView)
        return;
    // Setting the index that is already current raises no currentChanged, so the text is shown by
    // hand. This matters after an invalid index has emptied the box while the tree kept its
    // current item. Otherwise OnCurrentSelChanged shows the text and sends the signals.
    if (miIndex == pView->currentIndex())
        ShowItem(miIndex);
    else
        pView->setCurrentIndex(miIndex);
}

// Compares the text alone: when it is already shown, even for another item of the same text,
// nothing is touched. Otherwise the box is emptied, count() is 0, and the item inserted becomes
// the current one.
void CMultilevelComboBox::ShowItem(const QModelIndex& miIndex)
{
    const QString strText = miIndex.data(Qt::DisplayRole).toString();
    if (currentText() == strText)
        return;
    clear();
    insertItem(count(), QIcon(), strText, QVariant());
}

void CMultilevelComboBox::OnPressed(QModelIndex miIndex)
{
    if (!miIndex.isValid())
        return;
    hidePopup();
    // The view makes a pressed item current before it sends pressed, so OnCurrentSelChanged has
    // usually shown it. This catches an item that was current already while the box had been
    // emptied.
    if (currentText() != miIndex.data(Qt::DisplayRole).toString()) {
        ShowItem(miIndex);
        if (QAbstractItemView* pView = LocationView())
            pView->setCurrentIndex(miIndex);
    }
    // Sent for a repeated choice of the same item too, when SignalCurrentChanged stays silent.
    emit SignalPressed(miIndex);
}

void CMultilevelComboBox::OnCurrentSelChanged(QModelIndex miCurrent, QModelIndex miPrevious)
{
    if (miCurrent.isValid())
        ShowItem(miCurrent);
    else
        clear();
    emit SignalCurrentChanged(miCurrent, miPrevious);
    emit SignalCurrentIndexChanged(miCurrent);
}

void CMultilevelComboBox::OnDataChanged(QModelIndex miTopLeft, QModelIndex miRightBottom)
{
    Q_UNUSED(miRightBottom)
    QAbstractItemView* pView = LocationView();
    if (!pView || miTopLeft != pView->currentIndex())
        return;
    const QString strText = miTopLeft.data(Qt::DisplayRole).toString();
    // Item 0 is the single one ShowItem keeps; it is renamed in place, without clearing.
    if (strText != currentText())
        setItemText(0, strText);
}

} // namespace OstraGUIToolkit
