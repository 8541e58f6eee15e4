/*
 * Gives one binary the probe singleton's out-of-line constructor, destructor and singleton
 * definition.
 */
#include "OstraSingletonOwner.h"

COwnedProbe::COwnedProbe() = default;
COwnedProbe::~COwnedProbe() = default;

OSTRA_DEFINE_UISINGLETON(OSTRA_SINGLETON_OWNER_EXPORT, COwnedProbe)
