#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"

namespace corvalla::shell::views {

// Reusable views of one template: spawned views are active, free ones inactive in the pool.
template <class TView>
class IViewPool {
public:
    virtual ~IViewPool() = default;

    // True unless view is one of the pool's free instances.
    virtual bool IsSpawned(const std::shared_ptr<TView>& view) const = 0;
    // Returns a spawned view of this pool to it. A null, destroyed or free view is left alone; a
    // view that never came from this pool is refused with a log line.
    virtual void DespawnIfSpawned(const std::shared_ptr<TView>& view) = 0;
    // A free instance (a new one when none is free), reset and activated; it returns to the pool
    // when disposer ends unless it was returned earlier.
    virtual std::shared_ptr<TView> Spawn(foundation::lifetime::IDisposer& disposer) = 0;
};

}  // namespace corvalla::shell::views
