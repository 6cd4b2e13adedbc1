/*
 * Builds the start-up and reload sequences as observables from plain lists of load and unload
 * steps. Chain links the steps with SelectMany, so that the value one step emits starts the next,
 * and RunStep wraps each engine operation with progress updates and the logging of a failure. Both
 * chains write to the same progress property in the shared state, while the reloading flag there
 * belongs to ReloadSavegame alone. The caller subscribes to the start-up chain; the reload chain
 * is subscribed here and held in reload_.
 */
#include "shell/services/scenes/SceneManagementService.h"

#include <exception>
#include <string>
#include <utility>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/core/TextExcerpt.h"
#include "platform/rx/Disposable.h"

namespace corvalla::shell::services::scenes {

using foundation::logging::LoggerExtensions;
using platform::rx::Observable;
using platform::rx::Unit;

namespace {

const char* const kStartUpChain = "start-up";
const char* const kReloadChain = "reload";

std::string MessageOf(const std::exception_ptr& error) {
    return platform::core::TextExcerpt::OfError(error, "an unknown error");
}

}  // namespace

SceneManagementService::SceneManagementService(std::shared_ptr<platform::engine::SceneManager> scenes,
                                               std::shared_ptr<foundation::logging::ILogger> logger,
                                               std::shared_ptr<foundation::lifetime::IDisposer> disposer) {
    // The state is shared, not part of the service object, because the chain's callbacks hold it
    // and may run after the call that built them has returned.
    state_ = std::make_shared<State>(State{std::move(scenes), std::move(logger)});
    // Added once, empty: each later reload only puts its subscription into this same holder, so
    // the disposer gains no entry per reload.
    disposer->Add(reload_);
}

Observable<Unit> SceneManagementService::InitializeGame() {
    // With five steps the progress goes 0.2, 0.4, 0.6, 0.8 and 1 as they complete.
    return Chain(state_, kStartUpChain,
                 {{StepKind::Load, SceneIndex::LoadingScreen},
                  {StepKind::Load, SceneIndex::Savegame},
                  {StepKind::Load, SceneIndex::Game},
                  {StepKind::Unload, SceneIndex::Init},
                  {StepKind::Unload, SceneIndex::LoadingScreen}});
}

void SceneManagementService::ReloadSavegame() {
    if (state_->reloading) {
        LoggerExtensions::Error(*state_->logger,
                                "A savegame reload was requested while the previous one still runs; the "
                                "request is ignored.");
        return;
    }
    // Set before the subscription: a chain that ended inside Subscribe would already have cleared
    // the flag, and setting it afterwards would refuse every later reload.
    state_->reloading = true;
    // Game goes before Savegame and comes back after it: the game scene's context never exists
    // without the savegame scene's.
    auto chain = Chain(state_, kReloadChain,
                       {{StepKind::Load, SceneIndex::LoadingScreen},
                        {StepKind::Unload, SceneIndex::Game},
                        {StepKind::Unload, SceneIndex::Savegame},
                        {StepKind::Load, SceneIndex::Savegame},
                        {StepKind::Load, SceneIndex::Game},
                        {StepKind::Unload, SceneIndex::LoadingScreen}});
    std::weak_ptr<State> weak = state_;
    // Used for completion and for error alike, so a failed chain releases the flag too.
    auto finished = [weak] {
        if (auto state = weak.lock()) {
            state->reloading = false;
        }
    };
    // The failing step has been logged on its way out; here the chain only ends.
    reload_->Set(
        chain.Subscribe([](const Unit&) {}, [finished](std::exception_ptr) { finished(); }, finished));
}

// Folds the list into one observable, each round wrapping the chain built so far. The list must
// hold at least one step, since the first is taken without a check.
Observable<Unit> SceneManagementService::Chain(std::shared_ptr<State> state, std::string chainName,
                                               std::vector<Step> steps) {
    const std::size_t count = steps.size();
    // Only the first step is prepared while the chain is being built; RunStep for a later one is
    // called when its predecessor emits.
    Observable<Unit> chain = RunStep(state, chainName, steps.front(), 0, count);
    for (std::size_t i = 1; i < count; ++i) {
        // Everything is captured by value, the step included, because the lambda runs after this
        // function's list and loop variable are gone.
        chain = chain.SelectMany([state, chainName, step = steps[i], i, count](const Unit&) {
            return RunStep(state, chainName, step, i, count);
        });
    }
    return chain;
}

Observable<Unit> SceneManagementService::RunStep(const std::shared_ptr<State>& state,
                                                 const std::string& chainName, Step step, std::size_t index,
                                                 std::size_t count) {
    const int buildIndex = static_cast<int>(step.scene);
    // The engine is asked for the operation here, but its result is subscribed only when the
    // returned observable is.
    Observable<Unit> operation = step.kind == StepKind::Load ? state->scenes->LoadScene(buildIndex)
                                                             : state->scenes->UnloadScene(buildIndex);
    auto logger = state->logger;
    std::weak_ptr<platform::rx::ReactiveProperty<double>> progress = state->progress;
    // Counting from index + 1 makes this the share after the step: the third of five gives 3 / 5 =
    // 0.6, and the last gives exactly 1.
    const double done = static_cast<double>(index + 1) / static_cast<double>(count);
    return Observable<Unit>::Create(
        [operation, logger, chainName, step, progress, index,
         done](const platform::rx::ObserverPtr<Unit>& observer) {
            // The reset happens on subscription, so building a chain leaves the progress alone.
            // After a failure the value stays at the last completed step until another chain
            // starts.
            if (auto target = progress.lock(); target && index == 0) {
                target->SetValue(0.0);
            }
            return operation.Subscribe(
                [observer, progress, done](const Unit& value) {
                    // Before the next step starts, which it does inside OnNext.
                    if (auto target = progress.lock()) {
                        // Written after OnNext, the shares of steps that complete at once would
                        // arrive in reverse, and a five-step chain would end at 0.2.
                        target->SetValue(done);
                    }
                    observer->OnNext(value);
                },
                [observer, logger, chainName, step](std::exception_ptr error) {
                    // One line: the scene manager has already reported the exception itself.
                    LoggerExtensions::Error(
                        *logger, "The {0} scene chain stopped: {1} failed ({2}); its later steps do not run.",
                        chainName, Describe(step), MessageOf(error));
                    // SelectMany hands the error on without calling the later lambdas, so only the
                    // failing step logs it.
                    observer->OnError(error);
                },
                [observer] { observer->OnCompleted(); });
        });
}

// Gives the step as words for the log line, such as "unloading Savegame".
std::string SceneManagementService::Describe(Step step) {
    return std::string(step.kind == StepKind::Load ? "loading " : "unloading ") +
           foundation::extensions::EnumHelper<SceneIndex>::Name(step.scene);
}

}  // namespace corvalla::shell::services::scenes
