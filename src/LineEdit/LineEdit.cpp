/*
 * Adds signals to QLineEdit and builds two special fields on top of it. The event handlers let
 * QLineEdit act first and emit afterwards, so receivers see the field in its new state, while the
 * password field filters events before they get that far. Text reports run through one slot, which
 * a subclass silences with m_bRestoringText while it undoes a change.
 */
#include "LineEdit/LineEdit.h"
#include "LineEdit/LineEdit_p.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace OstraGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, SIGNAL(editingFinished()), this, SLOT(OnEditingFinished()));
    connect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnEditingFinished()));
}

void CLineEdit::OnEditingFinished()
{
    if (m_bRestoringText)
        return;
    // For a field filled by code, setText("a") without focus reports "a" and cuts this connection,
    // so a following setText("b") reports nothing. Losing the focus ends the reports per change in
    // the same way.
    if (!hasFocus())
        disconnect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnEditingFinished()));
    emit SignalEditingFinished(text());
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    // cursorPosition() gives the clicked place only after QLineEdit has handled the press.
    QLineEdit::mousePressEvent(event);
    emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit SignalDoubleClicked();
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    // QLineEdit emits editingFinished in here, so SignalEditingFinished goes out before
    // SignalFocusOut.
    QLineEdit::focusOutEvent(event);
    emit SignalFocusOut();
}

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent)
    : CLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (PasswordInput::IsRefusedKey(event))
        return;
    CLineEdit::keyPressEvent(event);
}

QVariant CPasswordLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return CLineEdit::inputMethodQuery(query);
}

void CPasswordLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (PasswordInput::IsRefusedButton(event))
        return;
    CLineEdit::mousePressEvent(event);
}

void CPasswordLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // QLineEdit pastes on the release, so dropping the press alone would not stop it.
    if (PasswordInput::IsRefusedButton(event))
        return;
    CLineEdit::mouseReleaseEvent(event);
}

void CPasswordLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    PasswordInput::RefuseDrag(event);
}

void CPasswordLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    PasswordInput::RefuseDrag(event);
}

void CPasswordLineEdit::dropEvent(QDropEvent* event)
{
    PasswordInput::RefuseDrag(event);
}

CPlaceholdLineEdit::CPlaceholdLineEdit(QWidget* parent)
    : CLineEdit(parent)
{
}

void CPlaceholdLineEdit::SetToolTips(const QString& strToolTips)
{
    m_strToolTips = strToolTips;
}

void CPlaceholdLineEdit::setPlaceholderText(const QString& strText)
{
    setToolTip(strText);
    QLineEdit::setPlaceholderText(strText);
}

void CPlaceholdLineEdit::focusInEvent(QFocusEvent* event)
{
    setToolTip(m_strToolTips);
    // Bypasses CLineEdit's handler, which emits SignalFocusIn itself; the signal would go out
    // twice.
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

void CPlaceholdLineEdit::focusOutEvent(QFocusEvent* event)
{
    // With text in the field the focus tool tip stays.
    if (text().isEmpty() && !placeholderText().isEmpty())
        setToolTip(placeholderText());
    QLineEdit::focusOutEvent(event);
    emit SignalFocusOut();
}

} // namespace OstraGUIToolkit
