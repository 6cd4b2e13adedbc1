/*
 * Builds the game clock's settings from JSON, checking the structure on the way down: root, then
 * each range entry, then its minute bounds. Parse and Read differ only in where the JSON comes
 * from and both end in FromJson. The place text grows with each level, so an error points at the
 * innermost object concerned.
 */
#include "shell/design/GameTimeDataSource.h"

#include <fmt/format.h>

#include "foundation/extensions/EnumHelper.h"
#include "shell/design/DesignJson.h"

namespace corvalla::shell::design {

namespace {

// Compares with the enumeration's members because a plain cast would accept any int: the enum has
// a fixed underlying type, so 6 would become a value without a name.
GameTimePhase ReadPhase(const nlohmann::json& entry, std::string_view where) {
    const int value = DesignJson::ReadInt(entry, "Phase", where);
    for (auto phase : foundation::extensions::EnumHelper<GameTimePhase>::Iterator()) {
        if (static_cast<int>(phase) == value) {
            return phase;
        }
    }
    // The bounds in this text are written by hand and have to follow any change to the phases.
    DesignJson::Fail(where, fmt::format("column \"Phase\" must be a GameTimePhase (0 to 5), not {}", value));
}

GameTimeDataSource::GameTimeRange ReadRange(const nlohmann::json& entry, std::string_view where) {
    DesignJson::RequireObject(entry, where);
    DesignJson::RejectUnknownKeys(entry, {"Phase", "MinuteRange"}, where);
    const auto phase = ReadPhase(entry, where);
    const auto& range = DesignJson::RequireObjectMember(entry, "MinuteRange", where);
    const auto rangeWhere = fmt::format("{}.MinuteRange", where);
    DesignJson::RejectUnknownKeys(range, {"From", "To"}, rangeWhere);
    // The two bounds are read as arguments of one call, whose evaluation order is unspecified, so
    // if both are bad either may be the one reported.
    return {phase, foundation::extensions::FloatRange(DesignJson::ReadFloat(range, "From", rangeWhere),
                                                      DesignJson::ReadFloat(range, "To", rangeWhere))};
}

}  // namespace

GameTimeDataSource GameTimeDataSource::FromJson(const nlohmann::json& root, std::string_view source) {
    DesignJson::RequireObject(root, source);
    DesignJson::RejectUnknownKeys(root, {"TickIntervalSeconds", "GameTimeRanges"}, source);
    const float tickIntervalSeconds = DesignJson::ReadFloat(root, "TickIntervalSeconds", source);
    const auto& entries = DesignJson::RequireList(root, "GameTimeRanges", source);
    std::vector<GameTimeRange> ranges;
    ranges.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        ranges.push_back(ReadRange(entries[index], fmt::format("{}: GameTimeRanges[{}]", source, index)));
    }
    // The ranges keep the order of the file, which decides between overlapping ones. They are not
    // checked for gaps or overlaps, and an empty list is accepted.
    return {tickIntervalSeconds, std::move(ranges)};
}

GameTimeDataSource GameTimeDataSource::Parse(std::string_view text, std::string_view source) {
    return FromJson(DesignJson::Parse(text, source), source);
}

GameTimeDataSource GameTimeDataSource::Read(const std::filesystem::path& file) {
    return FromJson(DesignJson::ReadFile(file), file.string());
}

}  // namespace corvalla::shell::design
