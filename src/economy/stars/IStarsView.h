#pragma once

namespace corvalla::economy::stars {

// The HUD's star rating as its controller drives it: five stars and a bar towards the next one.
class IStarsView {
public:
    virtual ~IStarsView() = default;

    // Shows the rating at once: the first `stars` stars full, the others empty, the bar at
    // `progress`; no easing, no celebration.
    virtual void SetTo(int stars, float progress) = 0;
    // Fills the first `stars` stars (eased) and empties the others at once; a fill under way is
    // stopped first.
    virtual void SetAmountOfStars(int stars) = 0;
    // The celebration of a new star.
    virtual void Celebrate() = 0;
    // The bar at once, and eased; the easing under way is stopped first.
    virtual void SetNextStarProgressAtOnce(float progress) = 0;
    virtual void SetNextStarProgress(float progress) = 0;
};

}  // namespace corvalla::economy::stars
