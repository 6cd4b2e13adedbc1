/*
 * Tests components that live on scene objects and are driven from outside: by a frame clock, by a
 * tween runner, or by both. Nothing moves by itself; a test changes the scene, runs an update, and
 * then looks at sibling order or rotation. The cases also cover inactive and destroyed objects,
 * since a component must not go on working for an object that is gone. The progress bar needs no
 * clock and is checked through a recording material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/layout/ForceSiblingIndex.h"
#include "foundation/layout/ProgressbarView.h"
#include "foundation/layout/RotateTweener.h"
#include "foundation/layout/SceneObjectRotation.h"
#include "foundation/timing/IApplicationTime.h"
#include "platform/engine/Scene.h"
#include "platform/rx/FrameClock.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::foundation::layout {
namespace {

using platform::engine::Scene;
using platform::engine::SceneObject;
using platform::rx::FrameClock;
using platform::tween::Ease;
using platform::tween::TweenRunner;

// Only the frame delta can be set; both clock readings stay at zero.
class ManualTime final : public timing::IApplicationTime {
public:
    float DeltaTime() const override { return delta; }
    float Time() const override { return 0.0f; }
    float RealtimeSinceStartup() const override { return 0.0f; }
    float delta = 0.0f;
};

// Lists the names in sibling order, so one comparison checks the position of the whole row.
std::vector<std::string> ChildNames(const SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) {
        names.push_back(child->Name());
    }
    return names;
}

class EngineComponentsTest : public testing::Test {
protected:
    Scene scene;
    std::shared_ptr<SceneObject> panel = scene.CreateObject("Panel");
    std::shared_ptr<FrameClock> frames = std::make_shared<FrameClock>();
    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
};

TEST_F(EngineComponentsTest, ForceSiblingIndexMovesBackWhenTheSiblingsChange) {
    panel->CreateChild("A");
    auto overlay = panel->CreateChild("Overlay");
    panel->CreateChild("B");
    // With true the object is kept last and the index passed along, 0, has no effect; with false
    // the index is the place to keep.
    overlay->AddComponent<ForceSiblingIndex>(frames, true, 0);
    EXPECT_EQ(ChildNames(*panel), (std::vector<std::string>{"A", "B", "Overlay"})) << "at once";

    panel->CreateChild("C");
    // The new child is appended behind the overlay, and the order is put right no sooner than the
    // next update.
    EXPECT_EQ(overlay->SiblingIndex(), 2u);
    frames->RunUpdate();
    EXPECT_EQ(ChildNames(*panel), (std::vector<std::string>{"A", "B", "C", "Overlay"}));

    // While inactive it waits; back on, it catches up.
    overlay->SetActive(false);
    panel->CreateChild("D");
    frames->RunUpdate();
    // D now stands behind it at index 4, and the inactive overlay stays at 3.
    EXPECT_EQ(overlay->SiblingIndex(), 3u);
    overlay->SetActive(true);
    frames->RunUpdate();
    EXPECT_EQ(overlay->SiblingIndex(), 4u);

    overlay->Destroy();
    panel->CreateChild("E");
    frames->RunUpdate();  // the watch ended with the object
    EXPECT_EQ(ChildNames(*panel), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

TEST_F(EngineComponentsTest, ForceSiblingIndexKeepsAFixedIndex) {
    auto background = panel->CreateChild("Background");
    panel->CreateChild("A");
    background->AddComponent<ForceSiblingIndex>(frames, false, 1);
    EXPECT_EQ(ChildNames(*panel), (std::vector<std::string>{"A", "Background"}));
    // Putting B first pushes Background from 1 to 2; the update brings it back to 1, between B and
    // A.
    panel->CreateChild("B")->SetSiblingIndex(0);
    frames->RunUpdate();
    EXPECT_EQ(ChildNames(*panel), (std::vector<std::string>{"B", "Background", "A"}));
}

TEST_F(EngineComponentsTest, SceneObjectRotationSpinsOnTheScaledClockWhileActive) {
    auto time = std::make_shared<ManualTime>();
    auto fan = panel->CreateChild("Fan");
    fan->SetLocalRotation(350.0f);
    // No speed is given, so this uses the default of 20 degrees per second.
    fan->AddComponent<SceneObjectRotation>(frames, time);

    time->delta = 0.5f;
    frames->RunUpdate();
    EXPECT_FLOAT_EQ(fan->LocalRotation(), 0.0f) << "350 + 20 x 0.5, within one turn";
    frames->RunUpdate();
    EXPECT_FLOAT_EQ(fan->LocalRotation(), 10.0f);

    time->delta = 0.0f;  // paused
    frames->RunUpdate();
    EXPECT_FLOAT_EQ(fan->LocalRotation(), 10.0f);

    time->delta = 1.0f;
    // The parent is switched off, not the fan itself, and that has to stop the turning too.
    panel->SetActive(false);
    frames->RunUpdate();
    EXPECT_FLOAT_EQ(fan->LocalRotation(), 10.0f);
}

TEST_F(EngineComponentsTest, RotateTweenerTurnsLoopAfterLoop) {
    auto wheel = panel->CreateChild("Wheel");
    auto tweener = wheel->AddComponent<RotateTweener>(tweens, frames, 2.0f, Ease::Linear);
    // A quarter of a 2 s loop, so a quarter of 360 degrees.
    tweens->Update(0.5f);
    EXPECT_FLOAT_EQ(wheel->LocalRotation(), 90.0f);
    tweens->Update(2.0f);
    EXPECT_FLOAT_EQ(wheel->LocalRotation(), 90.0f) << "a whole loop later";
    // The tweener adds the progress made since its last step instead of setting an absolute angle,
    // so the extra 45 degrees survive: 90 + 45 + 90 = 225.
    wheel->SetLocalRotation(wheel->LocalRotation() + 45.0f);  // someone else turns it too
    tweens->Update(0.5f);
    EXPECT_FLOAT_EQ(wheel->LocalRotation(), 225.0f);
    for (int i = 0; i < 1000; ++i) {
        tweens->Update(2.0f);
    }
    EXPECT_NEAR(wheel->LocalRotation(), 225.0f, 1e-3f) << "no drift over many loops";

    // Pausing the tween from outside does not last, because the component starts it again in the
    // late update. Stop is the way to end it.
    tweener->Tween()->Pause();
    frames->RunLateUpdate();
    EXPECT_TRUE(tweener->Tween()->IsPlaying()) << "resumed in the late update";

    tweener->Stop();
    frames->RunLateUpdate();
    tweens->Update(0.5f);
    EXPECT_NEAR(wheel->LocalRotation(), 225.0f, 1e-3f) << "stopped for good";
}

TEST_F(EngineComponentsTest, RotateTweenerTurnIncludesTheInitialAngleAndEndsWithTheObject) {
    auto wheel = panel->CreateChild("Wheel");
    wheel->SetLocalRotation(90.0f);
    // The length of a turn is the initial angle plus 360, here 450 degrees per loop, and it is
    // added to the 90 already there.
    wheel->AddComponent<RotateTweener>(tweens, frames, 1.0f, Ease::Linear);
    tweens->Update(0.5f);
    EXPECT_FLOAT_EQ(wheel->LocalRotation(), 90.0f + 225.0f);  // half of 90 + 360
    tweens->Update(1.0f);
    EXPECT_NEAR(wheel->LocalRotation(), 45.0f, 1e-3f) << "90 + 1.5 x 450, folded into one turn";

    // Destroying the object must also take its tween out of the runner, or the tween would go on
    // turning an object that no longer exists.
    wheel->Destroy();
    EXPECT_EQ(tweens->Count(), 0u);
}

class RecordingMaterial final : public IMaterialPropertyTarget {
public:
    // Keeps just the last write. The parameters hide the members of the same name, hence the
    // this->.
    void SetFloat(std::string_view property, float value) override {
        this->property = property;
        this->value = value;
    }
    std::string property;
    // Starts outside the range of a progress value, so a missing write cannot pass for 0.
    float value = -1.0f;
};

TEST_F(EngineComponentsTest, ProgressbarSetsTheFillValueAndVisibility) {
    auto material = std::make_shared<RecordingMaterial>();
    ProgressbarView bar(material, panel);
    bar.SetProgress(0.25);
    EXPECT_EQ(material->property, "_Fill");
    EXPECT_FLOAT_EQ(material->value, 0.25f);
    bar.SetVisible(false);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace corvalla::foundation::layout
