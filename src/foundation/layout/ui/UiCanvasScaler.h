#pragma once

#include <memory>

#include "foundation/layout/ICanvasScaler.h"
#include "platform/ui/Canvas.h"

namespace corvalla::foundation::layout::ui {

// A ui canvas's scaler seen by the layout fixers. It holds the canvas weakly (the fixers live
// under the canvas they fix); once the canvas is gone it reads zero and writes nothing.
class UiCanvasScaler final : public ICanvasScaler {
public:
    // Throws ArgumentNullError without a canvas.
    explicit UiCanvasScaler(std::shared_ptr<platform::ui::Canvas> canvas);

    platform::core::Vector2 ReferenceResolution() const override;
    void SetReferenceResolution(platform::core::Vector2 resolution) override;

private:
    std::weak_ptr<platform::ui::Canvas> canvas_;
};

}  // namespace corvalla::foundation::layout::ui
