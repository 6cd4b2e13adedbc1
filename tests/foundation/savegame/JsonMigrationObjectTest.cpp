/*
 * Checks the JSON view that savegame migrations work on, together with its enumerator and its
 * exceptions. Indexing, Children and the enumerator hand out views into one shared document, so a
 * write through a view is visible from the root. Set replaces members that exist and adds none,
 * and a missing name raises an exception that carries the document's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/savegame/JsonMigrationObject.h"
#include "foundation/savegame/MigrationEnumerable.h"
#include "foundation/savegame/PropertyDoesNotExistMigrationException.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {
namespace {

// Holds one member of each kind the tests need: a nested object, an array, an empty object and an
// explicit null.
constexpr const char* kSavegame =
    R"({"Id":"abc","Version":3,"Data":{"CashSavegame":{"Cash":10.5},"Rooms":[1,2,3],"Empty":{},"Gone":null}})";

TEST(JsonMigrationObjectTest, ChildViewsShareTheDocument) {
    JsonMigrationObject root(kSavegame);
    JsonMigrationObject cash = root["Data"]["CashSavegame"];
    cash.Set("Cash", 99);
    EXPECT_EQ(root.Get<int>("Version"), 3);
    // Read through a new view from the root, which proves that the write went into the document
    // and not into a copy.
    EXPECT_EQ(root["Data"]["CashSavegame"].Get<int>("Cash"), 99);
    EXPECT_NE(root.ToString().find("\"Cash\": 99"), std::string::npos) << root.ToString();

    // A whole node can be put in place of another; the document keeps its member order.
    root["Data"].Set("Empty", cash);
    cash.Set("Cash", 1);
    EXPECT_EQ(root["Data"]["Empty"].Get<int>("Cash"), 99);  // a copy, not a second parent
    EXPECT_EQ(root["Data"].Node().dump(),
              R"({"CashSavegame":{"Cash":1},"Rooms":[1,2,3],"Empty":{"Cash":99},"Gone":null})");
}

TEST(JsonMigrationObjectTest, MissingMembersThrowAndLeaveTheDocumentAlone) {
    JsonMigrationObject root(kSavegame);
    const std::string before = root.ToString();
    try {
        root.Set("Cash", 5);
        FAIL() << "Set added a member";
    } catch (const PropertyDoesNotExistMigrationException& e) {
        EXPECT_EQ(e.MissingPropertyName(), "Cash");
        // The message quotes the whole document as it stood before the failed Set, so a partial
        // change would show up here.
        EXPECT_EQ(std::string(e.what()), "MigrationFailure: Can't find property \"Cash\".\n" + before);
        EXPECT_EQ(e.ToString(), e.what());
        EXPECT_EQ(e.FailingMigrationObject().Node(), root.Node());
    }
    EXPECT_EQ(root.ToString(), before);

    JsonMigrationObject empty(JsonMigrationObject::Json::object());
    EXPECT_THROW(empty.Get<int>("Version"), PropertyDoesNotExistMigrationException);
    // Array elements have no names, so even "0" counts as a missing member.
    EXPECT_THROW(root["Data"]["Rooms"].Get<int>("0"), PropertyDoesNotExistMigrationException);
}

TEST(JsonMigrationObjectTest, NullMembersExist) {
    JsonMigrationObject root(kSavegame);
    JsonMigrationObject data = root["Data"];
    // A null member is present, so it can be read and replaced; only an absent name throws.
    EXPECT_TRUE(data.Get<JsonMigrationObject::Json>("Gone").is_null());
    data.Set("Gone", "back");
    EXPECT_EQ(data.Get<std::string>("Gone"), "back");
}

TEST(JsonMigrationObjectTest, ConversionErrorsPropagate) {
    JsonMigrationObject root(kSavegame);
    // The text "abc" is no number, and the JSON library's own exception comes through unwrapped.
    EXPECT_THROW(root.Get<int>("Id"), nlohmann::json::type_error);
}

TEST(JsonMigrationObjectTest, OnlyObjectsAreSavegames) {
    // Valid JSON that is not an object is refused with ArgumentError, whereas text that does not
    // parse raises the library's parse_error.
    EXPECT_THROW(JsonMigrationObject("[1, 2]"), platform::core::ArgumentError);
    EXPECT_THROW(JsonMigrationObject(std::string("not json")), nlohmann::json::parse_error);
}

TEST(JsonMigrationObjectTest, EnumerationWalksChildrenInOrder) {
    JsonMigrationObject root(kSavegame);

    std::vector<int> rooms;
    MigrationEnumerable elements = root["Data"]["Rooms"].GetEnumerator();
    // The enumerator starts before the first element, so Current throws until MoveNext has
    // returned true, and again once the end is passed. Reset leads back to the position before the
    // first element.
    EXPECT_THROW(elements.Current(), platform::core::InvalidOperationError);
    while (elements.MoveNext()) {
        rooms.push_back(elements.Current().Node().get<int>());
    }
    EXPECT_EQ(rooms, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(elements.MoveNext());
    EXPECT_THROW(elements.Current(), platform::core::InvalidOperationError);
    elements.Reset();
    ASSERT_TRUE(elements.MoveNext());
    EXPECT_EQ(elements.Current().Node(), 1);

    EXPECT_TRUE(root["Data"]["Empty"].Children().empty());
    EXPECT_TRUE(root["Data"]["Rooms"].Children()[0].Children().empty());  // a plain value

    // An object's children are its members; a member's child is its value, still shared.
    const auto members = root["Data"].Children();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].MemberName(), "CashSavegame");
    EXPECT_EQ(members[1].ToString(), "\"Rooms\": [\n  1,\n  2,\n  3\n]");
    JsonMigrationObject cashRecord = members[0].Children().at(0);
    cashRecord.Set("Cash", 7);
    EXPECT_EQ(root["Data"]["CashSavegame"].Get<int>("Cash"), 7);
    // A member is a name with a value, not the object inside it. Reading "Cash" takes one more
    // step down, as cashRecord does.
    EXPECT_THROW(members[0].Get<int>("Cash"), PropertyDoesNotExistMigrationException);
}

TEST(JsonMigrationObjectTest, AViewOfAReplacedNodeFailsCleanly) {
    JsonMigrationObject root(kSavegame);
    JsonMigrationObject cash = root["Data"]["CashSavegame"];
    // Puts a number where the parent of the cash view was, so that view no longer belongs to the
    // document.
    root.Set("Data", 5);
    EXPECT_THROW(cash.Get<int>("Cash"), MigrationException);
    try {
        (void)cash.ToString();
        FAIL() << "a view of a removed node still read";
    } catch (const MigrationException& e) {
        // Checks a prefix: rfind from position 0 can match only there.
        EXPECT_EQ(e.ToString().rfind("MigrationFailure on {", 0), 0u) << e.ToString();
    }
}

TEST(JsonMigrationObjectTest, MigrationExceptionText) {
    const JsonMigrationObject node(JsonMigrationObject::Json{{"A", 1}});
    const MigrationException e(node, "Bad data");
    // The text is built from the indented node and the message, and the closing full stop is added
    // by the exception.
    EXPECT_EQ(e.ToString(), "MigrationFailure on {\n  \"A\": 1\n}: Bad data.");
}

}  // namespace
}  // namespace corvalla::foundation::savegame
