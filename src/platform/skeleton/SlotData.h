#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// A slot draws one attachment on a bone. Slots are stored in draw order, back to front.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // setup attachment name; empty for none
    core::Color color = core::Color::White();
};

}  // namespace corvalla::platform::skeleton
