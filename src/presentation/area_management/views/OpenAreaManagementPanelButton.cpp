/*
 * Draws a clickable button on a world canvas and joins it with an in-world view, so that showing,
 * hiding and opening cover both.
 */
#include "presentation/area_management/views/OpenAreaManagementPanelButton.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::area_management::views {

using platform::ui::RectTransform;

namespace {

// Canvas units per world unit, as the office's build button.
constexpr float kWorldUnitsPerCanvasUnit = 1.0f / 100.0f;
// Above the area's anchor, clear of its furniture.
constexpr float kRaiseWorldUnits = 0.55f;

}  // namespace

OpenAreaManagementPanelButton::OpenAreaManagementPanelButton(
    std::shared_ptr<platform::ui::UiSystem> ui, const ui_kit::views::WidgetBuilder& widgets,
    std::shared_ptr<const platform::render::Camera> camera,
    std::shared_ptr<platform::engine::SceneObject> buttonObject,
    std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> inWorld)
    : ui_(platform::core::RequireNotNull(std::move(ui), "ui")),
      buttonObject_(platform::core::RequireNotNull(std::move(buttonObject), "buttonObject")),
      inWorld_(platform::core::RequireNotNull(std::move(inWorld), "inWorld")) {
    canvas_ = ui_->CreateWorldCanvas("AreaPanelButton", std::move(camera));
    canvas_->SetWorldScale(kWorldUnitsPerCanvasUnit);
    // At a scale of 1/100 the 110 unit canvas covers 1.1 world units and the 90 unit button 0.9.
    canvas_->SetSizeDelta({110.0f, 110.0f});
    button_ = widgets.AddButton(*canvas_, "OpenButton", RectTransform::At({0.5f, 0.5f}, {90.0f, 90.0f}),
                                "button/round_teal");
    widgets.AddImage(*button_, "Icon", RectTransform::Stretch(18.0f, 18.0f, 18.0f, 18.0f), "icon/upgrade");
    // Hidden until the first Show(true), which also places it over the object.
    canvas_->SetActive(false);
}

OpenAreaManagementPanelButton::~OpenAreaManagementPanelButton() {
    // Members are destroyed after this body, so the UI system and the canvas are both still alive
    // for the call.
    ui_->RemoveCanvas(*canvas_);
}

platform::rx::Observable<platform::rx::Unit> OpenAreaManagementPanelButton::OnOpen() const {
    // Fires for a click on the drawn button as well as for the in-world view's own open event.
    return inWorld_->OnOpen().Merge(button_->OnButtonClicked());
}

void OpenAreaManagementPanelButton::Show(bool isShown) {
    inWorld_->Show(isShown);
    // The object's position is read on each Show(true) and not followed in between. The weak
    // reference is locked first, so a destroyed object skips the placement.
    if (auto object = buttonObject_.lock(); object != nullptr && isShown) {
        const auto at = object->WorldPosition();
        // For an object at y = 2 the canvas goes to 2.55.
        canvas_->SetWorldPosition({at.x, at.y + kRaiseWorldUnits});
    }
    canvas_->SetActive(isShown);
}

}  // namespace corvalla::presentation::area_management::views
