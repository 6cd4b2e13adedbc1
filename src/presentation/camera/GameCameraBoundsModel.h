/*
 * Keeps one observable world box behind two interfaces, one to read or watch it and one to replace
 * it. Setting goes straight to the property, without a check of the box, and readers get a
 * reference to that same property.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/camera/IGameCameraBoundsModifier.h"
#include "presentation/camera/IGameCameraBoundsProvider.h"

namespace corvalla::presentation::camera {

// The world box the camera may show; the empty box at the origin until it is set.
class GameCameraBoundsModel final : public IGameCameraBoundsProvider, public IGameCameraBoundsModifier {
public:
    using Interfaces = platform::di::Interfaces<IGameCameraBoundsProvider, IGameCameraBoundsModifier>;
    using Dependencies = platform::di::Deps<foundation::lifetime::IDisposer>;

    explicit GameCameraBoundsModel(std::shared_ptr<foundation::lifetime::IDisposer> disposer) {
        // Ties the property's end to the disposer, as this class has no clean-up of its own.
        disposer->Add(bounds_.AsDisposable());
    }

    const platform::rx::IReadOnlyReactiveProperty<WorldBox>& Bounds() const override { return bounds_; }
    void SetBounds(WorldBox value) override { bounds_.SetValue(value); }

private:
    platform::rx::ReactiveProperty<WorldBox> bounds_;
};

}  // namespace corvalla::presentation::camera
