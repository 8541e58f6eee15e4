/*
 * Defaulted bodies that leave all editor creation to the base QItemEditorFactory.
 */
#include "ItemView/ItemEditorFactory.h"

namespace OstraGUIToolkit {

CItemEditorFactory::CItemEditorFactory() = default;

CItemEditorFactory::~CItemEditorFactory() = default;

} // namespace OstraGUIToolkit
