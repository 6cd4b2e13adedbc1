#pragma once

#include <string>

namespace corvalla::world::power {

// The HUD's power label.
class IPowerConsumptionView {
public:
    virtual ~IPowerConsumptionView() = default;
    virtual void SetPowerText(const std::string& text) = 0;
};

}  // namespace corvalla::world::power
