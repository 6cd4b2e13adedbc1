#pragma once

#include <memory>

#include "economy/collectible_cash/ICollectibleCashData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/CollectibleCashEntity.h"

namespace corvalla::economy::collectible_cash {

// ICollectibleCashData from row 0 of CollectibleCashEntity. Refused with a DesignTableError naming
// the table and the column: an interval that is not a finite number above 0 (0 would tip every
// frame), a factor or a cap that is negative or not finite.
class CollectibleCashImporter final : public ICollectibleCashData {
public:
    using Interfaces = platform::di::Interfaces<ICollectibleCashData>;
    using Dependencies = platform::di::Deps<shell::design::CollectibleCashEntity>;
    explicit CollectibleCashImporter(const std::shared_ptr<shell::design::CollectibleCashEntity>& table);

    double TapJarIntervalSeconds() const override {
        return collectibleCashEntityParam_.TapJarIntervalSeconds;
    }
    double TapJarCashFactor() const override { return collectibleCashEntityParam_.TapJarCashFactor; }
    double MaxCashAmount() const override { return collectibleCashEntityParam_.MaxCashAmount; }

private:
    shell::design::CollectibleCashEntity::Param collectibleCashEntityParam_;
};

}  // namespace corvalla::economy::collectible_cash
