#pragma once

namespace corvalla::economy::idle_cash {

// The walking times the income estimate adds to each served group, in real seconds.
class ICustomerThroughputData {
public:
    virtual ~ICustomerThroughputData() = default;

    virtual double WaiterWalkTimeSeconds() const = 0;
    virtual double CustomerWalkTimeSeconds() const = 0;
};

}  // namespace corvalla::economy::idle_cash
