#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "foundation/savegame/LoadError.h"

namespace corvalla::foundation::savegame {

// Loading the savegame failed outside one of the named steps, or its version is too high.
class SavegameLoadingError final : public LoadError {
public:
    // Anything unforeseen that a load step threw. Reason Unknown.
    explicit SavegameLoadingError(std::exception_ptr exception)
        : LoadError(LoadErrorReason::Unknown, LoadErrorText("Unhandled error while loading the savegame:"),
                    std::move(exception)) {}

    // The stored version is above what this build can migrate; the whole text is quoted.
    // Reason SavegameVersionTooHigh.
    static std::shared_ptr<const SavegameLoadingError> SavegameVersionTooHigh(int version, int maxVersion,
                                                                              std::string_view json);

private:
    SavegameLoadingError(LoadErrorReason reason, LoadErrorText text)
        : LoadError(reason, std::move(text), nullptr) {}
};

}  // namespace corvalla::foundation::savegame
