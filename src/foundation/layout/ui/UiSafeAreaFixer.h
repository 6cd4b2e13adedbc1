#pragma once

#include <memory>
#include <optional>

#include "foundation/layout/SafeAreaUIFixer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElement.h"

namespace corvalla::foundation::layout::ui {

// Runs a SafeAreaUIFixer on a root screen canvas every frame while this element is active:
// the canvas's scaler gets the height factor and `content` keeps out of the screen's insets.
// It draws nothing and takes no pointer events; place it anywhere under the canvas.
class UiSafeAreaFixer final : public platform::ui::UiElement {
public:
    // Adds the fixer as the canvas's first child. Throws ArgumentNullError without canvas or
    // content.
    static std::shared_ptr<UiSafeAreaFixer> Attach(const std::shared_ptr<platform::ui::Canvas>& canvas,
                                                   std::shared_ptr<platform::ui::UiElement> content,
                                                   SafeAreaUIFixer::Settings settings = {});

    UiSafeAreaFixer(const std::shared_ptr<platform::ui::Canvas>& canvas,
                    std::shared_ptr<platform::ui::UiElement> content, SafeAreaUIFixer::Settings settings);

    const SafeAreaUIFixer& Fixer() const { return fixer_; }
    // Applies the fixer now (the UI system's update does it each frame).
    void Apply();

protected:
    void OnUpdate(float deltaTime) override;

private:
    std::weak_ptr<platform::ui::Canvas> canvas_;
    SafeAreaUIFixer fixer_;
};

}  // namespace corvalla::foundation::layout::ui
