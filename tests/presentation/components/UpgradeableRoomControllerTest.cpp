/*
 * Checks how UpgradeableRoomController turns component levels, the tab's selection and the panel's
 * open state into calls on a room view, the camera and the smoke effect. The fakes hold reactive
 * properties that a test pushes; the recorders keep the resulting calls in order, and the tests
 * compare whole lists, so an extra or repeated call fails too. Areas wires three controllers to
 * one shared tab, panel, camera and smoke, to show that a selection affects the area that owns it
 * and leaves the others alone. In the selection tests the panel is opened before anything is
 * selected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/components/UpgradeableRoomController.h"

namespace corvalla::presentation::components {
namespace {

using economy::components::UpgradeableComponentBundle;
using platform::core::Vector3;
using platform::rx::IReadOnlyReactiveProperty;
using platform::rx::ReactiveProperty;

class FakeComponent final : public economy::components::IUpgradeableComponentProvider {
public:
    // Inside the initialiser list, level means the parameter, so next starts one above the given
    // level: level 2 gives next 3.
    FakeComponent(int id, int level) : id_(id), level(level), next(level + 1) {}
    const IReadOnlyReactiveProperty<double>& UpgradeCost() const override { return number; }
    const IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return flag; }
    int ComponentId() const override { return id_; }
    world::AreaType AreaId() const override { return world::AreaType::Dining; }
    const IReadOnlyReactiveProperty<bool>& CanAfford() const override { return flag; }
    const IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return flag; }
    const IReadOnlyReactiveProperty<bool>& IsMaxLevel() const override { return flag; }
    const IReadOnlyReactiveProperty<int>& Level() const override { return level; }
    const IReadOnlyReactiveProperty<int>& NextLevel() const override { return next; }
    const IReadOnlyReactiveProperty<int>& CurrentPowerRequirement() const override { return next; }
    const IReadOnlyReactiveProperty<double>& CurrentValue() const override { return number; }
    const IReadOnlyReactiveProperty<double>& NextLevelValue() const override { return number; }
    const IReadOnlyReactiveProperty<int>& NextLevelPowerRequirement() const override { return next; }
    bool RequiresPower() const override { return true; }
    bool EnoughPowerToUpgrade() const override { return true; }
    int GetPowerRequirementAtLevel(int) const override { return 0; }

    // Sets next before level, so a listener woken by the level already reads the matching next
    // level. From level 1, next becomes 3 and then level becomes 2, giving "highlight 1 2 3"; in
    // the other order the highlight could still read the old next of 2.
    void Upgrade() {
        next.SetValue(level.Value() + 2);
        level.SetValue(level.Value() + 1);
    }

    int id_;
    ReactiveProperty<int> level;
    ReactiveProperty<int> next;
    // One flag answers four getters and one number answers three, so these cannot be set apart.
    // That is enough here, as the tests look at levels and not at prices or affordability.
    ReactiveProperty<bool> flag{false};
    ReactiveProperty<double> number{0.0};
};

class FakeArea final : public economy::components::IAreaUpgradeableComponentsCollectionProvider,
                       public world::rooms::IUnlockableFeatureProvider {
public:
    // Component ids follow the position, starting at 1: levels {0, 2} give component 1 at level 0
    // and component 2 at level 2, kept in fakes[0] and fakes[1]. The bundles carry no modifier, so
    // a test raises a level through Upgrade() on the fake.
    explicit FakeArea(world::AreaType type, std::vector<int> levels) : type_(type) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            auto component = std::make_shared<FakeComponent>(static_cast<int>(i) + 1, levels[i]);
            fakes.push_back(component);
            components.Add(component->ComponentId(),
                           std::make_shared<UpgradeableComponentBundle>(component, nullptr));
        }
    }
    world::AreaType AreaType() const override { return type_; }
    const economy::components::UpgradeableComponentDictionary& UpgradeableComponents() const override {
        return components;
    }
    const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects()
        const override {
        return effects;
    }
    const IReadOnlyReactiveProperty<double>& UpgradePercentage() const override { return percentage; }
    const IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }

    // Returns the stored bundle itself, so selecting the same id twice hands over the same object.
    std::shared_ptr<UpgradeableComponentBundle> Bundle(int id) const { return components.At(id); }

    world::AreaType type_;
    std::vector<std::shared_ptr<FakeComponent>> fakes;
    economy::components::UpgradeableComponentDictionary components;
    platform::rx::ReactiveDictionary<world::AreaInformationType, double> effects;
    ReactiveProperty<double> percentage{0.0};
    ReactiveProperty<bool> unlocked{false};
};

// Writes every call as a line: "update 1 2", "highlight 1 0 1", "stop 1 0", "unlocked 1".
class RecordingView final : public economy::components::IUpgradeableRoomComponentsView {
public:
    void UpdateComponent(int id, int level) override { Log("update", id, level); }
    void Highlight(int id, int current, int next) override {
        calls.push_back("highlight " + std::to_string(id) + " " + std::to_string(current) + " " +
                        std::to_string(next));
    }
    void StopHighlight(int id, int current) override { Log("stop", id, current); }
    // Puts the component id in x, and y tells the two kinds of point apart: 0 here, 1 for the
    // focus point.
    Vector3 GetPositionOfFirstItemForComponent(int id) const override {
        return {static_cast<float>(id), 0, 0};
    }
    Vector3 GetFocusPointForComponent(int id) const override { return {static_cast<float>(id), 1, 0}; }
    void SetIsUnlocked(bool isUnlocked) override {
        calls.push_back(std::string("unlocked ") + (isUnlocked ? "1" : "0"));
    }

    void Log(const char* what, int id, int value) {
        calls.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(value));
    }
    // Hands over the calls and leaves the list empty, so each check covers what happened since the
    // previous one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

class FakeTab final : public economy::components::IAreaUpgradeTabProvider {
public:
    const IReadOnlyReactiveProperty<std::shared_ptr<UpgradeableComponentBundle>>& CurrentSelectedComponent()
        const override {
        return selected;
    }
    const IReadOnlyReactiveProperty<BundleList>& CurrentUpgradeableComponents() const override { return listed; }
    const IReadOnlyReactiveProperty<double>& UpgradePercentage() const override { return percentage; }
    // Notifies even when the bundle is unchanged, which lets a test select the same component
    // twice and see the reaction.
    void Select(std::shared_ptr<UpgradeableComponentBundle> bundle) {
        selected.SetValueAndForceNotify(std::move(bundle));
    }
    ReactiveProperty<std::shared_ptr<UpgradeableComponentBundle>> selected{
        std::shared_ptr<UpgradeableComponentBundle>{}};
    ReactiveProperty<BundleList> listed{BundleList{}};
    ReactiveProperty<double> percentage{0.0};
};

class FakePanel final : public world::area_management::IAreaManagementPanelProvider {
public:
    std::optional<foundation::extensions::Range<float>> ShiftRangeMinutes() const override { return std::nullopt; }
    const IReadOnlyReactiveProperty<world::AreaType>& AreaType() const override { return area; }
    const IReadOnlyReactiveProperty<bool>& HasStaff() const override { return hasStaff; }
    const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects() const override {
        return effects;
    }
    platform::rx::Observable<platform::rx::Unit> OnAreaEffectsChanged() const override { return effectsChanged; }
    const IReadOnlyReactiveProperty<bool>& IsOpen() const override { return open; }
    // The area is set before the open state is announced, so listeners to the opening read the new
    // area. The forced notification makes opening an already open panel count as another opening.
    void Open(world::AreaType type) {
        area.SetValue(type);
        open.SetValueAndForceNotify(true);
    }
    void Close() { open.SetValueAndForceNotify(false); }
    ReactiveProperty<world::AreaType> area{world::AreaType::Lobby};
    ReactiveProperty<bool> hasStaff{false};
    platform::rx::ReactiveDictionary<world::AreaInformationType, double> effects;
    platform::rx::Subject<platform::rx::Unit> effectsChanged;
    ReactiveProperty<bool> open{false};
};

class RecordingCamera final : public camera::IGameCameraModifier {
public:
    void Update() override {}
    void SetIsUserInputEnabled(bool) override {}
    void SetIsMoving(bool) override {}
    // Both focus calls land in one list, and the flag records which of the two was used.
    void FocusOn(Vector3 target, bool, camera::CameraZoomLevel) override {
        focuses.push_back({target, true});
    }
    void FocusOnNonRestorable(Vector3 target, bool, camera::CameraZoomLevel) override {
        focuses.push_back({target, false});
    }
    void ZoomTo(camera::CameraZoomLevel) override {}
    void FocusOnInstantly(Vector3, bool, camera::CameraZoomLevel) override {}
    void ZoomToInstantly(camera::CameraZoomLevel) override {}
    void TryRestoreLastFocus() override {}
    void SetPositionProvider(std::shared_ptr<const actors::state::IPositionProvider>) override {}
    void SetIsFocusRestoreEnabled(bool) override {}

    struct Focus {
        Vector3 at;
        bool remembered;
    };
    std::vector<Focus> focuses;
};

class RecordingSmoke final : public effects::ISmokeParticleEffectModifier {
public:
    void ShowAt(Vector3 position) override { puffs.push_back(position); }
    std::vector<Vector3> puffs;
};

// Two tables (dining) and a lobby, each with its own controller.
struct Areas {
    // Controllers and views are added in the same order, so views[0] belongs to tableA, views[1]
    // to tableB and views[2] to the lobby.
    Areas() {
        for (auto* area : {&tableA, &tableB, &lobby}) {
            auto view = std::make_shared<RecordingView>();
            views.push_back(view);
            // Shares no ownership: the pointer aliases an empty shared_ptr, so releasing it does
            // not delete the member. The area must therefore outlive its controller, which holds
            // because the areas are declared before the controllers and are destroyed after them.
            auto shared = std::shared_ptr<FakeArea>(std::shared_ptr<FakeArea>{}, area);
            controllers.push_back(
                std::make_shared<UpgradeableRoomController>(shared, shared, view, tab, panel, camera, smoke));
            controllers.back()->Inject(bag);
        }
        // Throws away the starting updates, so the tests begin with empty lists.
        for (const auto& view : views) {
            view->TakeCalls();
        }
    }
    // Disposes while areas, views and controllers are all still alive, since members are destroyed
    // after this body has run.
    ~Areas() { bag->Dispose(); }

    FakeArea tableA{world::AreaType::Dining, {0, 2}};
    // Has the same area type and the same ids as tableA, so the two can be told apart by the
    // component objects alone.
    FakeArea tableB{world::AreaType::Dining, {1, 1}};
    FakeArea lobby{world::AreaType::Lobby, {3}};
    std::shared_ptr<FakeTab> tab = std::make_shared<FakeTab>();
    std::shared_ptr<FakePanel> panel = std::make_shared<FakePanel>();
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
    std::shared_ptr<RecordingSmoke> smoke = std::make_shared<RecordingSmoke>();
    std::vector<std::shared_ptr<RecordingView>> views;
    std::vector<std::shared_ptr<UpgradeableRoomController>> controllers;
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
};

TEST(UpgradeableRoomControllerTest, StartsAtTheCurrentLevelsThenShowsEachUpgradeWithOnePuff) {
    FakeArea area{world::AreaType::Kitchen, {0, 2}};
    // A non-owning pointer again; area is declared before the controller and so outlives it.
    auto shared = std::shared_ptr<FakeArea>(std::shared_ptr<FakeArea>{}, &area);
    auto view = std::make_shared<RecordingView>();
    auto smoke = std::make_shared<RecordingSmoke>();
    UpgradeableRoomController controller(shared, shared, view, std::make_shared<FakeTab>(),
                                         std::make_shared<FakePanel>(), std::make_shared<RecordingCamera>(),
                                         smoke);
    // These come from construction alone, as Inject is not called here. Each component is drawn at
    // its starting level, and no smoke appears for levels that were already there.
    EXPECT_EQ(view->TakeCalls(), (std::vector<std::string>{"update 1 0", "update 2 2", "unlocked 0"}));
    EXPECT_TRUE(smoke->puffs.empty());

    // Upgrade() changes both next and level, yet one update line and one puff are expected.
    area.fakes[1]->Upgrade();
    area.unlocked.SetValue(true);
    EXPECT_EQ(view->TakeCalls(), (std::vector<std::string>{"update 2 3", "unlocked 1"}));
    ASSERT_EQ(smoke->puffs.size(), 1u);
    // The view puts the id in x, so 2 means that the puff appeared at the upgraded component.
    EXPECT_FLOAT_EQ(smoke->puffs[0].x, 2.0f);
}

TEST(UpgradeableRoomControllerTest, TheSelectionFlashesInItsOwnAreaOnlyAndStopsWhenItMovesOn) {
    Areas areas;
    areas.panel->Open(world::AreaType::Dining);
    areas.tab->Select(areas.tableA.Bundle(1));  // level 0: a preview of level 1

    EXPECT_EQ(areas.views[0]->TakeCalls(), (std::vector<std::string>{"highlight 1 0 1"}));
    EXPECT_TRUE(areas.views[1]->TakeCalls().empty());  // the other table shares the area type only
    // Three controllers share this camera, so a single focus shows that the other two stayed
    // still. The assertion also guards the index on the next line.
    ASSERT_EQ(areas.camera->focuses.size(), 1u);
    EXPECT_FALSE(areas.camera->focuses[0].remembered);  // while the panel is open

    areas.tab->Select(areas.tableA.Bundle(1));  // the same again: focus again, no stop
    EXPECT_EQ(areas.views[0]->TakeCalls(), (std::vector<std::string>{"highlight 1 0 1"}));
    EXPECT_EQ(areas.camera->focuses.size(), 2u);

    // The old highlight is stopped before the new one starts. The stop carries the current level
    // of the component left behind, here 0, so the preview of level 1 gives way to the real look.
    areas.tab->Select(areas.tableA.Bundle(2));
    EXPECT_EQ(areas.views[0]->TakeCalls(), (std::vector<std::string>{"stop 1 0", "highlight 2 2 3"}));

    areas.panel->Close();
    EXPECT_EQ(areas.views[0]->TakeCalls(), (std::vector<std::string>{"stop 2 2"}));
}

TEST(UpgradeableRoomControllerTest, OnlyTheCurrentSelectionFollowsItsLevel) {
    Areas areas;
    areas.panel->Open(world::AreaType::Dining);
    areas.tab->Select(areas.tableA.Bundle(1));
    areas.tab->Select(areas.tableA.Bundle(2));
    // Opens again without closing, then moves to the other table. Together with the two selections
    // before it, this gives old level subscriptions a chance to pile up; one left behind would
    // show below as an extra highlight.
    areas.panel->Open(world::AreaType::Dining);
    areas.tab->Select(areas.tableB.Bundle(1));
    // Clears the highlights and stops caused by the selections, leaving the lists for the
    // upgrades.
    for (const auto& view : areas.views) {
        view->TakeCalls();
    }

    // Earlier selections level up: their sprites change, nothing flashes again.
    areas.tableA.fakes[0]->Upgrade();
    // Goes from level 2 to 3. This was tableA's last selection before tableB took over, so it is
    // the one most likely to flash by mistake.
    areas.tableA.fakes[1]->Upgrade();
    EXPECT_EQ(areas.views[0]->TakeCalls(), (std::vector<std::string>{"update 1 1", "update 2 3"}));

    // The selected one levels up: its new look flashes.
    areas.tableB.fakes[0]->Upgrade();
    // The update precedes the highlight: the new level 2 is drawn first, then the flash between
    // levels 2 and 3 begins.
    EXPECT_EQ(areas.views[1]->TakeCalls(), (std::vector<std::string>{"update 1 2", "highlight 1 2 3"}));

    // After the panel closed, an upgrade shows the new look without a flash.
    areas.panel->Close();
    // Drops what closing the panel logged, so the next check sees the upgrade alone.
    areas.views[1]->TakeCalls();
    areas.tableB.fakes[0]->Upgrade();
    // The component is still the tab's selection, since closing the panel does not clear it; the
    // closed panel is what prevents the flash.
    EXPECT_EQ(areas.views[1]->TakeCalls(), (std::vector<std::string>{"update 1 3"}));
}

}  // namespace
}  // namespace corvalla::presentation::components
