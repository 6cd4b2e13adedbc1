/*
 * Wraps each table record of the savegame in its own persistence object at construction and then
 * hands out the finished list. The persistences point into the savegame record itself, so they
 * work on the loaded data and not on copies.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/AllDiningTablesSavegame.h"
#include "world/dining_room/DiningTablePersistence.h"
#include "world/dining_room/IAllDiningTablesPersistence.h"

namespace corvalla::world::dining_room {

// The table records of the loaded savegame, one persistence each, in record order.
class AllDiningTablesPersistence final : public foundation::lifetime::AbstractDisposableFeature,
                                         public IAllDiningTablesPersistence {
public:
    using Interfaces = platform::di::Interfaces<IAllDiningTablesPersistence>;
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::AllDiningTablesSavegame>>,
                           DiningTablePersistence::Factory>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    AllDiningTablesPersistence(
        const std::shared_ptr<shell::savegame::AllDiningTablesSavegame>& record,
        const std::shared_ptr<DiningTablePersistence::Factory>& tablePersistenceFactory) {
        // The reference matters: with a copy, the address taken below would belong to a loop
        // variable that is soon gone.
        for (auto& table : record->AllDiningTables) {
            // This shared pointer points to one table but shares ownership of the whole record,
            // which therefore lives as long as any of these pointers. The table must also keep its
            // address, so the list must not be changed in a way that moves its elements.
            tablePersistences_.push_back(tablePersistenceFactory->Create(
                std::shared_ptr<shell::savegame::DiningTableSavegame>(record, &table)));
        }
    }

    const std::vector<std::shared_ptr<IDiningTablePersistence>>& DiningTablePersistences() const override {
        return tablePersistences_;
    }

private:
    std::vector<std::shared_ptr<IDiningTablePersistence>> tablePersistences_;
};

}  // namespace corvalla::world::dining_room
