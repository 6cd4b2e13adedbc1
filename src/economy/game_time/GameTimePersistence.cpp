/*
 * Loads the clock's two properties from the savegame record at construction and, from Initialize
 * on, writes their values back into it.
 */
#include "economy/game_time/GameTimePersistence.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::game_time {

namespace {

// Called from the initializer list, so a null record throws before the properties read it;
// gameTimeSavegame_ therefore has to be declared ahead of them.
const shell::savegame::GameTimeSavegame& Required(
    const std::shared_ptr<shell::savegame::GameTimeSavegame>& record) {
    if (!record) {
        throw platform::core::ArgumentNullError("gameTimeSavegame");
    }
    return *record;
}

}  // namespace

GameTimePersistence::GameTimePersistence(std::shared_ptr<shell::savegame::GameTimeSavegame> gameTimeSavegame)
    : gameTimeSavegame_(std::move(gameTimeSavegame)),
      gameTime_(platform::time::TimeSpan(Required(gameTimeSavegame_).GameTimeTicks)),
      totalDays_(gameTimeSavegame_->TotalDays) {
    disposer_->Add(gameTime_.AsDisposable());
    disposer_->Add(totalDays_.AsDisposable());
}

void GameTimePersistence::Initialize() {
    // The callbacks share ownership of the record and do not use this.
    auto record = gameTimeSavegame_;
    disposer_->Add(gameTime_.Subscribe(
        [record](platform::time::TimeSpan time) { record->GameTimeTicks = time.Ticks(); }));
    disposer_->Add(totalDays_.Subscribe([record](std::uint32_t days) { record->TotalDays = days; }));
}

}  // namespace corvalla::economy::game_time
