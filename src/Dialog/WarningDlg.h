#ifndef OSTRAGUITOOLKIT_WARNINGDLG_H
#define OSTRAGUITOOLKIT_WARNINGDLG_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

class Ui_CWarnDlgClass;
class Ui_CWarnDlgExClass;

namespace OstraGUIToolkit {

// The toolkit's message and question box: an icon and a scrollable text,
// sized to the text when shown. The static functions run one modally and
// return the exec() result (1 confirmed, 0 otherwise); the dialog is gone
// when they return, also when the parent was destroyed during the run.
class OSTRAGUITOOLKIT_EXPORT CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // A null pixmap keeps the default icon.
    explicit CWarningDlg(QWidget* parent = nullptr, bool bShowBottom = true, QPixmap pixmap = QPixmap());
    ~CWarningDlg() override;

    void SetText(const QString& text);
    void SetPixmap(const QPixmap& pixmap);
    // Fits the dialog to its text, without wrapping; only while visible.
    void UpdateSize();

    // A single Close button: the result is always 0.
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr,
                               const QPixmap& pixmap = QPixmap());
    static int ShowMessageInfo(const QString& title, const QStringList& lines, QWidget* parent = nullptr,
                               const QPixmap& pixmap = QPixmap());
    // Confirm / Cancel.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr,
                                const QPixmap& pixmap = QPixmap());
    // Yes / No.
    static int ConfirmYesNoMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr,
                                       const QPixmap& pixmap = QPixmap());

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_CWarnDlgClass* m_pUi = nullptr;
};

// A fixed notice whose link opens in the desktop's browser; not resized.
class OSTRAGUITOOLKIT_EXPORT CWarningExDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CWarningExDlg(QWidget* parent = nullptr, bool bShowBottom = true, QPixmap pixmap = QPixmap());
    ~CWarningExDlg() override;

private slots:
    void OnAnchorClicked(QString url);

private:
    Ui_CWarnDlgExClass* m_pUi = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_WARNINGDLG_H
