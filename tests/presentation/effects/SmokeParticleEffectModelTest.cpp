/*
 * Drives the smoke model directly, with no scene or view. A subscriber stands in for the view and
 * reads the position back from the model whenever a tick arrives. Disposing the bag given to
 * Inject completes the stream and silences later requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "presentation/effects/SmokeParticleEffectModel.h"

namespace corvalla::presentation::effects {
namespace {

using platform::core::Vector3;

TEST(SmokeParticleEffectModelTest, EveryRequestTicksWithItsPositionAndTheStreamEndsWithTheBag) {
    auto bag = std::make_shared<foundation::lifetime::Disposer>(nullptr, foundation::lifetime::DisposerType::Game,
                                                                "test");
    auto model = std::make_shared<SmokeParticleEffectModel>();
    model->Inject(bag);
    EXPECT_EQ(model->Position(), Vector3{});

    std::vector<Vector3> seen;
    bool completed = false;
    // The tick carries no position, so ShowAt has to store the new one before it signals; in the
    // other order this handler would record the previous place.
    auto subscription = model->OnShowParticles().Subscribe(
        [&](platform::rx::Unit) { seen.push_back(model->Position()); }, [&] { completed = true; });

    model->ShowAt({1, 2, 3});
    model->ShowAt({4, 5, 6});
    model->ShowAt({4, 5, 6});
    EXPECT_EQ(seen, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}, {4, 5, 6}})) << "a repeat is a new puff";
    EXPECT_EQ(model->Position(), (Vector3{4, 5, 6}));

    bag->Dispose();
    EXPECT_TRUE(completed);
    model->ShowAt({7, 8, 9});
    EXPECT_EQ(seen.size(), 3u) << "nothing plays after the scene ended";
}

}  // namespace
}  // namespace corvalla::presentation::effects
