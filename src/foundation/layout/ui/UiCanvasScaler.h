#pragma once

#include <memory>

#include "foundation/layout/ICanvasScaler.h"
#include "platform/ui/Canvas.h"

namespace corvalla::foundation::layout::ui {

// A ui canvas's scaler seen by the layout fixers.
class UiCanvasScaler final : public ICanvasScaler {
public:
    // Throws ArgumentNullError without a canvas.
    explicit UiCanvasScaler(std::shared_ptr<platform::ui::Canvas> canvas);

    platform::core::Vector2 ReferenceResolution() const override { return canvas_->ReferenceResolution(); }
    void SetReferenceResolution(platform::core::Vector2 resolution) override {
        canvas_->SetReferenceResolution(resolution);
    }

private:
    std::shared_ptr<platform::ui::Canvas> canvas_;
};

}  // namespace corvalla::foundation::layout::ui
