#pragma once

#include <memory>

#include "economy/stars/IStarsPersistence.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/StarsSavegame.h"

namespace corvalla::economy::stars {

// Savegame scene: the experience around the loaded StarsSavegame record; every value is written
// into the record at once, from construction on.
class StarsPersistence final : public foundation::lifetime::AbstractDisposableFeature,
                               public IStarsPersistence {
public:
    using Interfaces = platform::di::Interfaces<IStarsPersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::StarsSavegame>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    explicit StarsPersistence(std::shared_ptr<shell::savegame::StarsSavegame> starsSavegame);

    platform::rx::ReactiveProperty<int>& GainedExperience() override { return gainedExperience_; }

private:
    std::shared_ptr<shell::savegame::StarsSavegame> starsSavegame_;
    platform::rx::ReactiveProperty<int> gainedExperience_;
};

}  // namespace corvalla::economy::stars
