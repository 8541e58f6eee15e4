/*
 * Turns typed keywords into a current row in an item view. The search widget passes on the filter
 * edit's and button's signals, and the locating widget connects to those signals of its own base.
 * A changed text or model runs ApplyFilter, which hands the keywords to the model's header and
 * selects the first match; a search request steps on from the current row. Both collect their
 * matches afresh through MatchNext, so no list of indexes can go stale between calls.
 */
#include "LineEdit/SearchLineEdit.h"

#include "Button/PushButton.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/Validator.h"
#include "ui_SearchLineEdit.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>

#include <algorithm>

namespace OstraGUIToolkit {

namespace {

// The header role under which the models find the keywords to mark.
const int knKeywordsRole = 407;

// "  ab  cd " gives "ab" and "cd". Dropping the empty parts matters, because an empty keyword is
// contained in any text and would match each row. Tabs do not separate.
QStringList SplitKeywords(const QString& strText)
{
    return strText.split(" ", Qt::SkipEmptyParts);
}

// One keyword in one column is enough, so more keywords widen the result.
bool RowContainsAny(const QAbstractItemModel* pModel, int nRow, const QModelIndex& parent,
                    const QStringList& keywords)
{
    const int nColumns = pModel->columnCount(parent);
    for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
        const QString strText = pModel->index(nRow, nColumn, parent).data(Qt::DisplayRole).toString();
        for (const QString& strKeyword : keywords) {
            if (strText.contains(strKeyword, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

// A row is added before its children, and these before its next sibling: with A holding A1 and
// followed by B, the order is A, A1, B. Stepping relies on this order. Children are looked up
// below column 0, and a child can match when its parent does not. Rows that a model has yet to
// fetch are not searched.
void CollectMatches(const QAbstractItemModel* pModel, const QModelIndex& parent, const QStringList& keywords,
                    QModelIndexList& matches)
{
    const int nRows = pModel->rowCount(parent);
    for (int nRow = 0; nRow < nRows; ++nRow) {
        const QModelIndex first = pModel->index(nRow, 0, parent);
        if (RowContainsAny(pModel, nRow, parent, keywords))
            matches.append(first);
        if (pModel->hasChildren(first))
            CollectMatches(pModel, first, keywords, matches);
    }
}

// Matches are column-0 indexes while the current cell may sit in any column.
bool IsSameRow(const QModelIndex& a, const QModelIndex& b)
{
    // The parent has to be compared as well, since row 0 exists below each parent that has
    // children.
    return a.row() == b.row() && a.parent() == b.parent() && a.model() == b.model();
}

} // namespace

CSearchLineEdit::CSearchLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CSearchLineEditUi)
{
    m_pUi->setupUi(this);
    m_pUi->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_pUi->m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CSearchLineEdit::SignalFilterChanged);
    connect(m_pUi->m_pFilterLineEdit, &QLineEdit::returnPressed, this, &CSearchLineEdit::SignalSearch);
    connect(m_pUi->m_pSearchBtn, &QAbstractButton::clicked, this, &CSearchLineEdit::SignalSearch);
    connect(m_pUi->m_pFilterLineEdit, &CLineEdit::SignalFocusIn, this, &CSearchLineEdit::SignalFocusIn);
}

CSearchLineEdit::~CSearchLineEdit()
{
    // Frees just the struct of pointers; the widgets are children of this one and go with it.
    delete m_pUi;
}

void CSearchLineEdit::SetPlaceholderText(const QString& strText)
{
    m_pUi->m_pFilterLineEdit->setPlaceholderText(strText);
}

QString CSearchLineEdit::GetCurrentFilterText() const
{
    return m_pUi->m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetFocusToLineEdit()
{
    m_pUi->m_pFilterLineEdit->setFocus(Qt::OtherFocusReason);
}

void CSearchLineEdit::SetFocusToButton()
{
    m_pUi->m_pSearchBtn->setFocus(Qt::OtherFocusReason);
}

bool CSearchLineEdit::LineEditHasFocus()
{
    return m_pUi->m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetSelectContent(int nStart, int nLength)
{
    m_pUi->m_pFilterLineEdit->setSelection(nStart, nLength);
}

void CSearchLineEdit::SetTooltipToLineEdit(const QString& strToolTip)
{
    m_pUi->m_pFilterLineEdit->setToolTip(strToolTip);
}

void CSearchLineEdit::SetMaxLineEditLength(int nBytes, QObject* pParent)
{
    // Without a parent the validator dies with the field.
    QObject* pOwner = pParent ? pParent : m_pUi->m_pFilterLineEdit;
    // A parent that is given owns the validator, so the limit ends when that parent is destroyed.
    m_pUi->m_pFilterLineEdit->setValidator(new CRegExpValidator(nBytes, pOwner));
}

void CSearchLineEdit::ClearFilterText()
{
    m_pUi->m_pFilterLineEdit->clear();
}

void CSearchLineEdit::SetTabOrderWidget(QWidget* pBefore, QWidget* pAfter)
{
    // Each call puts its second widget behind its first, so the chain is built from front to back.
    if (pBefore)
        setTabOrder(pBefore, m_pUi->m_pFilterLineEdit);
    setTabOrder(m_pUi->m_pFilterLineEdit, m_pUi->m_pSearchBtn);
    if (pAfter)
        setTabOrder(m_pUi->m_pSearchBtn, pAfter);
}

CLocationViewWidget::CLocationViewWidget(QWidget* parent)
    : CSearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

void CLocationViewWidget::SetView(QAbstractItemView* pView)
{
    // Runs while m_pModel still names the old model. The kept filter is not applied to the new
    // view here; that waits for the next text or model change. Setting a view also ends a pause
    // made with SetSignalConnectFlag(true).
    DisconnectModel();
    m_pView = pView;
    ConnectModel();
}

void CLocationViewWidget::SetNotLocationKey(int nRole)
{
    m_nNotLocationRole = nRole;
}

void CLocationViewWidget::SetSignalConnectFlag(bool bDisconnect)
{
    if (bDisconnect)
        DisconnectModel();
    else
        ConnectModel();
}

void CLocationViewWidget::ConnectModel()
{
    DisconnectModel();
    // Read from the view on each call, so a model set on the view later is followed after the next
    // SetView or SetSignalConnectFlag(false). layoutChanged and rowsMoved are not connected, so a
    // reordering reported through them leaves the current row alone.
    m_pModel = m_pView ? m_pView->model() : nullptr;
    if (!m_pModel)
        return;
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CLocationViewWidget::OnDataChaned, Qt::UniqueConnection);
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CLocationViewWidget::OnDataChaned, Qt::UniqueConnection);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CLocationViewWidget::OnDataChaned, Qt::UniqueConnection);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CLocationViewWidget::OnDataChaned, Qt::UniqueConnection);
}

void CLocationViewWidget::DisconnectModel()
{
    // Drops all connections from the model to this object, whatever the signal.
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
}

QModelIndexList CLocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords, bool bFlag) const
{
    Q_UNUSED(bFlag)
    QModelIndexList matches;
    const QAbstractItemModel* pModel = m_pView ? m_pView->model() : nullptr;
    if (!pModel || keywords.isEmpty())
        return matches;
    CollectMatches(pModel, parent, keywords, matches);
    return matches;
}

