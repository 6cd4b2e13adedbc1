#pragma once

#include <string>

#include "platform/engine/IClipboard.h"

namespace corvalla::platform::sdl {

// The desktop's clipboard through SDL's video subsystem; use it only while a window is open.
class SdlClipboard final : public engine::IClipboard {
public:
    std::string GetText() const override;
    // A text the desktop refuses is dropped.
    void SetText(std::string text) override;
};

}  // namespace corvalla::platform::sdl
