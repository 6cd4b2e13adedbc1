/*
 * Keeps only a weak link to the element and refuses null up front, since a failed lock is later
 * skipped silently.
 */
#include "foundation/layout/ui/UiSafeAreaContent.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {

UiSafeAreaContent::UiSafeAreaContent(std::shared_ptr<platform::ui::UiElement> element)
    : element_(element) {
    if (!element) {
        throw platform::core::ArgumentNullError("element");
    }
}

}  // namespace corvalla::foundation::layout::ui
