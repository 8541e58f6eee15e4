#ifndef OSTRAGUITOOLKIT_SNAPSHOTDIALOG_H
#define OSTRAGUITOOLKIT_SNAPSHOTDIALOG_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"

#include <QString>
#include <QStringList>

class Ui_SnapshotDialogUi;

namespace OstraGUIToolkit {

// A frameless tool window that previews one picture: chosen in the path combo
// box or dropped onto the image label, and shrunk in each direction to fit
// the label. The combo box holds only the current file.
class OSTRAGUITOOLKIT_EXPORT CSnapShotDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSnapShotDialog(QWidget* parent = nullptr);
    ~CSnapShotDialog() override;

    // Replaces the combo box's item; the preview follows from the event loop.
    void SetSnapFile(const QString& strFilePath);

signals:
    // After the picture of that path has been shown.
    void SignalPreviewChanged(QString strFilePath);

private slots:
    void OnComboBoxChanged(const QString& strFilePath);
    void OnDragFile(const QStringList& strFileList);

private:
    Ui_SnapshotDialogUi* m_pUi = nullptr;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SNAPSHOTDIALOG_H
