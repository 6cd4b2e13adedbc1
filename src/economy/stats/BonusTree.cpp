/*
 * Stores the bonus nodes by name. Adding by type name creates the node through the factory and
 * passes it to the other overload, where null and duplicates are refused.
 */
#include "economy/stats/BonusTree.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::stats {

std::shared_ptr<IBonusNode> BonusTree::GetNode(const std::string& type) const {
    auto found = nodes_.find(type);
    return found == nodes_.end() ? nullptr : found->second;
}

std::shared_ptr<IBonusNode> BonusTree::AddNode(const std::string& type) {
    auto node = factory_->Create(type);
    AddNode(node);
    return node;
}

void BonusTree::AddNode(std::shared_ptr<IBonusNode> node) {
    if (!node) {
        throw platform::core::ArgumentNullError("node");
    }
    // Copied first, because emplace may consume the node even when it inserts nothing, and the
    // error message still needs the name.
    const std::string name = node->Name();
    if (!nodes_.emplace(name, std::move(node)).second) {
        throw platform::core::ArgumentError("The bonus tree already holds a node named '" + name + "'");
    }
}

}  // namespace corvalla::economy::stats
