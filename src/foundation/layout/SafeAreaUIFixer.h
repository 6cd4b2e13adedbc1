#pragma once

#include <memory>
#include <string_view>

#include "foundation/layout/CanvasHeightFixer.h"
#include "foundation/layout/ICanvasScaler.h"
#include "foundation/layout/ISafeAreaContent.h"
#include "foundation/layout/LayoutRect.h"
#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// Keeps a canvas's content inside the screen's safe area: every frame it applies the canvas
// height factor (see CanvasHeightFixer), then moves the content's top edge down by the top inset
// and its bottom edge up by the bottom inset, in canvas units. Inset changes of up to
// KFloatEpsilon pixels are ignored; a screen without insets never touches the authored offsets.
class SafeAreaUIFixer {
public:
    static constexpr float KFloatEpsilon = 0.01f;

    struct Settings {
        bool adjustTop = true;
        bool adjustBottom = true;
    };

    // Reads the scaler's reference resolution as the initial one. Throws InvalidOperationError
    // naming the scene object without a scaler, ArgumentNullError without content.
    SafeAreaUIFixer(std::shared_ptr<ICanvasScaler> scaler, std::shared_ptr<ISafeAreaContent> content,
                    std::string_view objectName, Settings settings);
    SafeAreaUIFixer(std::shared_ptr<ICanvasScaler> scaler, std::shared_ptr<ISafeAreaContent> content,
                    std::string_view objectName)
        : SafeAreaUIFixer(std::move(scaler), std::move(content), objectName, Settings{}) {}

    // Once per frame; safeArea in pixels, origin bottom left (SafeAreaHelper::SafeArea).
    void Update(platform::engine::ScreenSize screen, const LayoutRect& safeArea);

    const CanvasHeightFixer& HeightFixer() const { return heightFixer_; }
    float PreviousTopSafeAreaHeight() const { return previousTopSafeAreaHeight_; }
    float PreviousBottomSafeAreaHeight() const { return previousBottomSafeAreaHeight_; }

private:
    // The inset in canvas units: the reference height's share of it.
    float ToCanvasUnits(float insetPixels, platform::engine::ScreenSize screen) const;

    std::shared_ptr<ICanvasScaler> scaler_;
    std::shared_ptr<ISafeAreaContent> content_;
    Settings settings_;
    CanvasHeightFixer heightFixer_;
    float previousTopSafeAreaHeight_ = 0.0f;
    float previousBottomSafeAreaHeight_ = 0.0f;
};

}  // namespace corvalla::foundation::layout
