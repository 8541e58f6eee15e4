/*
 * An editable combo box gets its own completion list, a view on a filter proxy over the combo
 * box's model. Typed text sets the proxy's pattern and then opens or resizes the list; a click or
 * an accepting key goes through Activate, which maps the filtered row back to the model's row.
 * While the list is open it receives the keys, and eventFilter decides which stay with it and
 * which go on to the field.
 */
#include "ComboBox/FilterComboBox.h"

#include "ComboBox/ComboPopupGeometry_p.h"
#include "ItemView/ListView.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace OstraGUIToolkit {

CFilterComboBox::CFilterComboBox(QWidget* parent)
    : CComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(true);
    // Editing makes a default completer; the filtered list takes its place.
    setCompleter(nullptr);

    CListView* pDropDown = new CListView(nullptr);
    setView(pDropDown);

    m_pCompletionList = new CListView(nullptr);
    m_pCompletionList->setWindowFlags(Qt::Popup);
    // Set before the focus proxy: once a proxy is in place setFocusPolicy is passed on to it, and
    // the combo box itself would stop taking focus.
    m_pCompletionList->setFocusPolicy(Qt::NoFocus);
    m_pCompletionList->setAttribute(Qt::WA_SetStyle);
    m_pCompletionList->setFocusProxy(this);
    m_pCompletionList->installEventFilter(this);

    m_pFilterProxy = new QSortFilterProxyModel(this);
    m_pFilterProxy->setFilterKeyColumn(0);
    m_pFilterProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pCompletionList->setModel(m_pFilterProxy);

    // Slots run in the order they were connected, so the proxy has filtered by the time
    // OnShowFilterCompletion counts its rows.
    connect(lineEdit(), SIGNAL(textEdited(QString)), m_pFilterProxy, SLOT(setFilterWildcard(QString)));
    connect(lineEdit(), SIGNAL(textEdited(QString)), this, SLOT(OnShowFilterCompletion()));
    connect(m_pCompletionList, SIGNAL(clicked(QModelIndex)), this, SLOT(OnComplete(QModelIndex)));
    // A click gets here through OnComplete and Activate; the accepting keys have hidden the list
    // before.
    connect(this, SIGNAL(SignalActivated(QModelIndex)), m_pCompletionList, SLOT(hide()));
    connect(pDropDown, SIGNAL(SignalModelChanged()), this, SLOT(OnModelChanged()));

    m_pFilterProxy->setSourceModel(model());
}

CFilterComboBox::~CFilterComboBox()
{
    // The list has no parent, so it must be deleted by hand; the proxy is a child of the combo box
    // and goes later.
    delete m_pCompletionList;
    m_pCompletionList = nullptr;
}

void CFilterComboBox::OnModelChanged()
{
    m_pFilterProxy->setSourceModel(model());
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowGeometry(QRect());
}

void CFilterComboBox::OnComplete(QModelIndex miIndex)
{
    if (miIndex.isValid())
        Activate(miIndex);
}

void CFilterComboBox::Activate(const QModelIndex& miProxyIndex)
{
    // Mapped first because with a filter set, row 0 of the list can be row 7 of the model.
    const QModelIndex miSource = m_pFilterProxy->mapToSource(miProxyIndex);
    setCurrentIndex(miSource.row());
    emit SignalActivated(miSource);
}

void CFilterComboBox::ShowGeometry(const QRect& rect)
{
    const int iRows = m_pFilterProxy->rowCount();
    if (iRows == 0)
        return;

    const QRect screen = QApplication::desktop()->availableGeometry(this);
    int h = Internal::PopupListHeight(m_pCompletionList, iRows, maxVisibleItems());

    int iLineHeight = height();
    int w = width();
    QPoint anchor = mapToGlobal(QPoint(0, height() - 2));
    if (rect.isValid()) {
        iLineHeight = rect.height();
        w = rect.width();
        anchor = mapToGlobal(isRightToLeft() ? rect.bottomRight() : rect.bottomLeft());
    }
    h = std::max(h, m_pCompletionList->minimumHeight());

    // Also done while the list is shown, so it shrinks and grows with the number of matches.
    m_pCompletionList->setGeometry(Internal::PopupGeometry(screen, anchor, iLineHeight, w, h));
    if (!m_pCompletionList->isVisible())
        m_pCompletionList->show();
}

void CFilterComboBox::ForwardKey(QKeyEvent* event)
{
    QComboBox::event(event);
    if (event->isAccepted() || !m_pCompletionList->isVisible())
        ShowGeometry(QRect());
}

bool CFilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pCompletionList || watched != m_pCompletionList)
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::MouseButtonPress) {
        // A pop-up also gets the presses made outside it; those close the list and go no further.
        if (m_pCompletionList->testAttribute(Qt::WA_UnderMouse))
            return false;
        m_pCompletionList->hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    QKeyEvent* pKey = static_cast<QKeyEvent*>(event);
    const QModelIndex miCurrent = m_pCompletionList->currentIndex();
    const int iKey = pKey->key();
    switch (iKey) {
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pCompletionList->hide();
        ForwardKey(pKey);
        return true;

    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pCompletionList->hide();
        // Without a current row the key just closes the list and the typed text stays.
        if (miCurrent.isValid())
            Activate(miCurrent);
        return true;

    case Qt::Key_Up:
        // Swallowing the key at row 0 stops the move there; with no current row Up starts from the
        // last one, row 4 of 5.
        if (miCurrent.isValid())
            return miCurrent.row() == 0;
        m_pCompletionList->setCurrentIndex(m_pFilterProxy->index(m_pFilterProxy->rowCount() - 1, 0));
        return true;

    case Qt::Key_Down:
        if (miCurrent.isValid())
            return miCurrent.row() == m_pFilterProxy->rowCount() - 1;
        m_pCompletionList->setCurrentIndex(m_pFilterProxy->index(0, 0));
        return true;

    case Qt::Key_Home:
    case Qt::Key_End:
        // Plain Home and End move the cursor in the field; with Ctrl they go to the list.
        if (pKey->modifiers() & Qt::ControlModifier)
            return false;
        ForwardKey(pKey);
        return true;

    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;

    case Qt::Key_F4:
        if (pKey->modifiers() & Qt::AltModifier)
            m_pCompletionList->hide();
        ForwardKey(pKey);
        return true;

    default:
        ForwardKey(pKey);
        return true;
    }
}

} // namespace OstraGUIToolkit
