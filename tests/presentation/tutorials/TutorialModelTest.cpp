/*
 * Exercises the tutorial model together with its real persistence: how steps are ordered, started,
 * counted once and stored, and how a run is resumed, restarted or ended. Scripted steps and the
 * model's streams write into one shared journal, so a test can compare the exact order of events
 * across both. The usual course is to set the record, create the steps, let Model build
 * persistence and model from them, and call Setup, which starts the first due step. From then on a
 * step's report moves the model forward and the result is read back from the record. Disposing the
 * bag ends the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "platform/core/Errors.h"
#include "presentation/tutorials/AbstractTutorialModel.h"
#include "presentation/tutorials/TutorialTestDoubles.h"
#include "presentation/tutorials/persistence/TutorialPersistence.h"

namespace corvalla::presentation::tutorials {
namespace {

using foundation::logging::LogLevel;
using persistence::TutorialPersistence;
using shell::savegame::TutorialSavegame;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RecordingLog;
using testing::ScriptedStep;

// Makes Setup callable from the tests. The class name is part of the expected error and log texts,
// so renaming it changes what those tests must compare with.
class TestTutorialModel final : public AbstractTutorialModel {
public:
    TestTutorialModel(std::shared_ptr<foundation::logging::ILogger> logger,
                      std::shared_ptr<persistence::ITutorialPersistence> persistence)
        : AbstractTutorialModel(std::move(logger), std::move(persistence)) {}
    using AbstractTutorialModel::Setup;
};

// One tutorial over its savegame record, with steps that write what happens into a journal.
class TutorialModelTest : public ::testing::Test {
protected:
    ~TutorialModelTest() override { bag->Dispose(); }

    // Builds the persistence and the model over the record as it stands.
    TestTutorialModel& Model() {
        // Built on first use, because the persistence takes its values from the record when it is
        // constructed: a test has to change the record before the first call. Resetting the model
        // makes the next call build a new pair.
        if (!model) {
            persistence = std::make_shared<TutorialPersistence>(record, log);
            persistence->Inject(bag);
            model = std::make_shared<TestTutorialModel>(log, persistence);
            model->Inject(bag);
        }
        return *model;
    }

    // Keeps the steps in the order of the calls, not of their indices, which lets a test hand them
    // over unsorted. With reportsInStart above 0 the step completes that many times before its
    // Start returns.
    std::shared_ptr<ScriptedStep> Step(int index, int reportsInStart = 0) {
        auto step = std::make_shared<ScriptedStep>(index, journal, reportsInStart);
        steps.push_back(step);
        return step;
    }

    std::vector<std::shared_ptr<ITutorialStep>> Steps() const { return {steps.begin(), steps.end()}; }

    // The model's streams, written into the same journal as the steps.
    void Watch() {
        // Call it before Setup, since the journal is emptied at the end. That drops whatever the
        // new subscriptions deliver at once, such as a current value, and leaves only later
        // changes.
        auto& model = Model();
        bag->Add(model.OnStepCompleted().Subscribe([this](int index) { Note("completed", index); }));
        bag->Add(
            model.State().Subscribe([this](TutorialState state) { Note("state", static_cast<int>(state)); }));
        bag->Add(model.StepIndex().Subscribe([this](int index) { Note("index", index); }));
        journal->clear();
    }
    void Note(const std::string& what, int value) { journal->push_back(what + " " + std::to_string(value)); }

    // A tutorial not yet begun: no state and position 0. Tests that need a stored run overwrite
    // the record's contents in place.
    std::shared_ptr<TutorialSavegame> record = std::make_shared<TutorialSavegame>(
        TutorialSavegame{TutorialType::StartGameTutorial, TutorialState::None, 0});
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<ScriptedStep>> steps;
    std::shared_ptr<TutorialPersistence> persistence;
    std::shared_ptr<TestTutorialModel> model;
};

TEST_F(TutorialModelTest, StepsRunInIndexOrderAndEachDoneStepIsReportedBeforeTheNextStarts) {
    // Handed over as 2, 0, 1, so starting in list order would begin with step 2.
    auto two = Step(2);
    auto zero = Step(0);
    auto one = Step(1);
    Watch();
    Model().Setup(Steps(), true);
    EXPECT_THAT(*journal, ElementsAre("start 0"));
    EXPECT_EQ(Model().TutorialId(), TutorialType::StartGameTutorial);

    journal->clear();
    zero->Complete();
    // The report comes first, then the state, then the position, and only then the next Start.
    // State 1 is Running: it is reached when the first step is done, not when it starts.
    EXPECT_THAT(*journal, ElementsAre("done 0", "completed 0", "state 1", "index 1", "start 1"));
    EXPECT_EQ(record->State, TutorialState::Running);
    EXPECT_EQ(record->CurrentStepIndex, 1);

    journal->clear();
    one->Complete();
    EXPECT_THAT(*journal, ElementsAre("done 1", "completed 1", "index 2", "start 2"));

    journal->clear();
    two->Complete();
    // State 2 is Completed. No index line follows, as there is no position 3 to move to; the
    // record keeps 2.
    EXPECT_THAT(*journal, ElementsAre("done 2", "completed 2", "state 2"))
        << "the index stays at the last step";
    EXPECT_EQ(record->State, TutorialState::Completed);
    EXPECT_EQ(record->CurrentStepIndex, 2);
    EXPECT_TRUE(Model().IsCompleted());
    EXPECT_EQ(zero->starts + one->starts + two->starts, 3);
}

TEST_F(TutorialModelTest, AOneStepTutorialGoesFromNoneThroughRunningToCompletedAtItsOnlyStep) {
    auto only = Step(0);
    Watch();
    Model().Setup(Steps(), true);
    only->Complete();
    // Running is passed through even though no second step follows, so a watcher of the state sees
    // both changes. The position never leaves 0 and writes no line.
    EXPECT_THAT(*journal, ElementsAre("start 0", "done 0", "completed 0", "state 1", "state 2"));
    EXPECT_EQ(record->State, TutorialState::Completed);
    EXPECT_EQ(record->CurrentStepIndex, 0);
}

// Position 47 lies far outside the two steps, but a completed tutorial is left as it is: even with
// restart requested, neither state nor position is corrected.
TEST_F(TutorialModelTest, ACompletedTutorialStartsNothingAndKeepsItsRecord) {
    *record = {TutorialType::StartGameTutorial, TutorialState::Completed, 47};
    auto zero = Step(0);
    Step(1);
    Model().Setup(Steps(), true);
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(Model().IsCompleted());
    EXPECT_EQ(Model().State().Value(), TutorialState::Completed);
    EXPECT_EQ(record->State, TutorialState::Completed);
    EXPECT_EQ(record->CurrentStepIndex, 47);
    zero->Complete();
    // The step writes this line itself. Had the model been listening, a start of step 1 would
    // follow it.
    EXPECT_THAT(*journal, ElementsAre("done 0")) << "nothing listens to a step never started";
}

TEST_F(TutorialModelTest, ARestartTakesAnUnfinishedRunBackToStepZeroAndRunningOnlyAfterIt) {
    *record = {TutorialType::StartGameTutorial, TutorialState::Running, 17};
    auto zero = Step(0);
    Step(1);
    Model().Setup(Steps(), true);
    // The stored Running at 17 is reset before step 0 starts, so the record reads None at 0 until
    // that step is done.
    EXPECT_EQ(record->State, TutorialState::None);
    EXPECT_EQ(record->CurrentStepIndex, 0);
    EXPECT_THAT(*journal, ElementsAre("start 0"));
    EXPECT_FALSE(Model().IsCompleted());
    zero->Complete();
    EXPECT_EQ(record->State, TutorialState::Running);
}

TEST_F(TutorialModelTest, WithoutRestartARunningTutorialGoesOnAtItsStoredStep) {
    *record = {TutorialType::StartGameTutorial, TutorialState::Running, 1};
    Step(0);
    auto one = Step(1);
    Model().Setup(Steps(), false);
    EXPECT_THAT(*journal, ElementsAre("start 1"));
    one->Complete();
    // Position 1 is the last of two, so finishing this step completes the tutorial without step 0
    // ever starting.
    EXPECT_EQ(record->State, TutorialState::Completed);
}

// With two steps the valid positions are 0 and 1. Position 9 falls back to 0, the record is
// corrected with it, and the one error line names the rejected value.
TEST_F(TutorialModelTest, AStoredPositionOutsideTheStepsStartsAtZeroWithAnErrorLine) {
    *record = {TutorialType::StartGameTutorial, TutorialState::Running, 9};
    Step(0);
    Step(1);
    Model().Setup(Steps(), false);
    EXPECT_THAT(*journal, ElementsAre("start 0"));
    EXPECT_EQ(record->CurrentStepIndex, 0);
    ASSERT_EQ(log->Count(LogLevel::Error), 1);
    EXPECT_THAT(log->lines[0].message, HasSubstr("[TestTutorialModel] stored step position 9"));
}

TEST_F(TutorialModelTest, AnInvalidStepListIsRefusedWithTheModelsNameAndStartsNothing) {
    struct Case {
        std::vector<int> indices;
        std::string message;
    };
    const std::vector<Case> cases{
        {{}, "[TestTutorialModel] TutorialSteps cannot be empty"},
        {{0, 1, 1}, "[TestTutorialModel] TutorialStep indices must be unique"},
        {{1, 2, 3}, "[TestTutorialModel] Indices must start at 0, but was 1"},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh model, step list and journal, otherwise steps from the case
        // before would mix into the next list.
        model.reset();
        steps.clear();
        journal->clear();
        for (int index : c.indices) {
            Step(index);
        }
        try {
            Model().Setup(Steps(), true);
            // Reached only if Setup returns. Catching by hand, instead of expecting a throw, lets
            // the whole message be compared.
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const platform::core::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(journal->empty()) << c.message;
    }
}

TEST_F(TutorialModelTest, GapsInTheIndicesAreAllowedAndTheRecordCountsPositions) {
    Step(0, 1);
    auto five = Step(5);
    Model().Setup(Steps(), true);
    EXPECT_THAT(*journal, ElementsAre("start 0", "done 0", "left 0", "start 5"));
    // The second step has index 5 but position 1 in the sorted list, and the position is what the
    // model exposes here.
    EXPECT_EQ(Model().StepIndex().Value(), 1);
}

TEST_F(TutorialModelTest, StepsDoneInsideTheirStartFollowOneAnotherWithoutNesting) {
    for (int index = 0; index < 4; ++index) {
        Step(index, 1);
    }
    Step(4);
    Model().Setup(Steps(), true);
    // Each "left" stands before the next "start", so a step reporting inside its Start only marks
    // itself done; the next one begins after that Start has returned. A long chain of such steps
    // therefore doesn't deepen the call stack.
    EXPECT_THAT(*journal, ElementsAre("start 0", "done 0", "left 0", "start 1", "done 1", "left 1", "start 2",
                                      "done 2", "left 2", "start 3", "done 3", "left 3", "start 4"))
        << "each Start returns before the next step starts, all within Setup";
    EXPECT_EQ(record->State, TutorialState::Running);
    EXPECT_EQ(record->CurrentStepIndex, 4);
}

TEST_F(TutorialModelTest, AStepDoneAtOnceAfterOneThatWaitedStartsWithinTheWaitingStepsReport) {
    auto zero = Step(0);
    Step(1, 1);
    Step(2, 1);
    auto three = Step(3);
    Model().Setup(Steps(), true);
    journal->clear();
    zero->Complete();
    // One outside report carries the run through steps 1 and 2, which finish inside their own
    // Start, and stops at step 3, all before Complete returns. Here too each Start returns before
    // the next begins.
    EXPECT_THAT(*journal, ElementsAre("done 0", "start 1", "done 1", "left 1", "start 2", "done 2", "left 2",
                                      "start 3"));
    EXPECT_EQ(three->starts, 1);
    EXPECT_EQ(record->CurrentStepIndex, 3);
}

TEST_F(TutorialModelTest, AStepThatReportsTwiceCountsOnceAndTheNextStepIsNotSkipped) {
    // Both reports arrive before Start returns. Counting the second one would finish step 1 in its
    // place and start step 2.
    Step(0, 2);
    auto one = Step(1);
    auto two = Step(2);
    Model().Setup(Steps(), true);
    EXPECT_EQ(one->starts, 1);
    EXPECT_EQ(two->starts, 0) << "step 1 still waits";
    EXPECT_EQ(record->CurrentStepIndex, 1);

    // A report of a step that is done already changes nothing either.
    steps[0]->Complete();
    EXPECT_EQ(two->starts, 0);
    EXPECT_EQ(record->CurrentStepIndex, 1);
    one->Complete();
    EXPECT_EQ(two->starts, 1);
}

TEST_F(TutorialModelTest, AStepThatReportsTwiceAfterWaitingCountsOnce) {
    auto zero = Step(0);
    auto one = Step(1);
    auto two = Step(2);
    Model().Setup(Steps(), true);
    zero->Complete();
    // The second report arrives while step 1 is already waiting. It must not be taken for a report
    // of the current step, which would move the position to 2.
    zero->Complete();
    EXPECT_EQ(one->starts, 1);
    EXPECT_EQ(two->starts, 0);
    EXPECT_EQ(record->CurrentStepIndex, 1);
}

TEST_F(TutorialModelTest, WhenTheContextEndsAWaitingStepsReportNoLongerCounts) {
    auto zero = Step(0);
    auto one = Step(1);
    Model().Setup(Steps(), true);
    // The report that follows finds no listener, so the record stays untouched. The fixture
    // disposes the bag again in its destructor, so a second Dispose must do no harm.
    bag->Dispose();
    zero->Complete();
    EXPECT_EQ(one->starts, 0);
    EXPECT_EQ(record->State, TutorialState::None);
    EXPECT_EQ(record->CurrentStepIndex, 0);
}

TEST_F(TutorialModelTest, TheStepsAreLetGoWhenTheContextEndsThoughTheyHoldTheTutorial) {
    // Holds the tutorial that holds it, a cycle of shared pointers that reference counting alone
    // can't free.
    class HoldingStep final : public ITutorialStep {
    public:
        int StepIndex() const override { return 0; }
        platform::rx::Observable<ITutorialStep*> OnCompleted() const override { return completed; }
        void Start() override {}
        std::shared_ptr<ITutorialProvider> tutorial;
        platform::rx::Subject<ITutorialStep*> completed;
    };
    auto step = std::make_shared<HoldingStep>();
    Model().Setup({step}, true);
    step->tutorial = model;  // as the tutorial guests' wait holds it
    std::weak_ptr<TestTutorialModel> watched = model;
    std::weak_ptr<HoldingStep> held = step;
    model.reset();
    step.reset();
    // Proves that the cycle exists: both outside references are gone, yet the model lives. Without
    // this the checks after Dispose would pass even if nothing had been released there.
    ASSERT_FALSE(watched.expired());
    bag->Dispose();
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(watched.expired());
}

TEST_F(TutorialModelTest, TheStoredRecordIsReadSoundly) {
    struct Case {
        int state;
        int index;
        TutorialState readState;
        int readIndex;
        int errors;
    };
    // Read as stored state, stored position, expected state, expected position, error lines. State
    // 7 is unknown and becomes None while position 3 is kept; position -4 becomes 0 while
    // Completed is kept. With both wrong, each is corrected and logged on its own, giving two
    // errors.
    const std::vector<Case> cases{
        {1, 3, TutorialState::Running, 3, 0},
        {7, 3, TutorialState::None, 3, 1},
        {2, -4, TutorialState::Completed, 0, 1},
        {-1, -1, TutorialState::None, 0, 2},
    };
    for (const auto& c : cases) {
        auto stored = std::make_shared<TutorialSavegame>(
            TutorialSavegame{TutorialType::StartGameTutorial, static_cast<TutorialState>(c.state), c.index});
        auto lines = std::make_shared<RecordingLog>();
        // Constructed without Inject, yet the values set below reach the record, so the writing
        // must already be in place after the constructor.
        TutorialPersistence read(stored, lines);
        EXPECT_EQ(read.State().Value(), c.readState) << c.state;
        EXPECT_EQ(read.CurrentStepIndex().Value(), c.readIndex) << c.index;
        EXPECT_EQ(lines->Count(LogLevel::Error), c.errors) << c.state << "/" << c.index;
        EXPECT_EQ(stored->State, c.readState) << "the record holds what was read";

        read.CurrentStepIndex().SetValue(12);
        read.State().SetValue(TutorialState::Completed);
        EXPECT_EQ(stored->CurrentStepIndex, 12);
        EXPECT_EQ(stored->State, TutorialState::Completed);
    }
}

}  // namespace
}  // namespace corvalla::presentation::tutorials
