#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/events/IDispatcher.h"
#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/savegame/LocalSavegameFetcher.h"
#include "foundation/savegame/LocalSavegameFileWriter.h"
#include "foundation/savegame/LocalSaver.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/SavegameScheduler.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "foundation/savegame/TextSavegameFetcher.h"
#include "platform/di/Context.h"
#include "platform/engine/BackgroundFileWriter.h"
#include "platform/engine/FileSystem.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/Subject.h"

namespace corvalla::foundation::savegame {
namespace {

using platform::rx::Observable;
using platform::rx::Unit;

// Lets a test play the application's events. The subjects are public so that a test can push into
// them; the streams for frames, fixed steps and entering or leaving pause share one subject that
// the tests never fire.
class QuitOnlyDispatcher final : public events::IDispatcher {
public:
    Observable<bool> OnPauseChanged() const override { return platform::rx::AsObservable(flags); }
    Observable<Unit> OnPauseEnter() const override { return platform::rx::AsObservable(none); }
    Observable<Unit> OnPauseLeave() const override { return platform::rx::AsObservable(none); }
    Observable<Unit> OnQuit() const override { return platform::rx::AsObservable(quit); }
    Observable<Unit> EveryFrame() const override { return platform::rx::AsObservable(none); }
    Observable<Unit> EveryLateFrame() const override { return platform::rx::AsObservable(none); }
    Observable<Unit> EveryFixedStep() const override { return platform::rx::AsObservable(none); }

    platform::rx::Subject<bool> flags;
    platform::rx::Subject<Unit> none, quit;
};

class KeepData final : public IMigration {
public:
    using Interfaces = platform::di::Interfaces<IMigration>;
    // Covers the step to version 2 only, so with current version 3 the step to 3 remains missing.
    int Number() const override { return 2; }
    JsonMigrationObject Migrate(JsonMigrationObject data) override { return data; }
};

// The savegame machinery as the project and savegame-scene installers bind it.
struct Contexts {
    explicit Contexts(int currentVersion) {
        project->BindInstance<ISavegamePathProvider>(
            std::make_shared<testing::FixedPathProvider>(directory.Path()));
        project->BindInstance<ICurrentSavegameVersionProvider>(
            std::make_shared<testing::FixedVersionProvider>(currentVersion));
        project->BindInstance<ISavegameJsonParser>(std::make_shared<testing::TestSavegameParser>());
        project->BindInstance<events::IDispatcher>(dispatcher);
        project->BindInstance<platform::rx::IScheduler>(std::make_shared<platform::rx::ManualScheduler>());
        project->BindInstance<logging::ILogger>(std::make_shared<foundation::testing::RecordingLogger>());
        project->BindInterfacesTo<SavegameFetcherUtility>().AsSingle();
        project->BindInterfacesTo<LocalSavegameFetcher>().AsSingle();
        project->BindInterfacesTo<TextSavegameFetcher>().AsSingle();
        project->BindInterfacesTo<SavegameLoader>().AsSingle();
        project->BindInterfacesTo<MigrationObjectCreator>().AsSingle();
        project->BindInterfacesTo<MigrationService>().AsSingle();
        // Without an explicit type the instance is bound under its own class, not under an
        // interface.
        project->BindInstance(std::make_shared<platform::engine::MainThreadQueue>(
            std::make_shared<platform::engine::ErrorBoundary>()));
        project->Bind<platform::engine::BackgroundFileWriter>().AsSingle();
        project->BindInterfacesTo<LocalSavegameFileWriter>().AsSingle();
        project->BindInterfacesTo<LocalSaver>().AsSingle().WithArguments(5);
    }
    // The savegame's disposer goes first and the project context ends after it, the reverse of the
    // order in which StartScene brings them up.
    ~Contexts() {
        bag->Dispose();
        project->End();
    }

    // Completes the scene's bindings before anything starts, then starts the parent before its
    // child. The migration test skips this call and starts the project alone, after adding one
    // more binding.
    void StartScene() {
        scene->BindInstance<lifetime::IDisposer>(bag);
        scene->BindInstance<ISavegame>(savegame);
        scene->BindInterfacesTo<SavegameScheduler>().AsSingle();
        project->Start();
        scene->Start();
    }

    // Members are created in this order and destroyed in reverse. The directory therefore exists
    // before the constructor body asks for its path and outlives both contexts, and the scene can
    // be created from the project because that comes first.
    testing::TempDirectory directory;
    std::shared_ptr<QuitOnlyDispatcher> dispatcher = std::make_shared<QuitOnlyDispatcher>();
    std::shared_ptr<platform::di::Context> project = platform::di::Context::CreateRoot("Project");
    std::shared_ptr<platform::di::Context> scene = project->CreateChild("Savegame");
    std::shared_ptr<lifetime::Disposer> bag =
        std::make_shared<lifetime::Disposer>(std::make_shared<foundation::testing::RecordingLogger>(),
                                             lifetime::DisposerType::Savegame, "Savegame");
    std::shared_ptr<testing::TestSavegame> savegame =
        std::make_shared<testing::TestSavegame>("bound", 3, 4.5);
};

TEST(SavegameBindingTest, TheContainerComposesLoadingAndSaving) {
    // Version 1 is the lowest a savegame can have here, so no migration has to be bound.
    Contexts contexts(1);
    contexts.StartScene();
    // Both interfaces must lead to one scheduler object. The casts bring the two unrelated pointer
    // types to the concrete class so that the addresses can be compared.
    EXPECT_EQ(dynamic_cast<SavegameScheduler*>(contexts.scene->Resolve<ISavegameScheduler>().get()),
              dynamic_cast<SavegameScheduler*>(contexts.scene->Resolve<ISavegameReplacerService>().get()));

    // The load follows directly, without waiting, so the save started by quitting must have
    // reached the file by the time this call returns.
    contexts.dispatcher->quit.OnNext(Unit{});
    std::string loaded;
    // The text is checked right after Then, so the promise has to settle before Then returns. A
    // rejection is reported with the error's own text.
    contexts.project->Resolve<ISavegameLoader>()
        ->LoadSavegame(*contexts.project->Resolve<ISavegameFetcher>())
        ->Then([&](const SavegameJsonObject& json) { loaded = json.JsonString(); },
               [](const LoadErrorPtr& error) { ADD_FAILURE() << error->Text(); });
    // "bound" is the id given to the test savegame, so finding it shows that the saved data came
    // back.
    EXPECT_THAT(loaded, ::testing::HasSubstr("\"Id\": \"bound\""));
}

TEST(SavegameBindingTest, AMissingMigrationFailsTheLoadersResolution) {
    Contexts contexts(3);
    contexts.project->BindInterfacesTo<KeepData>().AsSingle();
    contexts.project->Start();
    try {
        // Resolving the loader also builds the MigrationService it depends on, and that
        // constructor checks the migrations. The gap thus shows up before any savegame is read.
        contexts.project->Resolve<ISavegameLoader>();
        FAIL() << "resolved without migration 3";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("missing 3"));
    }
}

}  // namespace
}  // namespace corvalla::foundation::savegame
