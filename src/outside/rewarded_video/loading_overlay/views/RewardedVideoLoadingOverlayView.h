#pragma once

#include <memory>

#include "outside/rewarded_video/loading_overlay/IRewardedVideoLoadingOverlayView.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::outside::rewarded_video::loading_overlay::views {

// A darkening cover over the whole screen, above the HUD and panels, with a spinner. The cover
// takes every pointer hit while it is on, so neither the HUD nor the camera reacts to a press on
// it. Showing fades and scales it in, hiding out; a new Show stops a fade under way where it is
// (without completing it) and starts from its own start values.
class RewardedVideoLoadingOverlayView final : public IRewardedVideoLoadingOverlayView {
public:
    static constexpr int kSortOrder = 300;
    static constexpr float kAppearDuration = 0.25f;
    static constexpr platform::core::Color kOverlayColor{0.0f, 0.0f, 0.0f, 0.6f};

    RewardedVideoLoadingOverlayView(std::shared_ptr<platform::ui::UiSystem> ui,
                                    const presentation::ui_kit::views::WidgetBuilder& widgets,
                                    std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~RewardedVideoLoadingOverlayView() override;
    RewardedVideoLoadingOverlayView(const RewardedVideoLoadingOverlayView&) = delete;
    RewardedVideoLoadingOverlayView& operator=(const RewardedVideoLoadingOverlayView&) = delete;

    void Show(bool show) override;

    const std::shared_ptr<platform::ui::Image>& OverlayImage() const { return overlayImage_; }
    const std::shared_ptr<platform::ui::Image>& Spinner() const { return spinner_; }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::Image> overlayImage_;
    std::shared_ptr<platform::ui::Image> spinner_;
    float defaultBackgroundAlpha_;
    std::shared_ptr<platform::tween::Sequence> sequence_;
};

}  // namespace corvalla::outside::rewarded_video::loading_overlay::views
