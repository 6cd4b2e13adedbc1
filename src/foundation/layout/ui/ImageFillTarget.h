#pragma once

#include <memory>

#include "foundation/layout/IMaterialPropertyTarget.h"
#include "platform/ui/Image.h"

namespace corvalla::foundation::layout::ui {

// A progress bar's fill drawn as a filled ui image: the "_Fill" value is its fill amount.
// Other properties are not the image's and are ignored.
class ImageFillTarget final : public IMaterialPropertyTarget {
public:
    // Throws ArgumentNullError without an image.
    explicit ImageFillTarget(std::shared_ptr<platform::ui::Image> image);

    void SetFloat(std::string_view property, float value) override;

private:
    std::shared_ptr<platform::ui::Image> image_;
};

}  // namespace corvalla::foundation::layout::ui
