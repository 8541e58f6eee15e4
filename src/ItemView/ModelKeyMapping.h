#ifndef OSTRAGUITOOLKIT_MODELKEYMAPPING_H
#define OSTRAGUITOOLKIT_MODELKEYMAPPING_H

#include "Core/GUIToolkitGlobal.h"

#include <QList>

namespace OstraGUIToolkit {

// Redirections of model reads from (column, role) to (mapped column, mapped
// role) of the same row; column -1 stands for any column. The first exact
// entry wins, else the last wildcard entry. A mix-in for models; meant for a
// handful of entries, as every read walks them.
class OSTRAGUITOOLKIT_EXPORT CModelKeyMapping
{
public:
    struct MappingParam
    {
        int iColumn;
        int iRole;
        int iMappedColumn;
        int iMappedRole;
    };

    void AddMapping(int iColumn, int iRole, int iMappedColumn, int iMappedRole);
    // False, with both outputs untouched, when no entry applies.
    bool GetMapping(int iColumn, int iRole, int& iMappedColumn, int& iMappedRole) const;

private:
    QList<MappingParam> m_lstMapping;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_MODELKEYMAPPING_H
