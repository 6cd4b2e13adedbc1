/*
 * Checks that misuse of the container fails with an error of the right type and a message that
 * names the cause. One table holds the cases; each installs bindings into a fresh child context,
 * performs the wrong step, and lists texts the message must contain. The small classes at the top
 * form the dependency chains that the cases break. The last test asks twice for an object that
 * cannot be built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Context.h"

namespace corvalla::platform::di {
namespace {

// The expected messages spell out class names, several with their namespace, so renaming or moving
// a class means changing the table too.
class ILogger {
public:
    virtual ~ILogger() = default;
};
class Logger : public ILogger {};

class NeedsLogger {
public:
    using Dependencies = Deps<ILogger>;
    explicit NeedsLogger(std::shared_ptr<ILogger>) {}
};

// Sits two steps above ILogger, so an error there has a chain of requesters to list: NeedsLogger,
// then Outer.
class Outer {
public:
    using Dependencies = Deps<NeedsLogger>;
    explicit Outer(std::shared_ptr<NeedsLogger>) {}
};

class Labelled {
public:
    using Dependencies = Deps<Arg<std::string>>;
    explicit Labelled(std::string) {}
};

// Declared ahead because Hen and Egg need each other; a shared_ptr parameter and a Deps entry work
// with the incomplete type.
class Egg;
class Hen {
public:
    using Dependencies = Deps<Egg>;
    explicit Hen(std::shared_ptr<Egg>) {}
};
class Egg {
public:
    using Dependencies = Deps<Hen>;
    explicit Egg(std::shared_ptr<Hen>) {}
};

// In the table, binding errors come from adding bindings or starting a context, resolution errors
// from asking for an object.
enum class Kind { Binding, Resolution };

struct ErrorCase {
    const char* name;
    std::function<void(Context&)> install;
    std::function<void(Context&)> act;  // runs after install; nothing started unless it says so
    Kind kind;
    std::vector<std::string> expected;  // parts of the message
};

void StartThenResolveOuter(Context& c) {
    c.Start();
    c.Resolve<Outer>();
}

const std::vector<ErrorCase>& Cases() {
    static const std::vector<ErrorCase> cases = {
        {"missing type names itself, the searched contexts and who asked",
         [](Context& c) {
             // ILogger has no binding. Resolving Outer needs NeedsLogger, which needs ILogger, so
             // the lookup fails in Game and then in Project.
             c.Bind<NeedsLogger>().AsSingle();
             c.Bind<Outer>().AsSingle();
         },
         StartThenResolveOuter,
         Kind::Resolution,
         {"No binding for 'corvalla::platform::di::(anonymous namespace)::ILogger'", "'Game' -> 'Project'",
          "required by 'corvalla::platform::di::(anonymous namespace)::NeedsLogger' <- "
          "'corvalla::platform::di::(anonymous namespace)::Outer'"}},
        {"missing identifier",
         [](Context& c) { c.Bind<ILogger>().To<Logger>().AsSingle(); },
         [](Context& c) { c.Resolve<ILogger>("audit"); },
         Kind::Resolution,
         {"ILogger' with identifier \"audit\"", "requested directly"}},
        {"circular dependency",
         [](Context& c) {
             // The lifetimes differ, so the cycle must be found although it passes through both a
             // single and a transient binding.
             c.Bind<Hen>().AsSingle();
             c.Bind<Egg>().AsTransient();
         },
         [](Context& c) { c.Resolve<Hen>(); },
         Kind::Resolution,
         {"Circular dependency: 'corvalla::platform::di::(anonymous namespace)::Hen' -> "
          "'corvalla::platform::di::(anonymous namespace)::Egg' -> 'corvalla::platform::di::(anonymous "
          "namespace)::Hen'"}},
        {"two bindings for one request",
         [](Context& c) {
             // Neither binding has an identifier, so a request for one ILogger is ambiguous, and
             // the message points to di::List instead.
             c.Bind<ILogger>().To<Logger>().AsSingle();
             c.Bind<ILogger>().To<Logger>().AsTransient();
         },
         [](Context& c) { c.Resolve<ILogger>(); },
         Kind::Resolution,
         {"2 bindings for", "di::List<T>"}},
        {"binding without a source",
         [](Context& c) { c.Bind<ILogger>(); },
         [](Context& c) { c.Start(); },
         Kind::Binding,
         {"'corvalla::platform::di::(anonymous namespace)::ILogger' has no source"}},
        {"binding without a lifetime",
         [](Context& c) { c.Bind<ILogger>().To<Logger>(); },
         [](Context& c) { c.Start(); },
         Kind::Binding,
         {"Logger' as '", "has no lifetime", "(context 'Game')"}},
        {"arguments never given",
         [](Context& c) { c.Bind<Labelled>().AsSingle(); },
         [](Context& c) { c.Start(); },
         Kind::Binding,
         {"Labelled' takes arguments (std::"}},
        {"non-lazy transient",
         [](Context& c) { c.Bind<Logger>().AsTransient().NonLazy(); },
         [](Context& c) { c.Start(); },
         Kind::Binding,
         {"NonLazy() but not AsSingle()"}},
        {"binding after start",
         [](Context&) {},
         [](Context& c) {
             c.Start();
             c.Bind<Logger>().AsSingle();
         },
         Kind::Binding,
         {"bindings are closed"}},
        {"method returning nothing",
         [](Context& c) {
             // The empty pointer comes out of the method itself, so the mistake can show only when
             // the method runs.
             c.Bind<ILogger>().FromMethod([] { return std::shared_ptr<Logger>(); }).AsSingle();
         },
         [](Context& c) { c.Resolve<ILogger>(); },
         Kind::Resolution,
         {"returned no object"}},
        {"request after the end",
         [](Context&) {},
         [](Context& c) {
             c.End();
             c.Resolve<ILogger>();
         },
         Kind::Resolution,
         {"context 'Game' has ended"}},
    };
    return cases;
}

TEST(ErrorsTest, MisuseFailsWithAClearMessage) {
    for (const auto& errorCase : Cases()) {
        SCOPED_TRACE(errorCase.name);
        auto project = Context::CreateRoot("Project");
        // The cases run in a child context so that messages can show the search going on to the
        // parent.
        auto game = project->CreateChild("Game");
        // Stands outside the try, so an error thrown while installing fails the test; only the act
        // step may raise the expected one.
        errorCase.install(*game);
        try {
            errorCase.act(*game);
            ADD_FAILURE() << "no error";
        } catch (const core::InvalidOperationError& error) {
            // The catch takes a common base, so the exact type is tested by a cast: null means the
            // error is no BindingError, as the Resolution cases expect.
            const bool isBinding = dynamic_cast<const BindingError*>(&error) != nullptr;
            EXPECT_EQ(isBinding, errorCase.kind == Kind::Binding) << error.what();
            for (const auto& part : errorCase.expected) {
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                    << "expected \"" << part << "\" in: " << error.what();
            }
        }
    }
}

TEST(ErrorsTest, AFailedCreationLeavesTheBindingUsable) {
    auto context = Context::CreateRoot("Game");
    context->Bind<NeedsLogger>().AsSingle();
    context->Start();
    EXPECT_THROW(context->Resolve<NeedsLogger>(), ResolutionError);
    EXPECT_THROW(context->Resolve<NeedsLogger>(), ResolutionError);  // still missing, not a false cycle
}

}  // namespace
}  // namespace corvalla::platform::di
