/*
 * Checks the moving parts of the UI kit: a bubble that slides, a caption that sinks under a press,
 * and floating texts that rise and fade. The widgets are built on a real UI system and share one
 * tween runner. Time passes only through its Update and random numbers are fixed, so positions can
 * be compared with exact values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/BubbleView.h"
#include "presentation/ui_kit/views/ButtonView.h"
#include "presentation/ui_kit/views/FloatingTextView.h"
#include "presentation/ui_kit/views/MultipleFloatingTextView.h"

namespace corvalla::presentation::ui_kit::views {
namespace {

// Returns the lower bound of whatever range it is asked for, so a floating text lands in the same
// place on every run.
class FixedRandom final : public shell::services::random::IRandomNumberService {
public:
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float minInclusive, float) override { return minInclusive; }
    double Range(double minInclusive, double) override { return minInclusive; }
};

class UiKitTest : public ::testing::Test {
protected:
    UiKitTest() {
        ui_.SetScreenSize({200, 100});
        canvas_ = ui_.CreateScreenCanvas("Hud");
    }

    platform::ui::UiSystem ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_ = std::make_shared<platform::tween::TweenRunner>();
};

TEST_F(UiKitTest, ABubbleTurnsBackFromWhereItIs) {
    auto parent = canvas_->CreateChild<platform::ui::UiElement>("Bubble");
    // The bubble is 40 wide and anchored to the right edge. Its hidden place is x = 40, and
    // sliding in lowers x towards 0.
    parent->SetTransform(platform::ui::RectTransform::At({1, 0.5f}, {40, 40}));
    auto button = parent->CreateChild<ReactiveButton>();
    auto icon = parent->CreateChild<platform::ui::Image>("Icon");
    BubbleView bubble({parent, button, icon}, tweens_, std::make_shared<platform::render::SpriteAtlasRegistry>(), "Ui");
    EXPECT_EQ(parent->AnchoredPosition().x, 40.0f) << "out of sight at first";

    bubble.SlideIn();
    // Half a second stops the slide midway, so the turn back starts from neither end.
    tweens_->Update(0.5f);
    float halfway = parent->AnchoredPosition().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 40.0f);
    bubble.SlideOut();
    // One short step shows whether the slide in was stopped: a tween still pulling inwards would
    // take x below the halfway value.
    tweens_->Update(0.01f);
    EXPECT_GE(parent->AnchoredPosition().x, halfway) << "no tween pulls it in any more";
    tweens_->Update(1.0f);
    EXPECT_EQ(parent->AnchoredPosition().x, 40.0f);
}

TEST_F(UiKitTest, APressedCaptionSinksOnlyWhileInteractableAndKeepsItsPlace) {
    auto button = canvas_->CreateChild<ReactiveButton>();
    button->SetTransform(platform::ui::RectTransform::At({0.5f, 0.5f}, {80, 40}));
    auto caption = button->CreateChild<platform::ui::UiElement>("Caption");
    // The caption starts at x = 7, off the centre, so a press that wrote a fixed position instead
    // of moving it by -2 in y would be noticed.
    caption->SetTransform(platform::ui::RectTransform::At({0.5f, 0.5f}, {60, 20}, {7, 0}));
    ButtonView::Settings settings;
    settings.textTransform = caption;
    settings.button = button;
    settings.exchangeColors = true;
    settings.interactableColor = {0, 1, 0, 1};
    settings.uninteractableColor = {0.5f, 0.5f, 0.5f, 1};
    ButtonView view(settings);
    EXPECT_EQ(button->GetColor(), settings.interactableColor);

    // The button is centred on the 200 x 100 screen, so (100, 50) is its middle.
    ui_.PointerDown(1, {100, 50});
    EXPECT_EQ(caption->AnchoredPosition(), (platform::core::Vector2{7, -2}));
    ui_.PointerUp(1, {100, 50});
    EXPECT_EQ(caption->AnchoredPosition(), (platform::core::Vector2{7, 0}));

    button->SetInteractable(false);
    EXPECT_EQ(button->GetColor(), settings.uninteractableColor);
    ui_.PointerDown(1, {100, 50});
    EXPECT_EQ(caption->AnchoredPosition(), (platform::core::Vector2{7, 0}));
    ui_.PointerUp(1, {100, 50});
}

TEST_F(UiKitTest, ANewFloatingTextStopsTheRunningOne) {
    auto fonts = std::make_shared<platform::render::text::FontLibrary>();
    auto layouter = std::make_shared<platform::render::text::TextLayouter>(fonts);
    std::vector<std::shared_ptr<FloatingTextView>> views;
    for (int i = 0; i < 2; ++i) {
        auto world = ui_.CreateWorldCanvas("Float", nullptr);
        auto label = world->CreateChild<platform::ui::Label>(layouter);
        // Each view has its own canvas and label, but both run on the same tweens.
        views.push_back(std::make_shared<FloatingTextView>(world, label, tweens_, std::make_shared<FixedRandom>()));
    }
    EXPECT_EQ(views[0]->Text()->GetColor().a, 0.0f) << "invisible until played";

    views[0]->PlayAnimation("+5", {1, 1, 0}, 0.5f, platform::core::Color::White(), 0.0f);
    tweens_->Update(1.0f);
    float risen = views[0]->View()->WorldPosition().y;
    EXPECT_GT(risen, 1.0f);
    // Plays again on the same view while the first text is still rising. The new text and place
    // must be there at once, before any update.
    views[0]->PlayAnimation("+7", {4, 2, 0}, 0.5f, platform::core::Color::White(), 0.0f);
    EXPECT_EQ(views[0]->Text()->Text(), "+7");
    EXPECT_EQ(views[0]->View()->WorldPosition(), (platform::core::Vector2{4.0f, 2.0f})) << "the random point is the centre";
    tweens_->Update(3.5f);
    EXPECT_FALSE(views[0]->IsPlaying());
    // The second text starts at 2 and rises by 0.5, so it ends at 2.5. A first tween left running
    // would pull it towards 1 + 0.5 = 1.5.
    EXPECT_NEAR(views[0]->View()->WorldPosition().y, 2.5f, 1e-4f);
    EXPECT_EQ(views[0]->Text()->GetColor().a, 0.0f);

    // The ring starts on its second view, raised by one offset.
    MultipleFloatingTextView ring(views, {.spread = 0.0f, .yOffset = 0.25f});
    ring.PlayFloatingTextAnimation("+1", {0, 0, 0});
    // After a play the index names the view that was just used, not the one after it.
    EXPECT_EQ(ring.NextViewIndex(), 1);
    EXPECT_EQ(views[1]->View()->WorldPosition(), (platform::core::Vector2{0.0f, 0.25f}));
}

}  // namespace
}  // namespace corvalla::presentation::ui_kit::views
