/*
 * Keeps the star rating in step with the stored experience. GainExperience only writes the clamped
 * total to the persistence's property; the subscription made in the constructor then runs
 * UpdateRating, which derives the stars and the progress from it. The maximum is summed once, at
 * construction.
 */
#include "economy/stars/StarsModel.h"

#include <algorithm>
#include <cstdint>

namespace corvalla::economy::stars {

StarsModel::StarsModel(
    std::shared_ptr<IStarsPersistence> starsPersistence,
    const std::vector<std::shared_ptr<world::area_data::IExperienceGainData>>& experienceGainData)
    : starsPersistence_(std::move(starsPersistence)) {
    for (const auto& data : experienceGainData) {
        maxExperience_ += data->TotalExperienceGain();
    }
    disposer_->Add(stars_.AsDisposable());
    disposer_->Add(nextStarProgress_.AsDisposable());
    // Comes after the maximum is summed, because UpdateRating divides by it.
    disposer_->Add(starsPersistence_->GainedExperience().Subscribe([this] { UpdateRating(); }));
}

void StarsModel::GainExperience(int experience) {
    auto& gained = starsPersistence_->GainedExperience();
    // Widened: a large gain or loss must not overflow before it is clamped.
    const std::int64_t sum = static_cast<std::int64_t>(gained.Value()) + experience;
    const std::int64_t capped = std::min<std::int64_t>(sum, maxExperience_);
    gained.SetValue(static_cast<int>(std::max<std::int64_t>(0, capped)));
}

void StarsModel::UpdateRating() {
    if (maxExperience_ <= 0) {
        stars_.SetValue(0);
        nextStarProgress_.SetValue(0.0f);
        return;
    }
    const int gained = std::clamp(starsPersistence_->GainedExperience().Value(), 0, maxExperience_);
    // With a maximum of 1000 one star takes 200, so 450 gained gives x = 2.25: 2 stars and 0.25
    // progress. At 1000, x is 5 and the progress is 0.
    const float x = static_cast<float>(gained) / (static_cast<float>(maxExperience_) / MaxAmountOfStars);
    const int stars = std::min(static_cast<int>(x), MaxAmountOfStars);
    stars_.SetValue(stars);
    nextStarProgress_.SetValue(stars == MaxAmountOfStars ? 0.0f : x - static_cast<float>(stars));
}

}  // namespace corvalla::economy::stars
