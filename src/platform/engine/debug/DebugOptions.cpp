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
    std::erase_if(containers_, [](const std::weak_ptr<DebugOptionContainer>& weak) {
        auto container = weak.lock();
        return !container || container->IsDisposed();
    });
    std::vector<DebugCategory> categories;
    for (const auto& weak : containers_) {
        auto container = weak.lock();
        auto category = std::find_if(categories.begin(), categories.end(),
                                     [&](const DebugCategory& c) { return c.name == container->Category(); });
        if (category == categories.end()) {
            categories.push_back({container->Category(), {}});
            category = std::prev(categories.end());
        }
        const auto& options = container->Options();
        category->options.insert(category->options.end(), options.begin(), options.end());
    }
    for (DebugCategory& category : categories) {
        std::stable_sort(category.options.begin(), category.options.end(),
                         [](const DebugOption& a, const DebugOption& b) { return a.sortOrder < b.sortOrder; });
    }
    return categories;
}

}  // namespace corvalla::platform::engine::debug
