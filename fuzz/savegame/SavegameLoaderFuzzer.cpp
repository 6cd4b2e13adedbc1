// Feeds arbitrary bytes as a savegame text through the whole load chain: parse, version check,
// migrations 2 and 3, and reading a small savegame record from the migrated text. Whatever the
// input, the chain must answer with a savegame or a load error, never crash; an error's crash
// report must stay short; and a savegame that loads and can be written again must load back
// unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/savegame/ISavegameJsonParser.h"
#include "foundation/savegame/LoadErrorLog.h"
#include "foundation/savegame/LoadErrorText.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/NonFiniteNumberError.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/TextSavegameFetcher.h"

namespace {

using namespace corvalla::foundation::savegame;
using Json = SavegameJsonText::Json;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "savegame fuzz: %s\n%s\n", what, detail.c_str());
    std::abort();
}

class CurrentVersion final : public ICurrentSavegameVersionProvider {
public:
    int Version() const override { return 3; }
};

// 2: raises "Cash" by one and walks the children (views of views); 3: marks "Name".
class RaiseCash final : public IMigration {
public:
    int Number() const override { return 2; }
    JsonMigrationObject Migrate(JsonMigrationObject data) override {
        data.Set("Cash", data.Get<double>("Cash") + 1.0);
        for (const JsonMigrationObject& member : data.Children()) {
            for (const JsonMigrationObject& value : member.Children()) {
                (void)value.Children().size();
            }
        }
        return data;
    }
};

class MarkName final : public IMigration {
public:
    int Number() const override { return 3; }
    JsonMigrationObject Migrate(JsonMigrationObject data) override {
        data.Set("Name", data.Get<std::string>("Name") + "!");
        return data;
    }
};

struct Record final : ISavegame {
    std::string id;
    int version = 0;
    double cash = 0;
    std::string name;
    std::vector<std::int64_t> items;

    bool operator==(const Record& other) const {
        return id == other.id && version == other.version && cash == other.cash && name == other.name &&
               items == other.items;
    }
};

// {"Id", "Version", "Data": {"Cash", "Name", "Items": [whole numbers]}}; strict about types.
class RecordParser final : public ISavegameJsonParser {
public:
    Json Serialize(const ISavegame& savegame) const override {
        const auto& record = dynamic_cast<const Record&>(savegame);
        return Json{{"Id", record.id},
                    {"Version", record.version},
                    {"Data", Json{{"Cash", record.cash}, {"Name", record.name}, {"Items", record.items}}}};
    }

    std::shared_ptr<ISavegame> Deserialize(const std::string& jsonString) const override {
        const Json root = SavegameJsonText::Parse(jsonString);
        auto record = std::make_shared<Record>();
        record->id = root.at("Id").get<std::string>();
        record->version = SavegameFetcherUtility::ReadVersion(root);
        const Json& data = root.at("Data");
        record->cash = data.at("Cash").get<double>();
        record->name = data.at("Name").get<std::string>();
        for (const Json& item : data.at("Items")) {
            if (!item.is_number_integer() ||
                (item.is_number_unsigned() && item.get<std::uint64_t>() > INT64_MAX)) {
                throw std::invalid_argument("An item must be a whole number.");
            }
            record->items.push_back(item.get<std::int64_t>());
        }
        return record;
    }
};

struct Chain {
    std::shared_ptr<CurrentVersion> version = std::make_shared<CurrentVersion>();
    SavegameLoader loader{version, std::make_shared<MigrationObjectCreator>(),
                          std::make_shared<MigrationService>(
                              std::vector<std::shared_ptr<IMigration>>{std::make_shared<MarkName>(),
                                                                       std::make_shared<RaiseCash>()},
                              version)};
    TextSavegameFetcher fetcher{std::make_shared<SavegameFetcherUtility>()};
    RecordParser parser;

    // The migrated and read savegame, or the load error.
    std::shared_ptr<Record> Load(const std::string& text, LoadErrorPtr& error) {
        std::optional<SavegameJsonObject> migrated;
        loader.LoadSavegame(fetcher, text)
            ->Then([&](const SavegameJsonObject& value) { migrated = value; },
                   [&](const LoadErrorPtr& reason) { error = reason; });
        if (migrated.has_value() == (error != nullptr)) {
            Fail("the load chain must settle exactly once", text);
        }
        if (!migrated) {
            return nullptr;
        }
        if (migrated->Version() != version->Version()) {
            Fail("a loaded savegame must stand at the current version", migrated->JsonString());
        }
        try {
            return parser.FromJson<Record>(migrated->JsonString());
        } catch (const std::exception&) {
            return nullptr;  // the records do not fit: the game starts a new game
        }
    }
};

void CheckError(const ILoadError& error) {
    // At most a few quotations of 2 KB each, plus our own words.
    constexpr std::size_t bound = 4 * (LoadErrorText::MaxCrashReportQuoteBytes + 64) + 512;
    if (error.Text().empty() || error.CrashReportText().size() > bound) {
        Fail("a load error needs a text and a short crash report", error.CrashReportText());
    }
    (void)LoadErrorLog::LogLine(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Chain chain;
    const std::string text(reinterpret_cast<const char*>(data), size);

    LoadErrorPtr error;
    const std::shared_ptr<Record> loaded = chain.Load(text, error);
    if (error) {
        CheckError(*error);
    }
    if (!loaded) {
        return 0;
    }

    std::string written;
    try {
        written = chain.parser.ToJson(*loaded);
    } catch (const NonFiniteNumberError&) {
        return 0;  // refused rather than written damaged ("1e999" reads as infinity)
    }
    LoadErrorPtr reloadError;
    const std::shared_ptr<Record> reloaded = chain.Load(written, reloadError);
    if (!reloaded || !(*reloaded == *loaded)) {
        Fail("a savegame we wrote must load back unchanged", written);
    }
    return 0;
}
