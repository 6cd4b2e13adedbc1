/*
 * Checks enum helpers that work from a hand-written member list, giving ordered iteration, names,
 * parsing and optional string representations. The sample enum is declared out of order and has a
 * negative value and members without a representation, so that each rule shows.
 */
#include <gtest/gtest.h>

#include <array>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/extensions/StringValueEnumExtensions.h"

namespace corvalla::foundation::extensions {
namespace {

enum class Milestone : int { Late = 5, Unset = -1, Start = 0, Middle = 2 };

// The parameter only selects the overload for this enum. The third text of a member is its string
// representation and may be left out.
constexpr auto EnumMembersOf(Milestone) {
    using enum Milestone;
    using Member = EnumMember<Milestone>;
    return std::array{Member{Late, "Late", "tutorial_late"}, Member{Unset, "Unset"},
                      Member{Start, "Start", "start"}, Member{Middle, "Middle"}};
}

using Helper = EnumHelper<Milestone>;

TEST(EnumHelperTest, ListsMembersByUnsignedValue) {
    // Read as unsigned, -1 becomes the largest 32-bit value, so Unset comes after Late (5) and not
    // before Start (0).
    EXPECT_EQ(Helper::Iterator(),
              (std::vector{Milestone::Start, Milestone::Middle, Milestone::Late, Milestone::Unset}));
    EXPECT_EQ(Helper::Length(), 4u);
}

TEST(EnumHelperTest, IteratorExceptKeepsOrder) {
    EXPECT_EQ(Helper::IteratorExcept(), Helper::Iterator());
    EXPECT_EQ(Helper::IteratorExcept(Milestone::Middle, Milestone::Unset),
              (std::vector{Milestone::Start, Milestone::Late}));
    // The exclusions are given in another order than the iteration, and excluding every member
    // gives an empty list.
    EXPECT_TRUE(Helper::IteratorExcept(Milestone::Late, Milestone::Unset, Milestone::Start, Milestone::Middle)
                    .empty());
}

TEST(EnumHelperTest, NamesAndStringRepresentations) {
    EXPECT_EQ(Helper::Name(Milestone::Middle), "Middle");
    // A value without a member is named by its number.
    EXPECT_EQ(Helper::Name(static_cast<Milestone>(9)), "9");
    EXPECT_EQ(Helper::TryParse("Unset"), Milestone::Unset);
    EXPECT_EQ(Helper::TryParse("tutorial_late"), std::nullopt) << "names, not string representations";
    // Parsing is case-sensitive.
    EXPECT_EQ(Helper::TryParse("middle"), std::nullopt);
    EXPECT_EQ(StringValueEnumExtensions::GetStringRepresentation(Milestone::Late), "tutorial_late");
    EXPECT_EQ(StringValueEnumExtensions::GetStringRepresentation(Milestone::Middle), std::nullopt);
    EXPECT_EQ(StringValueEnumExtensions::GetStringRepresentation(static_cast<Milestone>(9)), std::nullopt);
}

}  // namespace
}  // namespace corvalla::foundation::extensions
