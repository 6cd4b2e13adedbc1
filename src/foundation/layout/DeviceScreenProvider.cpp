/*
 * Answers layout questions about the screen from the device's reported size, asked for anew on
 * each call, so a resized window shows up in the next answer.
 */
#include "foundation/layout/DeviceScreenProvider.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

DeviceScreenProvider::DeviceScreenProvider(std::shared_ptr<platform::engine::DeviceInfo> device)
    : device_(std::move(device)) {
    if (!device_) {
        throw platform::core::ArgumentNullError("device");
    }
}

platform::engine::ScreenSize DeviceScreenProvider::Screen() const {
    return device_->Screen();
}

LayoutRect DeviceScreenProvider::DeviceSafeArea() const {
    // Read once so that width and height come from the same report; 1920 x 1080 gives {0, 0, 1920,
    // 1080}.
    platform::engine::ScreenSize screen = device_->Screen();
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace corvalla::foundation::layout
