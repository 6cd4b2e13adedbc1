/*
 * Tests how panels are stacked, requested and closed, using a fake view that does little more than
 * track visibility. In the stack tests three strategies share one PanelManagementService and
 * differ in what they close when a panel opens. OpenPanelService is tested alone as the link from
 * a view type to its registered observer. The last test joins these parts in a container: a
 * request by type reaches the controller, which creates its view on first use and opens it, and
 * the close button or the disposal of the bag closes it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/rx/Subject.h"
#include "presentation/panels/OpenPanelService.h"
#include "presentation/panels/PanelController.h"
#include "presentation/panels/PanelManagementService.h"
#include "presentation/panels/PanelOpenAndCloseAllOthersStrategy.h"
#include "presentation/panels/PanelOpenOnTopStrategy.h"
#include "presentation/panels/PanelReplaceTopMostPanelStrategy.h"

namespace corvalla::presentation::panels {
namespace {

// Collects messages of level Error and above and drops the rest, so a test can compare the whole
// list. The request test also uses this class as a type for which no panel is registered.
class ErrorLog final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr,
             std::string_view) override {
        // Relies on LogLevel values rising with severity.
        if (level >= foundation::logging::LogLevel::Error) {
            errors.emplace_back(message);
        }
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
    std::vector<std::string> errors;
};

// A panel view that only keeps its visible flag, with a close button the test can press.
class FakePanelView : public IPanelView {
public:
    explicit FakePanelView(std::string name = "Panel") : name_(std::move(name)) {}

    std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const override { return closeClicks; }
    void Close() override { SetVisible(false); }
    // Neither Open nor Close checks the current state, so opens counts each call that gets
    // through. A strategy that reopened a visible panel would be caught by that count.
    void Open() override {
        ++opens;
        SetVisible(true);
    }
    platform::rx::Observable<bool> OnVisibleChanged() const override { return visibleChanged_; }
    std::string Name() const override { return name_; }
    bool Visible() const override { return visible_; }
    bool IsDestroyed() const override { return false; }

    platform::rx::Subject<platform::rx::Unit> closeClicks;
    int opens = 0;

private:
    void SetVisible(bool visible) {
        // The change is announced before it is stored, so a handler that calls Visible() still
        // gets the old value and should rely on the value passed to it.
        visibleChanged_.OnNext(visible);
        visible_ = visible;
    }

    std::string name_;
    bool visible_ = false;
    platform::rx::Subject<bool> visibleChanged_;
};

using Stack = std::vector<std::string>;

// GoogleTest creates a new fixture for each test, so every one starts with an empty stack and
// three hidden views.
class PanelStackTest : public ::testing::Test {
protected:
    // Lists the stack from bottom to top. With C above A, iteration yields C and then A; inserting
    // each name at the front gives {"A", "C"}, so the last name is the topmost panel.
    Stack Names() const {
        Stack names;
        for (const auto& view : service.OpenPanelViews()) {
            names.insert(names.begin(), view->Name());  // iteration runs from the top
        }
        return names;
    }

    PanelManagementService service;
    // Points at service without owning it: the aliasing constructor is given an empty shared_ptr,
    // so nothing is deleted when the last copy goes. The service has to outlive its users, which
    // the declaration order ensures, as members are destroyed in reverse. A weak_ptr made from
    // this pointer would count as expired.
    std::shared_ptr<PanelManagementService> shared{std::shared_ptr<PanelManagementService>{}, &service};
    PanelReplaceTopMostPanelStrategy replace{shared};
    PanelOpenOnTopStrategy onTop{shared};
    PanelOpenAndCloseAllOthersStrategy closeOthers{shared};
    std::shared_ptr<FakePanelView> a = std::make_shared<FakePanelView>("A");
    std::shared_ptr<FakePanelView> b = std::make_shared<FakePanelView>("B");
    std::shared_ptr<FakePanelView> c = std::make_shared<FakePanelView>("C");
};

TEST_F(PanelStackTest, StrategiesDecideWhatAnOpeningPanelCloses) {
    // Each event pairs a sign and name with the stack's size at the moment of the notification,
    // which shows whether observers are told before or after the stack changes.
    std::vector<std::pair<std::string, std::size_t>> events;
    auto added = service.OpenPanelViews().ObserveAdd().Subscribe(
        [&](const std::shared_ptr<IPanelView>& v) { events.emplace_back("+" + v->Name(), service.OpenPanelViews().Count()); });
    auto removed = service.OpenPanelViews().ObserveRemove().Subscribe(
        [&](const std::shared_ptr<IPanelView>& v) { events.emplace_back("-" + v->Name(), service.OpenPanelViews().Count()); });

    replace.Open(a);
    replace.Open(b);  // replaces A: the stack goes empty for a moment, then holds B
    EXPECT_EQ(Names(), (Stack{"B"}));
    EXPECT_FALSE(a->Visible());
    // A's removal is seen at size 0 and B's arrival at size 1, so observers are notified after
    // each change, and the old panel leaves before the new one enters.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::size_t>>{{"+A", 1}, {"-A", 0}, {"+B", 1}}));

    // The stack goes from {B} to {A}, then to {A, B}. Replacing the topmost panel with C removes B
    // and leaves A below, giving {A, C}.
    replace.Open(a);
    onTop.Open(b);
    replace.Open(c);  // closes B only
    EXPECT_EQ(Names(), (Stack{"A", "C"}));

    // Unlike the replacing strategy, this one also closes panels further down, so both C and A
    // have to go.
    closeOthers.Open(b);
    EXPECT_EQ(Names(), (Stack{"B"}));
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(c->Visible());
}

TEST_F(PanelStackTest, OpeningAnOpenPanelAgainChangesNothing) {
    replace.Open(a);
    onTop.Open(b);
    // A is already open underneath, so the replacing strategy must neither close B on top nor move
    // A up. Either mistake would change the names checked below.
    replace.Open(a);  // below B
    onTop.Open(b);    // on top
    EXPECT_EQ(Names(), (Stack{"A", "B"}));
    EXPECT_EQ(a->opens, 1);
    EXPECT_EQ(b->opens, 1);
}

TEST_F(PanelStackTest, ClosingAPanelClosesThoseAboveItAndNothingElse) {
    replace.Open(a);
    onTop.Open(b);
    // A is at the bottom, so closing it takes B along and leaves the stack empty.
    replace.Close(a, false);
    EXPECT_EQ(Names(), Stack{});
    EXPECT_FALSE(b->Visible());

    // A visible view that is not on the stack closes no other panel.
    replace.Open(a);
    // Opened directly on the view and not through a strategy, so C is visible although the stack
    // doesn't know it.
    c->Open();
    replace.Close(c, false);
    EXPECT_EQ(Names(), (Stack{"A"}));
    EXPECT_TRUE(a->Visible());
    // The request to close C is ignored altogether: not even C itself is hidden.
    EXPECT_TRUE(c->Visible());
    // Hidden or missing views are ignored too.
    replace.Close(b, false);
    // B was hidden when A closed earlier, so these two calls cover a hidden view and a null
    // pointer; neither may disturb the stack.
    replace.Close(nullptr, false);
    EXPECT_EQ(Names(), (Stack{"A"}));
}

TEST(OpenPanelServiceTest, RequestsReachTheRegisteredControllerOnly) {
    auto log = std::make_shared<ErrorLog>();
    OpenPanelService service(log);
    int requests = 0;
    std::vector<std::type_index> opened;
    // Observing a type is what registers it: requests for FakePanelView have a receiver from here
    // on.
    auto a = service.ObservePanelOpen(typeid(FakePanelView)).Subscribe([&] { ++requests; });
    auto b = service.OnPanelOpened().Subscribe([&](std::type_index type) { opened.push_back(type); });

    service.OpenPanel<FakePanelView>();
    service.OpenPanel<FakePanelView>();  // already open: reported again
    // No one observes this type, so the request ends as a logged error. It neither throws nor
    // appears among the opened types.
    service.OpenPanel<ErrorLog>();
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(opened, (std::vector<std::type_index>{typeid(FakePanelView), typeid(FakePanelView)}));
    EXPECT_EQ(log->errors, (std::vector<std::string>{"Couldn't find panel to open for ErrorLog"}));
    // A type can have only one observer, and the first one is still subscribed here.
    EXPECT_THROW(service.ObservePanelOpen(typeid(FakePanelView)), platform::core::InvalidOperationError);
}

// Records when the base class calls its hooks. The view is a Lazy dependency, so the controller
// can be constructed before any view exists.
class CountingController final : public PanelController<FakePanelView> {
public:
    using Dependencies = platform::di::Deps<platform::di::Lazy<FakePanelView>, IPanelOpenStrategy, IOpenPanelService,
                                            foundation::lifetime::IDisposer>;
    using PanelController::PanelController;

    // Must stay at 1 however often the panel opens, since the view is set up once on first use.
    int initialized = 0;
    std::vector<std::string> visibility;

protected:
    void InitializeView() override { ++initialized; }
    void OnOpen() override { visibility.push_back("open"); }
    void OnClose() override { visibility.push_back("close"); }
};

TEST(PanelControllerTest, OpensOnRequestClosesOnItsButtonAndWhenTheContextEnds) {
    auto savegame = platform::di::Context::CreateRoot("Savegame");
    auto log = std::make_shared<ErrorLog>();
    auto bag = std::make_shared<foundation::lifetime::Disposer>(log, foundation::lifetime::DisposerType::Savegame, "");
    savegame->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    savegame->Bind<foundation::logging::ILogger>().FromInstance(log);
    savegame->BindInterfacesTo<PanelManagementService>().AsSingle();
    savegame->BindInterfacesTo<OpenPanelService>().AsSingle();
    savegame->Bind<IPanelOpenStrategy>().To<PanelReplaceTopMostPanelStrategy>().AsSingle();
    int viewsMade = 0;
    auto view = std::make_shared<FakePanelView>();
    // Counts how often the container asks for the view and hands out the instance the test holds,
    // so the test can press its button and read its state.
    savegame->Bind<FakePanelView>().FromMethod([&](platform::di::Context&) {
        ++viewsMade;
        return view;
    }).AsSingle();
    savegame->Bind<CountingController>().AsSingle();
    savegame->Start();
    // The controller has to exist before the request below, because a request for a type without
    // an observer is only logged.
    auto controller = savegame->Resolve<CountingController>();
    auto panels = savegame->Resolve<IPanelManagementService>();
    EXPECT_EQ(viewsMade, 0) << "the view waits for its first use";

    savegame->Resolve<IOpenPanelService>()->OpenPanel<FakePanelView>();
    EXPECT_EQ(viewsMade, 1);
    EXPECT_EQ(controller->initialized, 1);
    EXPECT_TRUE(view->Visible());
    view->closeClicks.OnNext({});
    EXPECT_FALSE(view->Visible());
    // Hiding the view is not enough; the panel must also have left the stack.
    EXPECT_EQ(panels->OpenPanelViews().Count(), 0u);

    // Opened straight through the controller this time, without a request. It leaves the panel
    // open so that the disposal below has something to close.
    controller->Open();
    EXPECT_EQ(controller->visibility, (std::vector<std::string>{"open", "close", "open"}));
    bag->Dispose();  // the context's end
    EXPECT_FALSE(view->Visible()) << "an open panel closes with its context";
    savegame->End();
    // Two openings and the end of the context have passed, and the view was still initialised just
    // once.
    EXPECT_EQ(controller->initialized, 1);
}

}  // namespace
}  // namespace corvalla::presentation::panels
