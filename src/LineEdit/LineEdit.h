#ifndef OSTRAGUITOOLKIT_LINEEDIT_H
#define OSTRAGUITOOLKIT_LINEEDIT_H

#include "Core/GUIToolkitGlobal.h"

#include <QLineEdit>

namespace OstraGUIToolkit {

// The line edit every toolkit field derives from: reports focus changes,
// double clicks and the cursor after a click, and the text through
// SignalEditingFinished. Until the slot first runs without focus, every
// text change reports as well; from then on only Return and focus loss do.
class OSTRAGUITOOLKIT_EXPORT CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalEditingFinished(QString strText);
    void SignalCursorPosition(int nPos);
    void SignalFocusIn();
    void SignalFocusOut();
    void SignalDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Set by a subclass while it puts refused text back, so that the refused
    // text and its undoing are not reported.
    bool m_bRestoringText = false;

private slots:
    void OnEditingFinished();
};

// A masked field whose text can be neither copied out nor put in except by
// typing: no clipboard shortcuts, context menu, drops, middle-button paste
// or input method.
class OSTRAGUITOOLKIT_EXPORT CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Shows its placeholder as tool tip while it is empty and a tool tip of the
// caller's choice while it has focus.
class OSTRAGUITOOLKIT_EXPORT CPlaceholdLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPlaceholdLineEdit(QWidget* parent = nullptr);

    // Shown from the next focus-in on.
    void SetToolTips(const QString& strToolTips);
    // Hides QLineEdit::setPlaceholderText: sets the tool tip as well.
    void setPlaceholderText(const QString& strText);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_strToolTips;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LINEEDIT_H
