/*
 * Checks which context answers a lookup in a chain of three nested ones. The fixture binds the
 * same contracts at the outer and the inner level and nothing in the middle, so the name of a
 * resolved object tells where it came from. Single lookups walk from the asking context towards
 * the root, while lists gather from the whole chain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Context.h"

namespace corvalla::platform::di {
namespace {

class INamed {
public:
    virtual ~INamed() = default;
    virtual const std::string& Name() const = 0;
};

class Labelled : public INamed {
public:
    using Dependencies = Deps<Arg<std::string>>;
    explicit Labelled(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
};

// Adds no members, but is a contract of its own: a list of IRoom picks up the rooms and not the
// Labelled objects bound as INamed.
class IRoom : public INamed {};

class Room : public IRoom {
public:
    using Dependencies = Deps<Arg<std::string>>;
    explicit Room(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
};

// Deliberately never bound, to show what a list and an optional dependency receive when there is
// nothing to find.
class IUnbound {
public:
    virtual ~IUnbound() = default;
};

class Service {
public:
    using Dependencies = Deps<INamed>;
    explicit Service(std::shared_ptr<INamed> named) : named(std::move(named)) {}
    std::shared_ptr<INamed> named;
};

class RoomCollection {
public:
    using Dependencies = Deps<List<IRoom>, List<IUnbound>, Optional<IUnbound>>;
    // Each kind of dependency arrives in its own form and in the order of Dependencies: a List as
    // a vector, an Optional as a pointer that may be null.
    RoomCollection(std::vector<std::shared_ptr<IRoom>> rooms, std::vector<std::shared_ptr<IUnbound>> none,
                   std::shared_ptr<IUnbound> optional)
        : rooms(std::move(rooms)), none(std::move(none)), optional(std::move(optional)) {}

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& room : rooms) names.push_back(room->Name());
        return names;
    }

    std::vector<std::shared_ptr<IRoom>> rooms;
    std::vector<std::shared_ptr<IUnbound>> none;
    std::shared_ptr<IUnbound> optional;
};

// Project -> Savegame -> Game, as the game nests its scene contexts.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        project_->Bind<INamed>().To<Labelled>().AsSingle().WithArguments(std::string("project"));
        project_->Bind<Service>().AsSingle();
        project_->Bind<IRoom>().To<Room>().AsSingle().WithArguments(std::string("lobby"));
        // A second binding of the same contract adds to the list instead of replacing "lobby".
        project_->Bind<IRoom>().To<Room>().AsSingle().WithArguments(std::string("kitchen"));
        project_->Start();
        savegame_->Start();
        game_->Bind<INamed>().To<Labelled>().AsSingle().WithArguments(std::string("game"));
        game_->Bind<IRoom>().To<Room>().AsSingle().WithArguments(std::string("bathroom"));
        game_->Bind<RoomCollection>().AsTransient();
        game_->Start();
    }

    std::shared_ptr<Context> project_ = Context::CreateRoot("Project");
    // Each context is created from the member above it, so the declaration order of these three
    // must stay.
    std::shared_ptr<Context> savegame_ = project_->CreateChild("Savegame");
    std::shared_ptr<Context> game_ = savegame_->CreateChild("Game");
};

TEST_F(LookupTest, NearestContextAnswersFirst) {
    EXPECT_EQ(game_->Resolve<INamed>()->Name(), "game");
    // The middle context binds nothing itself, so the question passes on to the project.
    EXPECT_EQ(savegame_->Resolve<INamed>()->Name(), "project");
    EXPECT_EQ(project_->Resolve<INamed>()->Name(), "project");
    // A parent does not see what its children bind.
    EXPECT_FALSE(project_->HasBinding<RoomCollection>());
}

TEST_F(LookupTest, AnObjectIsMadeFromTheContextThatBindsIt) {
    // Service lives in the project: it sees the project's INamed even when the game asks.
    auto service = game_->Resolve<Service>();
    EXPECT_EQ(service->named->Name(), "project");
    EXPECT_EQ(service, project_->Resolve<Service>());
}

TEST_F(LookupTest, ListsCollectEveryBindingRootContextFirst) {
    auto collection = game_->Resolve<RoomCollection>();
    EXPECT_EQ(collection->Names(), (std::vector<std::string>{"lobby", "kitchen", "bathroom"}));
    EXPECT_TRUE(collection->none.empty());
    EXPECT_EQ(collection->optional, nullptr);
    // The two project rooms only; "bathroom" is bound further in and stays out of sight.
    EXPECT_EQ(savegame_->ResolveAll<IRoom>().size(), 2u);
    // Compares pointers: "lobby" is one shared object, whichever context collects the list.
    EXPECT_EQ(game_->ResolveAll<IRoom>().front(), project_->ResolveAll<IRoom>().front());
}

}  // namespace
}  // namespace corvalla::platform::di
