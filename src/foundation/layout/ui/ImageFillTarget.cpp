/*
 * Lets code that sets material properties drive an image's fill amount, by matching the property
 * name against the progress bar's fill property and dropping other names.
 */
#include "foundation/layout/ui/ImageFillTarget.h"

#include "foundation/layout/ProgressbarView.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {

ImageFillTarget::ImageFillTarget(std::shared_ptr<platform::ui::Image> image) : image_(std::move(image)) {
    if (!image_) {
        throw platform::core::ArgumentNullError("image");
    }
}

void ImageFillTarget::SetFloat(std::string_view property, float value) {
    if (property == ProgressbarView::KFillProperty) {
        image_->SetFillAmount(value);  // clamped to 0..1 by the image
    }
}

}  // namespace corvalla::foundation::layout::ui
