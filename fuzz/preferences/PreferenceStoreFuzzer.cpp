// Feeds arbitrary bytes as the preferences file: the store starts with what it can read of it
// (a broken file is moved aside), never crashes, and what it then saves reads back the same.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using namespace corvalla::platform::engine;

const fs::path& Directory() {
    static const fs::path directory = [] {
        fs::path made =
            fs::temp_directory_path() / ("corvalla-fuzz-preferences-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& directory = Directory();
    fs::remove_all(directory);
    fs::create_directories(directory);
    const fs::path file = directory / "preferences.json";
    {
        // A plain write: the durable write of the game syncs to the disk, which would slow the fuzzer.
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto log = std::make_shared<MemoryLogSink>();
    PreferenceStore store(file, log);
    store.SetInt("Fuzz.Written", 1);
    if (!store.Save()) {
        std::fprintf(stderr, "preferences fuzz: the store could not save\n");
        std::abort();
    }
    const std::string saved = FileSystem::ReadAllText(file).Value();
    PreferenceStore reread(file, log);
    if (reread.GetInt("Fuzz.Written") != 1) {
        std::abort();
    }
    if (!reread.Save() || FileSystem::ReadAllText(file).Value() != saved) {
        std::fprintf(stderr, "preferences fuzz: a saved file does not read back the same\n%s\n",
                     saved.c_str());
        std::abort();
    }
    return 0;
}
