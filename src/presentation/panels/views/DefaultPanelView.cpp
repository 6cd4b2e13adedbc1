/*
 * Plays a panel's appearance as one reusable tween sequence and hides the panel without animation.
 * The constructor builds the sequence and leaves it paused; Open restarts it, and its first step
 * makes the root visible before scale and opacity run together. Close writes the hidden values
 * directly, through the same setters the tweens use, and those skip elements that are gone.
 */
#include "presentation/panels/views/DefaultPanelView.h"

#include "foundation/extensions/ColorExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::panels::views {

DefaultPanelView::DefaultPanelView(Parts parts, std::shared_ptr<platform::tween::TweenRunner> tweens)
    : BasicPanelView(std::move(parts.root)),
      panelRoot_(platform::core::RequireNotNull(std::move(parts.panelRoot), "panelRoot")),
      closeButton_(std::move(parts.closeButton)),
      closeBackground_(std::move(parts.closeBackground)) {
    platform::core::RequireNotNull(tweens, "tweens");
    // Built once, kept paused between openings; it lives as long as the view.
    sequence_ = tweens->CreateSequence();
    // The tween callbacks capture this, which is why the destructor kills the sequence.
    auto grow = tweens->Value<float>(0.0f, 1.0f, kAppearDurationSeconds, [this](float s) { SetScale(s); });
    grow->SetEase(platform::tween::Ease::OutBack);
    sequence_->AppendCallback([this] { SetVisible(true); });
    sequence_->Append(grow);
    // Joined, not appended: the fade runs beside the growth, so the whole opening takes 0.3
    // seconds and not 0.6.
    sequence_->Join(tweens->Value<float>(0.0f, kBackgroundAlpha, kAppearDurationSeconds,
                                         [this](float a) { SetOpacity(a); }));
    sequence_->SetEase(platform::tween::Ease::OutBack);
    // A sequence that discarded itself on finishing could not be restarted by the next Open.
    sequence_->SetAutoKill(false);
    sequence_->Pause();
}

DefaultPanelView::~DefaultPanelView() {
    sequence_->Kill(false);
}

std::optional<platform::rx::Observable<platform::rx::Unit>> DefaultPanelView::CloseButton() const {
    bool button = Exists(closeButton_);
    bool background = Exists(closeBackground_);
    // Both clicks arrive on one stream, so a subscriber cannot tell them apart and need not. With
    // neither element present the result is nullopt, not a stream that stays silent.
    if (button && background) {
        return closeButton_->Clicked().Merge(closeBackground_->Clicked());
    }
    if (button) {
        return closeButton_->Clicked();
    }
    if (background) {
        return closeBackground_->Clicked();
    }
    return std::nullopt;
}

void DefaultPanelView::Open() {
    sequence_->Restart();
    sequence_->Play();
}

void DefaultPanelView::Close() {
    SetVisible(false);
    // Scale 0 and alpha 0 are the values the opening tweens start from.
    SetScale(0.0f);
    SetOpacity(0.0f);
}

bool DefaultPanelView::Exists(const std::shared_ptr<platform::ui::Button>& button) {
    return button != nullptr && !button->IsDestroyed();
}

void DefaultPanelView::SetScale(float scale) {
    if (!panelRoot_->IsDestroyed()) {
        panelRoot_->SetLocalScale({scale, scale});
    }
}

void DefaultPanelView::SetOpacity(float alpha) {
    if (Exists(closeBackground_)) {
        closeBackground_->SetColor(foundation::extensions::ColorExtensions::WithAlpha(closeBackground_->GetColor(), alpha));
    }
}

}  // namespace corvalla::presentation::panels::views
