#pragma once

#include <string_view>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// A slot's current state. The attachment name points into the skeleton data; empty shows nothing.
struct SlotPose {
    std::string_view attachment;
    core::Color color = core::Color::White();
};

}  // namespace corvalla::platform::skeleton
