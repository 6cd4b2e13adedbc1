/*
 * Keeps a canvas's scale fixer running from inside that canvas. Attach builds the element and
 * inserts it as a child; each update then passes the canvas's current screen size to the fixer.
 */
#include "foundation/layout/ui/UiCanvasScaleFixer.h"

#include "foundation/layout/ui/CanvasScreen.h"
#include "foundation/layout/ui/UiCanvasScaler.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {
namespace {

// Lets the initialiser list check the canvas before the fixer's arguments dereference it, which
// relies on canvas_ being declared before fixer_.
const std::shared_ptr<platform::ui::Canvas>& Require(const std::shared_ptr<platform::ui::Canvas>& canvas) {
    if (!canvas) {
        throw platform::core::ArgumentNullError("canvas");
    }
    return canvas;
}

}  // namespace

std::shared_ptr<UiCanvasScaleFixer> UiCanvasScaleFixer::Attach(const std::shared_ptr<platform::ui::Canvas>& canvas) {
    auto fixer = std::make_shared<UiCanvasScaleFixer>(canvas);
    canvas->InsertChild(0, fixer);
    return fixer;
}

UiCanvasScaleFixer::UiCanvasScaleFixer(const std::shared_ptr<platform::ui::Canvas>& canvas)
    : UiElement("CanvasScaleFixer"),
      canvas_(Require(canvas)),
      fixer_(std::make_shared<UiCanvasScaler>(canvas), canvas->Name(), ScreenOf(*canvas)) {}

void UiCanvasScaleFixer::Apply() {
    // Held weakly because the canvas owns this element; once the canvas is gone, Apply does
    // nothing.
    if (auto canvas = canvas_.lock()) {
        fixer_.Update(ScreenOf(*canvas));
    }
}

void UiCanvasScaleFixer::OnUpdate(float /*deltaTime*/) {
    Apply();
}

}  // namespace corvalla::foundation::layout::ui
