/*
 * Binds what the tutorials need from the container: the arrow and dialog through a nested
 * installer, the two models, and one factory per step type. Steps get factories instead of single
 * instances because each one is created with its own step index. The bindings are independent of
 * each other, so a new step type needs just one more BindFactory line.
 */
#include "presentation/tutorials/views/TutorialsInstaller.h"

#include "presentation/tutorials/StartGameTutorialModel.h"
#include "presentation/tutorials/TutorialCollectionModel.h"
#include "presentation/tutorials/steps/ActionTutorialSteps.h"
#include "presentation/tutorials/steps/AwaitEventTutorialStep.h"
#include "presentation/tutorials/steps/AwaitTableServedStartGameTutorialStep.h"
#include "presentation/tutorials/steps/BlockInputTutorialStep.h"
#include "presentation/tutorials/steps/DialogTutorialStep.h"
#include "presentation/tutorials/steps/FireTutorialEventStep.h"
#include "presentation/tutorials/steps/GiveCashTutorialStep.h"
#include "presentation/tutorials/steps/HideTutorialStep.h"
#include "presentation/tutorials/views/TutorialArrowAndDialogInstaller.h"

namespace corvalla::presentation::tutorials::views {

namespace di = platform::di;

void TutorialsInstaller::InstallBindings(di::Context& context) {
    // The arrow and the dialog: views, models and controllers.
    // ARROW-AND-DIALOG
    context.Install<TutorialArrowAndDialogInstaller>();

    // The tutorials and the start-game tutorial's model.
    // MODELS
    context.BindInterfacesTo<TutorialCollectionModel>().AsSingle();
    // NonLazy has this model made at start without anyone asking for it; the collection model
    // above lacks the call and waits until something resolves it.
    context.BindInterfacesTo<StartGameTutorialModel>().AsSingle().NonLazy();

    // The steps' factories: flow steps.
    // FLOW-STEPS
    context.BindFactory<steps::DialogTutorialStep::Factory>();
    context.BindFactory<steps::AwaitEventTutorialStep::Factory>();
    context.BindFactory<steps::FireTutorialEventStep::Factory>();
    context.BindFactory<steps::GiveCashTutorialStep::Factory>();
    context.BindFactory<steps::BlockInputTutorialStep::Factory>();
    context.BindFactory<steps::HideTutorialStep::Factory>();
    context.BindFactory<steps::AwaitTableServedStartGameTutorialStep::Factory>();

    // The steps' factories: camera, pointer and game-action steps.
    // ACTION-STEPS
    context.BindFactory<steps::CloseAreaManagerTutorialStep::Factory>();
    // The steps of this block have no include of their own above, so a new one must be reachable
    // through a header already included or bring its own. They are listed alphabetically, which
    // says nothing about when a step plays.
    context.BindFactory<steps::CloseManagerTutorialStep::Factory>();
    context.BindFactory<steps::FinishStartGameTutorialStep::Factory>();
    context.BindFactory<steps::FocusAreaTutorialStep::Factory>();
    context.BindFactory<steps::FocusTableStartGameTutorialStep::Factory>();
    context.BindFactory<steps::FocusUpgradeItemTutorialStep::Factory>();
    context.BindFactory<steps::FollowActorStartGameTutorialStep::Factory>();
    context.BindFactory<steps::HireChefStartGameTutorialStep::Factory>();
    context.BindFactory<steps::HireWaiterStartGameTutorialStep::Factory>();
    context.BindFactory<steps::InitStartGameTutorialStep::Factory>();
    context.BindFactory<steps::OpenAreaManagerTutorialStep::Factory>();
    context.BindFactory<steps::OpenManagerTutorialStep::Factory>();
    context.BindFactory<steps::OpenStaffTabStartGameTutorialStep::Factory>();
    context.BindFactory<steps::UnfollowActorStartGameTutorialStep::Factory>();
    context.BindFactory<steps::UnlockBathroomStartGameTutorialStep::Factory>();
    context.BindFactory<steps::UpgradeAreaTutorialStep::Factory>();
    context.BindFactory<steps::UpgradeTableStartGameTutorialStep::Factory>();
    // The caller of this factory supplies only the int step index. The area anchors, the camera
    // provider and the camera modifier come from the container, so they must be bound by the time
    // a step is created.
    context.BindFactory<steps::ZoomOutStartGameTutorialStep::Factory>();
}

}  // namespace corvalla::presentation::tutorials::views
