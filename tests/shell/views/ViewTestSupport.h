/*
 * Supplies what the factory and pool tests share: a small view that counts its resets, a template
 * that builds it, and a context in which the view's dependency can be resolved. ViewScope makes
 * the bindings but does not start the context; a test adds its own factory or pool binding first
 * and then calls Start. Views end with a bag, either the scope's own or another one from NewBag.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/di/Context.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "shell/views/IPooledView.h"
#include "shell/views/ViewTemplate.h"

namespace corvalla::shell::views::testing {

// A service the views receive from the container.
struct Greeting {
    std::string text;
};

class TestView final : public platform::engine::Component, public IPooledView {
public:
    // The parameter hides the member of the same name, so the move takes from the parameter and
    // leaves the member intact.
    explicit TestView(std::shared_ptr<Greeting> greeting) : greeting(std::move(greeting)) {}
    void ResetView() override { ++resets; }

    std::shared_ptr<Greeting> greeting;
    // Lets a test see how often a pool has reset this view.
    int resets = 0;
};

// A template of one object with a child, the view on the root.
inline ViewTemplate<TestView> TestViewTemplate() {
    platform::engine::SceneTemplate::Node root;
    root.name = "Test";
    platform::engine::SceneTemplate::Node label;
    label.name = "Label";
    root.children.push_back(label);
    return ViewTemplate<TestView>(platform::engine::SceneTemplate(std::move(root)),
                                  [](platform::di::Context& context, platform::engine::SceneObject& object) {
                                      // The greeting comes from the context at the moment the view
                                      // is made, so text that reaches the view proves that it was
                                      // built through the container.
                                      return object.AddComponent<TestView>(context.Resolve<Greeting>());
                                  });
}

// A context with the scene, logger and greeting that views need.
struct ViewScope {
    ViewScope() {
        context->BindInstance(scene);
        context->BindInstance(std::make_shared<Greeting>(Greeting{"hello"}));
        context->Bind<foundation::logging::ILogger>().FromInstance(logger);
    }
    ~ViewScope() {
        // The bag goes first, so that views are destroyed while their context still exists.
        bag->Dispose();
        context->End();
    }

    std::shared_ptr<foundation::lifetime::Disposer> NewBag() const {
        return std::make_shared<foundation::lifetime::Disposer>(logger,
                                                                foundation::lifetime::DisposerType::Game, "");
    }

    std::shared_ptr<platform::engine::Scene> scene = std::make_shared<platform::engine::Scene>("Game");
    std::shared_ptr<foundation::testing::RecordingLogger> logger =
        std::make_shared<foundation::testing::RecordingLogger>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    // NewBag reads logger, so this member has to stay declared after it; members are initialised
    // in the order of declaration.
    std::shared_ptr<foundation::lifetime::Disposer> bag = NewBag();
};

}  // namespace corvalla::shell::views::testing
