/*
 * Runs tutorial steps against in-memory doubles of the camera, arrow, panels, buttons and area
 * anchors. StepRig binds one shared instance of each top-level double into a context, creates
 * steps through that context, and keeps the same objects in public fields. A step's calls
 * therefore land in recorded state that the test reads, while the test pushes clicks, visibility
 * changes and the end of camera moves back through subjects and reactive properties. The order is
 * to construct the rig, bind the factories, then call Make, which starts the context on first use
 * and subscribes to the step's completions. Destroying the rig disposes the subscriptions before
 * it ends the context.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/Vector.h"
#include "platform/di/Context.h"
#include "platform/rx/FrameClock.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/ui/UiElement.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/tutorials/ITutorialStep.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "world/rooms/IWorldAreaAnchors.h"

// Stand-ins for what the tutorial's steps drive: each records what it was asked and lets the test
// play the player's and the game's part.
namespace corvalla::presentation::tutorials::steps::testing {

using platform::core::Vector3;
using platform::rx::IReadOnlyReactiveProperty;
using platform::rx::Observable;
using platform::rx::ReactiveProperty;
using platform::rx::Subject;
using platform::rx::Unit;
using UiElementPtr = std::shared_ptr<platform::ui::UiElement>;

// Each call makes a new element, so two anchors with the same name are still different pointers.
// That lets a test compare FakeArrow's recorded parent with the exact anchor it expects.
inline UiElementPtr Anchor(const std::string& name) {
    return std::make_shared<platform::ui::UiElement>(name);
}

class RecordingLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr,
             std::string_view) override {
        // Messages below Warning are dropped; Warning goes to warnings, and Error or higher goes
        // to errors. The text is copied into an owned string because a string_view may not outlive
        // the call. The exception and the last argument are not kept.
        if (level >= foundation::logging::LogLevel::Warning) {
            (level >= foundation::logging::LogLevel::Error ? errors : warnings).emplace_back(message);
        }
    }
    // Reports each level as enabled, so code that asks before logging still reaches Log, where the
    // filtering happens.
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// A camera whose moves the test ends. A focus request stops following first (the moving flag
// drops if only following held it), then the move runs until FinishMove.
class FakeCamera final : public camera::IGameCameraProvider, public camera::IGameCameraModifier {
public:
    struct Focus {
        Vector3 target;
        bool useOffset = false;
        camera::CameraZoomLevel zoom = camera::CameraZoomLevel::Default;
        // Member-wise equality lets a test compare a recorded focus with an expected one in a
        // single check; target, useOffset and zoom must all match.
        bool operator==(const Focus&) const = default;
    };

    const IReadOnlyReactiveProperty<bool>& IsUserInputEnabled() const override { return userInput; }
    const IReadOnlyReactiveProperty<bool>& IsMoving() const override { return moving; }
    Observable<camera::CameraFocusOptions> OnFocusOn() const override { return focusOn_; }
    Observable<float> OnZoomTo() const override { return zoomTo_; }

    void Update() override {}
    void SetIsUserInputEnabled(bool value) override { userInput.SetValue(value); }
    void SetIsMoving(bool value) override { moving.SetValue(value); }
    void FocusOn(Vector3 target, bool useOffset, camera::CameraZoomLevel zoomLevel) override {
        // Clears the followed provider through the public setter, so each focus request also adds
        // one to positionProviderCalls. One follow and then one FocusOn gives a count of 2, with
        // followed null.
        SetPositionProvider(nullptr);
        // Recorded before moving turns true, so a handler reacting to that change already finds
        // the request at the back of focuses.
        focuses.push_back({target, useOffset, zoomLevel});
        moving.SetValue(true);
    }
    void FocusOnNonRestorable(Vector3 target, bool useOffset, camera::CameraZoomLevel zoomLevel) override {
        // Lands in the same focuses list as FocusOn, so the record does not show which of the two
        // was called.
        FocusOn(target, useOffset, zoomLevel);
    }
    // ZoomTo and FocusOnInstantly leave no record and do not touch moving. A test that needs to
    // see either call has to add recording here first.
    void ZoomTo(camera::CameraZoomLevel) override {}
    void FocusOnInstantly(Vector3, bool, camera::CameraZoomLevel) override {}
    void ZoomToInstantly(camera::CameraZoomLevel zoomLevel) override { instantZooms.push_back(zoomLevel); }
    void TryRestoreLastFocus() override {}
    void SetPositionProvider(std::shared_ptr<const actors::state::IPositionProvider> provider) override {
        // A null provider means stop following. The field is stored before moving is updated
        // because the new flag is worked out from it: true for a provider, false for null.
        followed = std::move(provider);
        ++positionProviderCalls;
        moving.SetValue(followed != nullptr);
    }
    void SetIsFocusRestoreEnabled(bool value) override { focusRestore = value; }

    // Ends a focus move, but moving stays true if a provider was set after the focus request,
    // since following counts as movement too. With no provider it becomes false.
    void FinishMove() { moving.SetValue(followed != nullptr); }

    ReactiveProperty<bool> userInput{true};
    ReactiveProperty<bool> moving{false};
    std::vector<Focus> focuses;
    std::vector<camera::CameraZoomLevel> instantZooms;
    std::shared_ptr<const actors::state::IPositionProvider> followed;
    // Counts calls with null as well as with a provider, including the one made inside FocusOn.
    int positionProviderCalls = 0;
    bool focusRestore = true;

private:
    Subject<camera::CameraFocusOptions> focusOn_;
    Subject<float> zoomTo_;
};

// Every area's anchor at (10 * area, 5, 0).
class FakeAreaAnchors final : public world::rooms::IWorldAreaAnchors {
public:
    // Static, so a test can work out the expected target without an instance. An area whose
    // underlying value is 3 gives (30, 5, 0), so different areas never share a position.
    static Vector3 PositionOf(world::AreaType area) { return {10.0f * static_cast<float>(area), 5.0f, 0.0f}; }

    void PlaceUnderAreaAnchor(world::rooms::IUpgradeableRoomView&, world::AreaType) override {}
    void PlaceAtNextTableLocation(world::rooms::IUpgradeableRoomView&,
                                  world::dining_room::TableType) override {}
    Vector3 GetAreaAnchorPosition(world::AreaType areaType) const override { return PositionOf(areaType); }
};

class FakeArrow final : public arrow::ITutorialArrowModifier {
public:
    // One ShowAt call. Exactly one overload sets position and the other sets parent, so an empty
    // position marks an arrow that was attached to a UI element.
    struct Shown {
        std::optional<Vector3> position;
        UiElementPtr parent;
        arrow::ArrowSpace space = arrow::ArrowSpace::Canvas;
        arrow::ArrowSize size = arrow::ArrowSize::Square;
    };

    void ShowAt(Vector3 position, arrow::ArrowSpace space, arrow::ArrowSize size) override {
        shown.push_back({position, nullptr, space, size});
        visible = true;
    }
    void ShowAt(UiElementPtr parent, arrow::ArrowSize size) override {
        // This overload receives no space, so Canvas is filled in; the value does not come from
        // the caller.
        shown.push_back({std::nullopt, std::move(parent), arrow::ArrowSpace::Canvas, size});
        visible = true;
    }
    void HideArrows() override {
        // Counts calls, not transitions: hiding when no arrow is visible still adds one. The shown
        // history is kept, so earlier arrows can be checked after a hide.
        ++hides;
        visible = false;
    }
    // Input blocking is tracked apart from visibility; HideArrows does not release it, only
    // AllowInput does.
    void BlockInput() override { blocked = true; }
    void AllowInput() override { blocked = false; }

    std::vector<Shown> shown;
    bool visible = false;
    bool blocked = false;
    int hides = 0;
};

class FakeOpenPanelService final : public panels::IOpenPanelService {
public:
    using panels::IOpenPanelService::OpenPanel;
    Observable<std::type_index> OnPanelOpened() const override { return opened_; }
    // Never emits and never completes, so a step waiting on this stream stays waiting. OpenPanel
    // is announced through OnPanelOpened only.
    Observable<Unit> ObservePanelOpen(std::type_index) override { return platform::rx::Never<Unit>(); }
    // Only announces the type. It does not change the visibility of the panel doubles, so a test
    // that needs a visible panel sets that separately.
    void OpenPanel(std::type_index viewType) override { opened_.OnNext(viewType); }

private:
    Subject<std::type_index> opened_;
};

class FakeButton final : public ui_kit::IButton {
public:
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}
    Observable<Unit> OnButtonClicked() const override { return clicks; }
    Observable<Unit> OnInactiveButtonClicked() const override { return refused; }
    // Emits whatever was passed to SetInteractable, as that call is ignored and the button always
    // reports itself interactable. For a press on an inactive button, the test emits on refused
    // directly.
    void Click() { clicks.OnNext({}); }
    Subject<Unit> clicks;
    Subject<Unit> refused;
};

// The panel side every panel view shares: a visible flag and a close button.
template <class TInterface>
class FakePanel : public TInterface {
public:
    // Emits the click only. The panel stays visible until Close or SetVisible(false) is called, so
    // a test plays the press and the closing as two separate actions.
    std::optional<Observable<Unit>> OnCloseButton() const override { return closeClicks; }
    void Close() override { SetVisible(false); }
    void Open() override { SetVisible(true); }
    Observable<bool> OnVisibleChanged() const override { return visibleChanged_; }
    std::string Name() const override { return "Panel"; }
    bool Visible() const override { return visible_; }
    bool IsDestroyed() const override { return false; }

    void SetVisible(bool visible) {
        // The flag is stored before the event goes out, so a handler that reads Visible() sees the
        // new value. Setting the same value again still emits.
        visible_ = visible;
        visibleChanged_.OnNext(visible);
    }

    Subject<Unit> closeClicks;

private:
    Subject<bool> visibleChanged_;
    // Panels start visible without having emitted anything, so a subscriber hears nothing until
    // the first SetVisible, Open or Close.
    bool visible_ = true;
};

class FakeComponentItem final : public components::IComponentItemView {
public:
    std::shared_ptr<ui_kit::IButton> SelectButton() const override { return select; }
    void SetIcon(const std::string&) override {}
    void SetLevelBackgroundColor(platform::core::Color) override {}
    void SetLevelText(const std::string&) override {}
    void Show(bool) override {}
    void SetCanUnlock(bool) override {}
    void UpdateColors(platform::core::Color, platform::core::Color) override {}
    std::shared_ptr<FakeButton> select = std::make_shared<FakeButton>();
    UiElementPtr anchor = Anchor("ComponentItem");
};

class FakeUpgradesTab final : public components::IAreaUpgradesTabView {
public:
    std::shared_ptr<components::IComponentItemView> GetComponentItemView(int componentId) override {
        return Item(componentId);
    }
    // Hands out the anchor of the same item that GetComponentItemView returns for this id, so the
    // arrow's parent and the select button belong together.
    UiElementPtr GetComponentTutorialParent(int componentId) override { return Item(componentId)->anchor; }
    void HideAllComponents() override {}
    std::shared_ptr<ui_kit::IButton> UpgradeComponentButton() const override { return upgrade; }
    void ShowCurrentSelectedComponent(const Details&) override {}

    std::shared_ptr<FakeComponentItem> Item(int componentId) {
        // Creates the item on first request, for any id. The reference matters: operator[] inserts
        // a null entry, and assigning through the reference fills the map's own slot. Later calls
        // with that id return the same item, so a click by the test reaches the button the step
        // subscribed to.
        auto& item = items[componentId];
        if (!item) {
            item = std::make_shared<FakeComponentItem>();
        }
        return item;
    }
    std::map<int, std::shared_ptr<FakeComponentItem>> items;
    std::shared_ptr<FakeButton> upgrade = std::make_shared<FakeButton>();
};

class FakeAreaManagementPanelView final : public FakePanel<area_management::IAreaManagementPanelView> {
public:
    void SetHasStaff(bool) override {}
    void SetSelectedTabActive(area_management::AreaManagementPanelTab) override {}
    std::shared_ptr<ui_kit::IButton> UpgradesTabButton() const override { return upgradesTabButton; }
    std::shared_ptr<ui_kit::IButton> StaffTabButton() const override { return staffTabButton; }
    area_management::IAreaManagementInformationView& Information() override {
        // The return type is a reference, so there is no null to hand back; a step that starts
        // using this fails at once with a clear message.
        throw std::logic_error("the steps never read the panel's information");
    }
    std::shared_ptr<components::IAreaUpgradesTabView> UpgradesTab() const override { return upgradesTab; }
    std::shared_ptr<staff::IStaffManagementTabView> StaffTab() const override { return nullptr; }
    UiElementPtr StaffTabTutorialParent() const override { return staffTabAnchor; }
    UiElementPtr CloseButtonTutorialParent() const override { return closeAnchor; }
    UiElementPtr HireTutorialParent() const override { return hireAnchor; }
    UiElementPtr UpgradeTutorialParent() const override { return upgradeAnchor; }

    std::shared_ptr<FakeButton> upgradesTabButton = std::make_shared<FakeButton>();
    std::shared_ptr<FakeButton> staffTabButton = std::make_shared<FakeButton>();
    std::shared_ptr<FakeUpgradesTab> upgradesTab = std::make_shared<FakeUpgradesTab>();
    UiElementPtr staffTabAnchor = Anchor("StaffTab");
    UiElementPtr closeAnchor = Anchor("AreaPanelClose");
    UiElementPtr hireAnchor = Anchor("Hire");
    UiElementPtr upgradeAnchor = Anchor("Upgrade");
};

class FakeBuildItem final : public management::IBuildItemView {
public:
    void SetTitle(const std::string&) override {}
    void SetFlavour(const std::string&) override {}
    void SetRequiredPower(const std::string&) override {}
    void SetCost(const std::string&) override {}
    void SetButtonCaption(const std::string&) override {}
    void SetIcon(const std::string&) override {}
    std::shared_ptr<ui_kit::IButton> PurchaseButton() const override { return purchase; }
    UiElementPtr PurchaseButtonTutorialAnchor() const override { return anchor; }
    void SetComingSoonVisualsVisible(bool) override {}
    void SetMaxStateVisible(bool) override {}
    std::shared_ptr<FakeButton> purchase = std::make_shared<FakeButton>();
    UiElementPtr anchor = Anchor("Purchase");
};

class FakeBuildCategory final : public management::IManagerPanelCategoryView {
public:
    void AddBuildItem(world::AreaType areaType,
                      const std::shared_ptr<management::IBuildItemView>& view) override {
        // One item per area: adding a second for the same area replaces the first. The map starts
        // empty, so the test adds the items its step looks up.
        items[areaType] = view;
    }
    void AddPinnedItem(const std::shared_ptr<management::IDiningTableBuildItemView>&) override {}
    const std::map<world::AreaType, std::shared_ptr<management::IBuildItemView>>& BuildItemViews()
        const override {
        return items;
    }
    std::map<world::AreaType, std::shared_ptr<management::IBuildItemView>> items;
};

class FakeManagementPanelView final : public FakePanel<management::IManagementPanelView> {
public:
    std::shared_ptr<management::IManagerPanelCategoryView> GetCategoryView(
        management::ManagementCategoryType) const override {
        // The category argument is ignored, so each category type yields the same build double.
        return build;
    }
    void SetSelectedCategoryVisible(management::ManagementCategoryType) override {}
    UiElementPtr CloseButtonTutorialAnchor() const override { return closeAnchor; }

    std::shared_ptr<FakeBuildCategory> build = std::make_shared<FakeBuildCategory>();
    UiElementPtr closeAnchor = Anchor("BuildPanelClose");
};

// A game-scene context of stand-ins: the test binds what its steps need, then makes them through
// their factories as the tutorial does, each subscribed for its completions before it starts.
class StepRig {
public:
    StepRig()
        : context(platform::di::Context::CreateRoot("Game")),
          log(std::make_shared<RecordingLogger>()),
          bag(std::make_shared<foundation::lifetime::Disposer>(log, foundation::lifetime::DisposerType::Game,
                                                               "")) {
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<foundation::logging::ILogger>().FromInstance(log);
        // Both interfaces resolve to one camera, so a move requested through the modifier shows up
        // in the provider's moving property.
        context->Bind<camera::IGameCameraProvider, camera::IGameCameraModifier>().FromInstance(camera);
        context->Bind<world::rooms::IWorldAreaAnchors>().FromInstance(anchors);
        context->Bind<arrow::ITutorialArrowModifier>().FromInstance(arrow);
        context->Bind<panels::IOpenPanelService>().FromInstance(panels);
        context->Bind<platform::rx::IScheduler>().FromInstance(scheduler);
        context->Bind<platform::rx::IFrameSource>().FromInstance(frames);
        context->Bind<area_management::IAreaManagementPanelView>()
            .FromMethod([this](platform::di::Context&) {
                ++areaPanelResolves;
                return std::shared_ptr<area_management::IAreaManagementPanelView>(areaPanel);
            })
            .AsSingle();
        context->Bind<management::IManagementPanelView>()
            .FromMethod([this](platform::di::Context&) {
                ++buildPanelResolves;
                return std::shared_ptr<management::IManagementPanelView>(buildPanel);
            })
            .AsSingle();
    }
    ~StepRig() {
        // Disposed first because the completion subscriptions capture this and write to
        // completions. That vector is declared after bag and context, so it would be destroyed
        // before them if the bag were left to its own destructor.
        bag->Dispose();
        context->End();
    }

    template <class TStep>
    void BindFactory() {
        // Call this before Make for the same step type, since Make resolves TStep::Factory from
        // the context.
        context->BindFactory<typename TStep::Factory>();
    }

    // Makes the step through its factory and counts its completions.
    template <class TStep, class... Args>
    std::shared_ptr<TStep> Make(Args... args) {
        // Starting is put off until the first Make, leaving the test room to add bindings after
        // the rig is constructed. Later calls skip it, so several steps share one started context.
        if (!started_) {
            context->Start();
            started_ = true;
        }
        auto step = context->Resolve<typename TStep::Factory>()->Create(args...);
        // Subscribed before the step is returned, so a completion raised synchronously while the
        // caller starts it is still counted. Make does not start the step itself.
        bag->Add(step->OnCompleted().Subscribe(
            [this](ITutorialStep* completed) { completions.push_back(completed); }));
        return step;
    }

    // Matches by address, so completions of A, B, A give 2 for A and 1 for B. A result above 1
    // reveals a step that completed more than once. Keep the step alive while counting, because a
    // freed address can be reused by another step.
    int CompletionsOf(const ITutorialStep& step) const {
        int count = 0;
        for (const auto* completed : completions) {
            count += completed == &step ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<platform::di::Context> context;
    std::shared_ptr<RecordingLogger> log;
    std::shared_ptr<foundation::lifetime::Disposer> bag;
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<FakeAreaAnchors> anchors = std::make_shared<FakeAreaAnchors>();
    std::shared_ptr<FakeArrow> arrow = std::make_shared<FakeArrow>();
    std::shared_ptr<FakeOpenPanelService> panels = std::make_shared<FakeOpenPanelService>();
    // The scheduler and the frame clock are held by concrete type here but bound as IScheduler and
    // IFrameSource, so the test drives the same objects the steps resolve.
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<platform::rx::FrameClock> frames = std::make_shared<platform::rx::FrameClock>();
    std::shared_ptr<FakeAreaManagementPanelView> areaPanel = std::make_shared<FakeAreaManagementPanelView>();
    std::shared_ptr<FakeManagementPanelView> buildPanel = std::make_shared<FakeManagementPanelView>();
    int areaPanelResolves = 0;
    int buildPanelResolves = 0;
    // Raw pointers in order of completion, kept for identity only; they do not own the steps.
    std::vector<ITutorialStep*> completions;

private:
    bool started_ = false;
};

}  // namespace corvalla::presentation::tutorials::steps::testing
