/*
 * Hands out the singleton addresses this binary gets, as plain pointers a caller can compare.
 */
#include "OstraSingletonPeer.h"
#include "OstraSingletonOwner.h"

#include "Core/TemporaryData.h"

void* PeerOwnedProbeInstance()
{
    return OstraGUIToolkit::CUiSingleton<COwnedProbe>::Instance();
}

void* PeerTemporaryDataInstance()
{
    return OstraGUIToolkit::CUiSingleton<OstraGUIToolkit::CTemporaryDataManager>::Instance();
}
