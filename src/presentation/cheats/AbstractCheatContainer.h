#pragma once

#include <memory>
#include <string>

#include "foundation/lifetime/IDisposer.h"
#include "platform/engine/debug/IDebugOptionContainer.h"
#include "platform/engine/debug/IDebugOptions.h"

namespace corvalla::presentation::cheats {

// The base of the debug console's cheats: one container of options under a category, removed
// from the console when the game scene's bag ends.
class AbstractCheatContainer {
public:
    virtual ~AbstractCheatContainer() = default;
    AbstractCheatContainer(const AbstractCheatContainer&) = delete;
    AbstractCheatContainer& operator=(const AbstractCheatContainer&) = delete;

protected:
    AbstractCheatContainer(platform::engine::debug::IDebugOptions& debugOptions, std::string category,
                           foundation::lifetime::IDisposer& disposer);

    platform::engine::debug::IDebugOptionContainer& Options() { return *options_; }

private:
    std::shared_ptr<platform::engine::debug::IDebugOptionContainer> options_;
};

}  // namespace corvalla::presentation::cheats
