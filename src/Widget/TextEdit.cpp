#include "Widget/TextEdit.h"

#include "Core/InitGuiModule.h"
#include "Widget/ScrollBar.h"

#include <QTextCodec>
#include <QTextCursor>

namespace OstraGUIToolkit {

namespace {

// QChars of the character that ends at `end`: a surrogate pair is trimmed
// whole, never split.
int CharLengthBefore(const QString& text, int end)
{
    if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate())
        return 2;
    return 1;
}

// Most codecs used for limits encode every character on its own, so the
// bytes of a cut are the sum of its characters' bytes (see OnTextChanged for
// the others).
int ByteLength(QTextCodec* codec, const QString& text, int position, int length)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(text.constData() + position, length, &state).size();
}

// Moves `position` back over whole characters, down to `floor`, until
// `excess` bytes are covered.
int CutBackTo(QTextCodec* codec, const QString& text, int position, int floor, int& excess)
{
    while (excess > 0 && position > floor) {
        const int length = CharLengthBefore(text, position);
        excess -= ByteLength(codec, text, position - length, length);
        position -= length;
    }
    return position;
}

} // namespace

CTextEdit::CTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    Init();
}

CTextEdit::CTextEdit(const QString& text, QWidget* parent)
    : QTextEdit(text, parent)
{
    Init();
}

void CTextEdit::Init()
{
    setTabChangesFocus(true);
    setVerticalScrollBar(new CVerScrollBar(this));
    setHorizontalScrollBar(new CHorScrollBar(this));
    m_pTextCodec = GetGuiTextCodec();
    connect(this, &QTextEdit::textChanged, this, &CTextEdit::OnTextChanged);
}

void CTextEdit::SetMaxTextLength(int bytes)
{
    // A stricter limit: the history may hold texts above it (see OnTextChanged).
    if (bytes >= 0 && (m_nMaxTextLength < 0 || bytes < m_nMaxTextLength))
        document()->clearUndoRedoStacks();
    m_nMaxTextLength = bytes;
}

void CTextEdit::OnTextChanged()
{
    if (m_bTrimming)
        return;
    const QString text = toPlainText();
    if (m_nMaxTextLength < 0) {
        emit SignalTextChanged(text);
        return;
    }

    QTextCodec* codec = m_pTextCodec ? m_pTextCodec : GetGuiTextCodec();
    int excess = ConvertFromUnicode(text, codec).size() - m_nMaxTextLength;
    if (excess <= 0) {
        emit SignalTextChanged(text);
        return;
    }

    // Plain-text indices are document positions.
    const int cursor = qBound(0, textCursor().position(), text.size());
    const int cutStart = CutBackTo(codec, text, cursor, 0, excess);
    // Nothing left before the cursor (the host's own text leaves it at the
    // start): the rest comes off the end.
    const int tailStart = CutBackTo(codec, text, text.size(), cursor, excess);

    // Edited through a cursor, so the text stays plain.
    m_bTrimming = true;
    QTextCursor edit(document());
    edit.beginEditBlock();
    if (tailStart < text.size()) {
        edit.setPosition(tailStart);
        edit.setPosition(text.size(), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    if (cutStart < cursor) {
        edit.setPosition(cutStart);
        edit.setPosition(cursor, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    // A codec that keeps a state between characters (ISO-2022-JP switching
    // character sets) encodes the whole text longer than its characters one
    // by one: finish one character at a time from the end.
    const QString kept = toPlainText();
    int keptEnd = kept.size();
    while (keptEnd > 0 && ConvertFromUnicode(kept.left(keptEnd), codec).size() > m_nMaxTextLength)
        keptEnd -= CharLengthBefore(kept, keptEnd);
    if (keptEnd < kept.size()) {
        edit.setPosition(keptEnd);
        edit.setPosition(kept.size(), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
    // Undo must never bring back a text over the limit: it would be trimmed
    // again in the middle of the undo and the history could not be left.
    document()->clearUndoRedoStacks();
    m_bTrimming = false;

    QTextCursor moved = textCursor();
    moved.setPosition(qMin(cutStart, keptEnd));
    setTextCursor(moved);
    emit SignalTextChanged(toPlainText());
}

CTextBrowser::CTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setVerticalScrollBar(new CVerScrollBar(this));
    setHorizontalScrollBar(new CHorScrollBar(this));
}

} // namespace OstraGUIToolkit
