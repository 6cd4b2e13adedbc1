#pragma once

#include <string>

namespace corvalla::world::restaurant {

// The street door of the world view, as the restaurant controller shows it.
class IEntranceDoorView {
public:
    virtual ~IEntranceDoorView() = default;
    virtual void SetDoorEntranceSprite(const std::string& spriteName) = 0;
};

}  // namespace corvalla::world::restaurant
