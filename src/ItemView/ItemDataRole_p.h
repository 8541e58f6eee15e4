#ifndef OSTRAGUITOOLKIT_ITEMDATAROLE_P_H
#define OSTRAGUITOOLKIT_ITEMDATAROLE_P_H

namespace OstraGUIToolkit {

// Registers CItemDataRole under "OstraGUIToolkit::CItemDataRole", the name
// the views ask for when they invoke a delegate's OnMouseEvent by name, and
// Qt::CheckState for the header's signals. Done when the library is loaded
// and again by the views, so spies and string connections always resolve.
int RegisterItemViewMetaTypes();

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ITEMDATAROLE_P_H
