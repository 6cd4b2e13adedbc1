/*
 * Supplies the template from which the process-wide screen transition is made: a single scene
 * object carrying the view.
 */
#include "app/ProjectTemplates.h"

#include "platform/ui/UiSystem.h"

namespace corvalla::app {

namespace di = platform::di;
using shell::services::scenes::views::ScreenTransitionView;

ProjectTemplates ProjectTemplates::Default() {
    return ProjectTemplates{
        shell::views::ViewTemplate<ScreenTransitionView>::OneObject(
            "ScreenTransition",
            [](di::Context& context, platform::engine::SceneObject& root) {
                // UiSystem is resolved when the template is used, so Default() needs no context.
                return root.AddComponent<ScreenTransitionView>(context.Resolve<platform::ui::UiSystem>());
            }),
    };
}

}  // namespace corvalla::app
