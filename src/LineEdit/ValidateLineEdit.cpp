/*
 * Refuses text that matches a pattern by putting the last accepted text back and showing a tool
 * tip. OnTextChanged checks each change, whether typed, pasted or set by code, and announces
 * accepted text through SignalTextChanged. The two derived fields differ just in the characters
 * and message they hand to SetRegExp.
 */
#include "LineEdit/ValidateLineEdit.h"

#include "ToolTip/ToolTip.h"

#include <QScopedValueRollback>
#include <QStringList>

namespace OstraGUIToolkit {

namespace {

// The characters file names may not hold, in pattern order.
const QString& FileNameChars()
{
    static const QString chars = QStringLiteral("\\/:*?\"<>|");
    return chars;
}

// One group of alternatives, so that one occurrence anywhere matches.
QRegExp ForbiddenPattern(const QString& strChars)
{
    // Escaping keeps characters such as * and | literal: "*|" becomes (\*|\|). An empty strChars
    // would give (), which matches any text and so refuses all input.
    QStringList alternatives;
    for (const QChar ch : strChars)
        alternatives.append(QRegExp::escape(QString(ch)));
    return QRegExp(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace

CValidateLineEdit::CValidateLineEdit(QWidget* parent)
    : CLineEdit(parent)
{
    // Checked before the base reports text changes, so that the base only
    // ever reports text the field keeps.
    disconnect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnEditingFinished()));
    connect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnTextChanged(const QString&)));
    // The base slot also runs after a refused change, but it reads text(), which by then is the
    // restored text. Its own disconnecting leaves OnTextChanged connected, so the check goes on.
    connect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnEditingFinished()));
    m_regExp = ForbiddenPattern(FileNameChars());
}

void CValidateLineEdit::SetRegExp(const QRegExp& regExp, const QString& strMessage)
{
    // Text already in the field is not checked until it next changes.
    m_regExp = regExp;
    m_strMessage = strMessage;
    m_bMessageSet = true;
}

void CValidateLineEdit::OnTextChanged(QString strText)
{
    if (m_regExp.indexIn(strText, 0) != -1) {
        {
            QScopedValueRollback<bool> restoring(m_bRestoringText, true);
            // Typing / after "ab" gives "ab/", which matches, and "ab" is put back. This calls the
            // slot again with "ab", which equals m_strLastText, so no signal goes out. The cursor
            // ends up behind the text.
            setText(m_strLastText);
        }
        // Translated on every showing, so a translator installed later counts.
        const QString strMessage = m_bMessageSet ? m_strMessage
                                                 : tr("Input cannot contain any of the following characters:")
                                                       + QStringLiteral("\n / \\ : * ? \" < > |");
        CToolTip::ShowText(mapToGlobal(QPoint(0, 0)), strMessage, nullptr);
        return;
    }
    if (strText != m_strLastText) {
        m_strLastText = strText;
        emit SignalTextChanged(strText);
    }
}

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent)
    : CValidateLineEdit(parent)
{
    // This message is translated once, at construction, and not on each showing.
    SetRegExp(ForbiddenPattern(QLatin1Char('\'') + FileNameChars()),
              tr("Input cannot contain any of the following characters:") + QLatin1Char('\n')
                  + QStringLiteral(" ' / \\ : * ? \" < > |"));
}

CValidateLineEditCSVEx::CValidateLineEditCSVEx(QWidget* parent)
    : CValidateLineEdit(parent)
{
    // The line feed comes in through pasted or set text, as Return inserts nothing in a QLineEdit.
    SetRegExp(ForbiddenPattern(QLatin1Char('\'') + FileNameChars() + QStringLiteral(",\n")),
              tr("Input cannot contain any of the following characters:") + QLatin1Char('\n')
                  + QStringLiteral(" ' / \\ : * ? \" < > | , ") + tr("Enter"));
}

} // namespace OstraGUIToolkit
