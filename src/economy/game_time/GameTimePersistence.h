#pragma once

#include <memory>

#include "economy/game_time/IGameTimePersistence.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "shell/savegame/GameTimeSavegame.h"

namespace corvalla::economy::game_time {

// Savegame scene: the clock around the loaded GameTimeSavegame record. From its start hook on,
// every value of either property is written into the record at once.
class GameTimePersistence final : public foundation::lifetime::AbstractDisposableFeature,
                                  public IGameTimePersistence,
                                  public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IGameTimePersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::GameTimeSavegame>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    explicit GameTimePersistence(std::shared_ptr<shell::savegame::GameTimeSavegame> gameTimeSavegame);

    void Initialize() override;

    platform::rx::ReactiveProperty<platform::time::TimeSpan>& GameTime() override { return gameTime_; }
    platform::rx::ReactiveProperty<std::uint32_t>& TotalDays() override { return totalDays_; }

private:
    std::shared_ptr<shell::savegame::GameTimeSavegame> gameTimeSavegame_;
    platform::rx::ReactiveProperty<platform::time::TimeSpan> gameTime_;
    platform::rx::ReactiveProperty<std::uint32_t> totalDays_;
};

}  // namespace corvalla::economy::game_time
