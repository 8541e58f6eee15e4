#ifndef OSTRAGUITOOLKIT_TEXTEDIT_H
#define OSTRAGUITOOLKIT_TEXTEDIT_H

#include "Core/GUIToolkitGlobal.h"

#include <QTextBrowser>
#include <QTextEdit>

class QTextCodec;

namespace OstraGUIToolkit {

// A multi-line edit whose plain text can be limited to a number of bytes in
// the GUI text codec taken at construction. What does not fit is dropped from
// just before the cursor, so the text last typed or pasted goes first.
class OSTRAGUITOOLKIT_EXPORT CTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEdit(QWidget* parent = nullptr);
    explicit CTextEdit(const QString& text, QWidget* parent = nullptr);

    // -1 switches the limit off; the content is trimmed at its next change.
    void SetMaxTextLength(int bytes);

signals:
    void SignalTextChanged(const QString& strText);

protected slots:
    void OnTextChanged();

private:
    void Init();

    int m_nMaxTextLength = -1;
    QTextCodec* m_pTextCodec = nullptr;
    bool m_bTrimming = false;
};

// A text browser with the toolkit's scroll bars.
class OSTRAGUITOOLKIT_EXPORT CTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CTextBrowser(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TEXTEDIT_H
