/*
 * Drives a real DefaultPanelView over a small UI tree and advances its animation by hand through
 * the TweenRunner, so that moments in the middle of an opening can be checked. The fixture owns
 * the elements, and Make builds a view with all or some of the buttons. Opening grows the frame
 * and fades in the background as the runner is updated, while closing resets both without waiting
 * for an update.
 */
#include "presentation/panels/views/DefaultPanelView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::presentation::panels::views {
namespace {

class DefaultPanelViewTest : public ::testing::Test {
protected:
    // The background is a sibling of the frame, so it keeps its size while the frame grows; the
    // close button sits inside the frame and scales with it.
    DefaultPanelViewTest() {
        ui_.SetScreenSize({100, 100});
        canvas_ = ui_.CreateScreenCanvas("Panels");
        root_ = canvas_->CreateChild<platform::ui::UiElement>("Panel");
        background_ = root_->CreateChild<platform::ui::Button>("Background");
        panelRoot_ = root_->CreateChild<platform::ui::UiElement>("Frame");
        close_ = panelRoot_->CreateChild<platform::ui::Button>("Close");
    }

    // A null pointer stands for a button the panel doesn't have.
    std::unique_ptr<DefaultPanelView> Make(bool withClose, bool withBackground) {
        return std::make_unique<DefaultPanelView>(
            DefaultPanelView::Parts{root_, panelRoot_, withClose ? close_ : nullptr,
                                    withBackground ? background_ : nullptr},
            tweens_);
    }

    platform::ui::UiSystem ui_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_ = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<platform::ui::Button> background_;
    std::shared_ptr<platform::ui::UiElement> panelRoot_;
    std::shared_ptr<platform::ui::Button> close_;
};

TEST_F(DefaultPanelViewTest, GrowsInWithTheBackgroundAndHidesAtOnce) {
    auto view = Make(true, true);
    EXPECT_FALSE(view->Visible()) << "created hidden";
    std::vector<bool> visibility;
    auto subscription = view->OnVisibleChanged().Subscribe([&](bool v) { visibility.push_back(v); });

    view->Open();
    tweens_->Update(0.01f);
    EXPECT_TRUE(view->Visible());
    EXPECT_LT(panelRoot_->LocalScale().x, 0.9f) << "still growing";
    tweens_->Update(0.05f);
    // A close in the middle hides at once; the next opening starts from nothing again.
    view->Close();
    EXPECT_FALSE(view->Visible());
    // Compared exactly and with no update after Close, because the reset is immediate and not
    // animated.
    EXPECT_EQ(panelRoot_->LocalScale().x, 0.0f);
    EXPECT_EQ(background_->GetColor().a, 0.0f);
    view->Open();
    tweens_->Update(0.01f);
    EXPECT_LT(panelRoot_->LocalScale().x, 0.9f) << "still growing";
    // One step long enough to finish the animation; scale and alpha must stop at their end values
    // and not run past them.
    tweens_->Update(1.0f);
    EXPECT_FLOAT_EQ(panelRoot_->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(background_->GetColor().a, DefaultPanelView::kBackgroundAlpha);
    // The subscription starts after the view was created, so the initial hiding is not in the
    // list. Each later change appears once, with nothing reported per animation step.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true}));
}

TEST_F(DefaultPanelViewTest, AViewWithoutCloseButtonsHasNoCloseStream) {
    for (auto [withClose, withBackground] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        // Either button alone is enough for a close stream; only the pair without both yields
        // none.
        EXPECT_EQ(Make(withClose, withBackground)->CloseButton().has_value(), withClose || withBackground);
    }
    // The fixture still holds both pointers, so Make passes non-null buttons. The view therefore
    // has to check whether they were destroyed, since a null check alone would accept them.
    close_->Destroy();
    background_->Destroy();
    EXPECT_FALSE(Make(true, true)->CloseButton().has_value()) << "destroyed buttons count as missing";
}

}  // namespace
}  // namespace corvalla::presentation::panels::views
