#ifndef OSTRAGUITOOLKIT_CHECKBOX_H
#define OSTRAGUITOOLKIT_CHECKBOX_H

#include "Core/GUIToolkitGlobal.h"

#include <QCheckBox>

namespace OstraGUIToolkit {

// The toolkit's check box type, for style sheets.
class OSTRAGUITOOLKIT_EXPORT CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent = nullptr);
    explicit CCheckBox(const QString& text, QWidget* parent = nullptr);
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_CHECKBOX_H
