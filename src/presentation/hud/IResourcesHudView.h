#pragma once

#include <string>

namespace corvalla::presentation::hud {

// The HUD's cash display.
class IResourcesHudView {
public:
    virtual ~IResourcesHudView() = default;
    virtual void SetCashText(const std::string& text) = 0;
};

}  // namespace corvalla::presentation::hud
