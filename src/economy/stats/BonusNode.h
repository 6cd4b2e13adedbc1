#pragma once

#include <memory>
#include <string>

#include "economy/stats/IBonusNode.h"
#include "economy/stats/MultiplicativeBonusAddingStrategy.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::stats {

// A node without a parent: its complete factor is its own factor, the product of its bonuses.
class BonusNode final : public IBonusNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::string>>;
    explicit BonusNode(std::string name)
        : name_(std::move(name)),
          ownBonusFactor_(
              std::make_shared<platform::rx::ReactiveProperty<double>>(bonusAddingStrategy_.DefaultValue())) {
    }

    using Factory = platform::di::InterfaceFactory<IBonusNode, BonusNode, std::string>;

    const platform::rx::IReadOnlyReactiveProperty<double>& CompleteBonusFactor() const override {
        return *ownBonusFactor_;
    }
    // A bonus of 0 or a non-finite one throws ArgumentOutOfRangeError naming "bonus".
    platform::rx::DisposablePtr AddBonus(double bonus) override {
        return bonusAddingStrategy_.AddBonus(ownBonusFactor_, bonus);
    }
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
    MultiplicativeBonusAddingStrategy bonusAddingStrategy_;
    std::shared_ptr<platform::rx::ReactiveProperty<double>> ownBonusFactor_;
};

}  // namespace corvalla::economy::stats
