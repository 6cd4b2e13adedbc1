#pragma once

#include <map>
#include <memory>
#include <string>

#include "economy/stats/IBonusNode.h"

namespace corvalla::economy::stats {

// The bonus nodes by name, one per statistic type.
class IBonusTree {
public:
    virtual ~IBonusTree() = default;

    // Null when the tree has no node of that name.
    virtual std::shared_ptr<IBonusNode> GetNode(const std::string& type) const = 0;
    // A name already present throws ArgumentError.
    virtual std::shared_ptr<IBonusNode> AddNode(const std::string& type) = 0;
    virtual const std::map<std::string, std::shared_ptr<IBonusNode>>& GetAllNodes() const = 0;
};

}  // namespace corvalla::economy::stats
