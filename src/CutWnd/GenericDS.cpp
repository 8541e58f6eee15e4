/*
 * Wraps a QDom document together with one element in it, so that a tree can be walked and edited
 * through small handles. QDom objects share their data: a child handle refers to the same tree,
 * and a change made through it shows in its parent and in what is saved. A lookup that finds
 * nothing returns a handle with a null element, on which reads give defaults and writes return
 * false. Loading checks the nesting before the DOM parser runs, and saving replaces the target
 * file only once everything is written.
 */
#include "CutWnd/GenericDS.h"

#include <QByteArray>
#include <QDomNode>
#include <QDomNodeList>
#include <QDomText>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace OstraGUIToolkit {

namespace {

// QDomDocument recurses per level: very deep documents take seconds and
// finally overflow the stack.
constexpr int kMaxDepth = 256;

// The stream reader walks the text without recursion, so the check itself is not at risk from
// depth. Works for bytes and for strings.
template <typename Source>
bool NestedTooDeep(const Source& source)
{
    QXmlStreamReader reader(source);
    int iDepth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Counted before the comparison: level 256 passes, level 257 is refused.
            if (++iDepth > kMaxDepth)
                return true;
        } else if (token == QXmlStreamReader::EndElement) {
            --iDepth;
        }
    }
    // A syntax error is left to the DOM parser to refuse.
    return false;
}

// Looks at direct children only; text inside a nested element does not count.
QDomText FirstTextChild(const QDomElement& element)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            return node.toText();
    }
    return QDomText();
}

} // namespace

CGenericDS::CGenericDS() = default;

// True means that the file could be read, not that it parsed: bad content leaves an empty document
// and a null element. If the file does not open, the former tree stays.
bool CGenericDS::LoadXML(const QString& strPath)
{
    if (strPath.isNull())
        return false;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Handed on as bytes, so that the parser can follow the encoding the XML declaration names.
    const QByteArray bytes = file.readAll();
    file.close();
    // A new document rather than a cleared one, so other handles keep the old tree.
    m_document = QDomDocument();
    if (NestedTooDeep(bytes) || !m_document.setContent(bytes, false))
        m_document = QDomDocument(); // a half-parsed tree is no layout file
    m_element = m_document.documentElement();
    return true;
}

// Unlike the file variant, this one reports bad content as false, and the former tree is dropped
// as well. A null string leaves it alone.
bool CGenericDS::LoadXMLString(const QString& strXml)
{
    if (strXml.isNull())
        return false;
    QDomDocument document;
    if (NestedTooDeep(strXml) || !document.setContent(strXml, false)) {
        m_document = QDomDocument();
        m_element = QDomElement();
        return false;
    }
    m_document = document;
    m_element = m_document.documentElement();
    return true;
}

bool CGenericDS::SaveXML(const QString& strPath)
{
    // Nothing to save, or what is left of a file that did not parse.
    if (m_document.documentElement().isNull())
        return false;

    // Rendered first, so that a short write shows as a count mismatch.
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("GB2312");
        // An encoding named in the document's own XML declaration takes precedence over the codec
        // set above.
        m_document.save(stream, 0, QDomNode::EncodingFromDocument);
        stream.flush();
    }

    // Writes beside the target and swaps it in at commit, so a failure before that leaves the old
    // file whole.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting(); // the temporary file goes with the object
        return false;
    }
    return file.commit();
}

// Expects an empty document, as nothing already in it is removed. The declaration is appended
// first because it has to precede the root.
bool CGenericDS::CreateASRoot(const QString& strName)
{
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    m_element = m_document.createElement(strName);
    m_document.appendChild(m_element);
    return true;
}

CGenericDS CGenericDS::CreateChild(const QString& strName)
{
    CGenericDS child;
    child.m_document = m_document;
    if (m_element.isNull())
        return child;
    child.m_element = m_document.createElement(strName);
    m_element.appendChild(child.m_element);
    return child;
}

// Text and comments between elements are not counted, so the indices below this count are those
// GetChild accepts.
int CGenericDS::GetChildrenCount() const
{
    int iCount = 0;
    for (QDomElement e = m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++iCount;
    return iCount;
}

// With three child elements, index 3 or -1 gives a handle with a null element. Each call walks
// from the first child.
CGenericDS CGenericDS::GetChild(int iIndex) const
{
    CGenericDS child;
    child.m_document = m_document;
    if (iIndex < 0)
        return child;
    int i = 0;
    for (QDomElement e = m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++i) {
        if (i == iIndex) {
            child.m_element = e;
            break;
        }
    }
    return child;
}

CGenericDS CGenericDS::GetChildByName(const QString& strName) const
{
    CGenericDS child;
    child.m_document = m_document;
    if (m_element.isNull() || !m_element.hasChildNodes())
        return child;
    // Searches all levels below the element in document order, so the match may be a grandchild.
    child.m_element = m_element.elementsByTagName(strName).item(0).toElement();
    return child;
}

QString CGenericDS::GetName() const
{
    return m_element.tagName();
}

bool CGenericDS::RemoveChild(const QString& strName)
{
    const QDomElement found = GetChildByName(strName).m_element;
    // The lookup can land deeper in the tree, and removeChild takes direct children only. The
    // result is true even if nothing was removed.
    if (!found.isNull() && found.parentNode() == m_element)
        m_element.removeChild(found);
    return true;
}

bool CGenericDS::RemoveChild(int iIndex)
{
    const QDomElement child = GetChild(iIndex).m_element;
    if (child.isNull())
        return false;
    m_element.removeChild(child);
    return true;
}

// Replaces the first text node and leaves child elements and attributes alone.
bool CGenericDS::SetValue(const QString& strValue)
{
    if (m_element.isNull())
        return false;
    QDomText text = FirstTextChild(m_element);
    if (!text.isNull())
        text.setData(strValue);
    else
        m_element.appendChild(m_document.createTextNode(strValue));
    return true;
}

// Without a text node the argument keeps its former value, so a caller can preset a default.
bool CGenericDS::GetValue(QString& strValue) const
{
    const QDomText text = FirstTextChild(m_element);
    if (text.isNull())
        return false;
    strValue = text.data();
    return true;
}

QString CGenericDS::GetValue() const
{
    QString strValue;
    GetValue(strValue);
    return strValue;
}

bool CGenericDS::SetAttribute(const QString& strName, const QString& strValue)
{
    if (m_element.isNull())
        return false;
    m_element.setAttribute(strName, strValue);
    return true;
}

QString CGenericDS::GetAttribute(const QString& strName, const QString& strDefault) const
{
    return m_element.attribute(strName, strDefault);
}

// Renders the whole document, whichever element this handle stands on.
QString CGenericDS::ToString() const
{
    return m_document.toString(1);
}

} // namespace OstraGUIToolkit
