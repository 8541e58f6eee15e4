#ifndef OSTRAGUITOOLKIT_ITEMEDITORFACTORY_H
#define OSTRAGUITOOLKIT_ITEMEDITORFACTORY_H

#include "Core/GUIToolkitGlobal.h"

#include <QItemEditorFactory>

namespace OstraGUIToolkit {

// An item-editor factory type of the toolkit; it creates the standard editors.
class OSTRAGUITOOLKIT_EXPORT CItemEditorFactory : public QItemEditorFactory
{
public:
    CItemEditorFactory();
    ~CItemEditorFactory() override;
};

} // namespace OstraGUIToolkit

#endif // OSTRAGUITOOLKIT_ITEMEDITORFACTORY_H
