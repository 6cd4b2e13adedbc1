#pragma once

#include <memory>
#include <string>

#include "platform/engine/debug/IDebugOptionContainer.h"

namespace corvalla::platform::engine::debug {

// Where game code puts its debug console options (the cheats), without knowing the console.
// In release builds the service exists and does nothing: containers take options and drop them.
class IDebugOptions {
public:
    virtual ~IDebugOptions() = default;

    // True in debug builds, where a console may show the options.
    virtual bool IsEnabled() const = 0;
    // A new container shown under the category name; containers of one name share a heading.
    virtual std::shared_ptr<IDebugOptionContainer> AddContainer(std::string category) = 0;
};

}  // namespace corvalla::platform::engine::debug
