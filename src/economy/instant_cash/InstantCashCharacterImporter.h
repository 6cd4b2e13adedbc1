#pragma once

#include <memory>

#include "economy/instant_cash/IInstantCashCharacterData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/InstantCashCharacterEntity.h"

namespace corvalla::economy::instant_cash {

// IInstantCashCharacterData from row 0 of InstantCashCharacterEntity. Refused with a
// DesignTableError naming the table and the column: a SpawnIntervalHours below 1 (the hour test
// divides by it), an AvailableForSeconds that is not a finite number above 0, factors that are
// negative or not finite, or a minimum factor above the maximum.
class InstantCashCharacterImporter final : public IInstantCashCharacterData {
public:
    using Interfaces = platform::di::Interfaces<IInstantCashCharacterData>;
    using Dependencies = platform::di::Deps<shell::design::InstantCashCharacterEntity>;
    explicit InstantCashCharacterImporter(
        const std::shared_ptr<shell::design::InstantCashCharacterEntity>& table);

    double MinDailyIncomeFactor() const override {
        return instantCashCharacterEntityParam_.MinDailyIncomeFactor;
    }
    double MaxDailyIncomeFactor() const override {
        return instantCashCharacterEntityParam_.MaxDailyIncomeFactor;
    }
    int SpawnIntervalHours() const override { return instantCashCharacterEntityParam_.SpawnIntervalHours; }
    double AvailableForSeconds() const override {
        return instantCashCharacterEntityParam_.AvailableForSeconds;
    }

private:
    shell::design::InstantCashCharacterEntity::Param instantCashCharacterEntityParam_;
};

}  // namespace corvalla::economy::instant_cash
