#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ContextTicker.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/LoadedScene.h"
#include "platform/engine/SceneDefinition.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::platform::engine {

// Scenes by build index, loaded additively and asynchronously.
//
// LoadScene and UnloadScene are cold: nothing happens until the stream is subscribed, and each
// subscription runs the operation once. The operation runs in the scene phase of a later frame
// (never inside Subscribe); operations run strictly in subscription order, and one subscribed
// while the scene phase runs (a chain's next step) waits for the next frame. On success the
// stream emits one Unit and completes; disposing the subscription before the operation ran
// cancels it.
//
// Failures are delivered through the stream (OnError) and logged at Error, never thrown:
// loading an unknown or already loaded scene, unloading a scene that is not loaded, a builder
// that throws (its partly built scene is taken down again). A teardown that throws is logged;
// the scene is unloaded regardless.
//
// Unloading: the teardown callback, then the context ends (dispose hooks, disposer bag), then
// the objects are destroyed.
class SceneManager : public std::enable_shared_from_this<SceneManager> {
public:
    SceneManager(std::shared_ptr<ErrorBoundary> errors, std::shared_ptr<ContextTicker> ticker);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Throws ArgumentOutOfRangeError for a negative index, ArgumentNullError without a build
    // function, InvalidOperationError for an index already registered.
    void Register(int buildIndex, SceneDefinition definition);
    bool IsRegistered(int buildIndex) const { return definitions_.contains(buildIndex); }

    rx::Observable<rx::Unit> LoadScene(int buildIndex);
    rx::Observable<rx::Unit> UnloadScene(int buildIndex);

    bool IsLoaded(int buildIndex) const { return Find(buildIndex) != nullptr; }
    // Build indices of the loaded scenes, in load order.
    std::vector<int> LoadedScenes() const;
    // The loaded scene, or null.
    std::shared_ptr<LoadedScene> Find(int buildIndex) const;

    // The frame loop's scene phase: runs the operations subscribed before it; returns how many ran.
    std::size_t RunPending();
    std::size_t PendingCount() const;

    // Unloads every loaded scene at once, the newest first (shutdown). Pending operations are
    // dropped.
    void UnloadAll();

private:
    enum class Kind : int { Load = 0, Unload = 1 };
    struct Operation {
        Kind kind;
        int buildIndex;
        rx::ObserverPtr<rx::Unit> observer;  // empty once cancelled
    };
    using OperationPtr = std::shared_ptr<Operation>;

    rx::Observable<rx::Unit> Enqueue(Kind kind, int buildIndex);
    void Run(Operation& operation);
    // Each returns the error to deliver, or null on success.
    std::exception_ptr Load(int buildIndex);
    std::exception_ptr Unload(int buildIndex);
    std::exception_ptr Refuse(const std::string& message);
    void TakeDown(LoadedScene& scene);
    const SceneDefinition* Definition(int buildIndex) const;
    std::string Label(int buildIndex) const;

    struct Entry {
        std::shared_ptr<LoadedScene> scene;
        rx::DisposablePtr ticking;
    };

    std::shared_ptr<ErrorBoundary> errors_;
    std::shared_ptr<ContextTicker> ticker_;
    std::map<int, SceneDefinition> definitions_;
    std::vector<Entry> loaded_;  // in load order
    std::vector<OperationPtr> pending_;
};

}  // namespace corvalla::platform::engine
