#include <gtest/gtest.h>

#include <memory>

#include "platform/di/Context.h"

namespace corvalla::platform::di {
namespace {

struct Counter {
    int made = 0;
};

class Expensive {
public:
    using Dependencies = Deps<Counter>;
    explicit Expensive(std::shared_ptr<Counter> counter) { ++counter->made; }
};

class User {
public:
    using Dependencies = Deps<Lazy<Expensive>>;
    explicit User(Lazy<Expensive> expensive) : expensive(std::move(expensive)) {}
    Lazy<Expensive> expensive;
};

class Second;

// First and Second need each other; the lazy side breaks the cycle.
class First {
public:
    using Dependencies = Deps<Lazy<Second>>;
    explicit First(Lazy<Second> second) : second(std::move(second)) {}
    Lazy<Second> second;
};

class Second {
public:
    using Dependencies = Deps<First>;
    explicit Second(std::shared_ptr<First> first) : first(std::move(first)) {}
    std::shared_ptr<First> first;
};

TEST(LazyTest, ResolvesOnFirstUseOnlyAndOnce) {
    auto context = Context::CreateRoot("Game");
    auto counter = std::make_shared<Counter>();
    context->BindInstance(counter);
    context->Bind<Expensive>().AsTransient();
    context->Bind<User>().AsSingle();
    context->Start();

    auto user = context->Resolve<User>();
    EXPECT_FALSE(user->expensive.IsResolved());
    EXPECT_EQ(counter->made, 0);

    auto& first = *user->expensive;
    // Expensive is bound transient: a second resolution would make another one.
    EXPECT_EQ(&first, user->expensive.Get().get());
    EXPECT_TRUE(user->expensive.IsResolved());
    EXPECT_EQ(counter->made, 1);
}

TEST(LazyTest, BreaksACycleAndFailsOnlyWhenUsed) {
    auto context = Context::CreateRoot("Game");
    context->Bind<First>().AsSingle();
    context->Bind<Second>().AsSingle();
    context->Bind<User>().AsSingle();
    context->Start();

    auto first = context->Resolve<First>();
    EXPECT_EQ(first->second->first, first);

    auto user = context->Resolve<User>();  // Expensive is not bound: fine until used
    EXPECT_THROW(user->expensive.Get(), ResolutionError);
    first->second->first.reset();  // owners break such a reference cycle when they are disposed
}

}  // namespace
}  // namespace corvalla::platform::di
