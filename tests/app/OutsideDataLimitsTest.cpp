/*
 * Gives each reader the same hostile files and expects a short error naming the file instead of a
 * crash or an endless read. Readers() wraps every loader in one signature and turns its own way of
 * failing, be it a typed exception, log lines, an error field or an empty atlas, into a string, so
 * that one double loop covers all pairs. A second test takes a well-formed design table whose
 * number is out of range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/layout/LayoutError.h"
#include "actors/layout/WorldLayoutLoader.h"
#include "app/ConfigAssets.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableReader.h"
#include "shell/design/KitchenEntity.h"

// Every reader of data from outside the program against files that must not crash it or keep it
// reading: JSON nested 100,000 deep, a link to /dev/zero, a number beyond a double.
namespace corvalla::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The reader's error message for the file, or "" when it read the file without one.
using Reader = std::function<std::string(const fs::path& file)>;

// The name is more than a label: the loop compares it with "sprite atlas" to leave out the check
// of the reason, so renaming that entry changes what is checked.
struct NamedReader {
    const char* name;
    const char* fileName;  // what the reader is given to read
    Reader read;
};

// A wrapper that catches does so for one error type, the one its loader reports bad data with. Any
// other exception escapes to GoogleTest and fails the test, and a read that succeeds returns "",
// which fails the search for the file's name.
std::vector<NamedReader> Readers() {
    return {
        {"design table", "KitchenEntity.json",
         [](const fs::path& file) -> std::string {
             try {
                 shell::design::DesignTableReader::ReadTable<shell::design::KitchenEntity>(file);
             } catch (const shell::design::DesignTableError& error) {
                 return error.what();
             }
             return "";
         }},
        {"layout", "layout.json",
         [](const fs::path& file) -> std::string {
             try {
                 actors::layout::WorldLayoutLoader::LoadFile(file);
             } catch (const actors::layout::LayoutError& error) {
                 return error.what();
             }
             return "";
         }},
        {"configuration asset", "SessionConfig.json",
         [](const fs::path& file) -> std::string {
             // The shipped assets beside the hostile one, so only it can fail.
             const fs::path shipped = fs::path(CORVALLA_SOURCE_DIR) / "data" / "config";
             // The hostile file is made before the reader runs, so a shipped entry of the same
             // name has to be skipped: fs::copy without an overwrite option reports an error when
             // the target exists.
             for (const auto& entry : fs::directory_iterator(shipped)) {
                 const auto target = file.parent_path() / entry.path().filename();
                 if (target != file) {
                     fs::copy(entry.path(), target, fs::copy_options::recursive);
                 }
             }
             try {
                 ConfigAssets::Load(file.parent_path());
             } catch (const platform::core::InvalidOperationError& error) {
                 return error.what();
             }
             return "";
         }},
        {"preferences", "preferences.json",
         [](const fs::path& file) -> std::string {
             auto log = std::make_shared<platform::engine::MemoryLogSink>();
             // Construction alone has to read the file, since the log is collected right
             // afterwards without another call on the store.
             platform::engine::PreferenceStore store(file, log);
             std::string text;
             for (const auto& line : log->Lines()) {
                 text += line.message + "\n";
             }
             return text;
         }},
        {"skeleton", "person.json",
         [](const fs::path& file) { return platform::skeleton::SkeletonLoader::LoadFile(file).error; }},
        {"sprite atlas", "Ui.atlas.json",
         [](const fs::path& file) -> std::string {
             auto renderer = platform::render::Renderer::CreateHeadless(16, 16);
             platform::render::TextureCache textures(renderer);
             // The wrapper adds the file's name itself, so for the atlas the name check means that
             // a non-null atlas without sprites came back; a null or filled one gives "" and
             // fails.
             const auto atlas = platform::render::SpriteAtlasLoader::Load(textures, file.string());
             // The atlas logs to SDL's log; what matters here is that an empty atlas came back.
             return atlas && atlas->Count() == 0 ? file.string() + ": empty atlas" : "";
         }},
    };
}

// Deep(3) is "[[[]]]". The brackets balance, so the JSON is well formed and its depth is the one
// thing to refuse.
std::string Deep(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(OutsideDataLimitsTest, EveryReaderRefusesHostileFilesWithAMessageNamingTheFile) {
    struct Hostile {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;  // a part of the message, where the reader gives one
    };
    const std::vector<Hostile> files = {
        {"JSON nested 100,000 deep",
         [](const fs::path& file) {
             // ASSERT_TRUE returns from this lambda only; the failure is recorded, but the loop
             // still goes on to read the file.
             ASSERT_TRUE(
                 platform::engine::FileSystem::WriteAllTextAtomic(file, "{\"Params\":" + Deep(100000) + "}"));
         },
         "deeper than 64 levels"},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "not a regular file"},
        {"a directory", [](const fs::path& file) { fs::create_directories(file); }, "not a regular file"},
    };
    // Six readers times three files make 18 pairs; the trace names the pair that failed.
    for (const auto& reader : Readers()) {
        for (const auto& hostile : files) {
            SCOPED_TRACE(std::string(reader.name) + ", " + hostile.name);
            // A new directory for each pair, because create_symlink fails on a path that exists
            // and the configuration reader leaves copies of the shipped assets beside its file.
            foundation::savegame::testing::TempDirectory directory;
            const fs::path file = directory.Path() / reader.fileName;
            hostile.make(file);
            const std::string message = reader.read(file);
            EXPECT_THAT(message, HasSubstr(file.string()));
            if (std::string(reader.name) != "sprite atlas") {
                EXPECT_THAT(message, HasSubstr(hostile.reason));
            }
            // The message must not echo the input: the nested file alone holds 200,000 brackets.
            EXPECT_LT(message.size(), 4000u);
        }
    }
}

// 1e309 is valid JSON, but the largest double is about 1.8e308. The message has to quote the
// number as the file spells it, which a value already turned into infinity could no longer give.
TEST(OutsideDataLimitsTest, ANumberBeyondADoubleInADesignTableNamesTheFileAndTheColumn) {
    foundation::savegame::testing::TempDirectory directory;
    const fs::path file = directory.Path() / "KitchenEntity.json";
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
        file,
        R"({"Params": [{"AreaId": 3, "ComponentId": 1, "Level": 0, "CostType": 0, "UpgradeCost": 1e309}]})"));
    try {
        shell::design::DesignTableReader::ReadTable<shell::design::KitchenEntity>(file);
        // Reached only when ReadTable returns; without it a table that was accepted would let the
        // test pass with nothing checked.
        ADD_FAILURE() << "read";
    } catch (const shell::design::DesignTableError& error) {
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
        EXPECT_THAT(error.what(), HasSubstr("column \"UpgradeCost\" holds 1e309")) << error.what();
    }
}

}  // namespace
}  // namespace corvalla::app
