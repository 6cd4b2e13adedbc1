#pragma once

#include <memory>

#include "economy/stars/IStarsProvider.h"
#include "economy/stars/IStarsView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"

namespace corvalla::economy::stars {

// Shows the star rating on a star view. Initialize shows the current rating at once; then each
// new star count empties the bar at once and fills the stars, celebrating only a count above the
// one shown before (a drop, by a component reset, shows without celebration), and each new
// progress eases the bar.
class StarsController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IStarsView>>, IStarsProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<StarsController, std::shared_ptr<IStarsView>>;

    // Throws ArgumentNullError without a view.
    StarsController(std::shared_ptr<IStarsView> starsView, std::shared_ptr<IStarsProvider> starsProvider);
    ~StarsController() override;

    void Initialize();

private:
    void ShowStars(int stars);

    std::shared_ptr<IStarsView> starsView_;
    std::shared_ptr<IStarsProvider> starsProvider_;
    int shownStars_ = 0;
    bool initialized_ = false;
};

}  // namespace corvalla::economy::stars
