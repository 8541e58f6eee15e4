/*
 * Runs a text field with a drop-down list of suggestions. Focus or an edit in the field stores the
 * text as typed and emits it, and the host's reply through SetTextList fills and shows the table.
 * Arrow keys move the table's current row, and the change signal of the table copies that row's
 * text into the field without counting it as typing. The typed text thus survives until it is put
 * back or Return accepts the shown text. The table can be deleted before this widget, so its
 * pointer is tested before use wherever a call comes from outside.
 */
#include "ItemView/SearchLineEditWidthTable.h"

#include "ItemView/TableWidget.h"
#include "LineEdit/LineEdit.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>

namespace OstraGUIToolkit {

namespace {

constexpr int kTableLineHeights = 10;

} // namespace

CSearchLineEditWidthTable::CSearchLineEditWidthTable(QWidget* parent)
    : QFrame(parent)
{
    setFocusPolicy(Qt::StrongFocus);

    m_pLineEdit = new CLineEdit(this);
    QSizePolicy policy = m_pLineEdit->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    m_pLineEdit->setSizePolicy(policy);

    // The table shares this frame's parent, so both have the same coordinate system and showEvent
    // can place the table from pos().
    m_pTableWidget = new CTableWidget(parent);

    auto* pLayout = new QGridLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pLineEdit, 0, 0, 1, 1);

    m_pTableWidget->header()->hide();
    m_pTableWidget->SetColumnCount(1);
    m_pTableWidget->ShowGridLine(false);
    m_pTableWidget->hide();
    m_pTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);

    ConnectLineEdit();
    connect(m_pLineEdit, &CLineEdit::SignalFocusOut, this, &CSearchLineEditWidthTable::OnSignalFocusOut);
    connect(m_pTableWidget.data(), &CTableWidget::SignalCurrentChanged, this,
            &CSearchLineEditWidthTable::OnTableIndexChanged);
}

CSearchLineEditWidthTable::~CSearchLineEditWidthTable()
{
    // Deleting null does nothing, so this also holds when the parent has already destroyed the
    // table.
    delete m_pTableWidget.data();
}

void CSearchLineEditWidthTable::ConnectLineEdit()
{
    m_connFocusIn = connect(m_pLineEdit, &CLineEdit::SignalFocusIn, this,
                            &CSearchLineEditWidthTable::OnLineEditFocusInOrDataChanged);
    m_connTextChanged = connect(m_pLineEdit, &QLineEdit::textChanged, this,
                                &CSearchLineEditWidthTable::OnLineEditFocusInOrDataChanged);
}

void CSearchLineEditWidthTable::SetLineEditTextQuietly(const QString& strText)
{
    // Only our two connections go: blocking the line edit's signals would
    // also silence its own text handling.
    disconnect(m_connFocusIn);
    disconnect(m_connTextChanged);
    // With the connections still in place, textChanged would store the suggestion as typed text
    // and make the host replace the list being walked.
    m_pLineEdit->setText(strText);
    ConnectLineEdit();
}

QString CSearchLineEditWidthTable::GetText() const
{
    return m_pLineEdit->text();
}

void CSearchLineEditWidthTable::SetTextList(QList<QString> lstText)
{
    if (!m_pTableWidget)
        return;
    // Cleared before the empty test, so that an empty list leaves no old rows for the arrow keys
    // to walk.
    m_pTableWidget->Clear();
    if (lstText.isEmpty()) {
        m_pTableWidget->hide();
        return;
    }
    m_pTableWidget->show();
    for (const QString& strText : lstText) {
        const int iRow = m_pTableWidget->AddBottomLevelItem();
        m_pTableWidget->SetText(iRow, 0, strText);
    }
}

void CSearchLineEditWidthTable::OnLineEditFocusInOrDataChanged()
{
    // Stored before the signal, so the typed text is already current if the host answers at once
    // with SetTextList.
    m_strTypedText = m_pLineEdit->text();
    emit SignalFocusInOrDataChanged(m_strTypedText);
}

void CSearchLineEditWidthTable::OnTableIndexChanged()
{
    if (!m_pTableWidget)
        return;
    // Dropping the current index also leads here; the invalid index then leaves the field alone,
    // and the restored typed text stays.
    const QModelIndex miCurrent = m_pTableWidget->currentIndex();
    if (miCurrent.isValid())
        SetLineEditTextQuietly(m_pTableWidget->GetText(miCurrent.row(), miCurrent.column()));
}

void CSearchLineEditWidthTable::HideTable()
{
    if (m_pTableWidget && m_pTableWidget->isVisible())
        m_pTableWidget->hide();
}

void CSearchLineEditWidthTable::OnSignalFocusOut()
{
    HideTable();
}

void CSearchLineEditWidthTable::ResetToTypedText()
{
    SetLineEditTextQuietly(m_strTypedText);
    m_pTableWidget->clearSelection();
    // keyPressEvent looks at the current index to tell a walk in progress from a fresh start, so
    // clearing the selection alone would not do.
    m_pTableWidget->setCurrentIndex(QModelIndex());
}

void CSearchLineEditWidthTable::SetCurrentRow(int iRow)
{
    // With three rows and row 2 current, Down asks for row 3. An invalid index for it restores the
    // typed text, and the next Down starts again at row 0.
    const QModelIndex miIndex = m_pTableWidget->GetIndex(iRow, 0);
    if (miIndex.isValid())
        m_pTableWidget->setCurrentIndex(miIndex);
    else
        ResetToTypedText();
}

void CSearchLineEditWidthTable::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex miCurrent = m_pTableWidget ? m_pTableWidget->currentIndex() : QModelIndex();
    switch (event->key()) {
    case Qt::Key_Down:
        if (!m_pTableWidget)
            break;
        if (miCurrent.isValid())
            SetCurrentRow(miCurrent.row() + 1);
        else
            m_pTableWidget->setCurrentIndex(m_pTableWidget->GetIndex(0, 0));
        break;
    case Qt::Key_Up:
        if (!m_pTableWidget)
            break;
        if (miCurrent.isValid())
            SetCurrentRow(miCurrent.row() - 1);
        else
            m_pTableWidget->setCurrentIndex(m_pTableWidget->GetIndex(m_pTableWidget->GetRowCount() - 1, 0));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        HideTable();
        // The shown text, perhaps a suggestion, now counts as typed, so a later walk past an end
        // brings back this text. Nothing is emitted.
        m_strTypedText = m_pLineEdit->text();
        break;
    default:
        break;
    }
    // Handled keys are passed on as well.
    QWidget::keyPressEvent(event);
}

void CSearchLineEditWidthTable::focusOutEvent(QFocusEvent* event)
{
    // Covers the frame's own focus, which StrongFocus allows; the line edit's loss of focus
    // arrives by signal instead.
    QWidget::focusOutEvent(event);
    HideTable();
}

void CSearchLineEditWidthTable::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_pTableWidget)
        return;
    // A field 24 high in a frame at (10, 40) gives a table 240 high at (10, 64), directly below
    // the field.
    const int iHeight = m_pLineEdit->height();
    m_pTableWidget->resize(m_pLineEdit->width(), kTableLineHeights * iHeight);
    m_pTableWidget->move(pos() + QPoint(0, iHeight));
}

} // namespace OstraGUIToolkit
