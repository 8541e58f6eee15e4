#ifndef OSTRAGUITOOLKIT_TABITEM_P_H
#define OSTRAGUITOOLKIT_TABITEM_P_H

class QMimeData;

namespace OstraGUIToolkit {

// The dynamic properties of a dragged tab's mime data; its icon travels as
// the image data.
extern const char* const kszTabItemText;
extern const char* const kszTabItemData;
extern const char* const kszTabItemIndex;
extern const char* const kszTabItemTips;

// The item data key of a tab's user data.
constexpr int knTabDataKey = 256;

// A drag carries a tab exactly when its mime data holds a valid "TabItemData".
bool IsTabDragMimeData(const QMimeData* mimeData);

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_TABITEM_P_H
