#pragma once

#include <memory>
#include <optional>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/panels/views/BasicPanelView.h"

namespace corvalla::presentation::panels::views {

// The panels' one behaviour: Open makes the panel visible and grows it from nothing with a small
// overshoot while the darkening background fades in; Close hides it at once. A click on the
// close button or on the background asks to close.
class DefaultPanelView final : public BasicPanelView {
public:
    static constexpr float kAppearDurationSeconds = 0.3f;
    static constexpr float kBackgroundAlpha = 0.7f;

    struct Parts {
        std::shared_ptr<platform::ui::UiElement> root;        // shown while the panel is open
        std::shared_ptr<platform::ui::UiElement> panelRoot;   // scaled by the animation
        std::shared_ptr<platform::ui::Button> closeButton;    // may be missing
        std::shared_ptr<platform::ui::Button> closeBackground;  // full-screen, behind the panel; may be missing
    };

    DefaultPanelView(Parts parts, std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~DefaultPanelView() override;

    std::optional<platform::rx::Observable<platform::rx::Unit>> CloseButton() const override;
    void Open() override;
    void Close() override;

    bool IsAnimating() const { return sequence_ != nullptr && sequence_->IsPlaying(); }

private:
    static bool Exists(const std::shared_ptr<platform::ui::Button>& button);
    void SetScale(float scale);
    void SetOpacity(float alpha);

    std::shared_ptr<platform::ui::UiElement> panelRoot_;
    std::shared_ptr<platform::ui::Button> closeButton_;
    std::shared_ptr<platform::ui::Button> closeBackground_;
    std::shared_ptr<platform::tween::Sequence> sequence_;
};

}  // namespace corvalla::presentation::panels::views
