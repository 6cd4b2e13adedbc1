#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::world::street {

// One passing car: whether it is driving, its look and its lane's ends.
class IDecorativeCarProvider {
public:
    virtual ~IDecorativeCarProvider() = default;
    virtual bool IsActive() const = 0;
    virtual const std::string& CarSprite() const = 0;
    virtual platform::core::Vector3 FromPosition() const = 0;
    virtual platform::core::Vector3 ToPosition() const = 0;
    // Published on every spawn, after the sprite and the active flag are set.
    virtual platform::rx::Observable<platform::rx::Unit> OnSpawn() const = 0;
};

}  // namespace corvalla::world::street
