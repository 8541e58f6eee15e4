#ifndef OSTRAGUITOOLKIT_FRAME_H
#define OSTRAGUITOOLKIT_FRAME_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>

namespace OstraGUIToolkit {

// A plain frame with its own type name, so style sheets can address the
// content and bottom frames of the toolkit's forms.
class OSTRAGUITOOLKIT_EXPORT CFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CFrame(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_FRAME_H
