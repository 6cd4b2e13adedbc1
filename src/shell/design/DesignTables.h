#pragma once

#include <filesystem>
#include <tuple>

#include "shell/design/ActorBehaviourEntity.h"
#include "shell/design/ActorEntity.h"
#include "shell/design/AdCampaignEntity.h"
#include "shell/design/AreaBaseValuesEntity.h"
#include "shell/design/AreaStaffEntity.h"
#include "shell/design/BathroomEntity.h"
#include "shell/design/BigTableEntity.h"
#include "shell/design/CleaningEntity.h"
#include "shell/design/CollectibleCashEntity.h"
#include "shell/design/CustomerSpawnGlobalParamEntity.h"
#include "shell/design/CustomerSpawnSizesEntity.h"
#include "shell/design/CustomerThroughputEntity.h"
#include "shell/design/DynamicCustomerSpawnEntity.h"
#include "shell/design/GameTimeDataSource.h"
#include "shell/design/IdleEarningFactorsEntity.h"
#include "shell/design/IdleTimeEntity.h"
#include "shell/design/InitialValuesEntity.h"
#include "shell/design/InstantCashCharacterEntity.h"
#include "shell/design/KitchenEntity.h"
#include "shell/design/LobbyEntity.h"
#include "shell/design/OpeningHoursEntity.h"
#include "shell/design/PowerGeneratorEntity.h"
#include "shell/design/RoomsEntity.h"
#include "shell/design/SmallTableEntity.h"
#include "shell/design/StaticCustomerSpawnEntity.h"
#include "shell/design/TableUnlockCostsEntity.h"
#include "shell/design/TablesEntity.h"
#include "shell/design/TimeSkipEntity.h"

namespace corvalla::shell::design {

// Every design asset of the game: the game-time data source and the 27 tables, each read from
// <directory>/<Name>.json. Loading reads them all and, if any fails, throws one DesignTableError
// listing every failing file, so a designer sees all problems at once; the game cannot run
// without its tables. The composition root binds each asset under its own type; only importers
// read them.
class DesignTables {
public:
    using Assets =
        std::tuple<GameTimeDataSource, TablesEntity, TableUnlockCostsEntity, LobbyEntity,
                   PowerGeneratorEntity, KitchenEntity, BathroomEntity, SmallTableEntity, BigTableEntity,
                   CleaningEntity, OpeningHoursEntity, AreaStaffEntity, ActorEntity, AreaBaseValuesEntity,
                   ActorBehaviourEntity, CustomerSpawnGlobalParamEntity, CustomerSpawnSizesEntity,
                   StaticCustomerSpawnEntity, DynamicCustomerSpawnEntity, TimeSkipEntity, IdleTimeEntity,
                   CustomerThroughputEntity, CollectibleCashEntity, InstantCashCharacterEntity, RoomsEntity,
                   InitialValuesEntity, AdCampaignEntity, IdleEarningFactorsEntity>;

    static constexpr int TableCount = std::tuple_size_v<Assets> - 1;

    static DesignTables Load(const std::filesystem::path& directory);

    template <typename TAsset>
    const TAsset& Get() const {
        return std::get<TAsset>(assets_);
    }

    // Calls visit(asset) for every asset, in binding order (the data source first).
    template <typename TVisitor>
    void ForEach(TVisitor&& visit) const {
        std::apply([&](const auto&... asset) { (visit(asset), ...); }, assets_);
    }

private:
    Assets assets_;
};

}  // namespace corvalla::shell::design
