#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::stars {

// The restaurant's 0 to 5 star rating.
class IStarsProvider {
public:
    virtual ~IStarsProvider() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<int>& Stars() const = 0;
    // The way to the next star, 0 up to (not including) 1; 0 at five stars.
    virtual const platform::rx::IReadOnlyReactiveProperty<float>& NextStarProgress() const = 0;
};

}  // namespace corvalla::economy::stars
