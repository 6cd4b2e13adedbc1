#pragma once

#include <memory>

#include "foundation/layout/CanvasScaleFixer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElement.h"

namespace corvalla::foundation::layout::ui {

// Runs a CanvasScaleFixer on a root screen canvas every frame while this element is active
// (and once when attached). It draws nothing and takes no pointer events.
class UiCanvasScaleFixer final : public platform::ui::UiElement {
public:
    // Adds the fixer as the canvas's first child. Throws ArgumentNullError without a canvas.
    static std::shared_ptr<UiCanvasScaleFixer> Attach(const std::shared_ptr<platform::ui::Canvas>& canvas);

    explicit UiCanvasScaleFixer(const std::shared_ptr<platform::ui::Canvas>& canvas);

    const CanvasScaleFixer& Fixer() const { return fixer_; }
    void Apply();

protected:
    void OnUpdate(float deltaTime) override;

private:
    std::weak_ptr<platform::ui::Canvas> canvas_;
    CanvasScaleFixer fixer_;
};

}  // namespace corvalla::foundation::layout::ui
