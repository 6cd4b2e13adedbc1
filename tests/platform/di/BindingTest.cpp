/*
 * Checks how bindings in a dependency-injection context turn into objects: which contracts a
 * binding answers for, how long its object lives, and where constructor arguments come from. Each
 * test adds its bindings, starts the context and only then resolves, since bindings close at the
 * start. Classes declare what they need through nested aliases such as Dependencies, Interfaces
 * and PostInject.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/Context.h"

namespace corvalla::platform::di {
namespace {

class ICashProvider {
public:
    virtual ~ICashProvider() = default;
    virtual int Cash() const = 0;
};

class ICashModifier {
public:
    virtual ~ICashModifier() = default;
    virtual void Add(int amount) = 0;
};

// Keeps one balance behind two interfaces, so an amount added through ICashModifier and read
// through ICashProvider shows whether both contracts reached the same object.
class CashModel : public ICashProvider, public ICashModifier {
public:
    using Interfaces = di::Interfaces<ICashProvider, ICashModifier>;
    int Cash() const override { return cash_; }
    void Add(int amount) override { cash_ += amount; }

private:
    int cash_ = 0;
};

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual std::string Tag() const = 0;
};

class Logger : public ILogger {
public:
    using Dependencies = Deps<Arg<std::string>>;
    explicit Logger(std::string tag) : tag_(std::move(tag)) {}
    std::string Tag() const override { return tag_; }

private:
    std::string tag_;
};

// Takes two injected services and one extra argument, in an order of its own.
class Wallet {
public:
    using Dependencies = Deps<ICashModifier, Arg<int>, Named<ILogger, "audit">>;
    // The parameters must follow the order of Dependencies: the service, then the value from
    // WithArguments, then the logger bound under the identifier "audit".
    Wallet(std::shared_ptr<ICashModifier> cash, int start, std::shared_ptr<ILogger> logger)
        : cash(std::move(cash)), start(start), logger(std::move(logger)) {}

    std::shared_ptr<ICashModifier> cash;
    int start;
    std::shared_ptr<ILogger> logger;
};

class IDisposerStub {
public:
    virtual ~IDisposerStub() = default;
};
class DisposerStub : public IDisposerStub {
public:
    using Interfaces = di::Interfaces<IDisposerStub>;
};

// Receives its bag after construction, like every disposable feature of the game.
class FeatureBase {
public:
    using PostInject = Deps<IDisposerStub>;
    // Called by the container once the object is built, so a constructor cannot use the disposer
    // yet.
    void Inject(std::shared_ptr<IDisposerStub> disposer) { injected = std::move(disposer); }
    std::shared_ptr<IDisposerStub> injected;
};
// Declares nothing itself: PostInject and Inject are both inherited, and the container must find
// them through the base class.
class Feature : public FeatureBase {};

class BindingTest : public ::testing::Test {
protected:
    std::shared_ptr<Context> context_ = Context::CreateRoot("Game");
};

TEST_F(BindingTest, SingleIsSharedByEveryContractOfItsBinding) {
    context_->BindInterfacesAndSelfTo<CashModel>().AsSingle();
    context_->Start();

    auto model = context_->Resolve<CashModel>();
    context_->Resolve<ICashModifier>()->Add(5);
    EXPECT_EQ(context_->Resolve<ICashProvider>()->Cash(), 5);
    // The two interfaces are separate base subobjects, so the pointer is cast back to CashModel
    // before the addresses are compared.
    EXPECT_EQ(model.get(), dynamic_cast<CashModel*>(context_->Resolve<ICashProvider>().get()));
    EXPECT_EQ(model.get(), context_->Resolve<CashModel>().get());
}

TEST_F(BindingTest, ExplicitContractsAnswerOnlyForThemselves) {
    context_->Bind<ICashProvider, ICashModifier>().To<CashModel>().AsSingle();
    context_->Start();

    context_->Resolve<ICashModifier>()->Add(3);
    EXPECT_EQ(context_->Resolve<ICashProvider>()->Cash(), 3);
    // Naming the contracts leaves the implementing class itself unbound.
    EXPECT_FALSE(context_->HasBinding<CashModel>());
}

TEST_F(BindingTest, TransientMakesAnObjectPerRequestAndSingleOne) {
    context_->Bind<CashModel>().AsTransient();
    // The same class is bound twice with different lifetimes; the lifetime belongs to the binding,
    // not to the class.
    context_->Bind<ICashProvider>().To<CashModel>().AsSingle();
    context_->Start();

    EXPECT_NE(context_->Resolve<CashModel>(), context_->Resolve<CashModel>());
    EXPECT_EQ(context_->Resolve<ICashProvider>(), context_->Resolve<ICashProvider>());
}

TEST_F(BindingTest, InstanceMethodAndArgumentsAreUsedAsBound) {
    auto instance = std::make_shared<CashModel>();
    context_->BindInstance(instance);
    context_->Bind<ICashProvider>().FromInstance(instance);
    // Counts the runs of the method. It is 1 after the single direct request below; resolving
    // Wallet asks for ICashModifier again, but only after the count was checked.
    int calls = 0;
    context_->Bind<ICashModifier>()
        .FromMethod([&calls](Context& c) {
            ++calls;
            return c.Resolve<CashModel>();
        })
        .AsTransient();
    context_->Bind<ILogger>().To<Logger>().AsSingle().WithArguments(std::string("main"));
    // A second ILogger binding does not clash with the first because it has an identifier; a plain
    // request still gets "main".
    context_->Bind<ILogger>().WithId("audit").To<Logger>().AsSingle().WithArguments(std::string("audit"));
    context_->Bind<Wallet>().AsTransient().WithArguments(40);
    context_->Start();

    EXPECT_EQ(context_->Resolve<CashModel>(), instance);
    EXPECT_EQ(context_->Resolve<ICashProvider>().get(), instance.get());
    context_->Resolve<ICashModifier>()->Add(2);
    EXPECT_EQ(instance->Cash(), 2);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(context_->Resolve<ILogger>()->Tag(), "main");
    EXPECT_EQ(context_->Resolve<ILogger>("audit")->Tag(), "audit");
    auto wallet = context_->Resolve<Wallet>();
    EXPECT_EQ(wallet->start, 40);
    EXPECT_EQ(wallet->logger->Tag(), "audit");
    EXPECT_EQ(wallet->cash.get(), instance.get());
}

TEST_F(BindingTest, ChoiceMadeAtInstallTimeBindsOneClass) {
    for (bool debugBuild : {false, true}) {
        auto context = Context::CreateRoot("Project");
        if (debugBuild) {
            context->Bind<ILogger>().To<Logger>().AsSingle().WithArguments(std::string("debug"));
        } else {
            // The method here takes no Context and returns the derived Logger, both of which
            // FromMethod accepts.
            context->Bind<ILogger>()
                .FromMethod([] { return std::make_shared<Logger>("release"); })
                .AsSingle();
        }
        context->Start();
        EXPECT_EQ(context->Resolve<ILogger>()->Tag(), debugBuild ? "debug" : "release");
    }
}

TEST_F(BindingTest, PostInjectionReachesEveryConstructedObject) {
    context_->BindInterfacesTo<DisposerStub>().AsSingle();
    context_->Bind<Feature>().AsTransient();
    context_->Start();

    auto disposer = context_->Resolve<IDisposerStub>();
    EXPECT_EQ(context_->Resolve<Feature>()->injected, disposer);
    // Objects made by Instantiate must get the same injection step as resolved ones.
    EXPECT_EQ(context_->Instantiate<Feature>()->injected, disposer);
}

}  // namespace
}  // namespace corvalla::platform::di
