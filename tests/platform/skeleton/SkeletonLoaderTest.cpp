/*
 * Checks what SkeletonLoader makes of skeleton JSON, good and bad. The sample skeleton is parsed
 * to look at indexes, defaults and name lists, and a table of small broken documents pins down the
 * error texts. Failures are expected in the returned result, whose error gives the place as a path
 * through the document or, for a file that cannot be read, the file name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonTestSupport.h"

namespace corvalla::platform::skeleton {
namespace {

using ::testing::HasSubstr;

TEST(SkeletonLoaderTest, ReadsBonesSlotsSkinsAndAnimations) {
    const auto data = testing::TestSkeleton();
    // Stops here on a failed load, since the lines below dereference the data.
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Bones().size(), 3u);
    // Bones keep their order in the file, so index 2 is the arm and its parent index 1 is the
    // body.
    const BoneData& arm = data->Bones()[2];
    EXPECT_EQ(arm.parent, 1);
    // The order is x, y, rotation, scaleX, scaleY. The sample gives the arm just x and rotation,
    // so this also checks the defaults: 0 for y and 1 for both scales.
    EXPECT_EQ(arm.setup, (BoneTransform{1.0f, 0.0f, 5.0f, 1.0f, 1.0f}));
    EXPECT_EQ(arm.length, 1.0f);
    EXPECT_EQ(data->Slots()[1].attachment, "arm");
    // The names come back sorted, not in file order: the sample lists "default" first, but capital
    // letters sort before small ones.
    EXPECT_EQ(data->SkinNames(), std::vector<std::string>({"A", "B", "default"}));
    EXPECT_EQ(data->AnimationNames(), std::vector<std::string>({"Swing", "Turn"}));
    // The stated duration of 3 is kept although the last key is at 2, so a loop rests on the final
    // pose for a second.
    EXPECT_EQ(data->FindAnimation("Swing")->duration, 3.0f);
    EXPECT_EQ(data->FindAnimation("Turn")->duration, 1.0f);  // defaults to the last key
    // An attachment is found by slot index and name within one skin; slot 2 is the hat.
    const RegionAttachment* hat = data->FindSkin("A")->FindAttachment(2, "hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->region, "a/hat");
    EXPECT_EQ(hat->y, 1.2f);
    // A null in place of a slot's attachments means that the skin hides the slot, which differs
    // from leaving the slot out and falling back to the default skin.
    EXPECT_TRUE(data->FindSkin("B")->HidesSlot(0));
}

// The message may be just a part of the expected error, so long paths can be shortened to their
// end, as in "rotate[1].time".
struct BrokenCase {
    const char* json;
    const char* message;
};

TEST(SkeletonLoaderTest, BrokenFilesGiveAnErrorThatNamesThePlace) {
    // The table also records rules of the format. A parent must be listed before its child, so
    // "arm" before "body" is an unknown bone. Unknown keys are errors, so a typo such as "rotaton"
    // is not silently dropped. Key times start at 0 or later and must strictly increase, so two
    // keys at 0.5 are refused. A number must fit a float: 1e300 is valid JSON but far beyond the
    // float limit of about 3.4e38. An attachment named by a slot or key must be defined for that
    // slot by some skin.
    const BrokenCase cases[] = {
        {R"({"bones": [)", "not valid JSON"},
        {R"([])", "(file): expected an object"},
        {R"({})", "(file): missing \"bones\""},
        {R"({"bones": []})", "bones: a skeleton needs at least one bone"},
        {R"({"bones": [{"name": "root"}], "colour": 1})", "(file): unknown key \"colour\""},
        {R"({"version": 2, "bones": [{"name": "root"}]})", "version: unsupported version 2"},
        {R"({"bones": [{"x": 1}]})", "bones[0]: missing \"name\""},
        {R"({"bones": [{"name": "root", "rotaton": 1}]})", "bones[0]: unknown key \"rotaton\""},
        {R"({"bones": [{"name": "root", "x": "1"}]})", "bones[0].x: expected a number"},
        {R"({"bones": [{"name": "root", "x": 1e300}]})", "bones[0].x: number out of range"},
        {R"({"bones": [{"name": "root"}, {"name": "root"}]})",
         "bones[1].name: bone \"root\" is defined twice"},
        {R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}]})",
         "bones[0].parent: unknown bone \"body\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "hand"}]})",
         "slots[0].bone: unknown bone \"hand\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
         "slots[0].color: expected a colour"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "hat"}]})",
         "slots[0].attachment: no skin defines attachment \"hat\" for slot \"s\""},
        {R"({"bones": [{"name": "root"}], "skins": {"A": {"hand": null}}})",
         "skins.A.hand: unknown slot \"hand\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "skins": {"A": {"s": {"hat": {"width": 1, "height": 1}}}}})",
         "skins.A.s.hat: missing \"region\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "skins": {"A": {"s": {"hat": {"region": "r", "width": 0, "height": 1}}}}})",
         "skins.A.s.hat.width: must be greater than 0"},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"hand": {}}}}})",
         "animations.Idle.bones.hand: unknown bone \"hand\""},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {"slots": {"s": {}}}}})",
         "animations.Idle.slots.s: unknown slot \"s\""},
        {R"({"bones": [{"name": "root"}],
             "animations": {"Idle": {"bones": {"root": {"rotate": [{"time": 0.4}, {"time": 0.3}]}}}}})",
         "animations.Idle.bones.root.rotate[1].time: 0.3 is not after the previous key (0.4)"},
        {R"({"bones": [{"name": "root"}],
             "animations": {"Idle": {"bones": {"root": {"rotate": [{"time": 0.5}, {"time": 0.5}]}}}}})",
         "rotate[1].time: 0.5 is not after the previous key (0.5)"},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"root": {"scale": [{"time": -1}]}}}}})",
         "animations.Idle.bones.root.scale[0].time: must not be negative"},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"root": {"translate": [{"x": 1}]}}}}})",
         "animations.Idle.bones.root.translate[0]: missing \"time\""},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {"bones": {"root": {"rotate": []}}}}})",
         "animations.Idle.bones.root.rotate: needs at least one key"},
        {R"({"bones": [{"name": "root"}],
             "animations": {"Idle": {"bones": {"root": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "rotate[0].curve: expected \"linear\" or \"stepped\", got \"bezier\""},
        {R"({"bones": [{"name": "root"}],
             "animations": {"Idle": {"duration": 1, "bones": {"root": {"rotate": [{"time": 2}]}}}}})",
         "animations.Idle.duration: 1 is shorter than its last key (2)"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "animations": {"Idle": {"slots": {"s": {"attachment": [{"time": 0, "name": "tray"}]}}}}})",
         "animations.Idle.slots.s.attachment[0].name: no skin defines attachment \"tray\" for slot \"s\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "animations": {"Idle": {"slots": {"s": {"attachment": [{"time": 0, "curve": "linear"}]}}}}})",
         "attachment[0]: unknown key \"curve\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "animations": {"Idle": {"slots": {"s": {"color": [{"time": 0}]}}}}})",
         "animations.Idle.slots.s.color[0]: missing \"color\""},
    };
    for (const auto& c : cases) {
        // Prints the document along with a failed check, since the cases have no names of their
        // own.
        SCOPED_TRACE(c.json);
        const auto result = SkeletonLoader::Parse(c.json);
        // Non-fatal checks let the loop go on, so one run reports all the cases that fail.
        EXPECT_FALSE(result.Ok());
        EXPECT_THAT(result.error, HasSubstr(c.message));
    }
}

TEST(SkeletonLoaderTest, FileErrorsNameTheFile) {
    const auto missing = SkeletonLoader::LoadFile("no/such/skeleton.json");
    EXPECT_FALSE(missing.Ok());
    // The whole text is compared, including the system's own wording for a missing file, so this
    // line depends on the platform's error messages.
    EXPECT_EQ(missing.error, "no/such/skeleton.json: cannot read the file: No such file or directory");
}

}  // namespace
}  // namespace corvalla::platform::skeleton
