/*
 * A property value is kept per id and written to the objects registered for that id through
 * QObject::setProperty. Values flow one way: a change made in an object does not come back.
 * Objects are held by QPointer, so they may be deleted without being removed here first, and an id
 * keeps its value even without an object.
 */
#include "Core/DataObjectMapper.h"

namespace OstraGUIToolkit {

void CDataObjectMapper::ObjectMapperParam::SetMappedValue(const QVariant& value)
{
    m_varValue = value;
    // Deleted objects are dropped on the way; erase returns the next position, so only the other
    // branch advances.
    for (auto it = m_listObjects.begin(); it != m_listObjects.end();) {
        if (QObject* object = it->data()) {
            object->setProperty(m_byteArrPropertyName.constData(), m_varValue);
            ++it;
        } else {
            it = m_listObjects.erase(it);
        }
    }
}

CDataObjectMapper::CDataObjectMapper() = default;

int CDataObjectMapper::IndexOf(unsigned int id) const
{
    for (int i = 0; i < m_listMapping.size(); ++i) {
        if (m_listMapping.at(i).m_uiId == id)
            return i;
    }
    return -1;
}

// The first call for an id fixes the property name; later calls ignore theirs. An object added to
// a known id gets the stored value at once: with "A" set for id 7, its property becomes "A" here.
void CDataObjectMapper::AddMapping(unsigned int id, const QByteArray& propertyName, QObject* object)
{
    const int index = IndexOf(id);
    if (index < 0) {
        ObjectMapperParam param;
        param.m_uiId = id;
        param.m_byteArrPropertyName = propertyName;
        param.m_listObjects.append(QPointer<QObject>(object));
        m_listMapping.append(param);
        return;
    }
    if (!object)
        return;
    ObjectMapperParam& param = m_listMapping[index];
    for (const QPointer<QObject>& known : qAsConst(param.m_listObjects)) {
        if (known == object)
            return;
    }
    param.m_listObjects.append(QPointer<QObject>(object));
    if (param.m_varValue.isValid())
        object->setProperty(param.m_byteArrPropertyName.constData(), param.m_varValue);
}

// The pointer leads into the list, so use it before the mappings change.
const CDataObjectMapper::ObjectMapperParam* CDataObjectMapper::MappedStructAt(unsigned int id) const
{
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &m_listMapping.at(index);
}

void CDataObjectMapper::RemoveMapping(unsigned int id)
{
    const int index = IndexOf(id);
    if (index >= 0)
        m_listMapping.removeAt(index);
}

void CDataObjectMapper::RemoveMapping(unsigned int id, QObject* object)
{
    if (!object)
        return;
    const int index = IndexOf(id);
    // One removal is enough, as AddMapping lets an object in once per id; name and value stay.
    if (index >= 0)
        m_listMapping[index].m_listObjects.removeOne(QPointer<QObject>(object));
}

void CDataObjectMapper::RemoveMapping(QObject* object)
{
    if (!object)
        return;
    for (ObjectMapperParam& param : m_listMapping)
        param.m_listObjects.removeOne(QPointer<QObject>(object));
}

void CDataObjectMapper::ClearAllMappingObjects()
{
    for (ObjectMapperParam& param : m_listMapping)
        param.m_listObjects.clear();
}

void CDataObjectMapper::ClearAllMapping()
{
    m_listMapping.clear();
}

bool CDataObjectMapper::SetMappedValue(unsigned int id, const QVariant& value)
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    m_listMapping[index].SetMappedValue(value);
    return true;
}

// An invalid QVariant stands both for an unknown id and for one without a value yet.
QVariant CDataObjectMapper::GetMappedValue(unsigned int id) const
{
    const int index = IndexOf(id);
    return index < 0 ? QVariant() : m_listMapping.at(index).m_varValue;
}

} // namespace OstraGUIToolkit
