#pragma once

#include <memory>
#include <string>

#include "foundation/lifetime/DisposerType.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::foundation::lifetime {

// The disposer bag of one context (project, savegame scene, game scene, sub-context).
// Dispose ends every item once, in the order added; if items throw, the rest are still disposed
// and the first error is rethrown. Later additions are disposed at once.
class Disposer final : public IDisposer, public platform::rx::IDisposable {
public:
    // The logger, type and identifier are kept for diagnostics only.
    Disposer(std::shared_ptr<logging::ILogger> logger, DisposerType type, std::string optionalIdentifier);

    void Add(platform::rx::DisposablePtr disposable) override;
    void Dispose() override;

    bool IsDisposed() const { return group_.IsDisposed(); }
    DisposerType Type() const { return type_; }
    const std::string& OptionalIdentifier() const { return optionalIdentifier_; }

private:
    platform::rx::CompositeDisposable group_;
    std::shared_ptr<logging::ILogger> logger_;
    DisposerType type_;
    std::string optionalIdentifier_;
};

}  // namespace corvalla::foundation::lifetime
