#ifndef OSTRAGUITOOLKIT_TAGEDITDIALOG_H
#define OSTRAGUITOOLKIT_TAGEDITDIALOG_H

#include "Core/GUIToolkitGlobal.h"
#include "Dialog/BaseDialog.h"

#include <QString>

namespace OstraGUIToolkit {

class CLineEdit;

// Names the tag at a time of the time line. An empty name is refused with a
// tip beside the field; a changed name goes to the host through
// SignalSaveInput. Every way of closing reports SignalClosed once.
class OSTRAGUITOOLKIT_EXPORT CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CTagEditDialog(QWidget* parent = nullptr);

    void SetTagTime(const QString& strTime);
    // Also the name that counts as unchanged on confirming.
    void SetInputText(const QString& strText);

public slots:
    void done(int nResult) override;

signals:
    void SignalSaveInput(QString strTime, QString strTagName);
    void SignalClosed();

private:
    CLineEdit* m_pTimeEdit;
    CLineEdit* m_pNameEdit;
    QString m_strInitialName;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TAGEDITDIALOG_H
