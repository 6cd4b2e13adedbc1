/*
 * Supplies the default view templates, with the screen transition built in code on one object.
 */
#include "shell/composition/ProjectTemplates.h"

#include "platform/ui/UiSystem.h"

namespace corvalla::shell::composition {

namespace di = platform::di;
using services::scenes::ScreenTransitionView;

ProjectTemplates ProjectTemplates::Default() {
    return ProjectTemplates{
        views::ViewTemplate<ScreenTransitionView>::OneObject(
            "ScreenTransition",
            [](di::Context& context, platform::engine::SceneObject& root) {
                // The UI system is resolved when the template is built, so it must be bound by
                // then.
                return root.AddComponent<ScreenTransitionView>(context.Resolve<platform::ui::UiSystem>());
            }),
    };
}

}  // namespace corvalla::shell::composition
