/*
 * Checks that a factory bound in a dependency container builds a concrete type from the arguments
 * of Create, fills in the other constructor parameters from the container, and returns the result
 * through its interface. One product takes two arguments and an injected multiplier, the other
 * takes nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/events/CustomFactory.h"
#include "platform/di/Context.h"

namespace corvalla::foundation::events {
namespace {

namespace di = platform::di;

struct Multiplier {
    int factor = 3;
};

class IStatValue {
public:
    virtual ~IStatValue() = default;
    virtual std::string Describe() const = 0;
};

class StatValue final : public IStatValue {
public:
    using Dependencies = di::Deps<di::Arg<std::string>, di::Arg<int>, Multiplier>;
    // The first two parameters come from the caller of Create and the last from the container, in
    // the order that Dependencies lists them.
    StatValue(std::string name, int base, std::shared_ptr<Multiplier> multiplier)
        : name_(std::move(name)), value_(base * multiplier->factor) {}
    std::string Describe() const override { return name_ + "=" + std::to_string(value_); }

    // The template list names the Create arguments first, then the returned interface, then the
    // concrete type.
    class Factory : public CustomFactory<std::string, int, IStatValue, StatValue> {
        using CustomFactory::CustomFactory;
    };

private:
    std::string name_;
    int value_;
};

class Constant final : public IStatValue {
public:
    std::string Describe() const override { return "constant"; }
    class Factory : public CustomFactory<IStatValue, Constant> {
        using CustomFactory::CustomFactory;
    };
};

TEST(CustomFactoryTest, MakesTheConcreteTypeWithItsArgumentsAndInjectsTheRest) {
    auto context = di::Context::CreateRoot("Game");
    context->BindInstance(std::make_shared<Multiplier>());
    context->BindFactory<StatValue::Factory>();
    context->BindFactory<Constant::Factory>();
    context->Start();

    std::shared_ptr<IStatValue> stat = context->Resolve<StatValue::Factory>()->Create("speed", 2);
    // The base 2 times the bound factor 3 gives 6, which shows that the multiplier was injected.
    EXPECT_EQ(stat->Describe(), "speed=6");
    EXPECT_NE(context->Resolve<StatValue::Factory>()->Create("speed", 2), stat) << "a new object per call";
    EXPECT_EQ(context->Resolve<Constant::Factory>()->Create()->Describe(), "constant");
}

}  // namespace
}  // namespace corvalla::foundation::events
