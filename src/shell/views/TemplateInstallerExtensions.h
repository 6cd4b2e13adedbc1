#pragma once

#include <string>
#include <utility>

#include "platform/di/Context.h"
#include "platform/engine/Scene.h"
#include "shell/views/IViewFactory.h"
#include "shell/views/IViewPool.h"
#include "shell/views/ViewFactory.h"
#include "shell/views/ViewPool.h"
#include "shell/views/ViewTemplate.h"

namespace corvalla::shell::views {

// How installers bind the view factories and pools of their templates. Both need an
// engine::Scene bound in the scope or a parent (the scope's default place for views).
struct TemplateInstallerExtensions {
    // One T made from the template, as a root object of the scope's scene, when first asked for
    // (at the context's start when nonLazy); bound under its own type.
    template <class T>
    static void BindFromTemplate(platform::di::Context& container, ViewTemplate<T> viewTemplate,
                                 bool nonLazy = false) {
        auto binder =
            container.Bind<T>().FromMethod([made = std::move(viewTemplate)](platform::di::Context& context) {
                return made.Instantiate(context, *context.Resolve<platform::engine::Scene>());
            });
        binder.AsSingle();
        if (nonLazy) {
            binder.NonLazy();
        }
    }

    // IViewFactory<T>, single, over the template.
    template <class T>
    static void BindViewFactory(platform::di::Context& container, ViewTemplate<T> viewTemplate) {
        container.Bind<IViewFactory<T>>().template To<ViewFactory<T>>().AsSingle().WithArguments(
            std::move(viewTemplate));
    }

    // IViewPool<T>, single, with initialSize views made up front.
    template <class T>
    static void BindViewPool(platform::di::Context& container, ViewTemplate<T> viewTemplate,
                             int initialSize) {
        container.Bind<IViewPool<T>>().template To<ViewPool<T>>().AsSingle().WithArguments(
            std::move(viewTemplate), initialSize);
    }

    // The same under the binding identifier id.
    template <class T>
    static void BindViewPoolWithId(platform::di::Context& container, ViewTemplate<T> viewTemplate,
                                   std::string id, int initialSize) {
        container.Bind<IViewPool<T>>()
            .template To<ViewPool<T>>()
            .AsSingle()
            .WithArguments(std::move(viewTemplate), initialSize)
            .WithId(std::move(id));
    }
};

}  // namespace corvalla::shell::views
