/*
 * Checks the cars that cross the street as decoration: how they are spawned, pooled, moved and
 * hidden, how a design is chosen, and which configurations are refused. Street wires the real
 * spawner, resolver and car factories in a container around recording views, fixed lanes, a
 * scripted random source and an error counter. A test calls RunSeconds, which moves the tweens and
 * then the scheduler, and afterwards reads what the doubles recorded. The tests for designs and
 * configuration need no clock, so they build the resolver or the config directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "platform/di/Context.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/tween/TweenRunner.h"
#include "world/WorldTestSupport.h"
#include "world/street/CarSpriteResolver.h"
#include "world/street/DecorativeCarSpawner.h"

namespace corvalla::world::street {
namespace {

using namespace std::chrono_literals;
using platform::core::Vector3;

// Stands in for the drawn car and keeps what it was told, so a test can read the state directly.
class RecordingCarView final : public IDecorativeCarView {
public:
    void SetCarSprite(const std::string& spriteName) override { sprites.push_back(spriteName); }
    void SetIsActive(bool isActive) override { active = isActive; }
    Vector3 Position() const override { return position; }
    void SetPosition(Vector3 at) override { position = at; }

    // Names are appended in the order they were set, so back() is the design the car shows now and
    // a reused car keeps its earlier ones.
    std::vector<std::string> sprites;
    // Starts true, so a false here can only come from a call to SetIsActive.
    bool active = true;
    Vector3 position{};
};

class RecordingCarViews final : public IDecorativeCarViewFactory {
public:
    std::shared_ptr<IDecorativeCarView> CreateCarView() override {
        // emplace_back returns the stored pointer, so the caller and the test share one view, and
        // the size of the list counts the views ever created.
        return views.emplace_back(std::make_shared<RecordingCarView>());
    }
    std::vector<std::shared_ptr<RecordingCarView>> views;
};

class FixedLanes final : public IStreetLanes {
public:
    // 12 units each way: 12 seconds at speed 1.
    StreetLane LeftStreet() const override { return {{12, 1, 0}, {0, 1, 0}}; }
    StreetLane RightStreet() const override { return {{0, 0, 0}, {12, 0, 0}}; }
};

// Counts errors.
class CountingLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel level, std::string_view, std::exception_ptr,
             std::string_view) override {
        // Lower levels are dropped, so a test can expect exactly zero or one without counting
        // information messages.
        if (level == foundation::logging::LogLevel::Error) {
            ++errors;
        }
    }
    // Reports each level as enabled, so code that asks before it logs still reaches Log.
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
    int errors = 0;
};

// Cars over a manual clock: the scheduler and the tweens move together, one second a step.
struct Street {
    explicit Street(std::vector<std::string> sprites, float interval = 5.0f) {
        // The interval serves as both minimum and maximum, which leaves a single possible wait and
        // makes spawn times predictable.
        config = std::make_shared<DecorativeCarsConfig>(interval, interval, 1.0f, std::move(sprites));
        auto& c = *bag.context;
        c.BindInstance(config);
        c.Bind<IDecorativeCarViewFactory>().FromInstance(views);
        c.Bind<IStreetLanes>().FromInstance(std::make_shared<FixedLanes>());
        c.Bind<shell::services::random::IRandomNumberService>().FromInstance(random);
        c.Bind<platform::rx::IScheduler>().FromInstance(scheduler);
        c.Bind<foundation::logging::ILogger>().FromInstance(logger);
        c.BindInstance(tweens);
        c.BindFactory<DecorativeCarModel::Factory>();
        c.BindFactory<DecorativeCarController::Factory>();
        c.Bind<CarSpriteResolver>().AsSingle();
        c.BindInterfacesAndSelfTo<DecorativeCarSpawner>().AsSingle().NonLazy();
        // The bindings must be in place before Start, and the spawner is resolved after it, so the
        // tests hold the container's single instance.
        c.Start();
        spawner = c.Resolve<DecorativeCarSpawner>();
    }

    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Tweens move before the scheduler, so a car spawned in this step stays at its lane
            // start until the next one. A car that arrives in this step has also finished before a
            // new one is asked for.
            tweens->Update(1.0f);
            scheduler->AdvanceScaled(1s);
        }
    }

    std::shared_ptr<DecorativeCarsConfig> config;
    std::shared_ptr<RecordingCarViews> views = std::make_shared<RecordingCarViews>();
    std::shared_ptr<testing::ScriptedRandom> random = std::make_shared<testing::ScriptedRandom>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<CountingLogger> logger = std::make_shared<CountingLogger>();
    // Declared after the doubles and before the spawner: on destruction the spawner pointer goes
    // first, then the container, while the doubles are still held here.
    testing::BagContext bag;
    std::shared_ptr<DecorativeCarSpawner> spawner;
};

TEST(DecorativeCarsTest, ALaneReusesFinishedCarsSoItsPoolStopsAtTheCarsOnTheRoadAtOnce) {
    // A car every 5 s that needs 12 s to cross: three cars on a lane at most.
    Street street({"car/van", "car/sedan"});
    street.RunSeconds(60);

    // Cars start at 5, 10 and 15 s, and the first arrives at 17 s, so the car due at 20 s takes it
    // over. Twelve spawns per lane in 60 s thus need three cars, and two lanes make six views.
    EXPECT_EQ(street.spawner->PoolSize(0), 3u);
    EXPECT_EQ(street.spawner->PoolSize(1), 3u);
    EXPECT_EQ(street.views->views.size(), 6u);
    EXPECT_EQ(street.logger->errors, 0);
}

TEST(DecorativeCarsTest, ACarDrivesFromItsLaneStartToItsEndFacingItsWayThenHides) {
    Street street({"car/van", "car/sedan"});
    street.RunSeconds(5);  // one car on each lane, just spawned
    ASSERT_EQ(street.views->views.size(), 2u);
    // The left lane spawns first, so its view comes first in the list.
    const auto& left = *street.views->views[0];
    const auto& right = *street.views->views[1];
    EXPECT_TRUE(left.active);
    EXPECT_EQ(left.sprites.back().substr(left.sprites.back().size() - 5), "_left");
    EXPECT_EQ(right.sprites.back().substr(right.sprites.back().size() - 6), "_right");

    street.RunSeconds(6);
    // Both cars are at x = 6 after 6 s, one coming from 12 and the other from 0. The direction of
    // the left car is settled by the last check, where it has reached 0.
    EXPECT_NEAR(left.position.x, 6.0f, 0.01f);
    EXPECT_NEAR(right.position.x, 6.0f, 0.01f);
    street.RunSeconds(6);
    EXPECT_FALSE(left.active);
    EXPECT_NEAR(left.position.x, 0.0f, 0.01f);
}

TEST(DecorativeCarsTest, SuccessiveCarsNeverRepeatADesignWhileThereIsAnother) {
    struct Case {
        std::vector<std::string> designs;
        std::vector<int> draws;  // indexes into the candidates left
        std::vector<std::string> picks;
    };
    // Trace of the second case: 2 out of a, b, c gives c; 1 out of a, b gives b; 0 out of a, c
    // gives a; 1 out of b, c gives c.
    const std::vector<Case> cases = {
        {{"a", "b"}, {0, 0, 0, 0}, {"a", "b", "a", "b"}},
        {{"a", "b", "c"}, {2, 1, 0, 1}, {"c", "b", "a", "c"}},
        {{"a"}, {0, 0, 0}, {"a", "a", "a"}},  // one design still drives
    };
    for (const auto& c : cases) {
        auto random = std::make_shared<testing::ScriptedRandom>();
        random->draws = c.draws;
        // A new resolver per case, so the last design of one case does not narrow the candidates
        // of the next.
        CarSpriteResolver resolver(std::make_shared<DecorativeCarsConfig>(1.0f, 2.0f, 1.0f, c.designs),
                                   random);
        std::vector<std::string> picks;
        for (std::size_t i = 0; i < c.picks.size(); ++i) {
            // An empty result becomes "none", which matches no expected pick and shows up in the
            // failure message.
            picks.push_back(resolver.GetRandom().value_or("none"));
        }
        EXPECT_EQ(picks, c.picks) << c.designs.size() << " designs";
    }
}

TEST(DecorativeCarsTest, WithoutDesignsNoCarDrivesAndOneErrorSaysWhy) {
    Street street({});
    // At 5 s per car this covers six spawn times on each lane, so a single error also shows that
    // it is not repeated per attempt.
    street.RunSeconds(30);

    EXPECT_TRUE(street.views->views.empty());
    EXPECT_EQ(street.logger->errors, 1);
}

TEST(DecorativeCarsTest, TheConfigurationRefusesIntervalsThatWouldSpawnEveryFrame) {
    struct Case {
        float min, max, speed;
        const char* field;
    };
    // The third case breaks two rules, as its maximum is zero and also below the minimum.
    // Expecting the maximum's name pins the order: each bound is checked alone before the two are
    // compared.
    const std::vector<Case> cases = {
        {0.0f, 5.0f, 1.0f, "MinSpawnIntervalSeconds"},
        {-1.0f, 5.0f, 1.0f, "MinSpawnIntervalSeconds"},
        {2.0f, 0.0f, 1.0f, "MaxSpawnIntervalSeconds"},
        {6.0f, 5.0f, 1.0f, "MinSpawnIntervalSeconds"},
        {2.0f, 5.0f, 0.0f, "Speed"},
    };
    for (const auto& c : cases) {
        try {
            DecorativeCarsConfig config(c.min, c.max, c.speed, {"car/van"});
            ADD_FAILURE() << "accepted " << c.min << " " << c.max << " " << c.speed;
        } catch (const platform::core::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), c.field);
        }
    }
    // Equal bounds are valid and mean a fixed interval; Street relies on this.
    EXPECT_NO_THROW(DecorativeCarsConfig(5.0f, 5.0f, 1.0f, {"car/van"}));
}

}  // namespace
}  // namespace corvalla::world::street
