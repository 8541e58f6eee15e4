#ifndef OSTRA_SINGLETON_OWNER_H
#define OSTRA_SINGLETON_OWNER_H

#include "Core/UiSingleton.h"

#if defined(OSTRA_SINGLETON_OWNER_LIBRARY)
#  define OSTRA_SINGLETON_OWNER_EXPORT Q_DECL_EXPORT
#else
#  define OSTRA_SINGLETON_OWNER_EXPORT Q_DECL_IMPORT
#endif

// A singleton owned by a shared library, declared the way toolkit classes are.
class COwnedProbe;
OSTRA_DECLARE_UISINGLETON(OSTRA_SINGLETON_OWNER_EXPORT, COwnedProbe)

class OSTRA_SINGLETON_OWNER_EXPORT COwnedProbe : public OstraGUIToolkit::CUiSingleton<COwnedProbe>
{
public:
    COwnedProbe();
    ~COwnedProbe() override;
};

#endif
