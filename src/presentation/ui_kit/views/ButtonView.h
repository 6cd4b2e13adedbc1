#pragma once

#include <memory>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "presentation/ui_kit/views/ReactiveButton.h"

namespace corvalla::presentation::ui_kit::views {

// The pressed look and the interactable colours of a button: while an interactable button is
// held down its caption sinks by a tenth of its height (and keeps its horizontal place); the
// button's image and caption texts take their interactable or uninteractable colours.
class ButtonView final {
public:
    static constexpr float kPressedSpriteOffset = 0.1f;

    struct Settings {
        std::shared_ptr<platform::ui::UiElement> textTransform;  // the caption's rect; may be missing
        std::shared_ptr<ReactiveButton> button;
        bool exchangeTextColors = false;
        std::vector<std::shared_ptr<platform::ui::Label>> texts;
        platform::core::Color interactableTextColor = platform::core::Color::White();
        platform::core::Color uninteractableTextColor = platform::core::Color::White();
        bool exchangeColors = false;
        platform::core::Color interactableColor = platform::core::Color::White();
        platform::core::Color uninteractableColor = platform::core::Color::White();
    };

    explicit ButtonView(Settings settings);
    ~ButtonView();
    ButtonView(const ButtonView&) = delete;
    ButtonView& operator=(const ButtonView&) = delete;

    void SetInteractableVisuals(bool interactable);

private:
    void PlaceCaption(float y);

    Settings settings_;
    float captionX_ = 0.0f;
    platform::rx::CompositeDisposable subscriptions_;
};

}  // namespace corvalla::presentation::ui_kit::views
