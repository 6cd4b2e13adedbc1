/*
 * Converts the generator room's design rows to the common component form, with the power gained as
 * the value. The constructor passes the table and ConvertParam to the base class, which supplies
 * the lookups.
 */
#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/PowerGeneratorEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/IPowerGenerationData.h"

namespace corvalla::world::area_data {

// The generator room's components: values are the power supplied; generators need no power.
class PowerGenerationImporter final : public AbstractRoomImporter<shell::design::PowerGeneratorEntity>,
                                      public IPowerGenerationData {
public:
    using Interfaces = platform::di::Interfaces<IPowerGenerationData, IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::PowerGeneratorEntity>;
    // ConvertParam is static, so it can be passed on before this object is fully constructed. The
    // table is dereferenced here and must not be null.
    explicit PowerGenerationImporter(const std::shared_ptr<shell::design::PowerGeneratorEntity>& table)
        : AbstractRoomImporter("PowerGenerationImporter", *table, &ConvertParam) {}

    static ComponentData ConvertParam(const Param& param) {
        // A row with PowerGain 50 becomes value 50.0 and consumption 0.
        return {param.AreaID,
                param.ComponentID,
                param.Level,
                param.CostType,
                param.Cost,
                static_cast<double>(param.PowerGain),
                0,
                param.ExperienceGain};
    }
};

}  // namespace corvalla::world::area_data
