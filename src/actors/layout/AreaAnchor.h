#pragma once

#include <string>

#include "actors/layout/Bounds.h"

namespace corvalla::actors::layout {

// One room of the restaurant: the floor it covers and the point its room view hangs under
// (the centre of that floor).
struct AreaAnchor {
    int areaType = 0;  // a value of the world's AreaType (Dining 1, Cleaning 2, ...)
    std::string name;  // the AreaType member name, as authored
    Bounds bounds;
    platform::core::Vector3 position;
};

}  // namespace corvalla::actors::layout
