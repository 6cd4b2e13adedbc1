/*
 * Checks single tutorial steps in isolation: what a step does on Start, when it reports
 * completion, and that it reports once. A test makes a step over small fakes, passes it through
 * Made, which injects the bag and records completions, then calls Start and plays the player or
 * the world by finishing dialogs, publishing events or changing table states. The bag holds the
 * subscriptions and ends them when the scene ends. Steps that act at once report inside Start, so
 * recording has to be in place before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/cash/ICashModifier.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReactiveProperty.h"
#include "presentation/tutorials/TutorialEventBus.h"
#include "presentation/tutorials/TutorialTestDoubles.h"
#include "presentation/tutorials/steps/AwaitEventTutorialStep.h"
#include "presentation/tutorials/steps/AwaitTableServedStartGameTutorialStep.h"
#include "presentation/tutorials/steps/BlockInputTutorialStep.h"
#include "presentation/tutorials/steps/DialogTutorialStep.h"
#include "presentation/tutorials/steps/FireTutorialEventStep.h"
#include "presentation/tutorials/steps/GiveCashTutorialStep.h"
#include "presentation/tutorials/steps/HideTutorialStep.h"

namespace corvalla::presentation::tutorials::steps {
namespace {

using foundation::logging::LogLevel;
using ::testing::ElementsAre;
using world::interactions::TableInteractionState;

// Stands in for both the reading and the commanding side of the dialog. It does not move by
// itself: visibility changes through SetIsVisible and completion comes from Finish.
class DialogFake final : public dialog::ITutorialDialogProvider, public dialog::ITutorialDialogModifier {
public:
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return visible_; }
    const platform::rx::IReadOnlyReactiveProperty<presentation::tutorials::TutorialType>& TutorialType()
        const override {
        return type_;
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& CurrentDialogTextId() const override {
        return textId_;
    }
    platform::rx::Observable<platform::rx::Unit> OnDialogStepsCompleted() const override {
        return completed_;
    }
    void Continue() override {}
    void SetIsVisible(bool value) override { visible_.SetValue(value); }
    // Records just the text ids, dropping the tutorial type, and does not complete anything, so
    // the time between showing and finishing is in the test's hands.
    void ShowDialogSteps(presentation::tutorials::TutorialType, std::vector<int> dialogTextIds) override {
        shown.push_back(std::move(dialogTextIds));
    }

    // The player has continued past the last text.
    void Finish() { completed_.OnNext({}); }

    std::vector<std::vector<int>> shown;

private:
    platform::rx::ReactiveProperty<bool> visible_{false};
    platform::rx::ReactiveProperty<presentation::tutorials::TutorialType> type_{};
    platform::rx::ReactiveProperty<int> textId_{0};
    platform::rx::Subject<platform::rx::Unit> completed_;
};

class CashFake final : public economy::cash::ICashModifier {
public:
    void Add(double amount) override { cash += amount; }
    bool TryDeduct(double) override { return false; }
    // Starts above zero so that adding can be told from overwriting: 100 plus a gift of 250 must
    // give 350.
    double cash = 100;
};

// Notes the name of each call in order and drops the arguments. Both ShowAt overloads write the
// same word, so they cannot be told apart here.
class ArrowFake final : public arrow::ITutorialArrowModifier {
public:
    void ShowAt(platform::core::Vector3, arrow::ArrowSpace, arrow::ArrowSize) override {
        calls.push_back("show");
    }
    void ShowAt(std::shared_ptr<platform::ui::UiElement>, arrow::ArrowSize) override {
        calls.push_back("show");
    }
    void HideArrows() override { calls.push_back("hide"); }
    void BlockInput() override { calls.push_back("block"); }
    void AllowInput() override { calls.push_back("allow"); }
    std::vector<std::string> calls;
};

// A table whose state the test moves by hand. The service calls such as Order and Serve do
// nothing, so a step cannot change a table through them.
class TableFake final : public world::interactions::ITableInteractionProvider {
public:
    explicit TableFake(TableInteractionState state, bool held) : state_(state), held_(held) {}
    const platform::rx::IReadOnlyReactiveProperty<TableInteractionState>& State() const override {
        return state_;
    }
    bool IsUnlocked() const override { return true; }
    void Order() override {}
    void Serve() override {}
    void RequestBill() override {}
    void Bill() override {}
    void SetDirty() override {}
    void Clean() override {}
    actors::waypoints::IWaypoint* Waypoint() const override { return nullptr; }
    // Held is fixed at construction and does not follow the state: a table made as not held stays
    // available even when it is later set to Occupied.
    bool IsAvailable() const override { return !held_; }
    int Capacity() const override { return 2; }
    void Occupy() override {}
    void Leave() override {}
    double DurationSeconds() const override { return 1; }

    // Publishes whatever state it is given, with no check that it is a sensible successor of the
    // last one.
    void Set(TableInteractionState state) { state_.SetValue(state); }

private:
    platform::rx::ReactiveProperty<TableInteractionState> state_;
    bool held_;
};

class TablesFake final : public world::dining_room::ITableInteractionResolver {
public:
    actors::waypoints::Interaction Interaction() const override {
        return actors::waypoints::Interaction::Table;
    }
    bool TryFindInteraction(int, std::shared_ptr<world::interactions::IInteractionProvider>&) override {
        return false;
    }
    // Hands out the live list by reference, so tables added later appear in it too.
    const std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>>& GetAllInteractions()
        const override {
        return tables;
    }
    bool IsAnyInteractionOccupied() const override { return false; }

    // Returns the concrete type so that the test can call Set, while the list holds the same table
    // by its interface. Tables keep the order in which they are added, which decides which held
    // table is the first.
    std::shared_ptr<TableFake> Add(TableInteractionState state, bool held) {
        auto table = std::make_shared<TableFake>(state, held);
        tables.push_back(table);
        return table;
    }

    std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>> tables;
};

// Each step as the container makes it (joined to the scene's bag), with its reports counted.
class FlowStepsTest : public ::testing::Test {
protected:
    // The recording callbacks capture the fixture and write to reports and journal. Those members
    // are destroyed before the bag, which is declared above them, so the bag is disposed here
    // while they still exist.
    ~FlowStepsTest() override { bag->Dispose(); }

    // Injection comes before use, and the subscription before the caller's Start; subscribing
    // later would miss steps that report within Start. The subscription belongs to the bag, so it
    // goes silent once the bag is disposed.
    template <class TStep>
    std::shared_ptr<TStep> Made(std::shared_ptr<TStep> step) {
        step->Inject(bag);
        bag->Add(step->OnCompleted().Subscribe([this](ITutorialStep* done) {
            reports.push_back(done->StepIndex());
            journal.push_back("done");
        }));
        return step;
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::vector<int> reports;
    // Shared by completions and by other subscribers, so that a test can compare their order,
    // which reports alone cannot show.
    std::vector<std::string> journal;
    std::shared_ptr<DialogFake> dialog = std::make_shared<DialogFake>();
    std::shared_ptr<TutorialEventBus> bus = std::make_shared<TutorialEventBus>();
    std::shared_ptr<testing::RecordingLog> log = std::make_shared<testing::RecordingLog>();
};

TEST_F(FlowStepsTest, ADialogStepShowsItsTextsAndIsDoneOnlyWhenThePlayerHasContinuedPastThem) {
    // The fake is passed twice, once as provider and once as modifier.
    auto step = Made(std::make_shared<DialogTutorialStep>(2, TutorialType::StartGameTutorial,
                                                          std::vector<int>{0, 1}, dialog, dialog));
    dialog->Finish();  // an earlier dialog ends before this step starts
    EXPECT_TRUE(reports.empty());
    step->Start();
    EXPECT_THAT(dialog->shown, ElementsAre(ElementsAre(0, 1)));
    EXPECT_TRUE(reports.empty());
    // The first Finish after Start completes the step with its index 2. The second must find the
    // step no longer listening, or 2 would be reported again.
    dialog->Finish();
    dialog->Finish();
    EXPECT_THAT(reports, ElementsAre(2)) << "once, though the dialog ended twice";
}

TEST_F(FlowStepsTest, ADialogStepWithoutTextsOrWithAnUnknownTextIsRefusedWhenMade) {
    // Skips Made because the refusal has to come from the constructor, before there is a step to
    // inject.
    const auto make = [this](std::vector<int> ids) {
        return std::make_shared<DialogTutorialStep>(4, TutorialType::StartGameTutorial, std::move(ids),
                                                    dialog, dialog);
    };
    EXPECT_THROW(make({}), platform::core::ArgumentError);
    // One bad id spoils the list even though 3 is valid. Together with the last line this pins the
    // edges: 0 and 22 are accepted, -1 and 23 are not.
    EXPECT_THROW(make({3, 23}), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(make({-1}), platform::core::ArgumentOutOfRangeError);
    EXPECT_NO_THROW(make({0, 16, 22}));
}

TEST_F(FlowStepsTest, AnAwaitEventStepWaitsForTheNextPublicationOfItsOwnEvent) {
    auto step = Made(std::make_shared<AwaitEventTutorialStep>(5, TutorialEvent::CustomerThroughLobby, bus));
    bus->Publish(TutorialEvent::CustomerThroughLobby);  // before Start: not seen
    step->Start();
    // A different event passes by without completing the step. Of the two matching ones that
    // follow, the first completes it and the second adds nothing.
    bus->Publish(TutorialEvent::CustomerAtTable);
    EXPECT_TRUE(reports.empty());
    bus->Publish(TutorialEvent::CustomerThroughLobby);
    bus->Publish(TutorialEvent::CustomerThroughLobby);
    EXPECT_THAT(reports, ElementsAre(5));
}

TEST_F(FlowStepsTest, AFireEventStepReachesEverySubscriberBeforeItReports) {
    // Joins the bus before the step starts, since a publication is not repeated for later
    // subscribers. Its journal entry has to stand before the step's own "done".
    bag->Add(bus->OnTutorialEvent().Subscribe([this](TutorialEvent published) {
        journal.push_back("analytics " + std::to_string(static_cast<int>(published)));
    }));
    auto step = Made(std::make_shared<FireTutorialEventStep>(46, TutorialEvent::TutorialComplete, bus));
    step->Start();
    // 100 is the numeric value of TutorialComplete, so this line also fails if the enumerator is
    // renumbered.
    EXPECT_THAT(journal, ElementsAre("analytics 100", "done"));
}

TEST_F(FlowStepsTest, TheStepsThatActAtOnceDoTheirOneThingAndReportWithinStart) {
    auto cash = std::make_shared<CashFake>();
    auto arrow = std::make_shared<ArrowFake>();
    auto giveCash = Made(std::make_shared<GiveCashTutorialStep>(9, 250.0, cash));
    auto block = Made(std::make_shared<BlockInputTutorialStep>(1, arrow));
    auto hide = Made(std::make_shared<HideTutorialStep>(3, arrow));
    giveCash->Start();
    EXPECT_DOUBLE_EQ(cash->cash, 350.0);
    block->Start();
    hide->Start();
    EXPECT_THAT(arrow->calls, ElementsAre("block", "hide"));
    // Reports follow the order of the Start calls, not the step indexes, and all three are there
    // without a further event.
    EXPECT_THAT(reports, ElementsAre(9, 1, 3));
}

TEST_F(FlowStepsTest, TheServedTableStepWatchesTheFirstHeldTableUntilItsMealIsServed) {
    // Pairs a state of the held table at Start with whether the meal counts as served by then:
    // Served and the later Billed do, Occupied and WaitingForMeal do not.
    struct Case {
        TableInteractionState atStart;
        bool doneAtStart;
    };
    for (const Case c :
         {Case{TableInteractionState::Occupied, false}, Case{TableInteractionState::WaitingForMeal, false},
          Case{TableInteractionState::Served, true}, Case{TableInteractionState::Billed, true}}) {
        // One fixture serves all four cases, so earlier reports must go. Steps of earlier cases
        // stay in the bag, but they watch their own tables and cannot add to this case.
        reports.clear();
        auto tables = std::make_shared<TablesFake>();
        auto free = tables->Add(TableInteractionState::Empty, false);
        // Sits second in the list, behind a table nobody holds, so the step has to search by being
        // held and not take the first entry.
        auto held = tables->Add(c.atStart, true);
        auto other = tables->Add(TableInteractionState::WaitingForMeal, true);
        auto step = Made(std::make_shared<AwaitTableServedStartGameTutorialStep>(26, tables, log));
        step->Start();
        EXPECT_EQ(reports.size(), c.doneAtStart ? 1u : 0u) << static_cast<int>(c.atStart);
        // Serves both neighbours, the free table and the second held one. Neither may change the
        // count, whatever it was after Start.
        free->Set(TableInteractionState::Served);
        other->Set(TableInteractionState::Served);
        EXPECT_EQ(reports.size(), c.doneAtStart ? 1u : 0u) << "only the first held table counts";
        // A case that was not done completes at Served and ignores WaitingForBill. A case done at
        // Start passes through Served again and must not report twice, so both kinds end with
        // exactly one report.
        held->Set(TableInteractionState::WaitingForMeal);
        held->Set(TableInteractionState::Served);
        held->Set(TableInteractionState::WaitingForBill);
        EXPECT_THAT(reports, ElementsAre(26)) << static_cast<int>(c.atStart);
    }
    // Checked after the whole loop: finding a held table leaves the log empty in all four cases.
    EXPECT_EQ(log->lines.size(), 0u);
}

TEST_F(FlowStepsTest, TheServedTableStepWithNoHeldTableWarnsAndWaitsForAnyTableToBeServed) {
    auto tables = std::make_shared<TablesFake>();
    tables->Add(TableInteractionState::Dirty, false);
    auto second = tables->Add(TableInteractionState::Empty, false);
    auto step = Made(std::make_shared<AwaitTableServedStartGameTutorialStep>(26, tables, log));
    step->Start();
    EXPECT_TRUE(reports.empty()) << "a dirty table has had its guests";
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    // This changes the state alone, the table is still not held. The step therefore has to judge
    // by Served on any table, and the states on the way there do not count.
    second->Set(TableInteractionState::Occupied);
    second->Set(TableInteractionState::WaitingForMeal);
    EXPECT_TRUE(reports.empty());
    second->Set(TableInteractionState::Served);
    second->Set(TableInteractionState::WaitingForBill);
    EXPECT_THAT(reports, ElementsAre(26));
}

// Puts three waiting steps on the same bag, ends the scene, and then triggers exactly what each
// was waiting for.
TEST_F(FlowStepsTest, AWaitingStepWhoseSceneEndsNeverReports) {
    auto tables = std::make_shared<TablesFake>();
    auto held = tables->Add(TableInteractionState::WaitingForMeal, true);
    auto served = Made(std::make_shared<AwaitTableServedStartGameTutorialStep>(26, tables, log));
    auto event = Made(std::make_shared<AwaitEventTutorialStep>(7, TutorialEvent::CustomerAtTable, bus));
    auto talk = Made(std::make_shared<DialogTutorialStep>(8, TutorialType::StartGameTutorial,
                                                          std::vector<int>{4}, dialog, dialog));
    served->Start();
    event->Start();
    talk->Start();
    std::vector<ITutorialStep*> late;
    for (ITutorialStep* step :
         {static_cast<ITutorialStep*>(served.get()), static_cast<ITutorialStep*>(event.get()),
          static_cast<ITutorialStep*>(talk.get())}) {
        // These subscriptions are not added to the bag. The recording made by Made dies with the
        // bag and would stay quiet in either case, so a step that still fired after disposal would
        // show up here.
        step->OnCompleted().Subscribe([&late](ITutorialStep* done) { late.push_back(done); });
    }
    // The fixture's destructor disposes the same bag once more, so Dispose has to tolerate a
    // second call.
    bag->Dispose();
    held->Set(TableInteractionState::Served);
    bus->Publish(TutorialEvent::CustomerAtTable);
    dialog->Finish();
    EXPECT_TRUE(late.empty());
}

}  // namespace
}  // namespace corvalla::presentation::tutorials::steps
