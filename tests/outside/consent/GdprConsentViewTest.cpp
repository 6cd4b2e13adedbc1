/*
 * Drives the gate that holds the game back until consent is given, together with the panel it
 * waits on. Start runs the game at once when consent is stored, otherwise it puts up a panel and
 * waits, or, with no panel factory, runs with the outside services off. The outcome arrives
 * through a callback whose bool is collected in runs_, so both the number of starts and their mode
 * can be checked. Some tests tap the drawn panel on a headless UI, while another feeds clicks
 * through a scripted panel. A preference file in a temporary directory carries consent from one
 * gate to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outside/consent/GdprConsentView.h"
#include "outside/consent/views/GdprConsentPanelFactory.h"
#include "outside/consent/views/GdprConsentPanelView.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/TempDirectory.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/rx/Subject.h"
#include "platform/ui/UiSystem.h"
#include "shell/services/localization/LocalizationService.h"
#include "shell/services/localization/WebLinks.h"

namespace corvalla::outside::consent {
namespace {

namespace engine = platform::engine;
namespace render = platform::render;
using shell::services::localization::WebLinks;

// Keeps the addresses in the order they were launched and reports success, so no browser opens and
// a test can compare the whole list.
class RecordingLauncher final : public engine::IUrlLauncher {
public:
    bool Launch(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

// The gate over the drawn panel on a real UI, the preferences in a file of its own.
class GdprConsentViewTest : public ::testing::Test {
protected:
    GdprConsentViewTest() {
        atlases_->Add(render::SpriteAtlasLoader::Load(
            textures_, std::string(CORVALLA_SOURCE_DIR) + "/data/art/ui/Ui.atlas.json"));
        // The same size as the headless renderer below, so UI coordinates and captured pixels
        // match one to one apart from the vertical direction.
        ui_->SetScreenSize({540, 960});
    }

    // Opens a new store on the same file at each call. A key found through it was therefore
    // written to disk, not merely set in the memory of the gate's own store.
    std::shared_ptr<engine::PreferenceStore> Store() {
        return std::make_shared<engine::PreferenceStore>(directory_ / "preferences.json", log_);
    }
    std::unique_ptr<GdprConsentView> Gate(std::shared_ptr<IGdprConsentPanelFactory> panels) {
        return std::make_unique<GdprConsentView>(Store(), std::move(panels), opener_,
                                                 [this](bool allowed) { runs_.push_back(allowed); });
    }
    std::shared_ptr<IGdprConsentPanelFactory> DrawnPanels() {
        return std::make_shared<views::GdprConsentPanelFactory>(ui_, atlases_, layouter_);
    }
    void Tap(platform::core::Vector2 point) {
        ui_->PointerDown(1, point);
        ui_->PointerUp(1, point);
    }
    // A screen point over the link to the given address in the panel's text.
    std::optional<platform::core::Vector2> PointOnLink(const platform::ui::Label& text,
                                                       std::string_view address) {
        const render::RectF rect = text.ScreenRect();
        // Searches the label in steps of two pixels, row by row, and returns the first point whose
        // link is the address. The search keeps the test independent of where the text happens to
        // wrap; an address that is not found gives nullopt.
        for (float y = rect.y; y < rect.y + rect.height; y += 2.0f) {
            for (float x = rect.x; x < rect.x + rect.width; x += 2.0f) {
                if (text.LinkAt({x, y}) == std::string(address)) {
                    return platform::core::Vector2{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // Members are built in this order and destroyed in reverse, so the directory goes last. The
    // renderer has to come before the texture cache and the UI, and the fonts before the layouter,
    // as their initialisers use them.
    engine::testing::TempDirectory directory_;
    std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
    std::shared_ptr<RecordingLauncher> launcher_ = std::make_shared<RecordingLauncher>();
    std::shared_ptr<engine::UrlOpener> opener_ = std::make_shared<engine::UrlOpener>(launcher_, log_);
    std::shared_ptr<render::Renderer> renderer_ = render::Renderer::CreateHeadless(540, 960);
    render::TextureCache textures_{renderer_};
    std::shared_ptr<render::SpriteAtlasRegistry> atlases_ = std::make_shared<render::SpriteAtlasRegistry>();
    std::shared_ptr<render::text::FontLibrary> fonts_ = std::make_shared<render::text::FontLibrary>();
    std::shared_ptr<render::text::TextLayouter> layouter_ =
        std::make_shared<render::text::TextLayouter>(fonts_);
    std::shared_ptr<platform::ui::UiSystem> ui_ = std::make_shared<platform::ui::UiSystem>(
        std::make_shared<render::text::TextRenderer>(renderer_, fonts_));
    std::vector<bool> runs_;
};

TEST_F(GdprConsentViewTest, TheFirstStartWaitsOnThePanelItsLinksOpenTheDocumentsAndAcceptStartsTheGame) {
    auto gate = Gate(DrawnPanels());
    gate->Start();
    EXPECT_EQ(gate->CurrentState(), GdprConsentView::State::WaitingForConsent);
    EXPECT_TRUE(runs_.empty()) << "nothing of the game is built before consent";
    ASSERT_EQ(ui_->Canvases().size(), 1U);
    auto* panel = ui_->Canvases()[0].get();
    auto text = std::dynamic_pointer_cast<platform::ui::Label>(panel->Find("Card/UrlText"));
    auto button = panel->Find("Card/AcceptButton");
    ASSERT_TRUE(text && button);
    // No frame is drawn in this test, so the layout is run by hand before the rectangles and links
    // are asked for.
    ui_->LayoutNow();

    for (std::string_view address : {WebLinks::PrivacyPolicy, WebLinks::TermsAndConditions}) {
        auto point = PointOnLink(*text, address);
        ASSERT_TRUE(point) << address;
        Tap(*point);
    }
    Tap({text->ScreenRect().x + 2.0f, text->ScreenRect().y + 2.0f});  // beside the links
    EXPECT_EQ(launcher_->urls, (std::vector<std::string>{std::string(WebLinks::PrivacyPolicy),
                                                         std::string(WebLinks::TermsAndConditions)}));
    EXPECT_EQ(ui_->Canvases().size(), 1U) << "a link leaves the panel in place";
    EXPECT_FALSE(Store()->HasKey("GdprConsentProvided"));

    // The centre is worked out before the tap because the same spot is tapped again after the
    // panel has gone. That second tap must not start the game twice.
    const render::RectF accept = button->ScreenRect();
    const platform::core::Vector2 centre{accept.x + accept.width / 2, accept.y + accept.height / 2};
    Tap(centre);
    EXPECT_EQ(runs_, std::vector<bool>{true});
    EXPECT_TRUE(ui_->Canvases().empty());
    EXPECT_EQ(Store()->GetInt("GdprConsentProvided"), 1) << "saved at once";
    Tap(centre);
    EXPECT_EQ(runs_, std::vector<bool>{true});

    // A new gate reads the consent from the file the first one saved, so it calls back during
    // Start with no tap at all.
    auto second = Gate(DrawnPanels());
    second->Start();
    EXPECT_EQ(runs_, (std::vector<bool>{true, true}));
    EXPECT_EQ(second->CurrentState(), GdprConsentView::State::Running);
    EXPECT_TRUE(ui_->Canvases().empty()) << "no panel on a later start";
}

TEST_F(GdprConsentViewTest, ThePanelDrawsItsTextAndAcceptButtonOverADimmedScreen) {
    auto panel = views::GdprConsentPanelView::Create(*ui_, *atlases_, layouter_);
    // White stands in for the game behind the panel, which makes the dimming measurable: an
    // uncovered corner would read 255 in red, well above the limit of 120.
    renderer_->SetClearColor(platform::core::Color::White());
    renderer_->BeginFrame();
    ui_->Draw(*renderer_);
    renderer_->EndFrame();
    const render::Image frame = renderer_->CaptureFrame();
    renderer_->SaveScreenshot("/tmp/corvalla_consent_panel.png");
    // Reads the frame at a fraction of a UI rectangle. UI rows count down from the top and the
    // lookup flips them, so UI row 0 becomes frame row 959 of 960.
    const auto pixel = [&frame](const render::RectF& rect, float fx, float fy) {
        return frame.PixelAt(static_cast<int>(rect.x + rect.width * fx),
                             959 - static_cast<int>(rect.y + rect.height * fy));
    };
    const render::Rgba8 corner = frame.PixelAt(5, 5);
    EXPECT_LT(corner.r, 120) << "the game behind is dimmed";
    const render::Rgba8 button = pixel(panel->Button()->ScreenRect(), 0.1f, 0.5f);
    EXPECT_GT(button.g, button.r) << "a green Accept button";
    int ink = 0;  // dark letters of the consent text
    const render::RectF text = panel->UrlText()->ScreenRect();
    for (float fy = 0.0f; fy < 1.0f; fy += 0.02f) {
        for (float fx = 0.0f; fx < 1.0f; fx += 0.01f) {
            const render::Rgba8 p = pixel(text, fx, fy);
            // A sample counts when red and green are both low, or when blue exceeds red by more
            // than 60, which also takes in bluish text. For example (150, 150, 220) fails the
            // first test but passes the second, as 220 is above 210.
            ink += (p.r < 140 && p.g < 110) || (p.b > p.r + 60) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(panel->UrlText()->Text(),
              shell::services::localization::LocalizationService::GdprPanelContent());
}

TEST_F(GdprConsentViewTest, WithoutAPanelToShowTheGameRunsWithTheOutsideServicesOffAndNothingIsStored) {
    auto gate = Gate(nullptr);
    gate->Start();
    EXPECT_EQ(runs_, std::vector<bool>{false});
    // Running without consent must not create the preference file, or a later start could take a
    // missing answer for a given one.
    EXPECT_FALSE(engine::FileSystem::Exists(directory_ / "preferences.json"));
    // The gate may be started once; a second call throws even though the first has already run the
    // game.
    EXPECT_THROW(gate->Start(), platform::core::InvalidOperationError);

    auto store = Store();
    store->SetInt("GdprConsentProvided", 1);
    // The next gate opens a store of its own, so the key has to be on disk before that gate
    // starts.
    store->Save();
    Gate(nullptr)->Start();
    EXPECT_EQ(runs_, (std::vector<bool>{false, true})) << "a consent given in a window holds headless too";
}

// A panel without a UI: the test pushes clicks into the two subjects, and Destroy adds to a shared
// counter that stays readable after the panel itself is deleted.
class ScriptedPanel final : public IGdprConsentPanelView {
public:
    platform::rx::Observable<std::string> LinkClicked() const override { return links; }
    platform::rx::Observable<platform::rx::Unit> AcceptClicked() const override { return accept; }
    void Destroy() override { ++*destroyed; }
    platform::rx::Subject<std::string> links;
    platform::rx::Subject<platform::rx::Unit> accept;
    std::shared_ptr<int> destroyed;
};

TEST_F(GdprConsentViewTest, OnlyAllowedAddressesAreOpenedAndAGateThatGoesTakesItsPanel) {
    class Panels final : public IGdprConsentPanelFactory {
    public:
        std::unique_ptr<IGdprConsentPanelView> Create() override {
            auto made = std::make_unique<ScriptedPanel>();
            made->destroyed = destroyed;
            // The gate takes ownership of the panel, so this raw pointer is valid only as long as
            // the gate keeps it. The test uses it before resetting the gate.
            panel = made.get();
            return made;
        }
        ScriptedPanel* panel = nullptr;
        std::shared_ptr<int> destroyed = std::make_shared<int>(0);
    };
    auto panels = std::make_shared<Panels>();
    auto gate = Gate(panels);
    gate->Start();
    // Two schemes other than web ones, an https address without a host, and one containing a
    // space. All four are emitted as link clicks, and none may reach the launcher.
    for (const char* address :
         {"javascript:alert(1)", "file:///etc/passwd", "https://", "https://ok.example.com/a b"}) {
        panels->panel->links.OnNext(address);
    }
    EXPECT_TRUE(launcher_->urls.empty());
    EXPECT_FALSE(log_->Lines().empty()) << "each refusal is logged";

    EXPECT_EQ(*panels->destroyed, 0);
    // Destroying a waiting gate calls Destroy exactly once and does not count as an answer, so the
    // game callback stays silent.
    gate.reset();
    EXPECT_EQ(*panels->destroyed, 1) << "a gate that goes takes its panel off the screen";
    EXPECT_TRUE(runs_.empty());
}

}  // namespace
}  // namespace corvalla::outside::consent
