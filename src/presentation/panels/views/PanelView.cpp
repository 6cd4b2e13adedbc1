/*
 * Stores the panel's name and behaviour; a null behaviour is refused here because the forwarding
 * methods dereference it without a check.
 */
#include "presentation/panels/views/PanelView.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::panels::views {

PanelView::PanelView(std::string name, std::shared_ptr<BasicPanelView> basicPanelView)
    : name_(std::move(name)), basicPanelView_(platform::core::RequireNotNull(std::move(basicPanelView), "basicPanelView")) {}

}  // namespace corvalla::presentation::panels::views
