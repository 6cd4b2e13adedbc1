/*
 * Passes reference resolution reads and writes through to a canvas, locking the weak pointer for
 * each call.
 */
#include "foundation/layout/ui/UiCanvasScaler.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {

UiCanvasScaler::UiCanvasScaler(std::shared_ptr<platform::ui::Canvas> canvas) : canvas_(canvas) {
    if (!canvas) {
        throw platform::core::ArgumentNullError("canvas");
    }
}

platform::core::Vector2 UiCanvasScaler::ReferenceResolution() const {
    // The locked pointer keeps the canvas alive until the call returns. Callers may get a zero
    // resolution, so they must not divide by it unchecked.
    auto canvas = canvas_.lock();
    return canvas ? canvas->ReferenceResolution() : platform::core::Vector2{};
}

void UiCanvasScaler::SetReferenceResolution(platform::core::Vector2 resolution) {
    if (auto canvas = canvas_.lock()) {
        canvas->SetReferenceResolution(resolution);
    }
}

}  // namespace corvalla::foundation::layout::ui
