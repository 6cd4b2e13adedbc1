#pragma once

#include <string_view>

#include "platform/core/Vector.h"

namespace corvalla::foundation::layout {

// The drawn parts of the error overlay: a backing image and a rich-text label.
class IExceptionDisplaySurface {
public:
    virtual ~IExceptionDisplaySurface() = default;

    virtual platform::core::Color ImageColor() const = 0;
    virtual void SetImageColor(platform::core::Color color) = 0;
    virtual platform::core::Color TextColor() const = 0;
    virtual void SetTextColor(platform::core::Color color) = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace corvalla::foundation::layout
