#include "OstraSingletonPeer.h"
#include "OstraSingletonOwner.h"

void* PeerOwnedProbeInstance()
{
    return OstraGUIToolkit::CUiSingleton<COwnedProbe>::Instance();
}
