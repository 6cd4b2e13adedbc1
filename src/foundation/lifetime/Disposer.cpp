/*
 * Forwards additions and disposal to one composite group, which alone knows whether the bag has
 * ended; the logger plays no part in either.
 */
#include "foundation/lifetime/Disposer.h"

#include <utility>

namespace corvalla::foundation::lifetime {

Disposer::Disposer(std::shared_ptr<logging::ILogger> logger, DisposerType type, std::string optionalIdentifier)
    : logger_(std::move(logger)), type_(type), optionalIdentifier_(std::move(optionalIdentifier)) {}

void Disposer::Add(platform::rx::DisposablePtr disposable) { group_.Add(std::move(disposable)); }

void Disposer::Dispose() { group_.Dispose(); }

}  // namespace corvalla::foundation::lifetime
