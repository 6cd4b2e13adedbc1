/*
 * Reads the restroom's component rows through AbstractRoomImporter and adds which component ids
 * are stalls and which are sinks. The base converts and indexes the rows during construction and
 * answers the level, cost and value lookups from them.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "shell/design/BathroomEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/IBathroomData.h"

namespace corvalla::world::area_data {

// The restroom's components: values are cash per visit. Components 1 and 2 are the toilet
// stalls, 3 to 5 the wash basins.
class BathroomImporter final : public AbstractRoomImporter<shell::design::BathroomEntity>,
                               public IBathroomData {
public:
    using Interfaces = platform::di::Interfaces<IBathroomData, IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::BathroomEntity>;
    explicit BathroomImporter(const std::shared_ptr<shell::design::BathroomEntity>& table)
        : AbstractRoomImporter("BathroomImporter", *table, &ConvertParam) {}

    // Fills ComponentData by position, so the order must follow its fields. It has to be static:
    // the base constructor calls it through a plain function pointer before this class's own
    // members exist.
    static ComponentData ConvertParam(const Param& param) {
        return {param.AreaId,        param.ComponentId,      param.Level,         param.CostType, param.Cost,
                param.ValueIncrease, param.PowerConsumption, param.ExperienceGain};
    }

    const std::vector<int>& StallComponentIds() const override { return stallComponentIds_; }
    const std::vector<int>& SinkComponentIds() const override { return sinkComponentIds_; }

private:
    // These ids are fixed here and not read from the table, so they must change together with its
    // component ids.
    std::vector<int> stallComponentIds_{1, 2};
    std::vector<int> sinkComponentIds_{3, 4, 5};
};

}  // namespace corvalla::world::area_data
