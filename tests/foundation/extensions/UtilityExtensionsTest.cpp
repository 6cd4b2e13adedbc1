/*
 * Checks small general helpers for parity, clamping, formatting of collections, searching,
 * repetition and map updates. The cases concentrate on the edges: negative numbers, crossed
 * bounds, empty as opposed to null collections, and repeated values.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/DoubleExtensions.h"
#include "foundation/extensions/UtilityExtensions.h"

namespace corvalla::foundation::extensions {
namespace {

TEST(UtilityExtensionsTest, ParityIncludesNegativeNumbers) {
    struct Case {
        int value;
        bool even;
    };
    // In C++ -3 % 2 is -1, so a parity test that compares the remainder with 1 would miss negative
    // odd numbers.
    for (auto [value, even] :
         {Case{-3, false}, Case{-2, true}, Case{0, true}, Case{3, false}, Case{4, true}}) {
        EXPECT_EQ(UtilityExtensions::IsEven(value), even) << value;
        EXPECT_EQ(UtilityExtensions::IsOdd(value), !even) << value;
    }
}

TEST(UtilityExtensionsTest, ClampPrefersMinWhenBoundsAreCrossed) {
    // With a minimum of 10 and a maximum of 0 no value fits, and the minimum wins.
    EXPECT_EQ(DoubleExtensions::Clamp(5, 10, 0), 10);
    EXPECT_EQ(DoubleExtensions::Clamp(-1, 0, 1), 0);
    EXPECT_EQ(DoubleExtensions::Clamp(0.5, 0, 1), 0.5);
}

TEST(UtilityExtensionsTest, FormatsDictionariesAndSequences) {
    std::map<std::string, std::string> texts{{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(UtilityExtensions::ToFormattedString(texts, ", ", ": "), "{a: 1, b: 2}");

    std::map<int, double> numbers{{1, 0.5}};
    auto key = [](int k) { return std::to_string(k); };
    // std::to_string(0.5) gives 0.500000, and the first three characters leave 0.5.
    auto value = [](double v) { return std::to_string(v).substr(0, 3); };
    EXPECT_EQ(UtilityExtensions::ToFormattedString(numbers, key, value, ",", "="), "{1=0.5}");
    EXPECT_EQ(UtilityExtensions::ToFormattedString(std::map<std::string, std::string>{}, ",", "="), "{}");
    // A null collection prints as the word null, while an empty one prints as a pair of braces.
    // This holds for raw and for shared pointers.
    const std::map<std::string, std::string>* noDictionary = nullptr;
    EXPECT_EQ(UtilityExtensions::ToFormattedString(noDictionary, ",", "="), "null");

    EXPECT_EQ(UtilityExtensions::ToFormattedString(std::vector<std::string>{"x", "y"}, "|"), "{x|y}");
    EXPECT_EQ(UtilityExtensions::ToFormattedString(std::vector<std::string>{}, "|"), "{}");
    std::shared_ptr<std::vector<int>> noList;
    EXPECT_EQ(UtilityExtensions::ToFormattedString(noList, key, "|"), "null");
}

TEST(UtilityExtensionsTest, IndexOfFindsFirstOccurrence) {
    std::vector<int> values{4, 7, 7};
    // 7 stands at indexes 1 and 2, and the first is returned. A value that is not found gives -1.
    EXPECT_EQ(UtilityExtensions::IndexOf(values, 7), 1);
    EXPECT_EQ(UtilityExtensions::IndexOf(values, 9), -1);
    auto sameParity = [](int a, int b) { return a % 2 == b % 2; };
    // The comparison replaces equality: 1 is odd, 4 is not, so the first match is the 7 at index
    // 1.
    EXPECT_EQ(UtilityExtensions::IndexOf(values, 1, sameParity), 1);
}

TEST(UtilityExtensionsTest, IsNullOrEmptyCountsNullElements) {
    // The list has one element, and that the element is null does not make the list empty.
    std::vector<std::shared_ptr<int>> oneNull{nullptr};
    const std::vector<int>* none = nullptr;
    EXPECT_FALSE(UtilityExtensions::IsNullOrEmpty(oneNull));
    EXPECT_TRUE(UtilityExtensions::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_TRUE(UtilityExtensions::IsNullOrEmpty(none));
}

TEST(UtilityExtensionsTest, TimesSelectCallsMapperInOrderAndRefusesNegativeAmounts) {
    int calls = 0;
    // The counter returns 0, 1, 2 on successive calls, so the result shows both the number of
    // calls and their order.
    EXPECT_EQ(UtilityExtensions::TimesSelect(3, [&] { return calls++; }), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(UtilityExtensions::TimesSelect(0, [] { return 1; }).empty());
    // Zero is a valid amount and gives an empty list; only a negative one throws.
    EXPECT_THROW(UtilityExtensions::TimesSelect(-1, [] { return 1; }),
                 platform::core::ArgumentOutOfRangeError);
}

TEST(UtilityExtensionsTest, AddOrReplace) {
    std::map<std::string, int> dict{{"a", 1}};
    // An existing key gets the new value and a missing key is added, so the same call serves both.
    CollectionExtensions::AddOrReplace(dict, "a", 2);
    CollectionExtensions::AddOrReplace(dict, "b", 3);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
}

}  // namespace
}  // namespace corvalla::foundation::extensions
