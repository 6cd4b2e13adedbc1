/*
 * Reads and writes the idle seconds directly in the shared savegame record and keeps no copy, so
 * other holders of the record see a change at once.
 */
#pragma once

#include <memory>

#include "economy/idle_cash/IIdleSavegamePersistence.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/IdleSavegame.h"

namespace corvalla::economy::idle_cash {

// Savegame scene: the idle seconds of the loaded savegame's IdleSavegame record.
class IdleSavegamePersistence final : public IIdleSavegamePersistence {
public:
    using Interfaces = platform::di::Interfaces<IIdleSavegamePersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::IdleSavegame>;
    // The record must not be null, since both accessors dereference it.
    explicit IdleSavegamePersistence(std::shared_ptr<shell::savegame::IdleSavegame> idleSavegame)
        : idleSavegame_(std::move(idleSavegame)) {}

    std::int64_t OfflineSeconds() const override { return idleSavegame_->OfflineSeconds; }
    // Takes any value as it is; IdleTimeModel::Accrue does the clamping.
    void SetOfflineSeconds(std::int64_t seconds) override { idleSavegame_->OfflineSeconds = seconds; }

private:
    std::shared_ptr<shell::savegame::IdleSavegame> idleSavegame_;
};

}  // namespace corvalla::economy::idle_cash
