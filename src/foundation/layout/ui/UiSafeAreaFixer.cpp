/*
 * Drives a SafeAreaUIFixer from the UI tree. Each update reads the canvas's screen and safe area
 * and hands both to the fixer, which acts through the scaler and content adapters built in the
 * constructor.
 */
#include "foundation/layout/ui/UiSafeAreaFixer.h"

#include "foundation/layout/ui/CanvasScreen.h"
#include "foundation/layout/ui/UiCanvasScaler.h"
#include "foundation/layout/ui/UiSafeAreaContent.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {
namespace {

// Runs in the initializer list because canvas_ is initialised before fixer_, whose arguments
// already dereference the canvas for its name.
const std::shared_ptr<platform::ui::Canvas>& Require(const std::shared_ptr<platform::ui::Canvas>& canvas) {
    if (!canvas) {
        throw platform::core::ArgumentNullError("canvas");
    }
    return canvas;
}

}  // namespace

std::shared_ptr<UiSafeAreaFixer> UiSafeAreaFixer::Attach(const std::shared_ptr<platform::ui::Canvas>& canvas,
                                                         std::shared_ptr<platform::ui::UiElement> content,
                                                         SafeAreaUIFixer::Settings settings) {
    // Construction rejects a null canvas or content by throwing, so the canvas gets no child in
    // that case.
    auto fixer = std::make_shared<UiSafeAreaFixer>(canvas, std::move(content), settings);
    canvas->InsertChild(0, fixer);
    return fixer;
}

UiSafeAreaFixer::UiSafeAreaFixer(const std::shared_ptr<platform::ui::Canvas>& canvas,
                                 std::shared_ptr<platform::ui::UiElement> content,
                                 SafeAreaUIFixer::Settings settings)
    : UiElement("SafeAreaFixer"),
      canvas_(Require(canvas)),
      fixer_(std::make_shared<UiCanvasScaler>(canvas), std::make_shared<UiSafeAreaContent>(std::move(content)),
             canvas->Name(), settings) {}

void UiSafeAreaFixer::Apply() {
    // Once the canvas is gone the lock fails and the update does nothing.
    if (auto canvas = canvas_.lock()) {
        fixer_.Update(ScreenOf(*canvas), SafeAreaOf(*canvas));
    }
}

void UiSafeAreaFixer::OnUpdate(float /*deltaTime*/) {
    Apply();
}

}  // namespace corvalla::foundation::layout::ui
