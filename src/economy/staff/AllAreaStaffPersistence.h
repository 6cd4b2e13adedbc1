#pragma once

#include <memory>
#include <vector>

#include "economy/staff/IAllAreaStaffPersistence.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/AllAreaStaffSavegame.h"

namespace corvalla::economy::staff {

// Savegame scene: one staff persistence per record of the loaded AllAreaStaffSavegame, in the
// record list's order. Each holds its record through the list, which must not change size while
// the persistences live.
class AllAreaStaffPersistence final : public IAllAreaStaffPersistence {
public:
    using Interfaces = platform::di::Interfaces<IAllAreaStaffPersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::AllAreaStaffSavegame>;
    explicit AllAreaStaffPersistence(
        const std::shared_ptr<shell::savegame::AllAreaStaffSavegame>& allAreaStaffSavegame);

    const std::vector<std::shared_ptr<IAreaStaffPersistence>>& AllAreaStaffPersistences() const override {
        return allAreaStaffPersistences_;
    }

private:
    std::vector<std::shared_ptr<IAreaStaffPersistence>> allAreaStaffPersistences_;
};

}  // namespace corvalla::economy::staff
