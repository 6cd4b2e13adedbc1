/*
 * Hands out option containers and builds the console's view from those still alive and not
 * disposed. The registry holds weak pointers, so the caller must keep the returned handle for its
 * options to show.
 */
#include "platform/engine/debug/DebugOptions.h"

#include <algorithm>
#include <utility>

namespace corvalla::platform::engine::debug {

DebugOptions::DebugOptions(bool enabled) : enabled_(enabled) {}

std::shared_ptr<IDebugOptionContainer> DebugOptions::AddContainer(std::string category) {
    auto container = std::make_shared<DebugOptionContainer>(std::move(category), !enabled_);
    if (enabled_) {
        containers_.push_back(container);
    }
    return container;
}

std::vector<DebugCategory> DebugOptions::Categories() {
    // Strong references keep the containers alive until their options are copied.
    std::vector<std::shared_ptr<DebugOptionContainer>> live;
    for (const auto& weak : containers_) {
        if (auto container = weak.lock(); container && !container->IsDisposed()) {
            live.push_back(std::move(container));
        }
    }
    // Prunes expired and disposed containers, so the registry does not grow with dead entries.
    containers_.assign(live.begin(), live.end());
    std::vector<DebugCategory> categories;
    for (const auto& container : live) {
        auto category = std::find_if(categories.begin(), categories.end(),
                                     [&](const DebugCategory& c) { return c.name == container->Category(); });
        if (category == categories.end()) {
            categories.push_back({container->Category(), {}});
            // push_back may reallocate and invalidate the old iterator, so it is taken again.
            category = std::prev(categories.end());
        }
        const auto& options = container->Options();
        category->options.insert(category->options.end(), options.begin(), options.end());
    }
    for (DebugCategory& category : categories) {
        // Stable, so orders 5, 0, 5 become 0, 5, 5 with the two fives as they were added.
        std::stable_sort(
            category.options.begin(), category.options.end(),
            [](const DebugOption& a, const DebugOption& b) { return a.sortOrder < b.sortOrder; });
    }
    return categories;
}

}  // namespace corvalla::platform::engine::debug
