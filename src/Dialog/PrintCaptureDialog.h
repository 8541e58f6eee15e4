#ifndef OSTRAGUITOOLKIT_PRINTCAPTUREDIALOG_H
#define OSTRAGUITOOLKIT_PRINTCAPTUREDIALOG_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"

#include <QColor>
#include <QString>

class Ui_PrintClassUi;

namespace OstraGUIToolkit {

// Lays a capture out as a five-row page (title, capture time, camera name, a
// description the user types, the picture) and prints it through the print
// dialog when "Print" is pressed; the dialog stays open.
// Set name, time and picture, then build the page with LoadPrint(). Every
// rebuild clears a typed description, and so does each colour property: a
// style sheet applies its qproperty- values again at every re-polish, so
// changing the dialog's style sheet while it is open loses the description.
class OSTRAGUITOOLKIT_EXPORT CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackgroundTitle READ GetTitleBackgroundColor WRITE SetTitleBackgroundColor)
    Q_PROPERTY(QColor m_colorBackgroundName READ GetNameBackgroundColor WRITE SetNameBackgroundColor)

public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);
    ~CPrintCaptureDialog() override;

    // These three only store: the page is built by LoadPrint().
    void SetName(const QString& strName);
    void SetTime(const QString& strTime);
    void SetPixmapPath(const QString& strPixmapPath);

    // Store the colour and rebuild the page.
    void SetTitleBackgroundColor(const QColor& color);
    QColor GetTitleBackgroundColor() const;
    void SetNameBackgroundColor(const QColor& color);
    QColor GetNameBackgroundColor() const;

    void LoadPrint();

private slots:
    void OnUpdateTextEdit();
    void OnPreview();

private:
    Ui_PrintClassUi* m_pUi = nullptr;
    QString m_strName;
    QString m_strTime;
    QString m_strPixmapPath;
    QColor m_colorBackgroundTitle;
    QColor m_colorBackgroundName;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_PRINTCAPTUREDIALOG_H
