/*
 * Takes shared ownership of the image and label and rejects a null one, so the accessors can use
 * both without checks.
 */
#include "foundation/layout/ui/UiExceptionDisplaySurface.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {

UiExceptionDisplaySurface::UiExceptionDisplaySurface(std::shared_ptr<platform::ui::Image> image,
                                                     std::shared_ptr<platform::ui::Label> text)
    : image_(std::move(image)), text_(std::move(text)) {
    if (!image_) {
        throw platform::core::ArgumentNullError("image");
    }
    if (!text_) {
        throw platform::core::ArgumentNullError("text");
    }
}

}  // namespace corvalla::foundation::layout::ui
