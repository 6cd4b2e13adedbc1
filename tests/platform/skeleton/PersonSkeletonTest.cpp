#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/skeleton/SkeletonInstance.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace corvalla::platform::skeleton {
namespace {

// The restaurant person every actor view draws: it must hold the animations the actor views play
// and a front and a back skin for every base skin.
class PersonSkeletonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto result = SkeletonLoader::LoadFile(CORVALLA_SOURCE_DIR "/data/art/skeletons/person.json");
        ASSERT_TRUE(result.Ok()) << result.error;
        data_ = result.data;
    }
    static void TearDownTestSuite() { data_.reset(); }
    void SetUp() override { ASSERT_NE(data_, nullptr); }
    static std::shared_ptr<const SkeletonData> Data() { return data_; }

    static inline std::shared_ptr<const SkeletonData> data_;
};

TEST_F(PersonSkeletonTest, HoldsEveryAnimationActorsPlay) {
    const char* names[] = {"IdleFront",
                           "IdleBack",
                           "SittingFront",
                           "SittingBack",
                           "WalkingFront",
                           "WalkingBack",
                           "WaitingFront",
                           "WaitingBack",
                           "CleaningStaffIdleFront",
                           "CleaningStaffIdleBack",
                           "WaiterWalkingFront",
                           "WaiterWalkingBack",
                           "VIPIdle"};
    for (const char* name : names) {
        const Animation* animation = Data()->FindAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->duration, 0.0f) << name;
    }
}

TEST_F(PersonSkeletonTest, EveryBaseSkinHasAFrontAndABackAndShowsAFigure) {
    for (const char* base : {"Guest1", "Waiter1"}) {
        for (const char* side : {"Front", "Back"}) {
            const std::string skin = std::string(base) + side;
            SkeletonInstance person(Data());
            ASSERT_TRUE(person.SetSkin(skin)) << skin;
            EXPECT_GE(person.VisibleQuads().size(), 7u) << skin;  // legs, torso, head, hair, arms
        }
    }
}

TEST_F(PersonSkeletonTest, UsesTheListedAtlasRegions) {
    // Regions the first skins were drawn with; the cast has grown since, and the art test checks
    // every region against the People atlas.
    const std::set<std::string> expected = {
        "props/mop",          "props/tray",          "guest1/arm_back",    "guest1/arm_front",
        "guest1/hair_back",   "guest1/hair_front",   "guest1/head_back",   "guest1/head_front",
        "guest1/leg_back",    "guest1/leg_front",    "guest1/torso_back",  "guest1/torso_front",
        "waiter1/apron_back", "waiter1/apron_front", "waiter1/arm_back",   "waiter1/arm_front",
        "waiter1/hair_back",  "waiter1/hair_front",  "waiter1/head_back",  "waiter1/head_front",
        "waiter1/leg_back",   "waiter1/leg_front",   "waiter1/torso_back", "waiter1/torso_front",
    };
    const auto regions = Data()->RegionNames();
    for (const std::string& region : expected) {
        EXPECT_TRUE(regions.count(region)) << region;
    }
}

}  // namespace
}  // namespace corvalla::platform::skeleton
