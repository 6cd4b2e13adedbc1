#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::platform::engine {
namespace {

using core::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& context) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << context;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << context;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << context;
}

struct Placement {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

void Place(SceneObject& object, const Placement& placement) {
    object.SetLocalPosition(placement.position);
    object.SetLocalRotation(placement.rotation);
    object.SetLocalScale(placement.scale);
}

class Marker : public Component {
public:
    explicit Marker(int value = 0) : value(value) {}
    int value;
};

class Tracked : public Marker {
public:
    explicit Tracked(std::vector<std::string>* events, std::string name)
        : events_(events), name_(std::move(name)) {}

protected:
    void OnAttached() override { events_->push_back("attach " + name_); }
    void OnDestroy() override {
        // The object is still reachable while its components are destroyed.
        events_->push_back("destroy " + name_ + (GetSceneObject() ? " on " + GetSceneObject()->Name() : ""));
    }

private:
    std::vector<std::string>* events_;
    std::string name_;
};

TEST(SceneObjectTest, WorldPlacementComposesParents) {
    Scene scene;
    auto root = scene.CreateObject("root");
    Place(*root, {{10, 0, 1}, 90, {2, 2, 1}});
    auto child = root->CreateChild("child");
    Place(*child, {{1, 0, 0.5f}, 45, {1, 3, 1}});

    ExpectNear(child->WorldPosition(), {10, 2, 1.5f}, "position");
    EXPECT_NEAR(child->WorldRotation(), 135, 1e-4f);
    ExpectNear(child->WorldScale(), {2, 6, 1}, "scale");
    ExpectNear(child->TransformPoint({0, 1, 0}),
               root->TransformPoint(Vector3{1, 0, 0.5f} + Vector3{-2.1213203f, 2.1213203f, 0}), "point");
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({3, -4, 2})), {3, -4, 2}, "round trip");

    child->SetWorldPosition({0, 0, 0});
    ExpectNear(child->LocalPosition(), {0, 5, -1}, "local from world");
    child->SetWorldRotation(10);
    EXPECT_NEAR(child->LocalRotation(), 280, 1e-4f);
    EXPECT_NEAR(child->WorldRotation(), 10, 1e-4f);
}

TEST(SceneObjectTest, ReparentingKeepsWorldOrLocalPlacement) {
    struct Case {
        std::string name;
        Placement oldParent;
        Placement newParent;
        bool toRoot;
    };
    const Case cases[] = {
        {"translated", {{1, 2, 0}, 0, {1, 1, 1}}, {{-5, 3, 0}, 0, {1, 1, 1}}, false},
        {"rotated", {{0, 0, 0}, 30, {1, 1, 1}}, {{4, 4, 0}, -120, {1, 1, 1}}, false},
        {"scaled", {{2, 0, 0}, 0, {2, 2, 1}}, {{0, 1, 0}, 0, {0.5f, 4, 1}}, false},
        {"all", {{3, -1, 2}, 200, {1.5f, 1.5f, 1}}, {{-2, 7, -1}, 75, {3, 3, 2}}, false},
        {"to root", {{3, -1, 2}, 200, {1.5f, 1.5f, 1}}, {}, true},
    };
    const Placement childPlacement{{1, 2, 0.25f}, 15, {1, 2, 1}};
    for (bool keepWorld : {true, false}) {
        for (const Case& c : cases) {
            std::string context = c.name + (keepWorld ? " keep world" : " keep local");
            Scene scene;
            auto oldParent = scene.CreateObject("old");
            Place(*oldParent, c.oldParent);
            auto newParent = scene.CreateObject("new");
            Place(*newParent, c.newParent);
            auto child = oldParent->CreateChild("child");
            Place(*child, childPlacement);
            Vector3 worldPosition = child->WorldPosition();
            float worldRotation = child->WorldRotation();
            Vector3 worldScale = child->WorldScale();

            child->SetParent(c.toRoot ? nullptr : newParent, keepWorld);

            EXPECT_EQ(child->Parent(), c.toRoot ? nullptr : newParent) << context;
            EXPECT_EQ(oldParent->ChildCount(), 0u) << context;
            if (keepWorld) {
                ExpectNear(child->WorldPosition(), worldPosition, context);
                EXPECT_NEAR(NormalizeDegrees(child->WorldRotation() - worldRotation + 180) - 180, 0, 1e-3f)
                    << context;
                ExpectNear(child->WorldScale(), worldScale, context);
            } else {
                ExpectNear(child->LocalPosition(), childPlacement.position, context);
                EXPECT_EQ(child->LocalRotation(), childPlacement.rotation) << context;
                ExpectNear(child->LocalScale(), childPlacement.scale, context);
                const SceneObject& parent = c.toRoot ? *child : *newParent;
                ExpectNear(
                    child->WorldPosition(),
                    c.toRoot ? childPlacement.position : parent.TransformPoint(childPlacement.position),
                    context);
            }
        }
    }
}

TEST(SceneObjectTest, ReparentingRefusesCyclesAndDestroyedObjects) {
    Scene scene;
    auto a = scene.CreateObject("a");
    auto b = a->CreateChild("b");
    auto c = b->CreateChild("c");
    EXPECT_THROW(a->SetParent(c), core::InvalidOperationError);
    EXPECT_THROW(a->SetParent(a), core::InvalidOperationError);
    EXPECT_EQ(c->Parent(), b);

    c->SetParent(nullptr);
    EXPECT_EQ(scene.RootObjects().size(), 2u);
    EXPECT_EQ(c->GetScene(), &scene);
    b->Destroy();
    EXPECT_THROW(c->SetParent(b), core::InvalidOperationError);
    EXPECT_THROW(b->SetParent(a), core::InvalidOperationError);

    // Moving into another scene takes the whole subtree along.
    Scene other;
    auto host = other.CreateObject("host");
    auto leaf = c->CreateChild("leaf");
    c->SetParent(host);
    EXPECT_EQ(leaf->GetScene(), &other);
    EXPECT_EQ(scene.RootObjects().size(), 1u);
}

