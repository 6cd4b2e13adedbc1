#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/components/ComponentLevelLooks.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::components {
namespace {

TEST(ComponentLevelLooksTest, EachLevelShowsTheNearestLookAndLevelZeroHidesThePiece) {
    struct Case {
        int looks, maxLevel, level;
        const char* sprite;  // "" hidden
    };
    const std::vector<Case> cases = {
        {4, 8, 0, ""},           {4, 8, 1, "k/oven_1"}, {4, 8, 2, "k/oven_1"},  {4, 8, 3, "k/oven_2"},
        {4, 8, 7, "k/oven_4"},   {4, 8, 8, "k/oven_4"}, {3, 10, 1, "k/oven_1"}, {3, 10, 4, "k/oven_2"},
        {3, 10, 10, "k/oven_3"}, {5, 3, 1, "k/oven_2"}, {5, 3, 3, "k/oven_5"},  {1, 1, 1, "k/oven_1"},
    };
    for (const auto& c : cases) {
        const auto looks = ComponentLevelLooks::FromLooks("k/oven", c.looks, c.maxLevel);
        const auto& icon = looks.ForLevel(c.level);
        EXPECT_EQ(icon.IsVisible, std::string(c.sprite) != "")
            << c.looks << " " << c.maxLevel << " " << c.level;
        EXPECT_EQ(icon.Sprite, c.sprite) << c.looks << " " << c.maxLevel << " " << c.level;
    }
}

TEST(ComponentLevelLooksTest, ALevelWithoutASettingAndImpossibleLooksAreRefused) {
    const auto looks = ComponentLevelLooks::FromLooks("k/oven", 4, 8);
    EXPECT_THROW(looks.ForLevel(9), platform::core::InvalidOperationError);
    EXPECT_THROW(looks.ForLevel(-1), platform::core::InvalidOperationError);
    EXPECT_THROW(ComponentLevelLooks::FromLooks("k/oven", 0, 8), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(ComponentLevelLooks::FromLooks("k/oven", 4, 0), platform::core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::economy::components
