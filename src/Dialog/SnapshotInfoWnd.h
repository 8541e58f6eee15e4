#ifndef OSTRAGUITOOLKIT_SNAPSHOTINFOWND_H
#define OSTRAGUITOOLKIT_SNAPSHOTINFOWND_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/InformationDlg.h"

#include <QString>

namespace OstraGUIToolkit {

// The bottom-right pop-up of a saved snapshot: its thumbnail and a link to
// its folder. It hides 3000 ms after it is shown, like the notification, and
// is deleted when closed. A double click opens the shared preview dialog.
class OSTRAGUITOOLKIT_EXPORT CSnapshotInfoWnd : public CInformationDlg
{
    Q_OBJECT

public:
    explicit CSnapshotInfoWnd(QWidget* parent = nullptr);
    ~CSnapshotInfoWnd() override;

    // The process-wide snapshot pop-up, beside the notification pop-up.
    static void ShowInformationAtScreenRightBottom(const QString& strFilePath, QWidget* parent);

    void SetFilePath(const QString& strFilePath);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_strFilePath;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SNAPSHOTINFOWND_H
