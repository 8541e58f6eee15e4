#ifndef OSTRAGUITOOLKIT_VALIDATOR_H
#define OSTRAGUITOOLKIT_VALIDATOR_H

#include "Core/GUIToolkitGlobal.h"

#include <QIntValidator>
#include <QRegExp>
#include <QRegExpValidator>

class QTextCodec;

namespace OstraGUIToolkit {

// Limits a text to a number of bytes in a text codec (device protocols keep
// names in fixed byte fields) and refuses a forbidden pattern. Both refusals
// remove the character before the cursor, so the last keystroke is undone in
// place. The pattern of the base class is the forbidden one; ".*" forbids
// nothing.
class OSTRAGUITOOLKIT_EXPORT CRegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    // A limit of -1 means no limit.
    explicit CRegExpValidator(int nMaxLength, QObject* parent = nullptr);
    explicit CRegExpValidator(const QRegExp& regExp, QObject* parent = nullptr);
    CRegExpValidator(int nMaxLength, const QRegExp& regExp, QObject* parent = nullptr);

    // Takes the current GUI text codec again.
    void InitValidator();
    // The codec in which bytes are counted from now on.
    void SetTextCodec(QTextCodec* pTextCodec);

    QValidator::State validate(QString& strInput, int& nPos) const override;

private:
    int m_nMaxLength;
    QTextCodec* m_pTextCodec;
};

// Strict decimal integers in a range: blanks, plus signs and leading zeros
// are refused, and a number out of range is never Intermediate.
class OSTRAGUITOOLKIT_EXPORT CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit CIntValidator(QObject* parent = nullptr);
    CIntValidator(int nBottom, int nTop, QObject* parent = nullptr);

    QValidator::State validate(QString& strInput, int& nPos) const override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_VALIDATOR_H
