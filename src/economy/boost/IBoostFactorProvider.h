#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::boost {

// The one global income boost factor: the ad campaign's factor while a boost window runs, else 1.
class IBoostFactorProvider {
public:
    virtual ~IBoostFactorProvider() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& Factor() const = 0;
};

}  // namespace corvalla::economy::boost
