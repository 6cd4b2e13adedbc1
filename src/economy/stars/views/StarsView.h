#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/stars/IStarsView.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"

namespace corvalla::economy::stars::views {

// The HUD's star rating: five stars on a pill, each an empty star with its full star filled
// from the left over it, a bar towards the next star beneath, and a burst of sparkles that
// celebrates a new star. Built under the element the HUD gives, anchored at its top-right corner.
// Without the UI atlas it draws plain shapes. Its eases end with it.
class StarsView final : public IStarsView {
public:
    static constexpr int KStars = 5;
    static constexpr int KSparkles = 8;
    static constexpr float KDefaultFillDuration = 0.6f;
    static constexpr float KCelebrationSeconds = 0.8f;

    // Throws ArgumentOutOfRangeError for a fill duration below 0 or not finite.
    StarsView(platform::ui::UiElement& parent, const platform::render::SpriteAtlasRegistry* atlases,
              std::shared_ptr<platform::tween::TweenRunner> tweens,
              platform::tween::Ease ease = platform::tween::Ease::OutCubic,
              float fillDuration = KDefaultFillDuration);
    ~StarsView() override;
    StarsView(const StarsView&) = delete;
    StarsView& operator=(const StarsView&) = delete;

    void SetTo(int stars, float progress) override;
    void SetAmountOfStars(int stars) override;
    void Celebrate() override;
    void SetNextStarProgressAtOnce(float progress) override;
    void SetNextStarProgress(float progress) override;

    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }
    float StarFill(int index) const { return fills_.at(static_cast<std::size_t>(index))->FillAmount(); }
    float BarFill() const { return bar_->FillAmount(); }
    bool IsCelebrating() const;

private:
    using TweenPtr = std::shared_ptr<platform::tween::Tween>;
    static void Kill(TweenPtr& tween);
    void StopStarFills();
    void StopCelebration();
    TweenPtr FillTo(const std::shared_ptr<platform::ui::Image>& image, float fill);

    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    platform::tween::Ease ease_;
    float fillDuration_;
    std::shared_ptr<platform::ui::UiElement> root_;
    std::array<std::shared_ptr<platform::ui::Image>, KStars> fills_;
    std::shared_ptr<platform::ui::Image> bar_;
    std::vector<std::shared_ptr<platform::ui::Image>> sparkles_;
    std::array<TweenPtr, KStars> fillTweens_;
    TweenPtr barTween_;
    std::vector<TweenPtr> celebration_;
};

}  // namespace corvalla::economy::stars::views
