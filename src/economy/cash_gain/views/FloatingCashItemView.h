#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/cash_gain/IFloatingCashItemView.h"
#include "platform/di/Context.h"
#include "platform/engine/Component.h"
#include "platform/render/IWorldDrawable.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/effects/ICashGainAnimationFactory.h"
#include "presentation/effects/ICashGainText.h"

namespace corvalla::economy::cash_gain::views {

// One floating cash text in the world: a label with the cash icon and a soft shadow on a small
// world canvas of its own, above its object (the container moved to the payment's place). It
// draws above the world and the clock's darkening, so amounts read at night too, and takes no
// pointer events. Its rise-and-fade animation is made once, with the view, and restarted for
// every amount; it ends with the view.
class FloatingCashItemView final : public platform::engine::Component,
                                   public platform::render::IWorldDrawable,
                                   public IFloatingCashItemView,
                                   public presentation::effects::ICashGainText,
                                   public std::enable_shared_from_this<FloatingCashItemView> {
public:
    static constexpr int KSortingLayer = 60;
    static constexpr float KFontSize = 56.0f;
    // World units per canvas unit: the text is about 0.4 units high (a person is about 1).
    static constexpr float KWorldScale = 0.007f;

    FloatingCashItemView(std::shared_ptr<platform::ui::UiSystem> ui,
                         std::shared_ptr<platform::render::text::TextLayouter> layouter,
                         std::shared_ptr<presentation::effects::ICashGainAnimationFactory> animations);
    ~FloatingCashItemView() override;

    // The game scene's maker of texts: a drawn one on a new object of the scene when the text
    // layout is there, else one that keeps its state and draws nothing.
    static std::shared_ptr<IFloatingCashItemView> Make(platform::di::Context& context);

    void SetPosition(const platform::core::Vector3& position) override;
    void SetCashGainText(const std::string& text) override;
    void Play(std::function<void()> onCompleted) override;
    void Stop() override;

    float LocalY() const override { return localY_; }
    void SetLocalY(float localY) override;
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    float Scale() const override { return scale_; }
    void SetScale(float scale) override;

    void AddDraws(platform::render::DrawList& drawList) const override;

    const std::string& Text() const { return label_->Text(); }
    bool IsShowing() const;
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    void PlaceCanvas();

    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<presentation::effects::ICashGainAnimationFactory> animations_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::CanvasGroup> group_;
    std::shared_ptr<platform::ui::Label> shadow_;
    std::shared_ptr<platform::ui::Label> label_;
    std::shared_ptr<platform::tween::Tween> tween_;
    float localY_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace corvalla::economy::cash_gain::views
