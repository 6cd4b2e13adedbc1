#include <gtest/gtest.h>

#include "platform/engine/SceneTemplate.h"

namespace corvalla::platform::engine {
namespace {

using core::Vector3;

const char* const kTableTemplate = R"({
  "name": "Table",
  "position": [4, 2],
  "rotation": 90,
  "scale": 2,
  "components": [{"type": "Label", "text": "Table 1"}],
  "children": [
    {"name": "Seat 1", "position": [1, 0, 0.5]},
    {"name": "Seat 2", "position": [-1, 0], "scale": [1, -1], "active": false,
     "children": [{"name": "Cushion", "components": [{"type": "Label", "text": "soft"}]}]}
  ]
})";

class Label : public Component {
public:
    explicit Label(std::string text) : text(std::move(text)) {}
    std::string text;
};

ComponentRegistry Registry() {
    ComponentRegistry registry;
    registry.Register("Label",
                      [](const std::shared_ptr<SceneObject>& object, const nlohmann::json& settings) {
                          object->AddComponent<Label>(settings.at("text").get<std::string>());
                      });
    return registry;
}

TEST(SceneTemplateTest, InstantiateBuildsAFreshTreeEachTime) {
    SceneTemplate table = SceneTemplate::Parse(kTableTemplate);
    ComponentRegistry registry = Registry();
    Scene scene;
    auto room = scene.CreateObject("Room");
    room->SetLocalPosition({100, 0, 0});

    auto first = table.Instantiate(room, &registry);
    auto second = table.Instantiate(room, &registry);

    ASSERT_NE(first, second);
    EXPECT_EQ(room->ChildCount(), 2u);
    EXPECT_EQ(first->Name(), "Table");
    EXPECT_EQ(first->Parent(), room);
    EXPECT_EQ(first->LocalPosition(), (Vector3{4, 2, 0}));
    EXPECT_EQ(first->LocalRotation(), 90.0f);
    EXPECT_EQ(first->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(first->GetComponent<Label>()->text, "Table 1");

    auto seat1 = first->Find("Seat 1");
    ASSERT_NE(seat1, nullptr);
    EXPECT_EQ(seat1->LocalPosition(), (Vector3{1, 0, 0.5f}));
    EXPECT_NEAR(seat1->WorldPosition().x, 104, 1e-4f);
    EXPECT_NEAR(seat1->WorldPosition().y, 4, 1e-4f);
    auto seat2 = first->Find("Seat 2");
    EXPECT_FALSE(seat2->ActiveSelf());
    EXPECT_EQ(seat2->LocalScale(), (Vector3{1, -1, 1}));
    EXPECT_EQ(first->Find("Seat 2/Cushion")->GetComponent<Label>()->text, "soft");
    EXPECT_EQ(first->GetComponentsInChildren<Label>(true).size(), 2u);

    // The copies share nothing.
    first->Find("Seat 1")->SetName("Changed");
    first->Destroy();
    EXPECT_NE(second->Find("Seat 1"), nullptr);
    EXPECT_FALSE(second->Find("Seat 2/Cushion")->IsDestroyed());
}

TEST(SceneTemplateTest, InstantiatesAsSceneRoot) {
    SceneTemplate single = SceneTemplate::Parse(R"({"name": "Camera", "position": [0, 0, -10]})");
    Scene scene;
    auto camera = single.Instantiate(scene);
    EXPECT_EQ(scene.RootObjects().size(), 1u);
    EXPECT_EQ(camera->Parent(), nullptr);
    EXPECT_EQ(camera->LocalPosition(), (Vector3{0, 0, -10}));
    EXPECT_EQ(camera->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(camera->ActiveSelf());
}

TEST(SceneTemplateTest, BrokenDescriptionsNameTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([1, 2])", "'root'"},
        {R"({"position": [1, 2]})", "'name'"},
        {R"({"name": ""})", "'name'"},
        {R"({"name": "a/b"})", "'name'"},
        {R"({"name": "T", "positon": [1, 2]})", "'positon': unknown key"},
        {R"({"name": "T", "position": [1]})", "'position'"},
        {R"({"name": "T", "position": [1, "2"]})", "'position[1]'"},
        {R"({"name": "T", "scale": [1, 2, 3, 4]})", "'scale'"},
        {R"({"name": "T", "rotation": 1e300})", "'rotation'"},
        {R"({"name": "T", "active": 1})", "'active'"},
        {R"({"name": "T", "children": {}})", "'children'"},
        {R"({"name": "T", "children": [{"name": "A"}, {"name": "B", "scale": "big"}]})",
         "'children[1].scale'"},
        {R"({"name": "T", "components": [{"text": "x"}]})", "'components[0].type'"},
        {R"({"name": "T")", "not valid JSON"},
    };
    for (const auto& [text, fragment] : cases) {
        try {
            (void)SceneTemplate::Parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const core::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
}

TEST(SceneTemplateTest, UnknownComponentBuildsNothing) {
    SceneTemplate table = SceneTemplate::Parse(kTableTemplate);
    Scene scene;
    auto room = scene.CreateObject("Room");
    ComponentRegistry empty;
    EXPECT_THROW(table.Instantiate(room, &empty), core::InvalidOperationError);
    EXPECT_THROW(table.Instantiate(room), core::InvalidOperationError);
    EXPECT_EQ(room->ChildCount(), 0u);
}

TEST(SceneTemplateTest, FailingComponentFactoryLeavesNoHalfTree) {
    ComponentRegistry registry;
    registry.Register("Label", [](const std::shared_ptr<SceneObject>& object, const nlohmann::json&) {
        if (object->Name() == "Cushion") {
            throw std::runtime_error("bad settings");
        }
        object->AddComponent<Label>("ok");
    });
    EXPECT_THROW(registry.Register("Label", [](const auto&, const auto&) {}), core::InvalidOperationError);
    Scene scene;
    auto room = scene.CreateObject("Room");
    EXPECT_THROW(SceneTemplate::Parse(kTableTemplate).Instantiate(room, &registry), std::runtime_error);
    EXPECT_EQ(room->ChildCount(), 0u);
}

}  // namespace
}  // namespace corvalla::platform::engine
