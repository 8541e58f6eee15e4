/*
 * Holds split layouts in memory: a configuration is a plain record of cells and stretch strings,
 * and the manager owns heap-allocated configurations keyed by split type. The manager keeps two
 * members in step, a map that finds a configuration by type and a vector that records the order of
 * adding; a type must be in both or in neither. The map key is copied from the configuration when
 * it is added, so changing the type afterwards has no effect on look-ups until it is added again.
 */
#include "CutWnd/LayoutElementConfig.h"

#include <QtGlobal>

#include <limits>

namespace OstraGUIToolkit {

namespace {

void RegisterSplitType()
{
    // Qt finds a queued or string-based argument type by the name written in the signature, so
    // both spellings, with and without the namespace, are registered.
    qRegisterMetaType<struSplitTypeData::SplitType>("struSplitTypeData::SplitType");
    qRegisterMetaType<struSplitTypeData::SplitType>("OstraGUIToolkit::struSplitTypeData::SplitType");
}

} // namespace

// Queued and string-based connections of signals carrying a split type work
// without the host registering anything.
Q_CONSTRUCTOR_FUNCTION(RegisterSplitType)

CLayoutElementConfig::CLayoutElementConfig() = default;

CLayoutElementConfig::~CLayoutElementConfig() = default;

void CLayoutElementConfig::SetLayoutName(const QString& strName)
{
    m_strName = strName;
}

void CLayoutElementConfig::SetLayoutSplitType(struSplitTypeData::SplitType eType)
{
    m_eSplitType = eType;
}

void CLayoutElementConfig::SetLayoutWndCount(int iCount)
{
    m_iWndCount = iCount;
}

void CLayoutElementConfig::SetLayoutRowstretch(const QString& strStretch)
{
    m_strRowStretch = strStretch;
}

void CLayoutElementConfig::SetLayoutColumnstretch(const QString& strStretch)
{
    m_strColumnStretch = strStretch;
}

void CLayoutElementConfig::AddElementItem(struLayoutElementData item)
{
    m_vecElementItems.append(item);
}

struLayoutElementData* CLayoutElementConfig::GetElementItem(unsigned int uiIndex)
{
    // On an empty list the size is 0, so index 0 is refused as well. A negative int passed in
    // becomes a huge unsigned value and is refused too.
    if (uiIndex >= static_cast<unsigned int>(m_vecElementItems.size()))
        return nullptr;
    return &m_vecElementItems[static_cast<int>(uiIndex)];
}

void CLayoutElementConfig::RemoveElementItem(unsigned int uiIndex)
{
    if (uiIndex >= static_cast<unsigned int>(m_vecElementItems.size()))
        return;
    m_vecElementItems.remove(static_cast<int>(uiIndex));
}

QVector<struLayoutElementData>* CLayoutElementConfig::GetElementItems()
{
    return &m_vecElementItems;
}

int CLayoutElementConfig::GetLayoutVirtualWndCount() const
{
    // Spans come from files: their products can overflow an int.
    qint64 llCount = 0;
    // Spacer and inert cells count like window cells. Spans 2 x 3 and 1 x 1 give 6 + 1 = 7.
    for (const struLayoutElementData& item : m_vecElementItems)
        llCount += static_cast<qint64>(item.rowSpan) * item.columnSpan;
    return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), llCount,
                                           std::numeric_limits<int>::max()));
}

void CLayoutElementConfig::Clear()
{
    m_vecElementItems.clear();
}

LayoutElementMgr::LayoutElementMgr() = default;

LayoutElementMgr::~LayoutElementMgr()
{
    Clear();
}

void LayoutElementMgr::AddLayoutElementConfig(CLayoutElementConfig* pConfig)
{
    if (!pConfig)
        return;
    // Held already (perhaps under the type it had when added): detach the old
    // entry without deleting, so that the pointer is held once.
    for (auto it = m_mapConfigs.begin(); it != m_mapConfigs.end();) {
        if (it.value() == pConfig) {
            m_vecOrder.removeOne(it.key());
            it = m_mapConfigs.erase(it);
        } else {
            ++it;
        }
    }
    // The detaching above must come first, or the deletion below could free pConfig itself. Take
    // pConfig filed under 1 whose type is now 2, with another configuration held for 2: entry 1 is
    // dropped undeleted, the other one is deleted, and pConfig ends up under 2 as the newest.
    const struSplitTypeData::SplitType eType = pConfig->m_eSplitType;
    DelLayoutElementConfig(eType);
    m_mapConfigs.insert(eType, pConfig);
    m_vecOrder.removeOne(eType);
    m_vecOrder.append(eType);
}

// Deletes the configuration, so pointers to it obtained earlier dangle. A type that is not held is
// ignored.
void LayoutElementMgr::DelLayoutElementConfig(struSplitTypeData::SplitType eType)
{
    auto it = m_mapConfigs.find(eType);
    if (it != m_mapConfigs.end()) {
        delete it.value();
        m_mapConfigs.erase(it);
    }
    m_vecOrder.removeOne(eType);
}

CLayoutElementConfig* LayoutElementMgr::GetLayoutElementConfig(struSplitTypeData::SplitType eType) const
{
    return m_mapConfigs.value(eType, nullptr);
}

// The map is sorted by type, so the order of adding has to come from the vector. What the caller's
// vector held before is discarded, not deleted.
void LayoutElementMgr::GetLayoutElementConfigs(QVector<CLayoutElementConfig*>& vecConfigs)
{
    vecConfigs.clear();
    vecConfigs.reserve(m_vecOrder.size());
    for (struSplitTypeData::SplitType eType : qAsConst(m_vecOrder))
        vecConfigs.append(m_mapConfigs.value(eType, nullptr));
}

void LayoutElementMgr::Clear()
{
    // qDeleteAll frees the objects but leaves their pointers in the map, hence the clearing that
    // follows.
    qDeleteAll(m_mapConfigs);
    m_mapConfigs.clear();
    m_vecOrder.clear();
}

} // namespace OstraGUIToolkit
