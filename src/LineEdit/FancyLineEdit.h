#ifndef OSTRAGUITOOLKIT_FANCYLINEEDIT_H
#define OSTRAGUITOOLKIT_FANCYLINEEDIT_H

#include "Core/GUIToolkitGlobal.h"
#include "LineEdit/LineEdit.h"

#include <QPixmap>
#include <QString>

class QMenu;

namespace OstraGUIToolkit {

class CFancyLineEditPrivate;

// A line edit with an optional icon button inside each end. A button can
// open a menu, report a click, or fade in and out with the text (auto-hide).
class OSTRAGUITOOLKIT_EXPORT CFancyLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    // In a right-to-left layout Left sits at the right end and Right at the left.
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);
    ~CFancyLineEdit() override;

    void SetButtonVisible(OstraGUIToolkit::CFancyLineEdit::Side enumSide, bool bVisible);
    bool IsButtonVisible(OstraGUIToolkit::CFancyLineEdit::Side enumSide) const;

    void SetButtonPixmap(OstraGUIToolkit::CFancyLineEdit::Side enumSide, const QPixmap& pixmap);
    QPixmap ButtonPixmap(OstraGUIToolkit::CFancyLineEdit::Side enumSide) const;

    // The menu stays the caller's.
    void SetButtonMenu(OstraGUIToolkit::CFancyLineEdit::Side enumSide, QMenu* pMenu);
    QMenu* ButtonMenu(OstraGUIToolkit::CFancyLineEdit::Side enumSide) const;

    // Tabbing onto the button opens its menu and gives the focus back to the text.
    void SetMenuTabFocusTrigger(OstraGUIToolkit::CFancyLineEdit::Side enumSide, bool bOn);
    bool HasMenuTabFocusTrigger(OstraGUIToolkit::CFancyLineEdit::Side enumSide) const;

    // An auto-hide button is transparent and takes no margin while the field is empty.
    void SetAutoHideButton(OstraGUIToolkit::CFancyLineEdit::Side enumSide, bool bOn);
    bool HasAutoHideButton(OstraGUIToolkit::CFancyLineEdit::Side enumSide) const;

    void SetButtonToolTip(OstraGUIToolkit::CFancyLineEdit::Side enumSide, const QString& strToolTip);
    void SetButtonFocusPolicy(OstraGUIToolkit::CFancyLineEdit::Side enumSide, Qt::FocusPolicy policy);

    void UpdateMargins();
    void UpdateButtonPositions();

signals:
    void SignalButtonClicked(OstraGUIToolkit::CFancyLineEdit::Side enumSide);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnCheckButtons(QString strText);
    void OnIconClicked();

private:
    CFancyLineEditPrivate* m_pPrivate;
    QString m_strOldText;
    QString m_strButtonToolTip;
};

// A masked field whose right button shows and masks the characters. The
// text never leaves the field: no clipboard shortcuts, context menu, drops,
// middle-button paste or input method, and no primary selection while shown.
class OSTRAGUITOOLKIT_EXPORT CFancyPasswordLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CFancyPasswordLineEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void OnRightIconClicked();

private:
    void ForgetSelectionClipboard();

    bool m_bShowCharacters = false;
};

// A filter field with an auto-hiding clear button.
class OSTRAGUITOOLKIT_EXPORT CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFilterChanged(QString strFilter);
    void SignalClearText();

private slots:
    void OnTextChanged();
    void OnClearText();

private:
    QString m_strLastFilter;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FANCYLINEEDIT_H
