/*
 * Declares a button that wraps an in-world open-panel view and implements the same interface, so
 * it can stand in for the view it wraps. The factory beside it holds the shared UI services and
 * builds one such button for each call, keeping no reference to it.
 */
#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "presentation/area_management/IOpenAreaManagementPanelButtonFactory.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"
#include "world/area_management/IOpenAreaManagementPanelView.h"

namespace corvalla::presentation::area_management::views {

// An area's open-panel button drawn on a world canvas at its in-world object (drawn through the
// game camera, so it pans and zooms with the restaurant). Shown and hidden with the object.
class OpenAreaManagementPanelButton final : public world::area_management::IOpenAreaManagementPanelView {
public:
    // The builder is used only during construction and isn't stored; the camera is handed on to
    // the canvas.
    OpenAreaManagementPanelButton(
        std::shared_ptr<platform::ui::UiSystem> ui, const ui_kit::views::WidgetBuilder& widgets,
        std::shared_ptr<const platform::render::Camera> camera,
        std::shared_ptr<platform::engine::SceneObject> buttonObject,
        std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> inWorld);
    ~OpenAreaManagementPanelButton() override;

    platform::rx::Observable<platform::rx::Unit> OnOpen() const override;
    // Passes the same state to the in-world view before changing the canvas, so the two stay in
    // step.
    void Show(bool isShown) override;

    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return button_; }
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }

private:
    // Shared ownership keeps the UI system alive until the destructor has removed the canvas.
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<ui_kit::views::ReactiveButton> button_;
    // Weak, so the button doesn't keep the scene object alive.
    std::weak_ptr<platform::engine::SceneObject> buttonObject_;
    // Owned jointly, because OnOpen and Show both pass through it for as long as the button lives.
    std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> inWorld_;
};

// Makes the drawn buttons in the game scene's UI.
class OpenAreaManagementPanelButtonFactory final : public IOpenAreaManagementPanelButtonFactory {
public:
    OpenAreaManagementPanelButtonFactory(std::shared_ptr<platform::ui::UiSystem> ui,
                                         std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets,
                                         std::shared_ptr<const platform::render::Camera> camera)
        : ui_(std::move(ui)), widgets_(std::move(widgets)), camera_(std::move(camera)) {}

    // The result is to be used in place of inWorld: calling Show on inWorld itself would leave the
    // drawn canvas unchanged.
    std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> Create(
        std::shared_ptr<platform::engine::SceneObject> buttonObject,
        std::shared_ptr<world::area_management::IOpenAreaManagementPanelView> inWorld) override {
        return std::make_shared<OpenAreaManagementPanelButton>(ui_, *widgets_, camera_,
                                                               std::move(buttonObject), std::move(inWorld));
    }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    // Dereferenced on each Create, so it must not be null by then.
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<const platform::render::Camera> camera_;
};

}  // namespace corvalla::presentation::area_management::views
