#pragma once

namespace corvalla::world::interactions {

// A spot that pays when an actor completes its interaction.
class IEarnCashInteraction {
public:
    virtual ~IEarnCashInteraction() = default;

    // Cash paid for one completed interaction, already multiplied by the income boost factor.
    virtual double IncomeAmount() const = 0;
};

}  // namespace corvalla::world::interactions
