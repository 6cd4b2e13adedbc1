#pragma once

#include <memory>

#include "foundation/layout/ISafeAreaContent.h"
#include "platform/ui/UiElement.h"

namespace corvalla::foundation::layout::ui {

// A ui element's rect transform as the content a SafeAreaUIFixer moves, held weakly (the fixer
// may live under it); once the element is gone nothing moves.
class UiSafeAreaContent final : public ISafeAreaContent {
public:
    // Throws ArgumentNullError without an element.
    explicit UiSafeAreaContent(std::shared_ptr<platform::ui::UiElement> element);

    void SetOffsetMax(platform::core::Vector2 offset) override {
        if (auto element = element_.lock()) {
            element->SetOffsetMax(offset);
        }
    }
    void SetOffsetMin(platform::core::Vector2 offset) override {
        if (auto element = element_.lock()) {
            element->SetOffsetMin(offset);
        }
    }

private:
    std::weak_ptr<platform::ui::UiElement> element_;
};

}  // namespace corvalla::foundation::layout::ui
