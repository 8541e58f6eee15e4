#ifndef OSTRAGUITOOLKIT_DATAOBJECTMAPPER_H
#define OSTRAGUITOOLKIT_DATAOBJECTMAPPER_H

#include "Core/GUIToolkitGlobal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace OstraGUIToolkit {

// Pushes a value per id into a Qt property of every object registered for
// that id. Objects are not owned; a destroyed one is dropped at the next push.
class OSTRAGUITOOLKIT_EXPORT CDataObjectMapper
{
public:
    struct OSTRAGUITOOLKIT_EXPORT ObjectMapperParam
    {
        unsigned int m_uiId = 0;
        QByteArray m_byteArrPropertyName;
        QVariant m_varValue;
        QList<QPointer<QObject>> m_listObjects;

        // Stores the value and writes it to every live object.
        void SetMappedValue(const QVariant& value);
    };

    CDataObjectMapper();

    // For a known id the given property name is not used: the record keeps
    // the name it was created with.
    void AddMapping(unsigned int id, const QByteArray& propertyName, QObject* object);
    const ObjectMapperParam* MappedStructAt(unsigned int id) const;

    void RemoveMapping(unsigned int id);
    void RemoveMapping(unsigned int id, QObject* object);
    void RemoveMapping(QObject* object);
    void ClearAllMappingObjects();
    void ClearAllMapping();

    // False for an id without a record.
    bool SetMappedValue(unsigned int id, const QVariant& value);
    QVariant GetMappedValue(unsigned int id) const;

private:
    int IndexOf(unsigned int id) const;

    QList<ObjectMapperParam> m_listMapping;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_DATAOBJECTMAPPER_H
