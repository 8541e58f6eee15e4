#ifndef OSTRAGUITOOLKIT_LAYOUTFILE_P_H
#define OSTRAGUITOOLKIT_LAYOUTFILE_P_H

#include "CutWnd/GenericDS.h"
#include "CutWnd/LayoutElementConfig.h"

#include <QList>
#include <QString>

namespace OstraGUIToolkit {

// The layout-file format, shared by the layout manager and the custom-layout
// editor.
class CLayoutFile
{
public:
    // The root's direct "ElementConfig" children, in document order.
    static QList<CGenericDS> ElementConfigs(const CGenericDS& root);
    // "Type" read signed, as the readers do, and unsigned, as the writers'
    // look-ups do.
    static struSplitTypeData::SplitType ReadType(const CGenericDS& elementConfig);
    static unsigned int ReadUnsignedType(const CGenericDS& elementConfig);
    // A new configuration with everything an "ElementConfig" holds.
    static CLayoutElementConfig* ReadConfig(const CGenericDS& elementConfig);
    // Appends an "ElementConfig" with the children in the file's order and
    // returns its (empty) "ElementItems".
    static CGenericDS AppendConfig(CGenericDS& root, const QString& strName, int iType,
                                   int iWndCount, const QString& strRowStretch,
                                   const QString& strColumnStretch);
    static void AppendElement(CGenericDS& elementItems, const struLayoutElementData& item);
    // Removes the "ElementConfig" children whose unsigned type matches: all of
    // them, or only the first. Returns how many were removed.
    static int RemoveConfigs(CGenericDS& root, unsigned int uiType, bool bFirstOnly);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_LAYOUTFILE_P_H
