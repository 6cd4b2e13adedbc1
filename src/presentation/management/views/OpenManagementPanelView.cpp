/*
 * Builds the office's build button and its alert bubble on a canvas placed in the world, and
 * prepares the bubble's looping animation. The sequence is made once in the constructor and kept
 * paused; ShowBubble then only restarts or pauses it. The destructor ends the animation and takes
 * the canvas out of the UI system.
 */
#include "presentation/management/views/OpenManagementPanelView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::management::views {

using platform::ui::RectTransform;

namespace {

// Canvas units per world unit: the button is drawn at about the UI's size at the default zoom.
constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 100.0f;

}  // namespace

OpenManagementPanelView::OpenManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                                 const ui_kit::views::WidgetBuilder& widgets,
                                                 std::shared_ptr<platform::tween::TweenRunner> tweens,
                                                 std::shared_ptr<const platform::render::Camera> camera,
                                                 platform::core::Vector2 worldPosition)
    : ui_(platform::core::RequireNotNull(std::move(ui), "ui")) {
    // Checked but not stored: the runner is needed only while the sequence is being built.
    platform::core::RequireNotNull(tweens, "tweens");
    canvas_ = ui_->CreateWorldCanvas("OfficeBuildButton", std::move(camera));
    canvas_->SetWorldScale(kWorldUnitsPerCanvasUnit);
    // At a scale of 0.01, 140 by 220 canvas units cover 1.4 by 2.2 world units.
    canvas_->SetSizeDelta({140.0f, 220.0f});
    canvas_->SetWorldPosition(worldPosition);
    openButton_ = widgets.AddButton(*canvas_, "OpenButton", RectTransform::At({0.5f, 0.0f}, {120.0f, 120.0f}),
                                    "button/round_mustard");
    // An inset of 22 on each side leaves the icon 76 by 76 inside the 120 button.
    widgets.AddImage(*openButton_, "Icon", RectTransform::Stretch(22.0f, 22.0f, 22.0f, 22.0f), "icon/build");
    bubble_ = widgets.AddImage(*canvas_, "AlertBubble", RectTransform::At({0.5f, 1.0f}, {70.0f, 70.0f}, {0.0f, -40.0f}),
                               "hud/alertBadge");

    // Up fast and back, then up slowly and back, for ever; built once and paused.
    float y0 = bubble_->AnchoredPosition().y;
    // The tween callbacks hold the bubble weakly, so the animation does not keep it alive, and
    // writes are skipped once it is destroyed.
    std::weak_ptr<platform::ui::Image> weak = bubble_;
    auto moveTo = [&tweens, weak](float y, float duration) {
        return tweens->To<float>(
            [weak] {
                auto bubble = weak.lock();
                return bubble != nullptr ? bubble->AnchoredPosition().y : 0.0f;
            },
            [weak](float value) {
                if (auto bubble = weak.lock(); bubble != nullptr && !bubble->IsDestroyed()) {
                    bubble->SetAnchoredPosition({bubble->AnchoredPosition().x, value});
                }
            },
            y, duration);
    };
    bob_ = tweens->CreateSequence();
    // The targets are absolute heights based on y0, so loops do not drift: from -40 the bubble
    // rises to -10 and returns. One loop lasts 0.15 + 0.15 + 0.35 + 0.35 = 1 second.
    bob_->Append(moveTo(y0 + kMoveUpValueY, kMoveUpDurationFast));
    bob_->Append(moveTo(y0, kMoveUpDurationFast));
    bob_->Append(moveTo(y0 + kMoveUpValueY, kMoveUpDurationSlow));
    bob_->Append(moveTo(y0, kMoveUpDurationSlow));
    bob_->SetEase(platform::tween::Ease::InOutSine);
    bob_->SetLoops(-1);
    // Keeps the sequence reusable for later ShowBubble calls; the destructor has to kill it.
    bob_->SetAutoKill(false);
    bob_->Pause();
    bubble_->SetActive(false);
}

OpenManagementPanelView::~OpenManagementPanelView() {
    // Killed before the canvas goes, so no step runs on a removed bubble.
    bob_->Kill(false);
    ui_->RemoveCanvas(*canvas_);
}

void OpenManagementPanelView::ShowBubble(bool show) {
    bubble_->SetActive(show);
    if (show) {
        // Restarting begins each showing at the resting height, even if the last one was paused
        // halfway up.
        bob_->Restart();
        bob_->Play();
    } else {
        bob_->Pause();
    }
}

}  // namespace corvalla::presentation::management::views
