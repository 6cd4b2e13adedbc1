/*
 * Mirrors the rating from the provider onto a view. Initialize paints the present state, then
 * subscribes to later changes; star counts go through ShowStars, while progress goes straight to
 * the view.
 */
#include "economy/stars/StarsController.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::stars {

StarsController::StarsController(std::shared_ptr<IStarsView> starsView,
                                 std::shared_ptr<IStarsProvider> starsProvider)
    : starsView_(std::move(starsView)), starsProvider_(std::move(starsProvider)) {
    // Tests the member because the parameter has already been moved from.
    if (!starsView_) {
        throw platform::core::ArgumentNullError("starsView");
    }
}

StarsController::~StarsController() {
    disposer_->Dispose();
}

void StarsController::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    shownStars_ = starsProvider_->Stars().Value();
    starsView_->SetTo(shownStars_, starsProvider_->NextStarProgress().Value());
    // A reactive property sends its current value on subscribing; SetTo has already shown it, so
    // Skip(1) drops it.
    disposer_->Add(starsProvider_->Stars().Skip(1).Subscribe([this](const int& stars) { ShowStars(stars); }));
    disposer_->Add(starsProvider_->NextStarProgress().Skip(1).Subscribe(
        [this](const float& progress) { starsView_->SetNextStarProgress(progress); }));
}

void StarsController::ShowStars(int stars) {
    // The bar restarts for the new count without easing backwards; the next progress then eases up
    // from 0.
    starsView_->SetNextStarProgressAtOnce(0.0f);
    starsView_->SetAmountOfStars(stars);
    if (stars > shownStars_) {
        starsView_->Celebrate();
    }
    // Updated after the comparison, and on drops too: going 3, 2, 3 celebrates the second 3.
    shownStars_ = stars;
}

}  // namespace corvalla::economy::stars
