#pragma once

#include "economy/stars/IStarsView.h"

namespace corvalla::economy::stars {

// The star rating where nothing is drawn: keeps what it shows and counts the celebrations.
class HeadlessStarsView final : public IStarsView {
public:
    void SetTo(int stars, float progress) override {
        stars_ = stars;
        progress_ = progress;
    }
    void SetAmountOfStars(int stars) override { stars_ = stars; }
    void Celebrate() override { ++celebrations_; }
    void SetNextStarProgressAtOnce(float progress) override { progress_ = progress; }
    void SetNextStarProgress(float progress) override { progress_ = progress; }

    int Stars() const { return stars_; }
    float Progress() const { return progress_; }
    int Celebrations() const { return celebrations_; }

private:
    int stars_ = 0;
    float progress_ = 0.0f;
    int celebrations_ = 0;
};

}  // namespace corvalla::economy::stars
