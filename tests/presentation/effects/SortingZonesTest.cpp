/*
 * Moves actors between sorting zones by hand and calls Update after each move, since a zone acts
 * on the change between two updates. Each zone is a square trigger in the scene, and SortingZones
 * finds zones and actors through the scene it was given. Sorted records the order last handed to
 * an actor, which shows whether the enter or the exit setting was applied last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/engine/Scene.h"
#include "presentation/effects/SortingTrigger.h"
#include "presentation/effects/views/SortingZones.h"

namespace corvalla::presentation::effects::views {
namespace {

using platform::core::Vector2;
using platform::core::Vector3;

// The recorded order is empty until a zone sets one, so "never touched" can be told from an order
// of 0.
class Sorted final : public platform::engine::Component, public ISortingOrderComponent {
public:
    void SetAllSortingOrders(int order) override { this->order = order; }
    std::optional<int> order;
};

// Two touching zones side by side: x 0..2 (enter 5, exit 7 when asked) and x 2..4 (enter 9).
class SortingZonesTest : public ::testing::Test {
protected:
    // The outline is local to the object, so left shifts a 2 by 2 square along x: left 2 covers x
    // 2..4. In the settings the second value is the enter order, the third says whether leaving
    // sets an order and the fourth is that order.
    void AddZone(float left, SortingTrigger::Settings settings) {
        auto object = scene_->CreateObject("Zone");
        object->SetWorldPosition({left, 0.0f, 0.0f});
        object->AddComponent<SortingTrigger>(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, settings);
    }
    std::shared_ptr<platform::engine::Scene> scene_ = std::make_shared<platform::engine::Scene>("Game");
    SortingZones zones_{scene_};
};

TEST_F(SortingZonesTest, AnActorTakesTheEnterOrderAndKeepsItUnlessTheZoneSetsOneOnExit) {
    for (const bool setOnExit : {false, true}) {
        SCOPED_TRACE(setOnExit);
        scene_->DestroyAll();
        // A new SortingZones goes with the emptied scene, so the second pass starts without
        // remembering who stood where in the first.
        zones_ = SortingZones(scene_);
        AddZone(0.0f, {true, 5, setOnExit, 7});
        auto actor = scene_->CreateObject("Actor");
        auto sorted = actor->AddComponent<Sorted>();
        auto plain = scene_->CreateObject("Plain");  // no sorting order: passes unchanged
        actor->SetWorldPosition({-1.0f, 1.0f, 0.0f});
        zones_.Update();
        EXPECT_EQ(sorted->order, std::nullopt);

        actor->SetWorldPosition({1.0f, 1.0f, 0.0f});
        plain->SetWorldPosition({1.0f, 1.0f, 0.0f});
        zones_.Update();
        EXPECT_EQ(sorted->order, 5);

        actor->SetWorldPosition({-1.0f, 1.0f, 0.0f});
        zones_.Update();
        EXPECT_EQ(sorted->order, setOnExit ? 7 : 5);
    }
}

TEST_F(SortingZonesTest, CrossingIntoTheNextZoneTheZoneEnteredDecides) {
    AddZone(0.0f, {true, 5, true, 7});
    AddZone(2.0f, {true, 9, false, 0});
    auto actor = scene_->CreateObject("Actor");
    auto sorted = actor->AddComponent<Sorted>();
    actor->SetWorldPosition({1.0f, 1.0f, 0.0f});
    zones_.Update();
    ASSERT_EQ(sorted->order, 5);

    // One update sees both the exit from the first zone (7) and the entry into the second (9). The
    // result is 9 only if the exit is applied before the entry.
    actor->SetWorldPosition({3.0f, 1.0f, 0.0f});
    zones_.Update();
    EXPECT_EQ(sorted->order, 9);

    // Back into the first: leaving the second sets nothing, entering the first sets 5.
    actor->SetWorldPosition({1.5f, 1.0f, 0.0f});
    zones_.Update();
    EXPECT_EQ(sorted->order, 5);

    // An actor that goes (pooled off, destroyed) leaves its zones.
    actor->SetActive(false);
    // The actor has not moved from x 1.5, so the exit order 7 can come only from its being
    // inactive.
    zones_.Update();
    EXPECT_EQ(sorted->order, 7);
}

}  // namespace
}  // namespace corvalla::presentation::effects::views
