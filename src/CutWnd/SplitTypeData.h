#ifndef OSTRAGUITOOLKIT_SPLITTYPEDATA_H
#define OSTRAGUITOOLKIT_SPLITTYPEDATA_H

namespace OstraGUIToolkit {

// Numbers of the video-window split layouts. The shapes come from layout
// files; only the numbers are fixed. An int enum, so that any number the host
// or a layout file names converts without an undefined value.
struct struSplitTypeData
{
    enum SplitType : int
    {
        // 1-18: standard layouts, 100-108: wide-screen layouts (from files).
        SplitType_ConfigurableCustomFirst = 201,
        SplitType_ConfigurableCustomLast = 205,
        SplitType_CustomFirst = 300,
        SplitType_CustomLast = 303,
        // A configuration handed to the layout manager directly.
        SplitType_Direct = 400
    };
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SPLITTYPEDATA_H
