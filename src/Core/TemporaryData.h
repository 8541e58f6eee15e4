#ifndef OSTRAGUITOOLKIT_TEMPORARYDATA_H
#define OSTRAGUITOOLKIT_TEMPORARYDATA_H

#include "Core/GUIToolkitGlobal.h"
#include "Core/UiSingleton.h"

#include <QString>
#include <QVariant>

namespace OstraGUIToolkit {
class CTemporaryDataManager;
}
OSTRA_DECLARE_UISINGLETON(OSTRAGUITOOLKIT_EXPORT, OstraGUIToolkit::CTemporaryDataManager)

namespace OstraGUIToolkit {

// Values that last one run of the host, kept in the platform settings store
// (organisation "_Ostra_TemporaryData_", no application name). The store is
// emptied when the instance is created and again when it is destroyed at
// application shutdown, so a store left by a crashed run is gone at the next
// start. Reached through CUiSingleton<CTemporaryDataManager>::Instance().
class OSTRAGUITOOLKIT_EXPORT CTemporaryDataManager : public CUiSingleton<CTemporaryDataManager>
{
public:
    ~CTemporaryDataManager() override;

    // Later calls use the new store; nothing is copied or cleared.
    void SetOrganizationName(const QString& name);

    void Clear();
    void SetValue(const QString& key, const QVariant& value);
    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void RemoveKey(const QString& key);

private:
    friend class CUiSingleton<CTemporaryDataManager>;
    CTemporaryDataManager();

    QString m_strOrganizationName;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TEMPORARYDATA_H
