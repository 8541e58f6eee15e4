#ifndef OSTRAGUITOOLKIT_MENUSTYLEWIDGET_H
#define OSTRAGUITOOLKIT_MENUSTYLEWIDGET_H

#include "Core/GUIToolkitGlobal.h"

#include <QFrame>

namespace OstraGUIToolkit {

// A frameless pop-up frame that hides itself on a press outside it, without
// handing that press on to the widget below.
class OSTRAGUITOOLKIT_EXPORT CMenuStyleWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CMenuStyleWidget(QWidget* parent = nullptr);

    // Into the next free cell of the grid layout.
    void SetContentWidget(QWidget* widget);

protected:
    bool event(QEvent* event) override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_MENUSTYLEWIDGET_H
