#include "app/InitSceneInitializer.h"

#include <exception>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::app {

InitSceneInitializer::InitSceneInitializer(
    std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : sceneManagementService_(std::move(sceneManagementService)), disposer_(std::move(disposer)) {}

void InitSceneInitializer::Initialize() {
    // A failing step has already been logged by the chain.
    disposer_->Add(sceneManagementService_->InitializeGame().Subscribe([](const platform::rx::Unit&) {},
                                                                       [](std::exception_ptr) {}));
}

}  // namespace corvalla::app
