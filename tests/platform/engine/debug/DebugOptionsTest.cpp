#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/engine/debug/DebugOptions.h"

namespace corvalla::platform::engine::debug {
namespace {

std::vector<std::string> Labels(const DebugCategory& category) {
    std::vector<std::string> labels;
    for (const DebugOption& option : category.options) {
        labels.push_back(option.label);
    }
    return labels;
}

TEST(DebugOptionsTest, CategoriesMergeContainersOfOneNameAndSortTheirOptions) {
    DebugOptions options(true);
    auto cash = options.AddContainer("Cash");
    cash->AddButton(
        "Give", [] {}, 20);
    cash->AddNumber(
        "Cash", [] { return 1.0; }, [](double) {});
    auto time = options.AddContainer("Game Time");
    time->AddButton("Skip", [] {});
    auto moreCash = options.AddContainer("Cash");
    moreCash->AddButton(
        "Take", [] {}, 10);
    moreCash->AddButton("Log", [] {});

    auto categories = options.Categories();
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].name, "Cash");
    EXPECT_EQ(Labels(categories[0]), (std::vector<std::string>{"Cash", "Log", "Take", "Give"}));
    EXPECT_EQ(categories[1].name, "Game Time");
}

TEST(DebugOptionsTest, AContainerLeavesWhenDisposedOrDropped) {
    DebugOptions options(true);
    auto kept = options.AddContainer("Kept");
    kept->AddButton("A", [] {});
    auto disposed = options.AddContainer("Disposed");
    disposed->AddButton("B", [] {});
    options.AddContainer("Dropped")->AddButton("C", [] {});

    disposed->Dispose();
    disposed->AddButton("D", [] {});  // after disposal: dropped
    auto categories = options.Categories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].name, "Kept");
}

TEST(DebugOptionsTest, ControlsReachTheOwnersValues) {
    DebugOptions options(true);
    int hours = 3;
    auto time = options.AddContainer("Game Time");
    time->AddInteger(
        "Hours", [&] { return hours; }, [&](int v) { hours = v % 24; });
    time->AddChoice(
        "Phase", {"Morning", "Midday"}, [] { return 1; }, [](int) {});

    auto categories = options.Categories();
    auto& integer = std::get<DebugInteger>(categories[0].options[0].control);
    integer.set(25);
    EXPECT_EQ(integer.get(), 1);
    EXPECT_EQ(std::get<DebugChoice>(categories[0].options[1].control).choices.size(), 2u);
    EXPECT_THROW(time->AddButton("Broken", nullptr), core::ArgumentNullError);
    EXPECT_THROW(time->AddChoice(
                     "Empty", {}, [] { return 0; }, [](int) {}),
                 core::ArgumentError);
}

TEST(DebugOptionsTest, ADisabledRegistryTakesEverythingAndShowsNothing) {
    DebugOptions options(false);
    EXPECT_FALSE(options.IsEnabled());
    auto container = options.AddContainer("Cash");
    container->AddButton("Give", [] {});
    container->AddButton("Broken", nullptr);  // release builds ignore every call
    container->Dispose();
    EXPECT_TRUE(options.Categories().empty());
}

}  // namespace
}  // namespace corvalla::platform::engine::debug