void CLocationViewWidget::mousePressEvent(QMouseEvent* event)
{
    CSearchLineEdit::mousePressEvent(event);
}

bool CLocationViewWidget::IsNotLocated(const QModelIndex& index) const
{
    // Any valid value excludes the row, even false. Callers pass column-0 indexes, so the value
    // has to sit in column 0. With the initial role of -1 no row is excluded.
    return m_nNotLocationRole >= 0 && index.data(m_nNotLocationRole).isValid();
}

// autoScroll would scroll a shown view to the new current index.
void CLocationViewWidget::SetCurrentWithoutScrolling(const QModelIndex& index)
{
    const bool bAutoScroll = m_pView->hasAutoScroll();
    m_pView->setAutoScroll(false);
    m_pView->setCurrentIndex(index);
    m_pView->setAutoScroll(bAutoScroll);
}

void CLocationViewWidget::OnFilterChanged(QString strText)
{
    // The same text arriving again must not throw the user back from a later match to the first.
    if (!m_pView || !m_pView->model() || strText == m_strLastFilter)
        return;
    m_strLastFilter = strText;
    ApplyFilter(false);
}

void CLocationViewWidget::OnDataChaned()
{
    // Writing the header keywords may come back here through a model that
    // reports it as a data change.
    if (m_bApplying)
        return;
    // With keywords set, a model change makes the first match current again, even if the user had
    // stepped further.
    ApplyFilter(true);
}

