#pragma once

#include <string>

#include "world/power/IPowerConsumptionView.h"

namespace corvalla::world::power {

// A power label that keeps its text and draws nothing.
class HeadlessPowerConsumptionView final : public IPowerConsumptionView {
public:
    void SetPowerText(const std::string& text) override {
        powerText = text;
        ++writes;
    }
    std::string powerText;
    int writes = 0;
};

}  // namespace corvalla::world::power
