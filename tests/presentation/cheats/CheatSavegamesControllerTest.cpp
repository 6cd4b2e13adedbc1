/*
 * Tests the cheat panel that lists prepared savegames and loads the one tapped. The controller,
 * the buttons and the panel framework are real; the view, scenes, loader and replacer are fakes
 * that record what reaches them. A tap goes from an entry's button to the controller, which gets a
 * savegame from the loader, hands it to the replacer and then asks for a reload. The tests read
 * the view's entries, the written savegame ids and the reload count to see how far a request came.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/rx/Subject.h"
#include "presentation/cheats/CheatSavegamesController.h"
#include "presentation/panels/PanelFrameworkInstaller.h"
#include "presentation/ui_kit/views/ReactiveButton.h"

namespace corvalla::presentation::cheats {
namespace {

class SilentLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel, std::string_view, std::exception_ptr, std::string_view) override {
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return false; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
};

// An entry with no graphics around a real ReactiveButton, so Tap takes the same path through the
// button as a pointer click and reaches whatever the controller subscribed.
class FakeEntry final : public ICheatSavegameEntryView {
public:
    void SetName(const std::string& entryName) override { name = entryName; }
    std::shared_ptr<ui_kit::IButton> LoadSavegameButton() const override { return button; }
    void Tap() const { button->OnPointerClick({}); }

    std::string name;
    std::shared_ptr<ui_kit::views::ReactiveButton> button = std::make_shared<ui_kit::views::ReactiveButton>();
};

class FakeEntryFactory final : public ICheatSavegameEntryViewFactory {
public:
    std::shared_ptr<ICheatSavegameEntryView> Instantiate(foundation::lifetime::IDisposer&) override {
        return std::make_shared<FakeEntry>();
    }
};

class FakeView final : public ICheatSavegamesView {
public:
    // With no close button to offer, tests close the panel by calling Close on the view.
    std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const override {
        return std::nullopt;
    }
    void Close() override { SetVisible(false); }
    void Open() override { SetVisible(true); }
    platform::rx::Observable<bool> OnVisibleChanged() const override { return visibleChanged_; }
    std::string Name() const override { return "CheatSavegames"; }
    bool Visible() const override { return visible_; }
    bool IsDestroyed() const override { return false; }
    // Empties the list and counts the call, so a list built a second time shows up in resets even
    // if its entries look the same.
    void Reset() override {
        ++resets;
        entries.clear();
    }
    void Add(const std::shared_ptr<ICheatSavegameEntryView>& entryView) override {
        // The unchecked cast holds because FakeEntryFactory, the factory bound in Rig, makes
        // nothing but FakeEntry. Another factory would need another view.
        entries.push_back(std::static_pointer_cast<FakeEntry>(entryView));
    }

    // Reads the names when called, so it does not matter whether an entry was named before or
    // after it was added.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : entries) {
            names.push_back(entry->name);
        }
        return names;
    }

    int resets = 0;
    std::vector<std::shared_ptr<FakeEntry>> entries;

private:
    void SetVisible(bool visible) {
        // Stored before the notification, so a subscriber that asks Visible() gets the new value.
        visible_ = visible;
        visibleChanged_.OnNext(visible);
    }
    bool visible_ = false;
    platform::rx::Subject<bool> visibleChanged_;
};

class FakeScenes final : public shell::services::scenes::ISceneManagementService {
public:
    platform::rx::Observable<platform::rx::Unit> InitializeGame() override { return chain_; }
    // Only counts. No scene is torn down, so the panel and its entries remain and a test can go on
    // tapping them after a load.
    void ReloadSavegame() override { ++reloads; }
    int reloads = 0;

private:
    platform::rx::Subject<platform::rx::Unit> chain_;
};

class FakeReplacer final : public foundation::savegame::ISavegameReplacerService {
public:
    void ReplaceSavegame(std::shared_ptr<foundation::savegame::ISavegame> savegame) override {
        // Fails once and then works again, before anything is recorded, so a failed attempt leaves
        // no id in written and the next one can succeed.
        if (failNext) {
            failNext = false;
            throw std::runtime_error("the disk is full");
        }
        // The cast relies on the savegame coming from FakeLoader, which makes shell Savegame
        // objects. The recorded id tells which loader method it came from and, for a text, which
        // text.
        written.push_back(std::static_pointer_cast<shell::savegame::Savegame>(savegame)->Id);
    }
    bool failNext = false;
    std::vector<std::string> written;
};

// A new game is "new"; a text loads as a savegame whose Id is the text.
class FakeLoader final : public shell::savegame::ISavegameLoaderService {
public:
    std::shared_ptr<shell::savegame::Savegame> CreateNew() override { return Make("new"); }
    std::shared_ptr<shell::savegame::Savegame> LoadLocal() override { return Make("local"); }
    std::shared_ptr<shell::savegame::Savegame> LoadFromText(const std::string& text) override {
        return Make(text);
    }

private:
    static std::shared_ptr<shell::savegame::Savegame> Make(std::string id) {
        auto savegame = std::make_shared<shell::savegame::Savegame>();
        savegame->Id = std::move(id);
        return savegame;
    }
};

// A game context with the real panel framework and the fakes bound into it. The fakes are also
// kept as members, so tests can look into the same objects the controller uses.
struct Rig {
    explicit Rig(std::vector<CheatSavegamesConfig::CheatSavegame> savegames) {
        context->BindInstance<foundation::logging::ILogger>(std::make_shared<SilentLogger>());
        foundation::lifetime::DisposerExtensionsUtil::BindDisposers(
            *context, foundation::lifetime::DisposerType::Game, "");
        panels::PanelFrameworkInstaller().InstallBindings(*context);
        context->Bind<ICheatSavegamesView>().FromInstance(view);
        context->Bind<ICheatSavegameEntryViewFactory>().FromInstance(std::make_shared<FakeEntryFactory>());
        context->Bind<shell::services::scenes::ISceneManagementService>().FromInstance(scenes);
        context->Bind<foundation::savegame::ISavegameReplacerService>().FromInstance(replacer);
        context->Bind<shell::savegame::ISavegameLoaderService>().FromInstance(std::make_shared<FakeLoader>());
        context->BindInstance(std::make_shared<CheatSavegamesConfig>(std::move(savegames)));
        // NonLazy has the controller made when the context starts, without waiting for something
        // to resolve it. AsSingle makes the Resolve below return that same instance.
        context->BindInterfacesAndSelfTo<CheatSavegamesController>().AsSingle().NonLazy();
        context->Start();
        controller = context->Resolve<CheatSavegamesController>();
    }
    // Ends the context while the fakes are still alive, since members are destroyed only after
    // this body.
    ~Rig() { context->End(); }

    // Opens through the panel service and not on the view, so the framework takes part just as it
    // would for another panel.
    void OpenPanel() { context->Resolve<panels::IOpenPanelService>()->OpenPanel<ICheatSavegamesView>(); }

    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>();
    std::shared_ptr<FakeReplacer> replacer = std::make_shared<FakeReplacer>();
    std::shared_ptr<CheatSavegamesController> controller;
};

TEST(CheatSavegamesControllerTest,
     TheListIsBuiltOnceOnFirstOpenWithResetFirstThenThePreparedSavegamesInOrder) {
    struct Case {
        std::vector<CheatSavegamesConfig::CheatSavegame> savegames;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {{}, {"RESET"}},
        {{{"Mid", "mid-text"}, {"Late", "late-text"}}, {"RESET", "Mid", "Late"}},
    };
    // With no prepared savegames the list still has its RESET entry. Each case gets its own rig,
    // as the list is built once per controller.
    for (const auto& c : cases) {
        Rig rig(c.savegames);
        EXPECT_EQ(rig.view->resets, 0) << "nothing is made before the panel is first used";
        rig.OpenPanel();
        EXPECT_TRUE(rig.view->Visible());
        EXPECT_EQ(rig.view->Names(), c.names);
        rig.view->Close();
        rig.OpenPanel();
        // The second opening shows the list already built: still one reset, and no entry added
        // twice.
        EXPECT_EQ(rig.view->resets, 1);
        EXPECT_EQ(rig.view->entries.size(), c.names.size());
    }
}

TEST(CheatSavegamesControllerTest, AnEntryReplacesTheSavegameThenReloadsAndLaterTapsAreIgnored) {
    Rig rig({{"Mid", "mid-text"}, {"Late", "late-text"}});
    rig.OpenPanel();
    // Entry 0 is RESET, so the prepared savegames start at entry 1 and entry 2 is the second of
    // them, "Late".
    rig.view->entries[2]->Tap();
    EXPECT_EQ(rig.replacer->written, std::vector<std::string>{"late-text"});
    EXPECT_EQ(rig.scenes->reloads, 1);
    // Once a load has gone through, both RESET and the other savegame must be ignored: a further
    // write would replace the chosen savegame while its reload is under way.
    rig.view->entries[0]->Tap();
    rig.view->entries[1]->Tap();
    EXPECT_EQ(rig.replacer->written.size(), 1u);
    EXPECT_EQ(rig.scenes->reloads, 1);
}

TEST(CheatSavegamesControllerTest, AReplacementThatFailsReloadsNothingAndLeavesTheEntriesToTakeAgain) {
    Rig rig(std::vector<CheatSavegamesConfig::CheatSavegame>{{"Mid", "mid-text"}});
    rig.OpenPanel();
    rig.replacer->failNext = true;
    // No index means a new game, the same as tapping RESET. The replacer's error has to reach the
    // caller, and the reload comes after the replacement, so it is not reached.
    EXPECT_THROW(rig.controller->LoadSavegame(std::nullopt), std::runtime_error);
    EXPECT_EQ(rig.scenes->reloads, 0);
    // The loading mark must be taken back on failure; left set, it would make the controller
    // ignore the tap below.
    EXPECT_FALSE(rig.controller->IsLoading());
    rig.view->entries[0]->Tap();
    EXPECT_EQ(rig.replacer->written, std::vector<std::string>{"new"});
    EXPECT_EQ(rig.scenes->reloads, 1);
    // An index counts the prepared savegames from zero and leaves RESET out, so with an empty list
    // even 0 is out of range.
    EXPECT_THROW(Rig(std::vector<CheatSavegamesConfig::CheatSavegame>{}).controller->LoadSavegame(0),
                 platform::core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::presentation::cheats
