#pragma once

#include <filesystem>

#include "platform/engine/FileResult.h"

namespace corvalla::platform::engine {

// Finds out whether files can be written in a folder by writing one: permissions, a read-only
// file system, a full disk, a path through a regular file and the like all show up at once,
// where asking about permission bits would miss most of them (and all of them for root). The
// probe file is removed again.
class WritableDirectory {
public:
    // Creates the folder (and its parents) when missing, then probes it.
    static FileResult<void> Ensure(const std::filesystem::path& directory);
    // Probes an existing folder; a missing one is an error.
    static FileResult<void> Probe(const std::filesystem::path& directory);
};

}  // namespace corvalla::platform::engine
