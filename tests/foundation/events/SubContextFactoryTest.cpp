/*
 * Checks the life of child contexts made by a factory inside a project context: they start within
 * Create, tick with the engine's frames and end once, by their own handle or with the factory. A
 * feature bound in the child writes each hook call to a journal owned by the fixture, and the
 * greeting passed to Create gives those entries their name. Further installers fail while binding
 * or while starting, to show which failures are logged and which reach the caller.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/EngineEventDispatcher.h"
#include "foundation/events/ISubContextDisposer.h"
#include "foundation/events/RecordingLogger.h"
#include "foundation/events/SubContextFactory.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/rx/Disposable.h"

namespace corvalla::foundation::events {
namespace {

namespace di = platform::di;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Journal = std::vector<std::string>;

class IGreeting {
public:
    virtual ~IGreeting() = default;
    virtual std::string Text() const = 0;
};

// An argument handed to the child: bound under its own type and its declared interfaces.
class Greeting final : public IGreeting {
public:
    using Interfaces = di::Interfaces<IGreeting>;
    explicit Greeting(std::string text) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

// A feature of the child context, with every hook.
class Feature : public di::IInitializable,
                public di::ITickable,
                public di::ILateTickable,
                public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Dependencies = di::Deps<Journal, IGreeting, ISubContextDisposer>;
    // The journal comes from the parent context and the greeting from the argument of Create, so
    // building this also shows that a child resolves from both.
    Feature(std::shared_ptr<Journal> journal, std::shared_ptr<IGreeting> greeting,
            std::shared_ptr<ISubContextDisposer> handle)
        : journal_(std::move(journal)), name_(greeting->Text()), handle_(std::move(handle)) {}
    void Initialize() override { journal_->push_back("init " + name_); }
    void Tick() override { journal_->push_back("tick " + name_); }
    void LateTick() override { journal_->push_back("late " + name_); }
    void Dispose() override { journal_->push_back("dispose " + name_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
    std::shared_ptr<ISubContextDisposer> handle_;  // the child's own handle is reachable inside it
};

// The plain case: one feature and no failure.
class FeatureInstaller {
public:
    void InstallBindings(di::Context& c) { c.BindInterfacesTo<Feature>().AsSingle(); }
};

// Binds its feature, then fails.
class BrokenInstaller {
public:
    // The order matters: the feature must be bound before the throw, so that there is something
    // for the child to go on with.
    void InstallBindings(di::Context& c) {
        c.BindInterfacesTo<Feature>().AsSingle();
        throw std::runtime_error("asset missing");
    }
};

// Installs without trouble and throws only when the child starts, unlike a failure during binding.
class FailingStart : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    void Initialize() override { throw std::runtime_error("cannot start"); }
};

// The feature is bound first, so it is already initialized when the second binding throws, and its
// disposal can be observed.
class FailingStartInstaller {
public:
    void InstallBindings(di::Context& c) {
        c.BindInterfacesTo<Feature>().AsSingle();
        c.BindInterfacesTo<FailingStart>().AsSingle();
    }
};

class SubContextFactoryTest : public ::testing::Test {
protected:
    // Everything must be bound before Start, and the factory is resolved after it. The engine's
    // events, frame source and main thread are what the dispatcher is built from.
    SubContextFactoryTest() {
        project_->BindInstance(journal_);
        project_->Bind<logging::ILogger>().FromInstance(logger_);
        project_->BindInstance(engine_.Events());
        project_->Bind<platform::rx::IFrameSource>().FromInstance(engine_.Frames());
        project_->BindInstance(engine_.MainThread());
        project_->BindInterfacesTo<EngineEventDispatcher>().AsSingle();
        lifetime::DisposerExtensionsUtil::BindDisposers(*project_, lifetime::DisposerType::Project, "");
        project_->Start();
        // Cast to the concrete type because the tests also need Count and Dispose on the factory.
        factory_ = std::dynamic_pointer_cast<SubContextFactory>(project_->Resolve<ISubContextFactory>());
    }
    ~SubContextFactoryTest() override { project_->End(); }

    template <class TInstaller>
    std::shared_ptr<ISubContext> Create(const std::string& name) {
        return factory_->Create<TInstaller>(std::make_shared<Greeting>(name));
    }
    // ISubContext is cast to the disposable interface here, as this is how the tests end a child.
    static void End(const std::shared_ptr<ISubContext>& child) {
        std::dynamic_pointer_cast<platform::rx::IDisposable>(child)->Dispose();
    }
    const Journal& Lines() const { return *journal_; }

    platform::engine::Engine engine_{platform::engine::EngineSettings{},
                                     std::make_shared<platform::engine::MemoryLogSink>()};
    // The logger and journal are held by the fixture as well as bound, so tests can read them
    // after a child has ended.
    std::shared_ptr<testing::RecordingLogger> logger_ = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<di::Context> project_ = di::Context::CreateRoot("Project");
    std::shared_ptr<SubContextFactory> factory_;
};

TEST_F(SubContextFactoryTest, AChildStartsInCreateTicksEveryFrameAndEndsOnce) {
    auto child = Create<FeatureInstaller>("a");
    EXPECT_THAT(Lines(), ElementsAre("init a"));
    engine_.RunFrames(2);
    EXPECT_THAT(Lines(), ElementsAre("init a", "tick a", "late a", "tick a", "late a"));

    bool added = false;
    // Something added to a living child is disposed of together with it.
    child->Add(platform::rx::Disposable::Create([&added] { added = true; }));
    End(child);
    // The second End must change nothing: the journal below holds a single dispose line, and the
    // frame that follows adds no tick.
    End(child);
    engine_.RunFrame();
    EXPECT_THAT(Lines(), ElementsAre("init a", "tick a", "late a", "tick a", "late a", "dispose a"));
    EXPECT_TRUE(added);

    bool late = false;
    child->Add(platform::rx::Disposable::Create([&late] { late = true; }));
    EXPECT_TRUE(late) << "added after the end: disposed at once";
    EXPECT_EQ(factory_->Count(), 0u);
}

TEST_F(SubContextFactoryTest, EndingTheFactoryEndsTheChildrenStillAlive) {
    auto first = Create<FeatureInstaller>("first");
    auto second = Create<FeatureInstaller>("second");
    auto third = Create<FeatureInstaller>("third");
    // The middle child ends early, so the factory has to forget it and still end its neighbours.
    End(second);
    // Drops the init lines and the dispose line of the second child, leaving only what the factory
    // causes.
    journal_->clear();

    factory_->Dispose();
    // Children end in the order they were created, and the second is not disposed of again.
    EXPECT_THAT(Lines(), ElementsAre("dispose first", "dispose third"));
    EXPECT_EQ(factory_->Count(), 0u);
    engine_.RunFrame();
    EXPECT_THAT(Lines(), ElementsAre("dispose first", "dispose third"));
}

TEST_F(SubContextFactoryTest, ABrokenInstallerIsLoggedAndTheChildGoesOnWithWhatItBound) {
    auto child = Create<BrokenInstaller>("partial");
    // Create still returns a started child although its installer threw.
    EXPECT_THAT(Lines(), ElementsAre("init partial"));
    // The log entry joins the installer's type name and the exception's message, which the
    // recording logger puts after the bar.
    EXPECT_THAT(logger_->Texts(logging::LogLevel::Error),
                ElementsAre(HasSubstr("Installing the sub-context corvalla::foundation::events::(anonymous "
                                      "namespace)::BrokenInstaller failed; it goes on with what was bound | "
                                      "asset missing")));
    End(child);
}

TEST_F(SubContextFactoryTest, AFailingStartHookPropagatesAndEndsTheChild) {
    // A failure in a start hook is not swallowed as an installer's is: it leaves Create, so the
    // caller gets no child to end.
    EXPECT_THROW(Create<FailingStartInstaller>("doomed"), std::runtime_error);
    // The feature had been initialized before the failure, so it is also disposed of before Create
    // gives up.
    EXPECT_THAT(Lines(), ElementsAre("init doomed", "dispose doomed"));
    EXPECT_EQ(factory_->Count(), 0u);
    engine_.RunFrame();
    EXPECT_THAT(Lines(), ElementsAre("init doomed", "dispose doomed"));
}

}  // namespace
}  // namespace corvalla::foundation::events