void CLocationViewWidget::ApplyFilter(bool bKeepWhenNoKeywords)
{
    QAbstractItemModel* pModel = m_pView ? m_pView->model() : nullptr;
    if (!pModel)
        return;
    const QStringList keywords = SplitKeywords(m_strLastFilter);
    // Without keywords a model change has nothing to locate, and clearing the
    // current index would also clear the user's selection.
    if (bKeepWhenNoKeywords && keywords.isEmpty())
        return;

    // Restores the flag on each way out, including the early return below.
    QScopedValueRollback<bool> applying(m_bApplying, true);
    const int nColumns = pModel->columnCount();
    // An empty list is written too, which takes the old keywords out of the header.
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        pModel->setHeaderData(nColumn, Qt::Horizontal, QVariant(keywords), knKeywordsRole);

    QModelIndexList matches = MatchNext(QModelIndex(), keywords, false);
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [this](const QModelIndex& index) { return IsNotLocated(index); }),
                  matches.end());
    // The header writes and data reads above run model code and its receivers, which may have
    // destroyed the view.
    if (!m_pView)
        return;
    // Without a match the view is left with no current row.
    SetCurrentWithoutScrolling(QModelIndex());
    if (!matches.isEmpty())
        SetCurrentWithoutScrolling(matches.first());
}

void CLocationViewWidget::OnSearchNext()
{
    if (!m_pView || !m_pView->model())
        return;
    // Uses the text now in the field, not m_strLastFilter. An empty field gives no matches and so
    // clears the current row.
    QModelIndexList matches = MatchNext(QModelIndex(), SplitKeywords(GetCurrentFilterText()), true);
    if (matches.isEmpty()) {
        SetCurrentWithoutScrolling(QModelIndex());
        return;
    }
    const QModelIndex current = m_pView->currentIndex();
    // The current row stays in the list even if it is excluded, because it marks where to go on
    // from. With matches in rows 2, 5 and 8, where 5 is both excluded and current, the list stays
    // 2, 5, 8 and the step goes to 8.
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [this, &current](const QModelIndex& index) {
                                     return IsNotLocated(index) && !IsSameRow(index, current);
                                 }),
                  matches.end());
    // Here the matches were all excluded, and the view keeps its current row.
    if (matches.isEmpty())
        return;

    QModelIndex next;
    if (!current.isValid()) {
        next = matches.first();
    } else {
        const auto it = std::find_if(matches.cbegin(), matches.cend(),
                                     [&current](const QModelIndex& index) { return IsSameRow(index, current); });
        // A current row that is no match gives no starting point, so nothing moves.
        if (it == matches.cend())
            return;
        // With matches in rows 1, 4 and 7, the step from 4 goes to 7 and from 7 back to 1. A
        // single match is followed by itself.
        next = (it + 1 == matches.cend()) ? matches.first() : *(it + 1);
    }
    m_pView->setCurrentIndex(next);
    // Needed for views with autoScroll off; a tree view also expands the collapsed parents of the
    // row.
    m_pView->scrollTo(next, QAbstractItemView::EnsureVisible);
}

} // namespace OstraGUIToolkit
