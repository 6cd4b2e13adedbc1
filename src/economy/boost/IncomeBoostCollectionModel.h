/*
 * Answers area and table lookups alike with the one injected factor provider, so incomes built
 * from either follow the same factor together.
 */
#pragma once

#include <memory>

#include "economy/boost/IIncomeBoostCollectionProvider.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::boost {

class IncomeBoostCollectionModel final : public IIncomeBoostCollectionProvider {
public:
    using Interfaces = platform::di::Interfaces<IIncomeBoostCollectionProvider>;
    using Dependencies = platform::di::Deps<IBoostFactorProvider>;
    explicit IncomeBoostCollectionModel(std::shared_ptr<IBoostFactorProvider> globalIncomeBoostProvider)
        : globalIncomeBoostProvider_(std::move(globalIncomeBoostProvider)) {}

    // The key is unnamed because it does not affect the result. The caller receives shared
    // ownership, so the provider can outlive this collection.
    std::shared_ptr<IBoostFactorProvider> ForArea(world::AreaType) const override {
        return globalIncomeBoostProvider_;
    }
    std::shared_ptr<IBoostFactorProvider> ForTable(world::dining_room::TableType) const override {
        return globalIncomeBoostProvider_;
    }

private:
    // Must not be null, since BoostableValue's constructor throws when it is handed a null
    // provider.
    std::shared_ptr<IBoostFactorProvider> globalIncomeBoostProvider_;
};

}  // namespace corvalla::economy::boost
