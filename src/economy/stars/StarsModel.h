#pragma once

#include <memory>
#include <vector>

#include "economy/stars/IStarsModifier.h"
#include "economy/stars/IStarsPersistence.h"
#include "economy/stars/IStarsProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/area_data/IExperienceGainData.h"

namespace corvalla::economy::stars {

// The star rating from the experience gained by buying component levels. The maximum is all the
// experience every component reader can give, so a fully upgraded restaurant has five stars.
// x = gained / (maximum / 5) in single precision; Stars is x truncated, NextStarProgress the rest
// (Stars is published first). Without any experience to gain (maximum 0) the rating stays at
// 0 stars and 0 progress; a stored experience outside 0..maximum rates as the nearer bound.
// The rating holds the stored experience's value from construction on (what reads it at start,
// the income estimate and the idle return, never sees a 0-star rating by mistake), and follows
// every change of it.
class StarsModel final : public foundation::lifetime::AbstractDisposableFeature,
                         public IStarsProvider,
                         public IStarsModifier {
public:
    static constexpr int MaxAmountOfStars = 5;

    using Interfaces = platform::di::Interfaces<IStarsProvider, IStarsModifier>;
    using Dependencies =
        platform::di::Deps<IStarsPersistence, platform::di::List<world::area_data::IExperienceGainData>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    StarsModel(std::shared_ptr<IStarsPersistence> starsPersistence,
               const std::vector<std::shared_ptr<world::area_data::IExperienceGainData>>& experienceGainData);

    int MaxExperience() const { return maxExperience_; }

    const platform::rx::IReadOnlyReactiveProperty<int>& Stars() const override { return stars_; }
    const platform::rx::IReadOnlyReactiveProperty<float>& NextStarProgress() const override {
        return nextStarProgress_;
    }
    void GainExperience(int experience) override;

private:
    void UpdateRating();

    std::shared_ptr<IStarsPersistence> starsPersistence_;
    int maxExperience_ = 0;
    platform::rx::ReactiveProperty<int> stars_{0};
    platform::rx::ReactiveProperty<float> nextStarProgress_{0.0f};
};

}  // namespace corvalla::economy::stars
