#include "presentation/tutorials/views/TutorialsInstaller.h"

#include "presentation/tutorials/steps/ActionTutorialSteps.h"

namespace corvalla::presentation::tutorials::views {

namespace di = platform::di;

void TutorialsInstaller::InstallBindings(di::Context& context) {
    // The arrow and the dialog: views, models and controllers.
    // ARROW-AND-DIALOG

    // The tutorials and the start-game tutorial's model.
    // MODELS

    // The steps' factories: flow steps.
    // FLOW-STEPS

    // The steps' factories: camera, pointer and game-action steps.
    // ACTION-STEPS
    context.BindFactory<steps::FocusAreaTutorialStep::Factory>();
    context.BindFactory<steps::ZoomOutStartGameTutorialStep::Factory>();
    context.BindFactory<steps::FollowActorStartGameTutorialStep::Factory>();
    context.BindFactory<steps::UnfollowActorStartGameTutorialStep::Factory>();
    context.BindFactory<steps::FocusTableStartGameTutorialStep::Factory>();
    context.BindFactory<steps::OpenAreaManagerTutorialStep::Factory>();
    context.BindFactory<steps::OpenManagerTutorialStep::Factory>();
    context.BindFactory<steps::CloseAreaManagerTutorialStep::Factory>();
    context.BindFactory<steps::CloseManagerTutorialStep::Factory>();
    context.BindFactory<steps::OpenStaffTabStartGameTutorialStep::Factory>();
    context.BindFactory<steps::FocusUpgradeItemTutorialStep::Factory>();
    context.BindFactory<steps::InitStartGameTutorialStep::Factory>();
    context.BindFactory<steps::FinishStartGameTutorialStep::Factory>();
    context.BindFactory<steps::HireChefStartGameTutorialStep::Factory>();
    context.BindFactory<steps::HireWaiterStartGameTutorialStep::Factory>();
    context.BindFactory<steps::UpgradeTableStartGameTutorialStep::Factory>();
    context.BindFactory<steps::UpgradeAreaTutorialStep::Factory>();
    context.BindFactory<steps::UnlockBathroomStartGameTutorialStep::Factory>();
}

}  // namespace corvalla::presentation::tutorials::views
