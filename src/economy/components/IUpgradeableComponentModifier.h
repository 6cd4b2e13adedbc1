#pragma once

namespace corvalla::economy::components {

class IUpgradeableComponentModifier {
public:
    virtual ~IUpgradeableComponentModifier() = default;

    // Buys the next level when below the maximum and affordable; otherwise does nothing. It does
    // not check power: callers that must respect the budget offer it only while CanUpgrade holds.
    virtual void IncrementLevel() = 0;
    // Back to the start level, withdrawing the experience of the levels removed.
    virtual void Reset() = 0;
};

}  // namespace corvalla::economy::components
