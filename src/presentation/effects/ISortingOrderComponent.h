#pragma once

namespace corvalla::presentation::effects {

// Something drawn in the world whose drawing order the sorting zones change (walking behind or
// in front of furniture): every part of it takes the order.
class ISortingOrderComponent {
public:
    virtual ~ISortingOrderComponent() = default;
    virtual void SetAllSortingOrders(int order) = 0;
};

}  // namespace corvalla::presentation::effects
