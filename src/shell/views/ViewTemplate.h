#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneTemplate.h"

namespace corvalla::shell::views {

// The template of a view: the object tree to build and how the view component is added to its
// root. The view is added through the container of the scope that instantiates it, so it gets
// that scope's services:
//   ViewTemplate<HudView>(hudObjects, [](di::Context& c, engine::SceneObject& root) {
//       return root.AddComponent<HudView>(c.Resolve<ICashProvider>());
//   });
// When the tree or the view cannot be made, whatever was built is destroyed again and the error
// goes to the caller.
template <std::derived_from<platform::engine::Component> TView>
class ViewTemplate {
public:
    using AddView = std::function<std::shared_ptr<TView>(platform::di::Context& context,
                                                         platform::engine::SceneObject& root)>;

    // Throws ArgumentNullError without addView.
    ViewTemplate(platform::engine::SceneTemplate objects, AddView addView,
                 std::shared_ptr<const platform::engine::ComponentRegistry> registry = nullptr)
        : objects_(std::move(objects)), addView_(std::move(addView)), registry_(std::move(registry)) {
        if (!addView_) {
            throw platform::core::ArgumentNullError("addView");
        }
    }

    // A template of one empty object named name that carries the view.
    static ViewTemplate OneObject(std::string name, AddView addView) {
        platform::engine::SceneTemplate::Node root;
        root.name = std::move(name);
        return ViewTemplate(platform::engine::SceneTemplate(std::move(root)), std::move(addView));
    }

    const std::string& Name() const { return objects_.Root().name; }

    // A new view under parent.
    std::shared_ptr<TView> Instantiate(platform::di::Context& context,
                                       const std::shared_ptr<platform::engine::SceneObject>& parent) const {
        return AddViewTo(context, objects_.Instantiate(parent, registry_.get()));
    }

    // A new view as a root object of scene.
    std::shared_ptr<TView> Instantiate(platform::di::Context& context, platform::engine::Scene& scene) const {
        return AddViewTo(context, objects_.Instantiate(scene, registry_.get()));
    }

private:
    std::shared_ptr<TView> AddViewTo(platform::di::Context& context,
                                     const std::shared_ptr<platform::engine::SceneObject>& root) const {
        try {
            auto view = addView_(context, *root);
            if (!view) {
                throw platform::core::InvalidOperationError("The template '" + Name() + "' made no view");
            }
            return view;
        } catch (...) {
            root->Destroy();
            throw;
        }
    }

    platform::engine::SceneTemplate objects_;
    AddView addView_;
    std::shared_ptr<const platform::engine::ComponentRegistry> registry_;
};

}  // namespace corvalla::shell::views
