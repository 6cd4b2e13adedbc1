/*
 * Checks two lookups by tutorial type: the collection model over ready-made providers, and the
 * persistence collection built from savegame records. The first is constructed directly from stub
 * tutorials. The second comes out of a dependency injection context that the fixture sets up from
 * its record, so a test fills the record first, then calls Build, and reads the same record
 * afterwards to see what was written. Ending the context must also end the writing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/tutorials/TutorialCollectionModel.h"
#include "presentation/tutorials/TutorialTestDoubles.h"
#include "presentation/tutorials/persistence/TutorialCollectionPersistence.h"
#include "presentation/tutorials/persistence/TutorialPersistence.h"

namespace corvalla::presentation::tutorials {
namespace {

using foundation::logging::LogLevel;
using persistence::ITutorialCollectionPersistence;
using persistence::TutorialCollectionPersistence;
using persistence::TutorialPersistence;
using shell::savegame::TutorialCollectionSavegame;
using shell::savegame::TutorialSavegame;

// A provider that differs from its siblings only in its type; its state and step index keep their
// initial values. Taking an int lets a test make types such as 5 without naming an enumerator.
class NamedTutorial final : public ITutorialProvider {
public:
    explicit NamedTutorial(int type) : type_(static_cast<TutorialType>(type)) {}
    TutorialType TutorialId() const override { return type_; }
    const platform::rx::IReadOnlyReactiveProperty<TutorialState>& State() const override { return state_; }
    const platform::rx::IReadOnlyReactiveProperty<int>& StepIndex() const override { return index_; }
    platform::rx::Observable<int> OnStepCompleted() const override { return index_; }
    bool IsCompleted() const override { return false; }

private:
    TutorialType type_;
    platform::rx::ReactiveProperty<TutorialState> state_;
    platform::rx::ReactiveProperty<int> index_;
};

TEST(TutorialCollectionTest, TheCollectionFindsEachTutorialByItsTypeAndRefusesOthers) {
    auto start = std::make_shared<NamedTutorial>(0);
    auto other = std::make_shared<NamedTutorial>(5);
    // The order is reversed on purpose of the check: a lookup by position 0 would return the
    // tutorial of type 5 instead of the one asked for.
    TutorialCollectionModel collection({other, start});
    EXPECT_EQ(collection.Item(TutorialType::StartGameTutorial), start);
    EXPECT_EQ(collection.Item(static_cast<TutorialType>(5)), other);
    EXPECT_THROW(collection.Item(static_cast<TutorialType>(3)), platform::core::ArgumentOutOfRangeError);
    // Two separate objects share type 0, so the constructor itself throws, before any lookup could
    // become ambiguous.
    EXPECT_THROW(TutorialCollectionModel({start, std::make_shared<NamedTutorial>(0)}),
                 platform::core::ArgumentOutOfRangeError);
}

// The savegame scene's bindings: the collection's record, the factory and the collection.
class TutorialCollectionPersistenceTest : public ::testing::Test {
protected:
    // Call it after filling the record. The bindings must be in place before Start, and the
    // collection is resolved after it. The context stays in the fixture so that a test can end it
    // while still holding a persistence.
    std::shared_ptr<ITutorialCollectionPersistence> Build() {
        scene = platform::di::Context::CreateRoot("Savegame");
        foundation::lifetime::DisposerExtensionsUtil::BindDisposers(
            *scene, foundation::lifetime::DisposerType::Savegame, "");
        scene->Bind<foundation::logging::ILogger>().FromInstance(log);
        scene->BindInstance(record);
        scene->BindFactory<TutorialPersistence::Factory>();
        scene->BindInterfacesTo<TutorialCollectionPersistence>().AsSingle();
        scene->Start();
        return scene->Resolve<ITutorialCollectionPersistence>();
    }

    std::shared_ptr<testing::RecordingLog> log = std::make_shared<testing::RecordingLog>();
    std::shared_ptr<TutorialCollectionSavegame> record = std::make_shared<TutorialCollectionSavegame>();
    std::shared_ptr<platform::di::Context> scene;
};

TEST_F(TutorialCollectionPersistenceTest, EachRecordGetsItsPersistenceWhichWritesIntoTheSavegame) {
    // The start tutorial sits at position 1, behind type 4, so both the lookup and the later
    // writes must find the entry by its type and not by its place.
    record->TutorialSavegames = {{static_cast<TutorialType>(4), TutorialState::Completed, 9},
                                 {TutorialType::StartGameTutorial, TutorialState::Running, 3}};
    const auto collection = Build();
    auto start = collection->Item(TutorialType::StartGameTutorial);
    EXPECT_EQ(start->TutorialId(), TutorialType::StartGameTutorial);
    EXPECT_EQ(start->State().Value(), TutorialState::Running);
    EXPECT_EQ(start->CurrentStepIndex().Value(), 3);
    EXPECT_EQ(collection->Item(static_cast<TutorialType>(4))->CurrentStepIndex().Value(), 9);
    EXPECT_THROW(collection->Item(static_cast<TutorialType>(2)), platform::core::ArgumentOutOfRangeError);

    start->CurrentStepIndex().SetValue(4);
    start->State().SetValue(TutorialState::Completed);
    EXPECT_EQ(record->TutorialSavegames[1].CurrentStepIndex, 4);
    EXPECT_EQ(record->TutorialSavegames[1].State, TutorialState::Completed);

    scene->End();
    // The shared pointer keeps the persistence usable after the context has ended. Setting 5 still
    // works on the property, but the record stays at the 4 written before.
    start->CurrentStepIndex().SetValue(5);
    EXPECT_EQ(record->TutorialSavegames[1].CurrentStepIndex, 4) << "the writers end with the savegame scene";
}

TEST_F(TutorialCollectionPersistenceTest, ASecondRecordOfOneTutorialIsLeftOutWithAnErrorLine) {
    // The first entry wins: Running at 3 is kept, Completed at 47 is dropped. Unlike the
    // collection model, which throws on a duplicate, building goes on and leaves one error line.
    record->TutorialSavegames = {{TutorialType::StartGameTutorial, TutorialState::Running, 3},
                                 {TutorialType::StartGameTutorial, TutorialState::Completed, 47}};
    const auto collection = Build();
    EXPECT_EQ(collection->Item(TutorialType::StartGameTutorial)->State().Value(), TutorialState::Running);
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace corvalla::presentation::tutorials
