#pragma once

#include <memory>

#include "foundation/layout/IScreenProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// The screen as the device reports it. A desktop window has no notches, so its safe area is the
// whole window.
class DeviceScreenProvider final : public IScreenProvider {
public:
    using Interfaces = platform::di::Interfaces<IScreenProvider>;
    using Dependencies = platform::di::Deps<platform::engine::DeviceInfo>;
    // Throws ArgumentNullError without device information.
    explicit DeviceScreenProvider(std::shared_ptr<platform::engine::DeviceInfo> device);

    platform::engine::ScreenSize Screen() const override;
    LayoutRect DeviceSafeArea() const override;

private:
    std::shared_ptr<platform::engine::DeviceInfo> device_;
};

}  // namespace corvalla::foundation::layout
