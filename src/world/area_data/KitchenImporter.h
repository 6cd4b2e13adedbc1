/*
 * Converts the kitchen's design rows to the common component form: the constructor passes the
 * table and ConvertParam to the base class, which supplies the lookups.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/KitchenEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/IKitchenData.h"

namespace corvalla::world::area_data {

// The kitchen's components: values are whole cash per meal.
class KitchenImporter final : public AbstractRoomImporter<shell::design::KitchenEntity>, public IKitchenData {
public:
    using Interfaces = platform::di::Interfaces<IKitchenData, IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::KitchenEntity>;
    explicit KitchenImporter(const std::shared_ptr<shell::design::KitchenEntity>& table)
        : AbstractRoomImporter("KitchenImporter", *table, &ConvertParam) {}

    static ComponentData ConvertParam(const Param& param) {
        // Values go in by position, so the order must follow ComponentData. The cast is explicit
        // because braces refuse an implicit conversion from integer to double.
        return {param.AreaId,           param.ComponentId,   param.Level,
                param.CostType,         param.UpgradeCost,   static_cast<double>(param.ValueIncrease),
                param.PowerConsumption, param.ExperienceGain};
    }
};

}  // namespace corvalla::world::area_data
