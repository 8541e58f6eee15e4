#ifndef OSTRAGUITOOLKIT_SPLITTYPEDATA_H
#define OSTRAGUITOOLKIT_SPLITTYPEDATA_H

#include <QMetaType>

namespace OstraGUIToolkit {

// Numbers of the video-window split layouts. The shapes come from layout
// files; only the numbers are fixed. An int enum, so that any number the host
// or a layout file names converts without an undefined value.
struct struSplitTypeData
{
    enum SplitType : int
    {
        // Standard layouts (from the host's files).
        SplitType_1 = 1,
        SplitType_2 = 2,
        SplitType_3 = 3,
        SplitType_4 = 4,
        SplitType_5 = 5,
        SplitType_7 = 7,
        SplitType_8 = 8,
        SplitType_15 = 15,
        SplitType_16 = 16,
        SplitType_17 = 17,
        SplitType_18 = 18,
        // Wide-screen layouts (from the host's files).
        SplitType_100 = 100,
        SplitType_101 = 101,
        SplitType_102 = 102,
        SplitType_103 = 103,
        SplitType_104 = 104,
        SplitType_105 = 105,
        SplitType_106 = 106,
        SplitType_107 = 107,
        SplitType_108 = 108,
        // Layouts the user draws in the custom-layout editor.
        SplitType_ConfigurableCustomFirst = 201,
        SplitType_202 = 202,
        SplitType_203 = 203,
        SplitType_204 = 204,
        SplitType_ConfigurableCustomLast = 205,
        SplitType_CustomFirst = 300,
        SplitType_301 = 301,
        SplitType_302 = 302,
        SplitType_CustomLast = 303,
        // A configuration handed to the layout manager directly.
        SplitType_Direct = 400
    };
};

} // namespace OstraGUIToolkit

// Registered at library load under this spelling and under
// "struSplitTypeData::SplitType", the one signals inside the namespace use.
Q_DECLARE_METATYPE(OstraGUIToolkit::struSplitTypeData::SplitType)

#endif // OSTRAGUITOOLKIT_SPLITTYPEDATA_H
