#include "Core/TemporaryData.h"

#include <QSettings>

namespace OstraGUIToolkit {

// Each call opens the store anew: Qt shares the file between QSettings
// objects, so every call sees what the others wrote.

CTemporaryDataManager::CTemporaryDataManager()
    : m_strOrganizationName("_Ostra_TemporaryData_")
{
    Clear();
}

CTemporaryDataManager::~CTemporaryDataManager()
{
    // Runs from the application's post routine, while QSettings still works.
    Clear();
}

void CTemporaryDataManager::SetOrganizationName(const QString& name)
{
    m_strOrganizationName = name;
}

void CTemporaryDataManager::Clear()
{
    QSettings(m_strOrganizationName, QString()).clear();
}

void CTemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    QSettings(m_strOrganizationName, QString()).setValue(key, value);
}

QVariant CTemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    return QSettings(m_strOrganizationName, QString()).value(key, defaultValue);
}

void CTemporaryDataManager::RemoveKey(const QString& key)
{
    QSettings(m_strOrganizationName, QString()).remove(key);
}

} // namespace OstraGUIToolkit

OSTRA_DEFINE_UISINGLETON(OSTRAGUITOOLKIT_EXPORT, OstraGUIToolkit::CTemporaryDataManager)
