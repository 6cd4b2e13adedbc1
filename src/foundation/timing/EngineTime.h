/*
 * Adapts the engine clock to the game's time interface, forwarding each query to the clock without
 * caching.
 */
#pragma once

#include <memory>
#include <utility>

#include "foundation/timing/IApplicationTime.h"
#include "platform/core/Errors.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/EngineClock.h"

namespace corvalla::foundation::timing {

// IApplicationTime over the engine's clock.
class EngineTime final : public IApplicationTime {
public:
    using Interfaces = platform::di::Interfaces<IApplicationTime>;
    using Dependencies = platform::di::Deps<platform::engine::EngineClock>;

    explicit EngineTime(std::shared_ptr<platform::engine::EngineClock> clock) : clock_(std::move(clock)) {
        // Tests the member, since the parameter has already been moved from.
        if (!clock_) {
            throw platform::core::ArgumentNullError("clock");
        }
    }

    float DeltaTime() const override { return clock_->DeltaTime(); }
    // A float has 24 significant bits: from 131072 seconds (about 36 hours) on, neighbouring
    // values lie 1/64 second apart.
    float Time() const override { return static_cast<float>(clock_->Time()); }
    float RealtimeSinceStartup() const override { return static_cast<float>(clock_->RealtimeSinceStartup()); }

private:
    std::shared_ptr<platform::engine::EngineClock> clock_;
};

}  // namespace corvalla::foundation::timing
