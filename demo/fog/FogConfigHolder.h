#pragma once

#include "demo/fog/FogConfig.h"

namespace FogConfigHolder {

// Makes `*slot` hold the new configuration: the new one is retained before
// the old one is released, so giving the held one again keeps it alive.
inline void assign(FogConfig** slot, FogConfig* config)
{
    if (config) {
        config->retain();
    }
    VylObject::releaseObject(*slot);
    *slot = config;
}

}  // namespace FogConfigHolder
