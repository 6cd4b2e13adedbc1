/*
 * Starts the scene chain and turns its failure into an engine quit. The subscription goes into the
 * injected disposer, so it is not tied to this object's lifetime.
 */
#include "app/InitSceneInitializer.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/TextExcerpt.h"

namespace corvalla::app {

InitSceneInitializer::InitSceneInitializer(
    std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<platform::engine::Engine> engine)
    : sceneManagementService_(std::move(sceneManagementService)),
      disposer_(std::move(disposer)),
      engine_(std::move(engine)) {}

// The error handler captures a weak engine pointer instead of this, so it still works once the
// initializer is gone.
void InitSceneInitializer::Initialize() {
    // A failing step has already been logged by the chain; without the scenes there is no game.
    disposer_->Add(sceneManagementService_->InitializeGame().Subscribe(
        [](const platform::rx::Unit&) {},
        [engine = engine_](std::exception_ptr error) {
            // If the engine has already gone, there is nothing left to quit.
            if (auto target = engine.lock()) {
                target->QuitWithFailure(
                    platform::core::TextExcerpt::OfError(error, "the start-up scene chain stopped"));
            }
        }));
}

}  // namespace corvalla::app
