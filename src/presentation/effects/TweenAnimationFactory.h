#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/effects/ICashGainAnimationData.h"
#include "presentation/effects/ICashGainAnimationFactory.h"

namespace corvalla::presentation::effects {

// Builds the floating cash text's animation from the configured values:
//   1. (eased as a whole by the first ease) the text shrinks to nothing within 0.01 s, then
//      rises by the configured distance while it fades in and grows to its full size;
//   2. a pause;
//   3. (the second ease) it shrinks and fades away together.
// A restart puts the text back at its start height, transparent, and plays it all again.
class TweenAnimationFactory final : public ICashGainAnimationFactory {
public:
    static constexpr float KShrinkSeconds = 0.01f;

    using Interfaces = platform::di::Interfaces<ICashGainAnimationFactory>;
    using Dependencies = platform::di::Deps<ICashGainAnimationData, platform::tween::TweenRunner>;
    TweenAnimationFactory(std::shared_ptr<ICashGainAnimationData> cashGainAnimationData,
                          std::shared_ptr<platform::tween::TweenRunner> tweens);

    std::shared_ptr<platform::tween::Tween> CreateCashGainTween(
        std::shared_ptr<ICashGainText> cashText) override;

private:
    std::shared_ptr<ICashGainAnimationData> cashGainAnimationData_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
};

}  // namespace corvalla::presentation::effects
