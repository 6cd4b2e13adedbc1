/*
 * Follows a context from binding through Start, the tick rounds and End, and checks the exact
 * order of what happens to its objects. The tracked classes share one Journal, bound into the
 * fixture's root context, and add a line when they are made, when a hook runs and when they are
 * destroyed, so a missing, extra or misplaced step shows up as a list mismatch. Most tests clear
 * the journal after Start, so their expected list covers only the calls made after that point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Context.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

namespace corvalla::platform::di {
namespace {

using ::testing::ElementsAre;

// Shared by the fixture and each tracked object, so a destructor can still write after the context
// has let go of its own share.
struct Journal {
    std::vector<std::string> lines;
};

class Tracked {
public:
    Tracked(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {
        Write("make");
    }
    // The members of a derived class are already gone when this runs: HookedWithPeer drops its
    // peer_ before "destroy first" is written. If that were the last reference to the peer,
    // "destroy peer" would come ahead of it.
    ~Tracked() { Write("destroy"); }

protected:
    void Write(const std::string& what) { journal_->lines.push_back(what + " " + name_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

// Has no hooks, so it can leave only "make" and "destroy" lines, and as a single it is not made at
// Start unless bound NonLazy.
class Plain : public Tracked {
public:
    using Dependencies = Deps<Journal, Arg<std::string>>;
    using Tracked::Tracked;
};

class Hooked : public Tracked,
               public IInitializable,
               public ITickable,
               public ILateTickable,
               public IFixedTickable,
               public IDisposable {
public:
    using Dependencies = Deps<Journal, Arg<std::string>>;
    using Tracked::Tracked;
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void FixedTick() override { Write("fixed"); }
    void Dispose() override { Write("dispose"); }
};

class HookedWithPeer : public Hooked {
public:
    using Dependencies = Deps<Journal, Arg<std::string>, Named<Hooked, "peer">>;
    // The parameters stand in the same order as the entries of Dependencies; the named entry asks
    // for the Hooked bound with the id "peer", not for one without an id.
    HookedWithPeer(std::shared_ptr<Journal> journal, std::string name, std::shared_ptr<Hooked> peer)
        : Hooked(std::move(journal), std::move(name)), peer_(std::move(peer)) {}

private:
    std::shared_ptr<Hooked> peer_;
};

// Bound for its start hook only, like a scene's initializer.
class StartHook : public Tracked, public IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    using Dependencies = Deps<Journal>;
    explicit StartHook(std::shared_ptr<Journal> journal) : Tracked(std::move(journal), "hook") {}
    void Initialize() override { Write("init"); }
};

class FailingDispose : public IDisposable {
public:
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

class FailingTick : public ITickable {
public:
    void Tick() override { throw std::runtime_error("tick failed"); }
};

// Ends its own context from a tick, as a scene unload triggered by gameplay would.
class EndsContextOnTick : public Tracked, public ITickable {
public:
    using Dependencies = Deps<Journal, Context>;
    // The context is taken by reference, so this object does not prolong the life of the context
    // that owns it.
    EndsContextOnTick(std::shared_ptr<Journal> journal, Context& context)
        : Tracked(std::move(journal), "ender"), context_(context) {}
    void Tick() override {
        // Everything else in the context is disposed and destroyed inside this call, so those
        // lines come before this object's own "tick".
        context_.End();
        Write("tick");  // still alive: the context keeps the running object until the hook returns
    }

private:
    Context& context_;
};

// A code installer: made through the container, so it receives bound objects and arguments.
class FeatureInstaller {
public:
    using Dependencies = Deps<Journal, Arg<std::string>>;
    FeatureInstaller(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {}
    // The factory captures this and runs only when the single is made, which in the installer test
    // is at Start, after the Install call has returned. The installer therefore has to live at
    // least that long.
    void InstallBindings(Context& c) {
        c.Bind<Hooked>()
            .WithId(name_)
            .FromMethod([this] { return std::make_shared<Hooked>(journal_, name_); })
            .AsSingle();
    }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class SceneInstaller : public IInstaller {
public:
    void InstallBindings(Context& c) override {
        c.Bind<Hooked>().WithId("scene 1").AsSingle().WithArguments(std::string("scene 1"));
        // A nested install takes effect right here, so "feature" gets its place between "scene 1"
        // and "scene 2".
        c.Install<FeatureInstaller>(std::string("feature"));
        c.Bind<Hooked>().WithId("scene 2").AsSingle().WithArguments(std::string("scene 2"));
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<Context> root_ = Context::CreateRoot("Project");

    // Binding the instance the fixture holds, rather than a type, makes Lines() read the very
    // journal that the objects write to.
    void SetUp() override { root_->BindInstance(journal_); }
    const std::vector<std::string>& Lines() const { return journal_->lines; }
};

TEST_F(LifecycleTest, StartMakesHookedAndNonLazySinglesThenInitializesInBindingOrder) {
    // Bound before the peer it needs, so that making order and binding order differ: the peer must
    // be made first but initialised second.
    root_->Bind<HookedWithPeer>().AsSingle().WithArguments(std::string("first"));
    root_->Bind<Plain>().WithId("lazy").AsSingle().WithArguments(std::string("lazy"));
    root_->Bind<Hooked>().WithId("peer").AsSingle().WithArguments(std::string("peer"));
    root_->Bind<Plain>().AsSingle().NonLazy().WithArguments(std::string("eager"));
    // Nobody resolves this transient or the "lazy" single above, so neither name may appear in the
    // lists below.
    root_->Bind<Hooked>().AsTransient().WithArguments(std::string("transient"));
    root_->Start();

    // "peer" is made first (as a dependency) but initialised in its binding's place.
    EXPECT_THAT(Lines(), ElementsAre("make peer", "make first", "make eager", "init first", "init peer"));

    journal_->lines.clear();
    root_->Tick();
    root_->LateTick();
    root_->FixedTick();
    EXPECT_THAT(Lines(), ElementsAre("tick first", "tick peer", "late first", "late peer", "fixed first",
                                     "fixed peer"));

    journal_->lines.clear();
    root_->End();
    // Dispose hooks run in the reverse of initialisation (first, peer), and only then are objects
    // destroyed, in the reverse of making (peer, first, eager).
    EXPECT_THAT(Lines(), ElementsAre("dispose peer", "dispose first", "destroy eager", "destroy first",
                                     "destroy peer"));
}

TEST_F(LifecycleTest, InstallersBindInTheOrderTheyAreInstalled) {
    class AssetInstaller : public IInstaller {
    public:
        void InstallBindings(Context& c) override {
            c.Bind<Hooked>().WithId("asset").AsSingle().WithArguments(std::string("asset"));
            // StartHook lists no interfaces to be resolved by, yet the expected lines show it made
            // and initialised in its turn.
            c.BindInterfacesTo<StartHook>().AsSingle();
        }
    } assetInstaller;
    SceneInstaller sceneInstaller;

    root_->Install(assetInstaller);
    root_->Install(sceneInstaller);
    EXPECT_TRUE(Lines().empty());  // installing makes nothing
    root_->Start();

    // All objects are made before the first one is initialised, so an Initialize hook can count on
    // the other singles made at Start being there.
    EXPECT_THAT(Lines(),
                ElementsAre("make asset", "make hook", "make scene 1", "make feature", "make scene 2",
                            "init asset", "init hook", "init scene 1", "init feature", "init scene 2"));
}

TEST_F(LifecycleTest, EndingAParentEndsItsChildrenFirstAndClosesEverything) {
    root_->Bind<Hooked>().AsSingle().WithArguments(std::string("project"));
    root_->Start();
    // The child has no journal of its own; its objects receive the one bound in the root.
    auto game = root_->CreateChild("Game");
    game->Bind<Hooked>().AsSingle().WithArguments(std::string("game"));
    game->Bind<Plain>().AsSingle().WithArguments(std::string("late single"));
    game->Start();
    // Start skips this single, so it is made here, after the hooked "game" object, and must be
    // destroyed before it.
    game->Resolve<Plain>();
    journal_->lines.clear();

    root_->End();
    EXPECT_THAT(Lines(), ElementsAre("dispose game", "destroy late single", "destroy game", "dispose project",
                                     "destroy project"));
    EXPECT_TRUE(game->HasEnded());
    EXPECT_EQ(game->Parent(), nullptr);

    // A context that has ended ignores further End and Tick calls quietly, but asking it for an
    // object or a child throws.
    journal_->lines.clear();
    root_->End();
    game->Tick();
    EXPECT_TRUE(Lines().empty());
    EXPECT_THROW(game->Resolve<Journal>(), ResolutionError);
    EXPECT_THROW(root_->CreateChild("Late"), ResolutionError);
}

TEST_F(LifecycleTest, AFailingDisposeHookDoesNotStopTheOthers) {
    root_->Bind<Hooked>().WithId("a").AsSingle().WithArguments(std::string("a"));
    // Sits between "a" and "b" so that, in reverse order, its error arrives after b's dispose and
    // before a's.
    root_->Bind<FailingDispose>().AsSingle();
    root_->Bind<Hooked>().WithId("b").AsSingle().WithArguments(std::string("b"));
    root_->Start();
    journal_->lines.clear();

    // The error comes out of End only once the remaining hooks have run and the objects are
    // destroyed, as the list below shows.
    EXPECT_THROW(root_->End(), std::runtime_error);
    EXPECT_THAT(Lines(), ElementsAre("dispose b", "dispose a", "destroy b", "destroy a"));
}

TEST_F(LifecycleTest, AHookThatEndsTheContextStopsTheRound) {
    // Bound first so that it ticks first; "next" is then disposed and destroyed without ever
    // writing "tick next".
    root_->Bind<EndsContextOnTick>().AsSingle();
    root_->Bind<Hooked>().AsSingle().WithArguments(std::string("next"));
    root_->Start();
    journal_->lines.clear();

    root_->Tick();
    EXPECT_THAT(Lines(), ElementsAre("dispose next", "destroy next", "tick ender", "destroy ender"));
}

TEST_F(LifecycleTest, AHookErrorHandlerKeepsTheRoundGoing) {
    root_->Bind<FailingTick>().AsSingle();
    root_->Bind<Hooked>().AsSingle().WithArguments(std::string("next"));
    root_->Start();
    journal_->lines.clear();

    std::vector<std::string> errors;
    root_->Tick([&errors](std::exception_ptr error) {
        try {
            // An exception_ptr gives no direct access to the exception, so it is rethrown to read
            // the message.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    });
    EXPECT_THAT(errors, ElementsAre("tick failed"));
    EXPECT_THAT(Lines(), ElementsAre("tick next"));
    EXPECT_THROW(root_->Tick(), std::runtime_error);  // without a handler the error travels on
}

// The dispose hook is the reactive layer's disposable: a bag bound in a context ends with it,
// and with the bag everything added to it, before any object is destroyed.
TEST_F(LifecycleTest, ABagBoundAsASingleEndsWithItsContext) {
    // Both contracts lead to one single, so the bag resolved below by its concrete type is the
    // same object that End disposes.
    root_->Bind<rx::IDisposable, rx::CompositeDisposable>().To<rx::CompositeDisposable>().AsSingle();
    root_->Bind<Plain>().AsSingle().NonLazy().WithArguments(std::string("view"));
    root_->Start();
    auto bag = root_->Resolve<rx::CompositeDisposable>();
    // Added after Start, which shows that the bag ends whatever it holds at that moment and not
    // just what was there at the beginning.
    bag->Add(rx::Disposable::Create([this] { journal_->lines.push_back("subscription ended"); }));
    journal_->lines.clear();

    root_->End();
    EXPECT_THAT(Lines(), ElementsAre("subscription ended", "destroy view"));
    // The test's own pointer keeps the bag alive past End, so its state can still be read.
    EXPECT_TRUE(bag->IsDisposed());
}

}  // namespace
}  // namespace corvalla::platform::di
