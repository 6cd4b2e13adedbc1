#include "presentation/tutorials/views/TutorialsInstaller.h"

#include "presentation/tutorials/views/TutorialArrowAndDialogInstaller.h"

namespace corvalla::presentation::tutorials::views {

namespace di = platform::di;

void TutorialsInstaller::InstallBindings(di::Context& context) {
    // The arrow and the dialog: views, models and controllers.
    // ARROW-AND-DIALOG
    context.Install<TutorialArrowAndDialogInstaller>();

    // The tutorials and the start-game tutorial's model.
    // MODELS

    // The steps' factories: flow steps.
    // FLOW-STEPS

    // The steps' factories: camera, pointer and game-action steps.
    // ACTION-STEPS
    (void)context;
}

}  // namespace corvalla::presentation::tutorials::views
