/*
 * Checks the overlay that covers the screen while a rewarded video loads, by changing a fake
 * service's state and watching both the picture and the taps. State flows from the service through
 * the model to the controller, which drives the view; fades advance when the test steps the tween
 * runner. Taps take the other way in, from the engine's input through the bridge to the UI, where
 * either the overlay or the button beneath receives them. Nothing moves by itself, so each test
 * first runs the start's fade-out to its end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "outside/rewarded_video/loading_overlay/RewardedVideoLoadingOverlayController.h"
#include "outside/rewarded_video/loading_overlay/RewardedVideoLoadingOverlayModel.h"
#include "outside/rewarded_video/loading_overlay/views/RewardedVideoLoadingOverlayView.h"
#include "platform/engine/Input.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInputBridge.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::outside::rewarded_video::loading_overlay {
namespace {

using views::RewardedVideoLoadingOverlayView;

// Lets a test set the video state directly. Both Show overloads do nothing, so a state change
// comes from the test's own SetValue calls and never from a request.
class FakeVideoService final : public IRewardedVideoService {
public:
    platform::rx::Observable<RewardedVideoWatchedEvent> OnVideoWatched() const override { return watched; }
    const platform::rx::IReadOnlyReactiveProperty<VideoState>& State() const override { return state; }
    void Show(AdLocation, std::function<void()>) override {}
    void Show(AdLocation, std::function<void(RewardResult)>) override {}

    platform::rx::Subject<RewardedVideoWatchedEvent> watched;
    platform::rx::ReactiveProperty<VideoState> state{VideoState::Ready};
};

// The overlay as the game scene makes it, over a HUD-like button, with the player's taps going
// through the engine's input and the UI bridge as in the game.
class LoadingOverlayTest : public ::testing::Test {
protected:
    LoadingOverlayTest() {
        ui->SetScreenSize({1080, 1920});
        auto hud = ui->CreateScreenCanvas("Hud", 10);
        // Stretched over the whole canvas, so the tap in the middle of the screen reaches it
        // whenever nothing lies above.
        button = widgets.AddButton(*hud, "HudButton", platform::ui::RectTransform::Stretch(), {});
        clicks = button->OnButtonClicked().Subscribe([this] { ++clicked; });
        model->Inject(bag);
        controller->Inject(bag);
        model->Initialize();
        controller->Initialize();
    }
    ~LoadingOverlayTest() override {
        // The subscription's callback captures this fixture, so it is ended before the members go
        // away. The bag then ends what the model and the controller registered in it.
        clicks->Dispose();
        bag->Dispose();
    }

    // Steps time in hundredths of a second, so tweens pass through intermediate values as they
    // would over frames. The added half rounds to the nearest step: 0.1 seconds gives 10 steps
    // even if the float product falls slightly below 10.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            tweens->Update(0.01f);
        }
    }
    // A tap on the middle of the screen; true when the UI took it (so the camera leaves it).
    bool Tap() {
        // Press and release go into separate frames, each pumped through the bridge, to form a
        // click. The pointer is checked between them, while the touch is still down.
        input->BeginFrame();
        input->PressTouch(1, {540, 960});
        bridge.Pump();
        const bool taken = input->IsPointerOverUi();
        input->BeginFrame();
        input->ReleaseTouch(1, {540, 960});
        bridge.Pump();
        return taken;
    }
    bool Shown() const { return view->OverlayImage()->ActiveInHierarchy(); }

    // Members are initialised in the order of declaration, and later ones take earlier ones as
    // arguments: the bridge needs the input and the UI, the view needs the UI, the widgets and the
    // tweens. Reordering them would pass on objects not yet built.
    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>();
    std::shared_ptr<platform::engine::Input> input = std::make_shared<platform::engine::Input>();
    platform::ui::UiInputBridge bridge{input, ui};
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    presentation::ui_kit::views::WidgetBuilder widgets{
        std::make_shared<const platform::render::SpriteAtlasRegistry>(),
        std::make_shared<platform::render::text::TextLayouter>(std::make_shared<platform::render::text::FontLibrary>())};
    std::shared_ptr<presentation::ui_kit::views::ReactiveButton> button;
    platform::rx::DisposablePtr clicks;
    int clicked = 0;
    std::shared_ptr<foundation::lifetime::Disposer> bag =
        std::make_shared<foundation::lifetime::Disposer>(nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<FakeVideoService> service = std::make_shared<FakeVideoService>();
    std::shared_ptr<RewardedVideoLoadingOverlayView> view = std::make_shared<RewardedVideoLoadingOverlayView>(ui, widgets, tweens);
    std::shared_ptr<RewardedVideoLoadingOverlayModel> model = std::make_shared<RewardedVideoLoadingOverlayModel>(service);
    std::shared_ptr<RewardedVideoLoadingOverlayController> controller =
        std::make_shared<RewardedVideoLoadingOverlayController>(view, model);
};

TEST_F(LoadingOverlayTest, WhileAVideoLoadsTheOverlayTakesThePlayersTapsFromTheHudAndTheCamera) {
    Run(1.0f);
    ASSERT_FALSE(Shown()) << "hidden once the start's fade-out is done";
    // The HUD button counts as UI too, so Tap is true with or without the overlay; the click count
    // is what tells which of them got the tap.
    EXPECT_TRUE(Tap());
    EXPECT_EQ(clicked, 1) << "the HUD works without a video";

    service->state.SetValue(VideoState::Started);
    EXPECT_TRUE(Shown()) << "on at once";
    EXPECT_TRUE(Tap()) << "the UI takes the tap, so the camera does not";
    EXPECT_EQ(clicked, 1) << "the HUD is blocked";
    Run(1.0f);
    EXPECT_FLOAT_EQ(view->OverlayImage()->GetColor().a, RewardedVideoLoadingOverlayView::kOverlayColor.a);
    EXPECT_FLOAT_EQ(view->Spinner()->LocalScale().x, 1.0f);

    service->state.SetValue(VideoState::Ready);
    EXPECT_TRUE(Shown()) << "fading out";
    Run(1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Tap());
    EXPECT_EQ(clicked, 2);
}

TEST_F(LoadingOverlayTest, AQuickStartAndEndFadesOutFromTheFullAlphaAndANewShowStopsTheOldFade) {
    Run(1.0f);
    service->state.SetValue(VideoState::Started);
    Run(0.1f);
    service->state.SetValue(VideoState::Ready);
    // Read before any further tween step, so it shows the value the fade-out begins with. Only 0.1
    // seconds of the fade-in had run, and a fade-out starting from the alpha reached so far would
    // fail here.
    EXPECT_FLOAT_EQ(view->OverlayImage()->GetColor().a, RewardedVideoLoadingOverlayView::kOverlayColor.a)
        << "the fade-out starts from the default alpha";
    Run(0.1f);
    service->state.SetValue(VideoState::Started);
    // Long enough for the earlier fade-out to have finished, as the first test shows, so a fade
    // still running would have hidden the overlay by now.
    Run(1.0f);
    EXPECT_TRUE(Shown()) << "the stopped fade-out never switched the overlay off";
    EXPECT_FLOAT_EQ(view->OverlayImage()->GetColor().a, RewardedVideoLoadingOverlayView::kOverlayColor.a);
}

}  // namespace
}  // namespace corvalla::outside::rewarded_video::loading_overlay
