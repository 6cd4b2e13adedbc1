/*
 * Checks and stores the save interval for a saver that forwards each save and flush to the file
 * writer; it runs no timer itself.
 */
#include "foundation/savegame/LocalSaver.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {

LocalSaver::LocalSaver(std::shared_ptr<ISavegameFileWriter> writer, int saveIntervalInSeconds)
    : writer_(std::move(writer)),
      interval_(platform::time::TimeSpan::FromTicks(saveIntervalInSeconds *
                                                    platform::time::TimeSpan::TicksPerSecond)) {
    // An interval of 0 or -5 ends construction here, before a caller can read it.
    if (saveIntervalInSeconds < 1) {
        throw platform::core::ArgumentOutOfRangeError(
            "saveIntervalInSeconds",
            fmt::format("A savegame interval must be at least one second, not {0}", saveIntervalInSeconds));
    }
}

}  // namespace corvalla::foundation::savegame
