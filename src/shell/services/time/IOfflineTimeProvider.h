#pragma once

#include <cstdint>

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::shell::services::time {

class IOfflineTimeProvider {
public:
    virtual ~IOfflineTimeProvider() = default;

    // Whole seconds between the last stamped save and the game scene's start or the latest
    // return from pause; never negative. A subscriber gets the current value at once.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int64_t>& OfflineSeconds() const = 0;
};

}  // namespace corvalla::shell::services::time
