#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::stars {

// The stored experience, written into the record at once.
class IStarsPersistence {
public:
    virtual ~IStarsPersistence() = default;
    virtual platform::rx::ReactiveProperty<int>& GainedExperience() = 0;
};

}  // namespace corvalla::economy::stars
