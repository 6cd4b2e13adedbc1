#pragma once

#include "outside/rewarded_video/IAdNetwork.h"

namespace corvalla::outside::rewarded_video {

// The network that grants the reward after a fixed wait without showing anything; a binding key
// of its own.
class IFallbackAdNetwork : public IAdNetwork {};

}  // namespace corvalla::outside::rewarded_video
