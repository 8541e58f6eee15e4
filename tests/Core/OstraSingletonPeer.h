#ifndef OSTRA_SINGLETON_PEER_H
#define OSTRA_SINGLETON_PEER_H

#include <QtCore/qglobal.h>

// What a second binary gets from CUiSingleton<X>::Instance().
Q_DECL_EXPORT void* PeerOwnedProbeInstance();
Q_DECL_EXPORT void* PeerTemporaryDataInstance();

#endif
