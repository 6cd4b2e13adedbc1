/*
 * Queues scene loads and unloads and carries them out when RunPending is called. Subscribing adds
 * an operation to pending_; Run later passes it to Load or Unload and hands the result to the
 * subscriber. Both return failures as exception pointers, and both use TakeDown to dismantle a
 * scene. The manager has to be owned by a shared_ptr, because Enqueue depends on weak_from_this.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::platform::engine {

SceneManager::SceneManager(std::shared_ptr<ErrorBoundary> errors, std::shared_ptr<ContextTicker> ticker)
    : errors_(std::move(errors)), ticker_(std::move(ticker)) {
    if (!errors_) {
        throw core::ArgumentNullError("errors");
    }
    if (!ticker_) {
        throw core::ArgumentNullError("ticker");
    }
}

SceneManager::~SceneManager() {
    // The destructor body runs while the members still exist, so teardown can use the ticker and
    // the definitions. Weak references to the manager have already expired, so a stream subscribed
    // during teardown gets an error.
    errors_->Run("unloading the scenes at shutdown", [this] { UnloadAll(); });
}

void SceneManager::Register(int buildIndex, SceneDefinition definition) {
    if (buildIndex < 0) {
        throw core::ArgumentOutOfRangeError("buildIndex", "A build index cannot be negative");
    }
    if (!definition.build) {
        throw core::ArgumentNullError("build");
    }
    if (definitions_.contains(buildIndex)) {
        throw core::InvalidOperationError("A scene is already registered under build index " +
                                          std::to_string(buildIndex));
    }
    definitions_.emplace(buildIndex, std::move(definition));
}

rx::Observable<rx::Unit> SceneManager::LoadScene(int buildIndex) {
    return Enqueue(Kind::Load, buildIndex);
}

rx::Observable<rx::Unit> SceneManager::UnloadScene(int buildIndex) {
    return Enqueue(Kind::Unload, buildIndex);
}

rx::Observable<rx::Unit> SceneManager::Enqueue(Kind kind, int buildIndex) {
    // The stream holds the manager weakly, so keeping an unsubscribed stream does not prolong the
    // manager's life. Whether it still exists is decided at subscription.
    std::weak_ptr<SceneManager> weak = weak_from_this();
    return rx::Observable<rx::Unit>::Create(
        [weak, kind, buildIndex](const rx::ObserverPtr<rx::Unit>& observer) -> rx::DisposablePtr {
            auto self = weak.lock();
            if (!self) {
                observer->OnError(std::make_exception_ptr(
                    core::InvalidOperationError("The scene manager no longer exists")));
                return nullptr;
            }
            auto operation = std::make_shared<Operation>(Operation{kind, buildIndex, observer});
            self->pending_.push_back(operation);
            // The disposable does not own the operation, so disposing it after the operation has
            // run and been released does nothing.
            std::weak_ptr<Operation> weakOperation = operation;
            return rx::Disposable::Create([weakOperation] {
                if (auto pending = weakOperation.lock()) {
                    pending->observer.reset();  // cancelled: the operation will not run
                }
            });
        });
}

std::size_t SceneManager::RunPending() {
    std::vector<OperationPtr> due;
    // Taking the batch out first lets callbacks append to pending_ without disturbing the loop
    // below.
    due.swap(pending_);
    std::size_t ran = 0;
    for (const auto& operation : due) {
        // Checked when its turn comes, so an operation cancelled by an earlier one in the same
        // batch is skipped. With three due and the second cancelled, the result is 2.
        if (operation->observer) {
            Run(*operation);
            ++ran;
        }
    }
    return ran;
}

// Cancelled operations stay in the vector until the next RunPending, so its size would count too
// many.
std::size_t SceneManager::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(),
                                                  [](const auto& op) { return op->observer != nullptr; }));
}

void SceneManager::Run(Operation& operation) {
    // Taking the observer out first means that a disposal during the operation finds an empty
    // slot: it is too late to cancel, and the result is still delivered.
    rx::ObserverPtr<rx::Unit> observer = std::exchange(operation.observer, nullptr);
    std::exception_ptr error =
        operation.kind == Kind::Load ? Load(operation.buildIndex) : Unload(operation.buildIndex);
    // Delivered after loaded_ has been updated, so a subscriber to a successful load already finds
    // the scene through Find.
    errors_->Run("scene operation subscriber", [&] {
        if (error) {
            observer->OnError(error);
        } else {
            observer->OnNext(rx::Unit{});
            observer->OnCompleted();
        }
    });
}

std::exception_ptr SceneManager::Load(int buildIndex) {
    const SceneDefinition* definition = Definition(buildIndex);
    if (!definition) {
        return Refuse("Cannot load scene " + std::to_string(buildIndex) +
                      ": no scene is registered under this build index");
    }
    if (IsLoaded(buildIndex)) {
        return Refuse("Cannot load " + Label(buildIndex) + ": it is already loaded");
    }
    // The scene joins loaded_ only after build and context start succeed; while the builder runs,
    // IsLoaded still answers false for it.
    auto scene = std::make_shared<LoadedScene>(buildIndex, definition->name);
    try {
        definition->build(*scene);
        // A builder may have started the context itself, so it is started here only if needed.
        if (const auto& context = scene->Context(); context && !context->IsStarted()) {
            context->Start();
        }
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        errors_->Report("loading " + Label(buildIndex), error);
        // This runs the registered teardown on a partly built scene too, so a teardown callback
        // must cope with objects or a context that build never got to make.
        TakeDown(*scene);
        return error;
    }
    // A scene without a context is valid; its entry then has a null ticking handle, which the
    // unload paths check for.
    rx::DisposablePtr ticking = scene->Context() ? ticker_->Add(scene->Context()) : nullptr;
    loaded_.push_back(Entry{std::move(scene), std::move(ticking)});
    return nullptr;
}

std::exception_ptr SceneManager::Unload(int buildIndex) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [buildIndex](const Entry& entry) {
        return entry.scene->BuildIndex() == buildIndex;
    });
    if (it == loaded_.end()) {
        return Refuse("Cannot unload " + Label(buildIndex) + ": it is not loaded");
    }
    // The entry leaves the list before any callback runs, so teardown code sees the scene as not
    // loaded and changes to loaded_ cannot invalidate it.
    Entry entry = std::move(*it);
    loaded_.erase(it);
    if (entry.ticking) {
        // Ticking is withdrawn before teardown and before the context ends.
        entry.ticking->Dispose();
    }
    TakeDown(*entry.scene);
    return nullptr;
}

void SceneManager::UnloadAll() {
    // Subscribers of the dropped operations get neither an error nor a completion from here.
    pending_.clear();
    while (!loaded_.empty()) {
        Entry entry = std::move(loaded_.back());
        loaded_.pop_back();
        if (entry.ticking) {
            entry.ticking->Dispose();
        }
        TakeDown(*entry.scene);
    }
}

// Returns the error instead of throwing it, so that Run can pass it to the subscriber after it has
// been logged.
std::exception_ptr SceneManager::Refuse(const std::string& message) {
    errors_->LogError(message);
    return std::make_exception_ptr(core::InvalidOperationError(message));
}

// Each step has its own guarded run, so a failing teardown callback does not keep the context from
// ending or the objects from being destroyed. The callback runs first because it may still need
// both.
void SceneManager::TakeDown(LoadedScene& scene) {
    const std::string label = Label(scene.BuildIndex());
    const SceneDefinition* definition = Definition(scene.BuildIndex());
    if (definition && definition->teardown) {
        errors_->Run("teardown of " + label, [&] { definition->teardown(scene); });
    }
    if (auto context = scene.Context()) {
        errors_->Run("ending the context of " + label, [&] { context->End(); });
    }
    errors_->Run("destroying the objects of " + label, [&] { scene.Objects().DestroyAll(); });
}

std::vector<int> SceneManager::LoadedScenes() const {
    std::vector<int> indices;
    for (const auto& entry : loaded_) {
        indices.push_back(entry.scene->BuildIndex());
    }
    return indices;
}

std::shared_ptr<LoadedScene> SceneManager::Find(int buildIndex) const {
    for (const auto& entry : loaded_) {
        if (entry.scene->BuildIndex() == buildIndex) {
            return entry.scene;
        }
    }
    return nullptr;
}

// The pointer stays valid while other scenes are registered, since map nodes do not move and
// entries are not erased. Load relies on this when a builder registers more scenes.
const SceneDefinition* SceneManager::Definition(int buildIndex) const {
    auto it = definitions_.find(buildIndex);
    return it == definitions_.end() ? nullptr : &it->second;
}

// Gives "scene 3 (Lobby)", or just "scene 3" when the index is unregistered or its name is empty.
std::string SceneManager::Label(int buildIndex) const {
    const SceneDefinition* definition = Definition(buildIndex);
    std::string label = "scene " + std::to_string(buildIndex);
    if (definition && !definition->name.empty()) {
        label += " (" + definition->name + ")";
    }
    return label;
}

}  // namespace corvalla::platform::engine
