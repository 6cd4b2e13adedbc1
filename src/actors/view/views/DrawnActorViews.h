#pragma once

#include <memory>
#include <vector>

#include "actors/view/views/ActorView.h"
#include "actors/view/views/ActorViewSettings.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::actors::view::views {

// Makes the game scene's actor views under one parent object and advances their animations
// every frame by the scaled frame time.
class DrawnActorViews final : public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<platform::engine::SceneObject>>,
                           platform::di::Arg<ActorViewSettings>, platform::di::Arg<ActorView::Art>,
                           platform::tween::TweenRunner, platform::engine::EngineClock>;
    // Throws ArgumentNullError for a missing parent or missing art.
    DrawnActorViews(std::shared_ptr<platform::engine::SceneObject> parent, ActorViewSettings settings,
                    ActorView::Art art, std::shared_ptr<platform::tween::TweenRunner> tweens,
                    std::shared_ptr<const platform::engine::EngineClock> clock);

    std::shared_ptr<ActorView> CreateView();
    void Tick() override;

    const std::vector<std::shared_ptr<ActorView>>& Views() const { return views_; }

private:
    std::shared_ptr<platform::engine::SceneObject> parent_;
    ActorViewSettings settings_;
    ActorView::Art art_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<const platform::engine::EngineClock> clock_;
    std::vector<std::shared_ptr<ActorView>> views_;
};

}  // namespace corvalla::actors::view::views
