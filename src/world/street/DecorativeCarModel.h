/*
 * Keeps the state of one reusable car. The spawner calls Spawn, which marks the car active and
 * notifies the controller; the controller calls Despawn when the drive completes. The spawner
 * picks only inactive cars for reuse, so the flag keeps a moving car from being sent off again.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/Subject.h"
#include "world/street/IDecorativeCarModifier.h"
#include "world/street/IDecorativeCarProvider.h"

namespace corvalla::world::street {

// A passing car of one lane; inactive until its first spawn.
class DecorativeCarModel final : public foundation::lifetime::AbstractDisposableFeature,
                                 public IDecorativeCarProvider,
                                 public IDecorativeCarModifier {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<platform::core::Vector3>,
                                            platform::di::Arg<platform::core::Vector3>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory =
        platform::di::Factory<DecorativeCarModel, platform::core::Vector3, platform::core::Vector3>;

    // Both arguments have the same type, so only their order tells start from end; swapping them
    // would make the car drive backwards along its lane.
    DecorativeCarModel(platform::core::Vector3 fromPosition, platform::core::Vector3 toPosition);

    bool IsActive() const override { return isActive_; }
    // A reference to the stored name: empty before the first Spawn and overwritten by each later
    // one.
    const std::string& CarSprite() const override { return carSprite_; }
    platform::core::Vector3 FromPosition() const override { return from_; }
    platform::core::Vector3 ToPosition() const override { return to_; }
    platform::rx::Observable<platform::rx::Unit> OnSpawn() const override { return onSpawn_; }

    void Spawn(const std::string& carSprite) override;
    // Only the flag changes; the sprite name stays until the next Spawn.
    void Despawn() override { isActive_ = false; }

private:
    platform::core::Vector3 from_;
    platform::core::Vector3 to_;
    bool isActive_ = false;
    std::string carSprite_;
    platform::rx::Subject<platform::rx::Unit> onSpawn_;
};

}  // namespace corvalla::world::street