TEST(SceneObjectTest, ActiveInHierarchyFollowsAncestors) {
    Scene scene;
    auto root = scene.CreateObject("root");
    auto middle = root->CreateChild("middle");
    auto leaf = middle->CreateChild("leaf");
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    root->SetActive(false);
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    leaf->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST(SceneObjectTest, DestroyTakesChildrenAndDetachesComponents) {
    std::vector<std::string> events;
    Scene scene;
    auto root = scene.CreateObject("root");
    auto table = root->CreateChild("table");
    auto seat = table->CreateChild("seat");
    auto tableMarker = table->AddComponent<Tracked>(&events, "table view");
    auto seatMarker = seat->AddComponent<Tracked>(&events, "seat view");
    std::weak_ptr<SceneObject> weakSeat = seat;

    table->Destroy();
    table->Destroy();

    EXPECT_TRUE(table->IsDestroyed());
    EXPECT_TRUE(seat->IsDestroyed());
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(table->ChildCount(), 0u);
    EXPECT_EQ(table->Parent(), nullptr);
    EXPECT_EQ(table->GetScene(), nullptr);
    EXPECT_FALSE(tableMarker->IsAttached());
    EXPECT_EQ(tableMarker->GetSceneObject(), nullptr);
    EXPECT_FALSE(seatMarker->IsAttached());
    EXPECT_EQ(table->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"attach table view", "attach seat view",
                                                "destroy seat view on seat", "destroy table view on table"}));
    EXPECT_THROW(table->AddComponent<Marker>(), core::InvalidOperationError);
    EXPECT_THROW(table->CreateChild("x"), core::InvalidOperationError);

    seat.reset();
    EXPECT_TRUE(weakSeat.expired());  // nothing else keeps a destroyed object alive
}

TEST(SceneObjectTest, DestroyingTheSceneDestroysEverything) {
    std::vector<std::string> events;
    std::shared_ptr<SceneObject> kept;
    {
        Scene scene;
        kept = scene.CreateObject("a")->CreateChild("b");
        kept->AddComponent<Tracked>(&events, "b view");
        scene.CreateObject("c");
    }
    EXPECT_TRUE(kept->IsDestroyed());
    EXPECT_EQ(events.back(), "destroy b view on b");
}

TEST(SceneObjectTest, ThrowingDestroyHookDoesNotStopTheRest) {
    class Failing : public Component {
    protected:
        void OnDestroy() override { throw std::runtime_error("hook failed"); }
    };
    Scene scene;
    auto root = scene.CreateObject("root");
    root->AddComponent<Failing>();
    auto child = root->CreateChild("child");
    child->AddComponent<Failing>();
    auto marker = root->AddComponent<Marker>();
    EXPECT_THROW(root->Destroy(), std::runtime_error);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(marker->IsAttached());
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST(SceneObjectTest, ComponentsByTypeAndInChildren) {
    Scene scene;
    auto root = scene.CreateObject("root");
    auto hidden = root->CreateChild("hidden");
    auto visible = root->CreateChild("visible");
    hidden->SetActive(false);
    auto hiddenMarker = hidden->AddComponent<Marker>(1);
    auto visibleMarker = visible->CreateChild("deep")->AddComponent<Marker>(2);
    std::vector<std::string> events;
    auto tracked = visible->AddComponent<Tracked>(&events, "t");

    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(visible->GetComponent<Marker>(), tracked);  // found through its base class
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), tracked);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), hiddenMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);

    visible->RemoveComponent(tracked);
    EXPECT_FALSE(tracked->IsAttached());
    EXPECT_EQ(events.back(), "destroy t on visible");
    EXPECT_EQ(visible->GetComponent<Tracked>(), nullptr);
    visible->RemoveComponent(hiddenMarker);  // not its own: ignored
    EXPECT_TRUE(hiddenMarker->IsAttached());
    EXPECT_EQ(visible->GetComponentInChildren<Marker>()->value, 2);
}

TEST(SceneObjectTest, FindsByNameAndPath) {
    Scene scene;
    auto world = scene.CreateObject("World");
    auto lobby = world->CreateChild("Lobby");
    auto spot = lobby->CreateChild("Spot 1");
    world->CreateChild("Kitchen")->CreateChild("Spot 1");

    EXPECT_EQ(world->Find("Lobby"), lobby);
    EXPECT_EQ(world->Find("Lobby/Spot 1"), spot);
    EXPECT_EQ(scene.Find("World/Lobby/Spot 1"), spot);
    EXPECT_EQ(scene.Find("World"), world);
    EXPECT_EQ(world->FindDescendant("Spot 1"), spot);
    for (const char* missing : {"", "Spot 1", "Lobby/", "/Lobby", "Lobby//Spot 1", "Lobby/Spot 2"}) {
        EXPECT_EQ(world->Find(missing), nullptr) << missing;
    }
    EXPECT_EQ(scene.Find("Nowhere/Lobby"), nullptr);
}

TEST(SceneObjectTest, SiblingOrder) {
    Scene scene;
    auto parent = scene.CreateObject("p");
    auto a = parent->CreateChild("a");
    auto b = parent->CreateChild("b");
    auto c = parent->CreateChild("c");
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 2u);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->Child(0), c);
    EXPECT_EQ(parent->Child(1), b);
    EXPECT_THROW(parent->Child(3), core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::platform::engine
