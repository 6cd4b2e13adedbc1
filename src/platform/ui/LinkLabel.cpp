/*
 * Makes a label a raycast target so that clicks reach it, and publishes a link id only when LinkAt
 * finds one at the click.
 */
#include "platform/ui/LinkLabel.h"

namespace corvalla::platform::ui {

LinkLabel::LinkLabel(std::shared_ptr<render::text::TextLayouter> layouter, std::string name)
    : Label(std::move(layouter), std::move(name)) {
    SetRaycastTarget(true);
}

void LinkLabel::OnPointerClick(const PointerEvent& event) {
    if (auto link = LinkAt(event.position)) {
        linkClicked_.OnNext(*link);
    }
}

}  // namespace corvalla::platform::ui
