#ifndef OSTRAGUITOOLKIT_VALIDATELINEEDIT_H
#define OSTRAGUITOOLKIT_VALIDATELINEEDIT_H

#include "Core/GUIToolkitGlobal.h"
#include "LineEdit/LineEdit.h"

#include <QRegExp>

namespace OstraGUIToolkit {

class CValidateLineEditAccess;

// A field for names that end up in file names: an edit that brings in a
// forbidden character is undone as a whole, and a tool tip at the field's
// corner lists what is not allowed.
class OSTRAGUITOOLKIT_EXPORT CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    // The message is shown as given, untranslated.
    void SetRegExp(const QRegExp& regExp, const QString& strMessage);

signals:
    void SignalTextChanged(QString strText);

public slots:
    void OnTextChanged(QString strText);

private:
    // Internal: lets the toolkit's own cells seed the accepted text.
    friend class CValidateLineEditAccess;

    QRegExp m_regExp;
    QString m_strLastText;
    QString m_strMessage;
    bool m_bMessageSet = false;
};

// Refuses the apostrophe as well.
class OSTRAGUITOOLKIT_EXPORT CValidateLineEditEx : public CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
};

// Refuses the apostrophe, the comma and the line feed as well, for values
// written into comma-separated files.
class OSTRAGUITOOLKIT_EXPORT CValidateLineEditCSVEx : public CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEditCSVEx(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_VALIDATELINEEDIT_H
