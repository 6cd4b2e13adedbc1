#pragma once

#include "platform/core/Vector.h"

namespace corvalla::actors::layout {

// A lane of the street in front of the restaurant; cars drive from its start to its end.
struct StreetLane {
    platform::core::Vector3 start;
    platform::core::Vector3 end;
};

}  // namespace corvalla::actors::layout
