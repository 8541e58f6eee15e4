#ifndef OSTRAGUITOOLKIT_PROGRESSDIALOG_H
#define OSTRAGUITOOLKIT_PROGRESSDIALOG_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"

#include <QProgressBar>
#include <QString>

class QTimer;
class Ui_ProgressUi;

namespace OstraGUIToolkit {

// A progress bar type for style sheets.
class OSTRAGUITOOLKIT_EXPORT CProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CProgressBar(QWidget* parent = nullptr);
};

// A progress dialog fed a fraction (0.0 to 1.0); the bar follows it every
// 100 ms and the dialog accepts itself, once, when the bar is full. Cancel
// and the close button reject it.
class OSTRAGUITOOLKIT_EXPORT CProgress : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent = nullptr);
    ~CProgress() override;

    void SetProgressText(const QString& text);

signals:
    void SignalCancel();

protected slots:
    void OnUpdateBar();
    void OnProgressChanged(float fPercent);

private:
    Ui_ProgressUi* m_pUi = nullptr;
    float m_fProgress = 0.0f;
    QTimer* m_pUpdateTimer = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PROGRESSDIALOG_H
