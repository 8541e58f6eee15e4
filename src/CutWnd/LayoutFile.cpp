/*
 * Translates between layout XML and configuration objects, and removes entries from the XML tree.
 * The functions keep no state of their own: they work on handles that share one DOM tree, so a
 * change made through a returned handle shows up in the root's document. Writing goes in two
 * steps, first the entry with its scalar values, then the cells appended to the handle that step
 * returned. Loading and saving the file are left to the caller.
 */
#include "CutWnd/LayoutFile_p.h"

namespace OstraGUIToolkit {

namespace {

const QString kElementConfig = QStringLiteral("ElementConfig");

// The look-up searches all levels below the parent and takes the first match in document order, so
// a deeper element of the same name placed earlier would win over a direct child.
QString ChildValue(const CGenericDS& parent, const QString& strName)
{
    return parent.GetChildByName(strName).GetValue();
}

} // namespace

QList<CGenericDS> CLayoutFile::ElementConfigs(const CGenericDS& root)
{
    QList<CGenericDS> list;
    for (QDomElement e = root.m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != kElementConfig)
            continue;
        // The handle gets the document as well as the element, so it can be used like any other
        // CGenericDS and edits through it reach the root's tree.
        CGenericDS child;
        child.m_document = root.m_document;
        child.m_element = e;
        list.append(child);
    }
    return list;
}

// Text that is not an int gives 0, and the cast does not check that the number is a declared split
// type.
struSplitTypeData::SplitType CLayoutFile::ReadType(const CGenericDS& elementConfig)
{
    return static_cast<struSplitTypeData::SplitType>(ChildValue(elementConfig, QStringLiteral("Type")).toInt());
}

// Differs from the signed reading outside the common range: "-1" gives 0 here but -1 there, while
// "3000000000" is kept here but gives 0 there.
unsigned int CLayoutFile::ReadUnsignedType(const CGenericDS& elementConfig)
{
    return ChildValue(elementConfig, QStringLiteral("Type")).toUInt();
}

// The caller owns the result, for example by handing it to
// LayoutElementMgr::AddLayoutElementConfig.
CLayoutElementConfig* CLayoutFile::ReadConfig(const CGenericDS& elementConfig)
{
    auto* pConfig = new CLayoutElementConfig;
    pConfig->SetLayoutName(ChildValue(elementConfig, QStringLiteral("Name")));
    pConfig->SetLayoutSplitType(ReadType(elementConfig));
    pConfig->SetLayoutWndCount(ChildValue(elementConfig, QStringLiteral("WndSize")).toInt());
    pConfig->SetLayoutRowstretch(ChildValue(elementConfig, QStringLiteral("RowStretch")));
    pConfig->SetLayoutColumnstretch(ChildValue(elementConfig, QStringLiteral("ColumnStretch")));

    const CGenericDS items = elementConfig.GetChildByName(QStringLiteral("ElementItems"));
    // Each element child becomes a cell whatever its tag name is. Without "ElementItems" the null
    // element has no children, so the configuration simply has no cells.
    for (QDomElement e = items.m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // A missing or malformed attribute reads as 0.
        struLayoutElementData item{e.attribute(QStringLiteral("type")),
                                   e.attribute(QStringLiteral("id")).toInt(),
                                   e.attribute(QStringLiteral("row")).toInt(),
                                   e.attribute(QStringLiteral("column")).toInt(),
                                   e.attribute(QStringLiteral("rowSpan")).toInt(),
                                   e.attribute(QStringLiteral("columnSpan")).toInt()};
        pConfig->AddElementItem(item);
    }
    return pConfig;
}

// The new entry is added even when the root already holds one of the same type; to replace an
// entry, call RemoveConfigs first.
CGenericDS CLayoutFile::AppendConfig(CGenericDS& root, const QString& strName, int iType,
                                     int iWndCount, const QString& strRowStretch,
                                     const QString& strColumnStretch)
{
    CGenericDS config = root.CreateChild(kElementConfig);
    config.CreateChild(QStringLiteral("Name")).SetValue(strName);
    config.CreateChild(QStringLiteral("Type")).SetValue(QString::number(iType));
    config.CreateChild(QStringLiteral("WndSize")).SetValue(QString::number(iWndCount));
    config.CreateChild(QStringLiteral("RowStretch")).SetValue(strRowStretch);
    config.CreateChild(QStringLiteral("ColumnStretch")).SetValue(strColumnStretch);
    return config.CreateChild(QStringLiteral("ElementItems"));
}

void CLayoutFile::AppendElement(CGenericDS& elementItems, const struLayoutElementData& item)
{
    // The attribute names must match those ReadConfig looks up; their order does not matter to it.
    CGenericDS element = elementItems.CreateChild(QStringLiteral("Element"));
    element.SetAttribute(QStringLiteral("row"), QString::number(item.row));
    element.SetAttribute(QStringLiteral("column"), QString::number(item.column));
    element.SetAttribute(QStringLiteral("type"), item.type);
    element.SetAttribute(QStringLiteral("id"), QString::number(item.id));
    element.SetAttribute(QStringLiteral("columnSpan"), QString::number(item.columnSpan));
    element.SetAttribute(QStringLiteral("rowSpan"), QString::number(item.rowSpan));
}

int CLayoutFile::RemoveConfigs(CGenericDS& root, unsigned int uiType, bool bFirstOnly)
{
    int iRemoved = 0;
    // The list is complete before the loop starts, so removing an element cannot break the sibling
    // walk that found it. A uiType of 0 also matches entries whose type text is not an unsigned
    // number.
    for (const CGenericDS& config : ElementConfigs(root)) {
        if (ReadUnsignedType(config) != uiType)
            continue;
        root.m_element.removeChild(config.m_element);
        ++iRemoved;
        if (bFirstOnly)
            break;
    }
    return iRemoved;
}

} // namespace OstraGUIToolkit
