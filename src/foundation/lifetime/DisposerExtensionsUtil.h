#pragma once

#include <functional>

#include "foundation/lifetime/IDisposer.h"

namespace corvalla::foundation::lifetime {

struct DisposerExtensionsUtil {
    // Runs the action when the bag ends (at once if it already has); returns the same bag.
    static IDisposer& OnDisposal(IDisposer& disposer, std::function<void()> action);
};

}  // namespace corvalla::foundation::lifetime
