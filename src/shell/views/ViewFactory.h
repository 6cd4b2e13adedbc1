/*
 * Makes views from a template and ties each one to the bag the caller passes in. The two overloads
 * without a visible flag do the work: they get the context from Owner, instantiate, and register
 * the destruction through Register. The overloads with the flag call them first and then pass the
 * view to SetVisible.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/engine/Scene.h"
#include "shell/views/IViewFactory.h"
#include "shell/views/ViewLifetime.h"
#include "shell/views/ViewTemplate.h"

namespace corvalla::shell::views {

// IViewFactory over a view template, bound in a scope (TemplateInstallerExtensions::
// BindViewFactory). Views are made through the scope's container; the default place is a root
// object of the scope's scene (the nearest bound engine::Scene).
template <class TView>
class ViewFactory final : public IViewFactory<TView> {
public:
    using Interfaces = platform::di::Interfaces<IViewFactory<TView>>;
    using Dependencies = platform::di::Deps<platform::di::Context, platform::engine::Scene,
                                            platform::di::Arg<ViewTemplate<TView>>>;

    ViewFactory(platform::di::Context& context, std::shared_ptr<platform::engine::Scene> scene,
                ViewTemplate<TView> viewTemplate)
        : context_(context.weak_from_this()), scene_(std::move(scene)), template_(std::move(viewTemplate)) {
        // The parameter has been moved from by now, so the check has to look at the member.
        if (!scene_) {
            throw platform::core::ArgumentNullError("scene");
        }
    }

    std::shared_ptr<TView> Instantiate(foundation::lifetime::IDisposer& disposer) override {
        return Register(template_.Instantiate(Owner(), *scene_), disposer);
    }

    std::shared_ptr<TView> Instantiate(foundation::lifetime::IDisposer& disposer, bool visible) override {
        // Registration comes first, so a bag that has already ended destroys the object before its
        // visibility is set; SetVisible allows for that.
        return SetVisible(Instantiate(disposer), visible);
    }

    std::shared_ptr<TView> Instantiate(
        foundation::lifetime::IDisposer& disposer,
        const std::shared_ptr<platform::engine::SceneObject>& parent) override {
        // Refused before anything is made, so a null parent leaves no stray object behind. The
        // overload with the visible flag comes through here and gets the same check.
        if (!parent) {
            throw platform::core::ArgumentNullError("parent");
        }
        return Register(template_.Instantiate(Owner(), parent), disposer);
    }

    std::shared_ptr<TView> Instantiate(foundation::lifetime::IDisposer& disposer,
                                       const std::shared_ptr<platform::engine::SceneObject>& parent,
                                       bool visible) override {
        return SetVisible(Instantiate(disposer, parent), visible);
    }

private:
    // Locks the context anew for each view and throws once it is gone. The result is a reference
    // and not a share in ownership, so it is used within the call and not stored.
    platform::di::Context& Owner() const {
        auto context = context_.lock();
        if (!context) {
            throw platform::core::InvalidOperationError("The view factory of '" + template_.Name() +
                                                        "' outlived its context");
        }
        return *context;
    }

    // Hands the view back even if the bag had already ended; the caller then holds a view whose
    // object is destroyed.
    static std::shared_ptr<TView> Register(std::shared_ptr<TView> view,
                                           foundation::lifetime::IDisposer& disposer) {
        ViewLifetime::DestroyOnDisposal(*view, disposer);
        return view;
    }

    static std::shared_ptr<TView> SetVisible(std::shared_ptr<TView> view, bool visible) {
        // The bag may have ended already, in which case the object is gone.
        if (auto object = view->GetSceneObject(); object && !object->IsDestroyed()) {
            object->SetActive(visible);
        }
        return view;
    }

    // Weak, so that the factory does not keep its own context alive.
    std::weak_ptr<platform::di::Context> context_;
    std::shared_ptr<platform::engine::Scene> scene_;
    ViewTemplate<TView> template_;
};

}  // namespace corvalla::shell::views
