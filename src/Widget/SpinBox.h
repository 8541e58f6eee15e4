#ifndef OSTRAGUITOOLKIT_SPINBOX_H
#define OSTRAGUITOOLKIT_SPINBOX_H

#include "Core/GUIToolkitGlobal.h"

#include <QSpinBox>

namespace OstraGUIToolkit {

// The toolkit's spin box type, for style sheets.
class OSTRAGUITOOLKIT_EXPORT CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_SPINBOX_H
