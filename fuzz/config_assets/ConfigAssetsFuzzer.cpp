// Feeds arbitrary bytes as one of the configuration assets (the others as shipped): loading ends
// with the assets or with an InvalidOperationError naming the file, never a crash and never
// another exception.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/ConfigAssets.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace {

namespace fs = std::filesystem;
using corvalla::platform::engine::FileSystem;

constexpr std::array<const char*, 4> kAssets{"SessionConfig.json", "EntranceDoorConfig.json", "AdConfig.json",
                                             "IngameNotificationConfig.json"};

// A directory holding the shipped assets, made once per process.
const fs::path& Directory() {
    static const fs::path directory = [] {
        fs::path made = fs::temp_directory_path() / ("corvalla-fuzz-config-" + std::to_string(::getpid()));
        fs::create_directories(made);
        // Every shipped asset with the files it names (the prepared savegames' folder), so that the
        // one fuzzed is the only one that can fail.
        fs::copy(fs::path(CORVALLA_SOURCE_DIR) / "data" / "config", made,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return made;
    }();
    return directory;
}

// Plain writes: the durable write of the game syncs to the disk, which would slow the fuzzer tenfold.
void Write(const fs::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!stream) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& directory = Directory();
    const fs::path file = directory / kAssets[size % kAssets.size()];
    const std::string shipped = FileSystem::ReadAllText(file).Value();
    Write(file, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        (void)corvalla::app::ConfigAssets::Load(directory);
    } catch (const corvalla::platform::core::InvalidOperationError& error) {
        if (std::string_view(error.what()).find(file.filename().string()) == std::string_view::npos) {
            std::fprintf(stderr, "config fuzz: an error that does not name the file: %s\n", error.what());
            std::abort();
        }
    }
    Write(file, shipped);
    return 0;
}
