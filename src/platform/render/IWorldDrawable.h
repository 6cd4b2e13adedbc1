#pragma once

#include "platform/render/DrawList.h"

namespace corvalla::platform::render {

// A component that puts something into the world's draw list every frame: sprites, skeletons,
// world-space texts and effects. The world renderer finds every IWorldDrawable component on the
// active objects of the scenes it draws and asks each for its draws; a drawable reads its
// placement from its own scene object. Drawables must not add or remove scene objects here.
class IWorldDrawable {
public:
    virtual ~IWorldDrawable() = default;
    virtual void AddDraws(DrawList& drawList) const = 0;
};

}  // namespace corvalla::platform::render
