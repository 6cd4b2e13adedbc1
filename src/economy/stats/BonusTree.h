/*
 * Owns the bonus nodes, keyed by the name each node reports. Nodes are only added, never replaced
 * or removed, so a node found once stays in the tree as long as the tree lives.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "economy/stats/BonusNode.h"
#include "economy/stats/IBonusTree.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::stats {

class BonusTree final : public IBonusTree {
public:
    using Interfaces = platform::di::Interfaces<IBonusTree>;
    using Dependencies = platform::di::Deps<BonusNode::Factory>;
    explicit BonusTree(std::shared_ptr<BonusNode::Factory> factory) : factory_(std::move(factory)) {}

    std::shared_ptr<IBonusNode> GetNode(const std::string& type) const override;
    std::shared_ptr<IBonusNode> AddNode(const std::string& type) override;
    // Adds an existing node under its name; a name already present throws ArgumentError.
    void AddNode(std::shared_ptr<IBonusNode> node);
    // Refers to the live map, ordered by name: nodes added later appear in it, and it must not be
    // used after the tree is gone.
    const std::map<std::string, std::shared_ptr<IBonusNode>>& GetAllNodes() const override { return nodes_; }

private:
    std::shared_ptr<BonusNode::Factory> factory_;
    std::map<std::string, std::shared_ptr<IBonusNode>> nodes_;
};

}  // namespace corvalla::economy::stats
