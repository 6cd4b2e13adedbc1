#pragma once

#include <string>

#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// Clips its children to its rectangle, for drawing and for pointer hits; masks inside masks clip
// to the overlap. Draws nothing itself (put an Image under it for a background).
class Mask : public UiElement {
public:
    explicit Mask(std::string name = "Mask") : UiElement(std::move(name)) {}

protected:
    bool ClipsChildren() const override { return true; }
};

}  // namespace corvalla::platform::ui
