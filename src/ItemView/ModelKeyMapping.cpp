/*
 * Keeps the entries in the order added and resolves a read by one walk over them.
 */
#include "ItemView/ModelKeyMapping.h"

namespace OstraGUIToolkit {

void CModelKeyMapping::AddMapping(int iColumn, int iRole, int iMappedColumn, int iMappedRole)
{
    m_lstMapping.append({iColumn, iRole, iMappedColumn, iMappedRole});
}

bool CModelKeyMapping::GetMapping(int iColumn, int iRole, int& iMappedColumn, int& iMappedRole) const
{
    // With (-1, 0) to (2, 5) and then (3, 0) to (4, 0), column 3 role 0 first gets (2, 5), then
    // (4, 0); column 1 keeps (2, 5).
    bool bFound = false;
    for (const MappingParam& param : m_lstMapping) {
        // A wildcard entry is tested first and never ends the walk.
        if (param.iColumn == -1 && param.iRole == iRole) {
            iMappedColumn = param.iMappedColumn;
            iMappedRole = param.iMappedRole;
            bFound = true;
        } else if (param.iColumn == iColumn && param.iRole == iRole) {
            iMappedColumn = param.iMappedColumn;
            iMappedRole = param.iMappedRole;
            return true;
        }
    }
    return bFound;
}

} // namespace OstraGUIToolkit
