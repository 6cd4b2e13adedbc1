/*
 * Keeps a canvas's reference resolution matched to the screen by handing the scaler to the height
 * fixer, once on construction and again on each Update.
 */
#include "foundation/layout/CanvasScaleFixer.h"

namespace corvalla::foundation::layout {

CanvasScaleFixer::CanvasScaleFixer(std::shared_ptr<ICanvasScaler> scaler, std::string_view objectName,
                                   platform::engine::ScreenSize screen)
    : scaler_(std::move(scaler)),
      heightFixer_(CanvasHeightFixer::RequireScaler(scaler_, objectName).ReferenceResolution()) {
    Update(screen);
}

void CanvasScaleFixer::Update(platform::engine::ScreenSize screen) {
    heightFixer_.Apply(*scaler_, screen);
}

}  // namespace corvalla::foundation::layout
