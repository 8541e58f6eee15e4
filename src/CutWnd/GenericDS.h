#ifndef OSTRAGUITOOLKIT_GENERICDS_H
#define OSTRAGUITOOLKIT_GENERICDS_H

#include "Core/GUIToolkitGlobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace OstraGUIToolkit {

// One element of a DOM document; copies share the tree, as Qt's DOM handles
// do. Every reader and writer of layout files goes through it.
class OSTRAGUITOOLKIT_EXPORT CGenericDS
{
public:
    CGenericDS();

    // False only when the file does not open. A file that does not parse
    // (or is nested too deeply) leaves the document empty and the element
    // null, so that no writer can save half a layout file.
    bool LoadXML(const QString& strPath);
    // False for a null text or one that does not parse.
    bool LoadXMLString(const QString& strXml);
    // Atomic: true only when every byte reached the file and it replaced the
    // old one. A document without a root element is never written.
    bool SaveXML(const QString& strPath);
    bool CreateASRoot(const QString& strName);

    CGenericDS CreateChild(const QString& strName);
    // Element children only.
    int GetChildrenCount() const;
    CGenericDS GetChild(int iIndex) const;
    // The first element of that name anywhere below, in document order.
    CGenericDS GetChildByName(const QString& strName) const;
    QString GetName() const;
    // Removes the first match only when it is a direct child; always true.
    bool RemoveChild(const QString& strName);
    bool RemoveChild(int iIndex);

    // The data of the first direct text child.
    bool SetValue(const QString& strValue);
    bool GetValue(QString& strValue) const;
    QString GetValue() const;
    bool SetAttribute(const QString& strName, const QString& strValue);
    QString GetAttribute(const QString& strName, const QString& strDefault) const;
    QString ToString() const;

private:
    // The layout-file readers walk children by sibling.
    friend class CLayoutFile;

    QDomElement m_element;
    QDomDocument m_document;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_GENERICDS_H
