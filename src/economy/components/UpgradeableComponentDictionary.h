#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "economy/components/UpgradeableComponentBundle.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::components {

// The components of one area by component id, in the order they were added (the order of the
// area's savegame list). Filled once when the area model is built.
class UpgradeableComponentDictionary {
public:
    using Entry = std::pair<int, std::shared_ptr<UpgradeableComponentBundle>>;

    // A second bundle for one id throws ArgumentError.
    void Add(int componentId, std::shared_ptr<UpgradeableComponentBundle> bundle) {
        if (Find(componentId)) {
            throw platform::core::ArgumentError("An area holds component id " + std::to_string(componentId) +
                                                " twice");
        }
        entries_.emplace_back(componentId, std::move(bundle));
    }

    // Null for an id the area has not.
    std::shared_ptr<UpgradeableComponentBundle> Find(int componentId) const {
        for (const auto& [id, bundle] : entries_) {
            if (id == componentId) {
                return bundle;
            }
        }
        return nullptr;
    }
    // Throws ArgumentOutOfRangeError naming "componentId" for an id the area has not.
    const std::shared_ptr<UpgradeableComponentBundle>& At(int componentId) const {
        for (const auto& entry : entries_) {
            if (entry.first == componentId) {
                return entry.second;
            }
        }
        throw platform::core::ArgumentOutOfRangeError("componentId");
    }

    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace corvalla::economy::components
