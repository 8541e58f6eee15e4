#ifndef OSTRAGUITOOLKIT_ITEMDATAROLE_H
#define OSTRAGUITOOLKIT_ITEMDATAROLE_H

#include "Core/GUIToolkitGlobal.h"

#include <QMetaType>

namespace OstraGUIToolkit {

// The data-role numbers of the item views, models and delegates, and the
// answer of a delegate's hit test (356: nothing hit). The roles are used by
// number only. The fixed underlying type makes every role number a value of
// the enumeration; without it only 0 would be. It is registered with the
// meta-type system as "OstraGUIToolkit::CItemDataRole" when the library is
// loaded.
enum CItemDataRole : int {};

} // namespace OstraGUIToolkit

Q_DECLARE_METATYPE(OstraGUIToolkit::CItemDataRole)

#endif // OSTRAGUITOOLKIT_ITEMDATAROLE_H
