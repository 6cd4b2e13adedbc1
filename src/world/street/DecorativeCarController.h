/*
 * Connects one car's model to its view for as many drives as the car makes. The provider supplies
 * the spawn event, the sprite and the lane ends, and the modifier takes the car back when a drive
 * is over; the spawner passes the same model for both.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/tween/TweenRunner.h"
#include "world/street/DecorativeCarsConfig.h"
#include "world/street/IDecorativeCarModifier.h"
#include "world/street/IDecorativeCarProvider.h"
#include "world/street/IDecorativeCarView.h"

namespace corvalla::world::street {

// Drives one car's view: on every spawn it shows the car's sprite at the lane's start and moves
// it to the lane's end at the configured speed, then hides it and frees the car.
class DecorativeCarController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IDecorativeCarProvider>>,
                           platform::di::Arg<std::shared_ptr<IDecorativeCarModifier>>,
                           IDecorativeCarViewFactory, DecorativeCarsConfig, platform::tween::TweenRunner>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<DecorativeCarController, std::shared_ptr<IDecorativeCarProvider>,
                                          std::shared_ptr<IDecorativeCarModifier>>;

    // Creates the view at once; viewFactory is used here and not kept. The controller must exist
    // before the car's first Spawn, because a spawn published earlier would not reach it.
    DecorativeCarController(std::shared_ptr<IDecorativeCarProvider> provider,
                            std::shared_ptr<IDecorativeCarModifier> modifier,
                            const std::shared_ptr<IDecorativeCarViewFactory>& viewFactory,
                            std::shared_ptr<DecorativeCarsConfig> config,
                            std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~DecorativeCarController() override;

    // The controller shares ownership of the view, so the reference is good for at least the
    // controller's life.
    IDecorativeCarView& View() const { return *view_; }

private:
    // Reads the sprite and positions from the provider when the event arrives, so they must be set
    // before it is published.
    void OnSpawn();
    // Called at each spawn and on disposal; does nothing when no drive is running.
    void StopDrive();

    std::shared_ptr<IDecorativeCarProvider> provider_;
    std::shared_ptr<IDecorativeCarModifier> modifier_;
    std::shared_ptr<IDecorativeCarView> view_;
    std::shared_ptr<DecorativeCarsConfig> config_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    // Null while the car is not driving: set at a spawn, cleared on completion or by StopDrive.
    std::shared_ptr<platform::tween::Tween> drive_;
};

}  // namespace corvalla::world::street
