#ifndef OSTRAGUITOOLKIT_BASEDIALOG_H
#define OSTRAGUITOOLKIT_BASEDIALOG_H

#include "Core/GUIToolkitGlobal.h"
#include "Window/WidgetSizeFactory.h"

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class Ui_BaseDialogBottomUi;
class Ui_CBaseDialogClass;

namespace OstraGUIToolkit {

class CPushButton;

// The frameless base of the toolkit's dialogs: a title bar with a close
// button (hidden until asked for), a content frame for the derived dialog's
// own form, and the emulated window states. No key closes or accepts it.
class OSTRAGUITOOLKIT_EXPORT CBaseDialog : public QDialog, public CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    // The text drawn in the title bar; the window title is left alone.
    void SetTitle(const QString& title);
    QString GetTitle() const;
    void HideTitle();
    // At most once: the content frame takes a single layout.
    void SetContentWnd(QWidget* widget);
    // The frame a derived dialog runs its form's setupUi on.
    QWidget* GetSetUpUiWidget() const;
    // Right to left: the first widget added sits next to the title.
    void AddTitleWidget(QWidget* widget);
    void SetTitleDoubleClickEnable(bool enable);
    QToolButton* GetCloseBtn() const;
    void SetCloseBtnVisible(bool visible);
    // Maximised or full screen, after the process-wide maximise mode.
    void Maximize();
    bool IsMaximize();

signals:
    void SignalWndSizeStatusChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui_CBaseDialogClass* m_pBaseUi = nullptr;
    QHBoxLayout* m_pTitleWidgetLayout = nullptr;

    friend class CBaseDialogWithBottom;
};

// A base dialog with a bottom bar: left button, red tip label, save, confirm
// and cancel. Confirm accepts and cancel rejects until a derived dialog takes
// confirm over with ReConnect; Return, Enter and Select click a visible
// confirm button.
class OSTRAGUITOOLKIT_EXPORT CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);
    ~CBaseDialogWithBottom() override;

    CPushButton* GetLeftBtn() const;
    CPushButton* GetCancelBtn() const;
    CPushButton* GetConfirmBtn() const;
    CPushButton* GetSaveBtn() const;
    QLabel* GetTipLabel() const;

    void SetLeftBtnVisible(bool visible);
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    void SetSaveBtnVisible(bool visible);
    void SetTipLabelVisible(bool visible);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetYesAndNoText();

    // Drops every receiver of the sender's signal, then connects it to the
    // member; signal and member are SIGNAL()/SLOT() strings. Create spies on
    // the signal afterwards: they are receivers too.
    static void ReConnect(const QObject* sender, const char* signal, const QObject* receiver,
                          const char* member, Qt::ConnectionType type);

    // One-way: the bottom frame is hidden for good.
    void HideBottom();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui_BaseDialogBottomUi* m_pBottomUi = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_BASEDIALOG_H
