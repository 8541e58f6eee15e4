/*
 * A static initializer registers both types by name as the library loads; a repeated call just
 * gets the existing id back.
 */
#include "ItemView/ItemDataRole.h"
#include "ItemView/ItemDataRole_p.h"

#include <QObject>

namespace OstraGUIToolkit {

int RegisterItemViewMetaTypes()
{
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
    return qRegisterMetaType<CItemDataRole>("OstraGUIToolkit::CItemDataRole");
}

namespace {

[[maybe_unused]] const int s_nItemDataRoleTypeId = RegisterItemViewMetaTypes();

} // namespace

} // namespace OstraGUIToolkit
