#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/cash_gain/CashGainInstaller.h"
#include "economy/cash_gain/views/FloatingCashItemView.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextRenderer.h"
#include "presentation/effects/CashGainAnimationData.h"
#include "presentation/effects/TweenAnimationInstaller.h"

namespace corvalla::economy::cash_gain {
namespace {

namespace render = platform::render;
using platform::tween::Ease;
using views::FloatingCashItemView;

// The game scene's cash gain with its drawn floating texts: rise 1 unit in 0.5 s, hold 0.5 s,
// fade in 0.5 s.
class FloatingCashItemViewTest : public ::testing::Test {
protected:
    FloatingCashItemViewTest() {
        cashPersistence->Initialize();
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<cash::ICashModifier>().FromInstance(cashModel);
        context->BindInstance(scene);
        context->BindInstance(tweens);
        context->BindInstance(ui);
        context->BindInstance(std::make_shared<render::text::TextLayouter>(fonts));
        context->Bind<presentation::effects::ICashGainAnimationData>().FromInstance(
            std::make_shared<presentation::effects::CashGainAnimationData>(1.0f, 0.5f, Ease::Linear, 0.5f,
                                                                           Ease::Linear, 0.5f));
        context->Install<presentation::effects::TweenAnimationInstaller>();
        CashGainInstaller installer(FloatingCashItemView::Make);
        context->Install(installer);
        context->Start();
        gain = context->Resolve<ICashGainModifier>();
    }
    ~FloatingCashItemViewTest() override { context->End(); }

    std::vector<std::shared_ptr<FloatingCashItemView>> Texts() const {
        std::vector<std::shared_ptr<FloatingCashItemView>> texts;
        for (const auto& root : scene->RootObjects()) {
            if (auto text = root->GetComponent<FloatingCashItemView>()) {
                texts.push_back(text);
            }
        }
        return texts;
    }
    void Advance(float seconds) {
        for (float left = seconds; left > 1e-6f; left -= 0.02f) {
            tweens->Update(std::min(0.02f, left));
        }
    }
    std::size_t Draws() const {
        render::DrawList list;
        for (const auto& text : Texts()) {
            text->AddDraws(list);
        }
        return list.Count();
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<shell::savegame::CashSavegame> record = std::make_shared<shell::savegame::CashSavegame>();
    std::shared_ptr<cash::CashPersistence> cashPersistence =
        std::make_shared<cash::CashPersistence>(record, bag);
    std::shared_ptr<cash::CashModel> cashModel =
        std::make_shared<cash::CashModel>(cashPersistence, std::make_shared<testing::RecordingLogger>());
    std::shared_ptr<platform::engine::Scene> scene = std::make_shared<platform::engine::Scene>("Game");
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<render::Renderer> renderer = render::Renderer::CreateHeadless(320, 320);
    std::shared_ptr<render::text::FontLibrary> fonts = std::make_shared<render::text::FontLibrary>();
    std::shared_ptr<platform::ui::UiSystem> ui = std::make_shared<platform::ui::UiSystem>(
        std::make_shared<render::text::TextRenderer>(renderer, fonts));
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<ICashGainModifier> gain;
};

TEST_F(FloatingCashItemViewTest, EachPaymentRisesAsItsOwnTextAndAFinishedTextIsReused) {
    gain->GainCashAmount(12.0, {1, 2, 0});
    gain->GainCashAmount(30.0, {4, 5, 0});
    gain->GainCashAmount(8.0);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u) << "one text per payment with a place";
    EXPECT_NE(texts[0]->Text().find("12"), std::string::npos);
    EXPECT_NE(texts[0]->Text().find("<sprite"), std::string::npos) << "with the cash icon";
    EXPECT_NE(texts[1]->Text().find("30"), std::string::npos);
    EXPECT_EQ(texts[1]->GetSceneObject()->WorldPosition(), (platform::core::Vector3{4, 5, 0}));
    EXPECT_EQ(Draws(), 0u) << "transparent until the animation runs";

    Advance(0.52f);
    EXPECT_EQ(Draws(), 2u);
    EXPECT_FLOAT_EQ(texts[0]->Canvas()->WorldPosition().y, 3.0f) << "risen by the configured unit";
    Advance(1.1f);
    EXPECT_EQ(Draws(), 0u) << "faded away";

    gain->GainCashAmount(5.0, {7, 7, 0});
    ASSERT_EQ(Texts().size(), 2u) << "the first finished text shows the next amount";
    EXPECT_NE(texts[0]->Text().find('5'), std::string::npos);
    EXPECT_FLOAT_EQ(texts[0]->Canvas()->WorldPosition().y, 7.0f) << "from its new place, not from the top";
}

TEST_F(FloatingCashItemViewTest, AShowingTextIsDrawnThroughTheWorldCamera) {
    gain->GainCashAmount(450.0, {0, 0, 0});
    Advance(0.5f);
    render::DrawList list;
    Texts()[0]->AddDraws(list);
    render::Camera camera({0, 0, 320, 320}, 1.0f, {0.0f, 0.5f});
    renderer->BeginFrame();
    list.Submit(*renderer, camera);
    renderer->EndFrame();
    const render::Image frame = renderer->CaptureFrame();
    int lit = 0;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 320; ++x) {
            lit += frame.PixelAt(x, y).r > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100) << "the amount's glyphs are drawn";
}

}  // namespace
}  // namespace corvalla::economy::cash_gain
