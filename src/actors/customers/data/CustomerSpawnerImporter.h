#pragma once

#include <memory>

#include "actors/customers/data/ICustomerSpawnerData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/CustomerSpawnGlobalParamEntity.h"
#include "shell/design/CustomerSpawnSizesEntity.h"
#include "shell/design/DynamicCustomerSpawnEntity.h"
#include "shell/design/KeyedRows.h"
#include "shell/design/StaticCustomerSpawnEntity.h"

namespace corvalla::actors::customers::data {

// The spawn tables: row 0 of the global and dynamic tables, the group sizes and static weights
// by table type. Refused at construction with an error naming the table and column: a missing
// row 0, a spawn interval of 0 or less or not finite (it would spawn on every pump), a negative
// or non-finite weight or minimum weight, a group size below 1, a table type listed twice.
class CustomerSpawnerImporter final : public IDynamicCustomerSpawnerData, public IStaticCustomerSpawnerData {
public:
    using Interfaces =
        platform::di::Interfaces<ICustomerSpawnerData, IDynamicCustomerSpawnerData, IStaticCustomerSpawnerData>;
    using Dependencies =
        platform::di::Deps<shell::design::CustomerSpawnGlobalParamEntity, shell::design::DynamicCustomerSpawnEntity,
                           shell::design::CustomerSpawnSizesEntity, shell::design::StaticCustomerSpawnEntity>;
    CustomerSpawnerImporter(const std::shared_ptr<shell::design::CustomerSpawnGlobalParamEntity>& global,
                            const std::shared_ptr<shell::design::DynamicCustomerSpawnEntity>& dynamic,
                            const std::shared_ptr<shell::design::CustomerSpawnSizesEntity>& sizes,
                            const std::shared_ptr<shell::design::StaticCustomerSpawnEntity>& weights);

    bool UseDynamicSpawning() const override { return global_.UseDynamic; }
    double SpawnIntervalSeconds() const override { return global_.SpawnIntervalSeconds; }
    int GetEntityCount(world::dining_room::TableType tableType) const override {
        return sizes_.Get(tableType).EntityCount;
    }
    double MinWeight() const override { return dynamic_.MinWeight; }
    double GetWeight(world::dining_room::TableType tableType) const override {
        return weights_.Get(tableType).Weight;
    }

private:
    shell::design::CustomerSpawnGlobalParamEntity::Param global_;
    shell::design::DynamicCustomerSpawnEntity::Param dynamic_;
    shell::design::KeyedRows<shell::design::CustomerSpawnSizesEntity> sizes_;
    shell::design::KeyedRows<shell::design::StaticCustomerSpawnEntity> weights_;
};

}  // namespace corvalla::actors::customers::data
