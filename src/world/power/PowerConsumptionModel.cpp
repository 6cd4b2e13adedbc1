#include "world/power/PowerConsumptionModel.h"

#include <cstdint>

namespace corvalla::world::power {

PowerConsumptionModel::PowerConsumptionModel() {
    disposer_->Add(powerConsumption_.AsDisposable());
    disposer_->Add(maxPowerConsumption_.AsDisposable());
}

bool PowerConsumptionModel::EnoughPowerLeft(int additionalPowerConsumption) const {
    // Widened, so that no sum of two ints can overflow.
    return static_cast<std::int64_t>(maxPowerConsumption_.Value()) >=
           static_cast<std::int64_t>(powerConsumption_.Value()) + additionalPowerConsumption;
}

}  // namespace corvalla::world::power
