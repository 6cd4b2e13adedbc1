#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "shell/design/LobbyEntity.h"
#include "world/area_data/AbstractRoomImporter.h"
#include "world/area_data/ILobbyData.h"

namespace corvalla::world::area_data {

// The lobby's components: values are the share of the host's welcome time saved. A table whose
// shares could add up to 1 or more is refused (DesignTableError).
class LobbyImporter final : public AbstractRoomImporter<shell::design::LobbyEntity>, public ILobbyData {
public:
    using Interfaces = platform::di::Interfaces<ILobbyData, IExperienceGainData>;
    using Dependencies = platform::di::Deps<shell::design::LobbyEntity>;
    explicit LobbyImporter(const std::shared_ptr<shell::design::LobbyEntity>& table)
        : AbstractRoomImporter("LobbyImporter", *table, &ConvertParam) {
        RefuseSharesReachingOne(Levels(), "welcome time");
    }

    static ComponentData ConvertParam(const Param& param) {
        return {param.AreaId, param.ComponentId, param.Level,     param.CostType,
                param.Cost,   param.CycleSpeed,  param.PowerCost, param.ExperienceGain};
    }
};

}  // namespace corvalla::world::area_data
