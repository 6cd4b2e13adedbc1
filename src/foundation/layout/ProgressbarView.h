#pragma once

#include <memory>
#include <string_view>

#include "foundation/layout/IMaterialPropertyTarget.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::foundation::layout {

// A sprite progress bar: the sprite's shader draws the part given by the "_Fill" value.
class ProgressbarView {
public:
    static constexpr std::string_view KFillProperty = "_Fill";

    // progressbar: the progress sprite's material values; view: the object Visible switches.
    // Throws ArgumentNullError for either missing.
    ProgressbarView(std::shared_ptr<IMaterialPropertyTarget> progressbar,
                    std::shared_ptr<platform::engine::SceneObject> view);

    void SetProgress(double progress);
    void SetVisible(bool visible);

private:
    std::shared_ptr<IMaterialPropertyTarget> progressbar_;
    std::shared_ptr<platform::engine::SceneObject> view_;
};

}  // namespace corvalla::foundation::layout
