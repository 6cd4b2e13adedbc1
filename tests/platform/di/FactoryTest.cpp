/*
 * Checks factories, which build an object from arguments given at each call plus services taken
 * from the container. The fixture sets up a project context and a child game context, each with
 * its own ILogger, so a product's logger tells which context served it. Tests fetch a factory,
 * create products and compare what these received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/Context.h"

namespace corvalla::platform::di {
namespace {

enum class TableType : int { Small = 1, Big = 2 };

class ILogger {
public:
    virtual ~ILogger() = default;
};
class Logger : public ILogger {};

class IDisposerStub {
public:
    virtual ~IDisposerStub() = default;
};

class ITable {
public:
    virtual ~ITable() = default;
    virtual TableType Type() const = 0;
};

// Its dependencies put an injected logger between two call arguments, so the factory has to sort
// the sources: Create(Big, 3) fills type and index, the container fills the logger.
class TableModel : public ITable {
public:
    using Dependencies = Deps<Arg<TableType>, ILogger, Arg<int>>;
    using PostInject = Deps<IDisposerStub>;
    TableModel(TableType type, std::shared_ptr<ILogger> logger, int index)
        : type(type), logger(std::move(logger)), index(index) {}
    void Inject(std::shared_ptr<IDisposerStub> bag) { disposer = std::move(bag); }
    TableType Type() const override { return type; }

    using Factory = di::Factory<TableModel, TableType, int>;
    using InterfaceFactory = di::InterfaceFactory<ITable, TableModel, TableType, int>;

    TableType type;
    std::shared_ptr<ILogger> logger;
    int index;
    std::shared_ptr<IDisposerStub> disposer;
};

// Five per-instance arguments of different kinds, including a shared object.
class Spot {
public:
    using Dependencies =
        Deps<Arg<int>, Arg<std::string>, Arg<double>, ILogger, Arg<std::shared_ptr<ITable>>, Arg<bool>>;
    Spot(int a, std::string b, double c, std::shared_ptr<ILogger> logger, std::shared_ptr<ITable> table,
         bool e)
        : a(a), b(std::move(b)), c(c), logger(std::move(logger)), table(std::move(table)), e(e) {}

    // A factory may be a class of its own, derived from di::Factory, as well as an alias like the
    // ones in TableModel.
    class Factory : public di::Factory<Spot, int, std::string, double, std::shared_ptr<ITable>, bool> {
    public:
        using di::Factory<Spot, int, std::string, double, std::shared_ptr<ITable>, bool>::InterfaceFactory;
    };

    int a;
    std::string b;
    double c;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<ITable> table;
    bool e;
};

class FactoryTest : public ::testing::Test {
protected:
    // Each context gets its bindings before its own Start, after which they are closed.
    void SetUp() override {
        project_->Bind<ILogger>().To<Logger>().AsSingle();
        project_->BindInstance(disposer_);
        project_->BindFactory<TableModel::Factory>();
        project_->Start();
        game_->Bind<ILogger>().To<Logger>().AsSingle();
        game_->BindFactory<TableModel::InterfaceFactory>();
        game_->BindFactory<Spot::Factory>();
        game_->Start();
    }

    std::shared_ptr<IDisposerStub> disposer_ = std::make_shared<IDisposerStub>();
    std::shared_ptr<Context> project_ = Context::CreateRoot("Project");
    // Must stay below project_: members are initialised in the order of declaration, and this one
    // calls into it.
    std::shared_ptr<Context> game_ = project_->CreateChild("Game");
};

TEST_F(FactoryTest, CreatesWithPerInstanceArgumentsAndInjectedServices) {
    auto factory = game_->Resolve<TableModel::Factory>();
    auto small = factory->Create(TableType::Small, 0);
    auto big = factory->Create(TableType::Big, 3);

    EXPECT_NE(small, big);
    EXPECT_EQ(big->type, TableType::Big);
    EXPECT_EQ(big->index, 3);
    // The factory is bound in the project, so its products see the project's services.
    EXPECT_EQ(big->logger, project_->Resolve<ILogger>());
    EXPECT_EQ(big->disposer, disposer_);

    auto table = game_->Resolve<TableModel::InterfaceFactory>()->Create(TableType::Small, 1);
    EXPECT_EQ(table->Type(), TableType::Small);
    // This factory is bound in the game, so its product gets the game's logger, although the
    // disposer it also needs is bound only in the project.
    EXPECT_EQ(dynamic_cast<TableModel&>(*table).logger, game_->Resolve<ILogger>());
}

TEST_F(FactoryTest, FillsFiveArgumentsInOrderAroundInjectedOnes) {
    // Built by hand, without a container, because only its identity matters: the factory must pass
    // on this very object.
    auto table = std::make_shared<TableModel>(TableType::Big, nullptr, 0);
    auto spot = game_->Resolve<Spot::Factory>()->Create(7, "seven", 7.5, table, true);

    EXPECT_EQ(spot->a, 7);
    EXPECT_EQ(spot->b, "seven");
    EXPECT_EQ(spot->c, 7.5);
    EXPECT_EQ(spot->logger, game_->Resolve<ILogger>());
    EXPECT_EQ(spot->table, table);
    EXPECT_TRUE(spot->e);
}

TEST_F(FactoryTest, RefusesToCreateOnceItsContextHasEnded) {
    auto factory = game_->Resolve<Spot::Factory>();
    game_->End();
    EXPECT_THROW(factory->Create(1, "", 0.0, nullptr, false), ResolutionError);
    // Drops the test's own reference to the game. The factory is still held, so Create must report
    // the error even if the context object is gone.
    game_.reset();
    EXPECT_THROW(factory->Create(1, "", 0.0, nullptr, false), ResolutionError);
}

}  // namespace
}  // namespace corvalla::platform::di
