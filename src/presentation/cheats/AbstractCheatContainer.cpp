/*
 * Opens a category on the debug console and ties its removal to the given disposer.
 */
#include "presentation/cheats/AbstractCheatContainer.h"

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::cheats {

AbstractCheatContainer::AbstractCheatContainer(platform::engine::debug::IDebugOptions& debugOptions, std::string category,
                                               foundation::lifetime::IDisposer& disposer)
    : options_(debugOptions.AddContainer(std::move(category))) {
    // The callback holds its own shared pointer instead of this, so it still works if the
    // container is destroyed before the disposer runs.
    disposer.Add(platform::rx::Disposable::Create([options = options_] { options->Dispose(); }));
}

}  // namespace corvalla::presentation::cheats
