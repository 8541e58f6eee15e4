#ifndef OSTRAGUITOOLKIT_RADIOBUTTON_H
#define OSTRAGUITOOLKIT_RADIOBUTTON_H

#include "Core/GUIToolkitGlobal.h"

#include <QRadioButton>

namespace OstraGUIToolkit {

// The toolkit's radio button type, for style sheets.
class OSTRAGUITOOLKIT_EXPORT CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
    explicit CRadioButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_RADIOBUTTON_H
