#include "foundation/layout/ui/UiCanvasScaler.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {

UiCanvasScaler::UiCanvasScaler(std::shared_ptr<platform::ui::Canvas> canvas) : canvas_(std::move(canvas)) {
    if (!canvas_) {
        throw platform::core::ArgumentNullError("canvas");
    }
}

}  // namespace corvalla::foundation::layout::ui
