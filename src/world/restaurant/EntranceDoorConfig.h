#pragma once

#include <string>

namespace corvalla::world::restaurant {

// The open and the closed look of the street door (configuration supplied with the scene).
struct EntranceDoorConfig {
    std::string OpenDoorSprite;
    std::string ClosedDoorSprite;

    const std::string& GetDoorSprite(bool isOpen) const { return isOpen ? OpenDoorSprite : ClosedDoorSprite; }
};

}  // namespace corvalla::world::restaurant
