#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector.h"

namespace corvalla::world::street {

// A car drawn on the street.
class IDecorativeCarView {
public:
    virtual ~IDecorativeCarView() = default;
    virtual void SetCarSprite(const std::string& spriteName) = 0;
    // Shows or hides the whole car.
    virtual void SetIsActive(bool isActive) = 0;
    virtual platform::core::Vector3 Position() const = 0;
    virtual void SetPosition(platform::core::Vector3 position) = 0;
};

// Makes a new instance of the car template, one per car controller.
class IDecorativeCarViewFactory {
public:
    virtual ~IDecorativeCarViewFactory() = default;
    virtual std::shared_ptr<IDecorativeCarView> CreateCarView() = 0;
};

}  // namespace corvalla::world::street
