#pragma once

#include <memory>

#include "economy/stats/IBonusTree.h"
#include "economy/stats/StatType.h"
#include "foundation/extensions/EnumHelper.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::stats {

// Fills the tree with one node per statistic type, named after it, when the game scene starts.
class BonusTreeInitializer {
public:
    using Dependencies = platform::di::Deps<IBonusTree>;
    explicit BonusTreeInitializer(std::shared_ptr<IBonusTree> bonusTree) : bonusTree_(std::move(bonusTree)) {
        for (StatType type : foundation::extensions::EnumHelper<StatType>::Iterator()) {
            bonusTree_->AddNode(foundation::extensions::EnumHelper<StatType>::Name(type));
        }
    }

private:
    std::shared_ptr<IBonusTree> bonusTree_;
};

}  // namespace corvalla::economy::stats
