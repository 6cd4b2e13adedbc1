/*
 * Adapts an image and a label to the surface the exception view draws on, by forwarding each
 * colour or text call directly to the element concerned.
 */
#pragma once

#include <memory>

#include "foundation/layout/IExceptionDisplaySurface.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace corvalla::foundation::layout::ui {

// The error overlay's backing image and label as ui elements.
class UiExceptionDisplaySurface final : public IExceptionDisplaySurface {
public:
    // Throws ArgumentNullError for either missing.
    UiExceptionDisplaySurface(std::shared_ptr<platform::ui::Image> image, std::shared_ptr<platform::ui::Label> text);

    // Colours are read from the elements themselves and no copy is kept here, so a change made
    // elsewhere shows up in the next read.
    platform::core::Color ImageColor() const override { return image_->GetColor(); }
    void SetImageColor(platform::core::Color color) override { image_->SetColor(color); }
    platform::core::Color TextColor() const override { return text_->GetColor(); }
    void SetTextColor(platform::core::Color color) override { text_->SetColor(color); }
    void SetText(std::string_view text) override { text_->SetText(text); }

private:
    // Neither pointer is null once the constructor returns, and nothing here reassigns them.
    std::shared_ptr<platform::ui::Image> image_;
    std::shared_ptr<platform::ui::Label> text_;
};

}  // namespace corvalla::foundation::layout::ui
