#pragma once

#include <memory>
#include <string_view>

#include "foundation/layout/CanvasHeightFixer.h"
#include "foundation/layout/ICanvasScaler.h"
#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// Keeps a canvas tall enough on phones narrower than 9:16 (see CanvasHeightFixer). Made at the
// canvas's start, updated every frame while its scene object is active.
class CanvasScaleFixer {
public:
    // Reads the scaler's reference resolution as the initial one and applies the factor for the
    // screen at once. Throws InvalidOperationError naming the scene object without a scaler.
    CanvasScaleFixer(std::shared_ptr<ICanvasScaler> scaler, std::string_view objectName,
                     platform::engine::ScreenSize screen);

    void Update(platform::engine::ScreenSize screen);

    const CanvasHeightFixer& HeightFixer() const { return heightFixer_; }

private:
    std::shared_ptr<ICanvasScaler> scaler_;
    CanvasHeightFixer heightFixer_;
};

}  // namespace corvalla::foundation::layout
