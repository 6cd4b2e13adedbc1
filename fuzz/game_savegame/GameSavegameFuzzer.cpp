// Feeds arbitrary bytes as a savegame text through the game's own reading of it: the load chain
// (parse, version check, migration to the current version), then the game's factory with its shape
// check, its repairs and its structure and range check against the shipped design data. Whatever
// the input, the answer is a savegame or a load error, never a crash; a savegame that passes must
// need no further repair, must pass the check again, and must load back unchanged once written.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/promises/Promise.h"
#include "foundation/savegame/LoadErrorLog.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/NonFiniteNumberError.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/TextSavegameFetcher.h"
#include "platform/time/DateTime.h"
#include "shell/ShellTestSupport.h"
#include "shell/savegame/CurrentSavegameVersionProvider.h"
#include "shell/savegame/SavegameFactory.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/SavegameRepair.h"
#include "shell/savegame/SavegameStructure.h"
#include "shell/savegame/ShippedDesignData.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/services/time/ApplicationTimeSavegameFactory.h"

namespace {

using namespace corvalla;
using namespace corvalla::shell::savegame;
using foundation::savegame::LoadErrorPtr;
using foundation::savegame::SavegameJsonObject;

// Aborting is how a broken rule reaches the fuzzer: it counts the abort as a crash and keeps the
// input. The detail is cut to 4000 bytes, so a large savegame does not flood the output.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "game savegame fuzz: %s\n%s\n", what, detail.substr(0, 4000).c_str());
    std::abort();
}

// Members are initialised in the order they are declared, and later ones read earlier ones:
// designData and factory need design, factory needs version and parser, loader needs version. Keep
// that order when adding or moving a member.
struct Reader {
    const testing::ShippedDesignData& design = testing::Shipped();
    SavegameDesignData designData{design.restaurant, design.staff,    design.rooms,
                                  design.diningRoom, design.cleaning, design.kitchen,
                                  design.lobby,      design.power,    design.bathroom};
    std::shared_ptr<CurrentSavegameVersionProvider> version =
        std::make_shared<CurrentSavegameVersionProvider>();
    std::shared_ptr<SavegameJsonParser> parser =
        std::make_shared<SavegameJsonParser>(std::make_shared<json::JsonSerializerSettingsProvider>(
            std::make_shared<json::JsonConvertersProvider>()));
    // The scheduler is built for a fixed moment, noon UTC on 1 June 2025, and not from the real
    // clock, so that an input found today can be replayed later under the same conditions.
    SavegameFactory factory{
        version,
        std::make_shared<shell::services::time::ApplicationTimeSavegameFactory>(shell::testing::SchedulerAt(
            platform::time::DateTime(2025, 6, 1, 12, 0, 0, platform::time::DateTimeKind::Utc))),
        parser,
        design.restaurant,
        design.staff,
        design.rooms,
        design.diningRoom,
        design.cleaning,
        design.kitchen,
        design.lobby,
        design.power,
        design.bathroom};
    // Loader and factory share one version provider, so both judge a text against the same current
    // version. The list of migrations is empty here.
    foundation::savegame::SavegameLoader loader{
        version, std::make_shared<foundation::savegame::MigrationObjectCreator>(),
        std::make_shared<foundation::savegame::MigrationService>(
            std::vector<std::shared_ptr<foundation::savegame::IMigration>>{}, version)};
    foundation::savegame::TextSavegameFetcher fetcher{
        std::make_shared<foundation::savegame::SavegameFetcherUtility>()};

    // The loaded savegame, or nothing with the error checked.
    std::optional<LoadedSavegame> Load(const std::string& text) {
        // The factory runs on the text the loader accepted, and the resulting promise stands for
        // both stages, so the handlers below see an error from either one.
        auto created = foundation::promises::Promise::ThenContinueWith(
            loader.LoadSavegame(fetcher, text),
            [this](const SavegameJsonObject& json) { return factory.Create(json); });
        std::optional<LoadedSavegame> loaded;
        bool rejected = false;
        // Both handlers write to locals of this call by reference, so the promise has to settle
        // before Load returns. The check after it relies on this too.
        created->Then([&](const LoadedSavegame& value) { loaded = value; },
                      [&](const LoadErrorPtr& error) {
                          rejected = true;
                          // The log line stays short whatever the file holds.
                          if (foundation::savegame::LoadErrorLog::LogLine(*error).size() > 8192) {
                              Fail("a load error quotes too much",
                                   foundation::savegame::LoadErrorLog::LogLine(*error));
                          }
                      });
        // The two flags must differ. Both false means that no handler ran and the promise is still
        // pending; both true means that it delivered a value and an error.
        if (loaded.has_value() == rejected) {
            Fail("the load must settle exactly once", text);
        }
        return loaded;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and reused for all later ones, which saves setting up the design
    // data and the services on every run.
    static Reader reader;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto loaded = reader.Load(text);
    // A rejected text is a good outcome, and Load has already checked the length of its log line.
    if (!loaded) {
        return 0;
    }
    // The checks below work on a copy, which is also what gets written and compared at the end.
    Savegame savegame = *loaded->savegame;
    // The factory has already applied its repairs, so a second pass over the result must find
    // nothing to do. If it does, the first repair it lists is reported.
    if (const auto more = SavegameRepair::Apply(savegame, reader.designData); !more.empty()) {
        Fail("a repaired savegame needs another repair", more.front());
    }
    try {
        SavegameStructure::Check(savegame, reader.designData);
    } catch (const std::exception& error) {
        Fail("a loaded savegame fails its own check", error.what());
    }
    std::string written;
    try {
        // JSON has no form for infinity or NaN, so the parser refuses them. Loading must therefore
        // have kept such numbers out of the savegame.
        written = reader.parser->ToJson(savegame);
    } catch (const foundation::savegame::NonFiniteNumberError&) {
        Fail("a loaded savegame cannot be written", text);
    }
    const auto reloaded = reader.Load(written);
    // The order matters: an empty result is caught before it is dereferenced. Repairs are allowed
    // on the first load but not on this one, because the written text already contains their
    // outcome.
    if (!reloaded || !(*reloaded->savegame == savegame) || !reloaded->repairs.empty()) {
        Fail("a savegame we wrote must load back unchanged", written);
    }
    return 0;
}
