#pragma once

#include "foundation/layout/LayoutRect.h"
#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// The screen the interface is laid out on.
class IScreenProvider {
public:
    virtual ~IScreenProvider() = default;

    // In pixels; zero until the window reports its size.
    virtual platform::engine::ScreenSize Screen() const = 0;
    // The part of the screen free of notches and rounded corners, in pixels, origin bottom left.
    virtual LayoutRect DeviceSafeArea() const = 0;
};

}  // namespace corvalla::foundation::layout
