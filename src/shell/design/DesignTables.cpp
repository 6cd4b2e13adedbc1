/*
 * Fills one DesignTables value from a directory of JSON files. Load walks the asset tuple in its
 * declared order and passes each slot's type to ReadAsset, which picks the matching reader.
 * Failure messages are gathered along the way and thrown together once the walk is over.
 */
#include "shell/design/DesignTables.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableReader.h"

namespace corvalla::shell::design {

namespace {

template <typename TAsset>
TAsset ReadAsset(const std::filesystem::path& file) {
    // The game-time source has no list of rows to map by columns, so it brings its own reader.
    if constexpr (std::is_same_v<TAsset, GameTimeDataSource>) {
        return GameTimeDataSource::Read(file);
    } else {
        return DesignTableReader::ReadTable<TAsset>(file);
    }
}

}  // namespace

DesignTables DesignTables::Load(const std::filesystem::path& directory) {
    DesignTables tables;
    std::vector<std::string> failures;
    std::apply(
        [&](auto&... asset) {
            auto load = [&](auto& target) {
                using TAsset = std::decay_t<decltype(target)>;
                // Only DesignTableError is collected; another kind of exception ends the load at
                // once. A slot whose read failed keeps its default value, which no caller sees
                // because the check after the walk throws.
                try {
                    target = ReadAsset<TAsset>(directory / fmt::format("{}.json", TAsset::Name));
                } catch (const DesignTableError& error) {
                    failures.emplace_back(error.what());
                }
            };
            (load(asset), ...);
        },
        tables.assets_);
    if (!failures.empty()) {
        throw DesignTableError(fmt::format("{} design asset(s) could not be loaded:\n{}", failures.size(),
                                           fmt::join(failures, "\n")));
    }
    return tables;
}

}  // namespace corvalla::shell::design
