#pragma once

namespace corvalla::world {

// The unboosted income per served group of an area or table (lobby, kitchen, restroom, tables).
class IBaseIncomeAmountProvider {
public:
    virtual ~IBaseIncomeAmountProvider() = default;
    virtual double BaseIncomeAmount() const = 0;
};

}  // namespace corvalla::world
