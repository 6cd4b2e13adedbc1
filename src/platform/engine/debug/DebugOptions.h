#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/debug/DebugOption.h"
#include "platform/engine/debug/DebugOptionContainer.h"
#include "platform/engine/debug/IDebugOptions.h"

namespace corvalla::platform::engine::debug {

// The registry of debug console options, owned by the engine. Game code adds containers through
// IDebugOptions; the console reads Categories() each time it draws.
// The registry keeps containers weakly: a container whose handle is gone shows no more, so a
// feature that forgets to dispose its container cannot leave callbacks into a destroyed object.
class DebugOptions final : public IDebugOptions {
public:
    // Disabled, it hands out containers that drop everything (release builds).
    explicit DebugOptions(bool enabled);

    bool IsEnabled() const override { return enabled_; }
    std::shared_ptr<IDebugOptionContainer> AddContainer(std::string category) override;

    // A copy of what the console shows now: categories in the order their first container was
    // added, options sorted (see DebugCategory). Copies, so a button may add or remove
    // containers while the console walks the list.
    std::vector<DebugCategory> Categories();

private:
    bool enabled_;
    std::vector<std::weak_ptr<DebugOptionContainer>> containers_;
};

}  // namespace corvalla::platform::engine::debug
