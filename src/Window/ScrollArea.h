#ifndef OSTRAGUITOOLKIT_SCROLLAREA_H
#define OSTRAGUITOOLKIT_SCROLLAREA_H

#include "Core/GUIToolkitGlobal.h"

#include <QScrollArea>

namespace OstraGUIToolkit {

// A scroll area with the toolkit's scroll bars, for style sheets.
class OSTRAGUITOOLKIT_EXPORT CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SCROLLAREA_H
