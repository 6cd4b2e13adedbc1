/*
 * Reads the build panel's icons and room order from JSON and answers lookups on them. ReadEnum
 * accepts only numbers that are members of the enum, and ReadIcons uses it to build one map per
 * item type. The constructor then rejects a sort order with repeats. Missing icons are not noticed
 * while loading; they surface when a getter is asked for one.
 */
#include "presentation/management/BuildItemsConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::management {
namespace {

using platform::core::InvalidOperationError;

// Converts a JSON number to an enum member. The label in what goes into the error messages, so
// they tell which value was wrong.
template <class TEnum>
TEnum ReadEnum(const nlohmann::json& value, const char* what) {
    // Strings and fractions are refused here; 5 passes, while "5" and 5.0 do not.
    if (!value.is_number_integer()) {
        throw InvalidOperationError(std::string(what) + " must be a whole number");
    }
    int number = value.get<int>();
    const auto& members = foundation::extensions::EnumHelper<TEnum>::Iterator();
    // A cast alone would accept any number, so the result is looked up among the enum's listed
    // members.
    if (std::find(members.begin(), members.end(), static_cast<TEnum>(number)) == members.end()) {
        throw InvalidOperationError(std::string(what) + " " + std::to_string(number) + " is not known");
    }
    return static_cast<TEnum>(number);
}

// Shared by the table and area lists. key names the list and typeKey the field holding the enum
// value; both are also used in the messages.
template <class TEnum>
std::map<TEnum, std::string> ReadIcons(const nlohmann::json& list, const char* key, const char* typeKey) {
    if (!list.is_array()) {
        throw InvalidOperationError(std::string("\"") + key + "\" must be a list");
    }
    std::map<TEnum, std::string> icons;
    for (const auto& item : list) {
        // A size of 2 with both keys present leaves no room for a further key, so a misspelt or
        // extra field is reported and not ignored.
        if (!item.is_object() || item.size() != 2 || !item.contains(typeKey) || !item.contains("Icon")) {
            throw InvalidOperationError(std::string("each of \"") + key + "\" needs exactly \"" + typeKey +
                                        "\" and \"Icon\"");
        }
        TEnum type = ReadEnum<TEnum>(item.at(typeKey), typeKey);
        const auto& icon = item.at("Icon");
        if (!icon.is_string() || icon.get<std::string>().empty()) {
            throw InvalidOperationError(std::string("\"Icon\" of \"") + key + "\" must be a sprite name");
        }
        // emplace does not replace an existing entry, so a second icon for the same type is caught
        // here.
        if (!icons.emplace(type, icon.get<std::string>()).second) {
            throw InvalidOperationError(std::string("\"") + key + "\" lists " + typeKey + " " +
                                        std::to_string(static_cast<int>(type)) + " twice");
        }
    }
    return icons;
}

}  // namespace

// The repeat check sits here and not in FromJson, so it also covers configs built directly from
// maps. It walks the member because the parameter has been moved from.
BuildItemsConfig::BuildItemsConfig(std::map<world::dining_room::TableType, std::string> tableIcons,
                                   std::map<world::AreaType, std::string> areaIcons,
                                   std::vector<world::AreaType> areaTypeSortOrder)
    : tableIcons_(std::move(tableIcons)), areaIcons_(std::move(areaIcons)), areaTypeSortOrder_(std::move(areaTypeSortOrder)) {
    std::set<world::AreaType> seen;
    for (world::AreaType area : areaTypeSortOrder_) {
        if (!seen.insert(area).second) {
            throw InvalidOperationError("\"AreaTypeSortOrder\" names area " + std::to_string(static_cast<int>(area)) +
                                        " twice");
        }
    }
}

// All three keys are required: at() throws the JSON library's own exception when one is missing.
// An empty list is accepted for each.
BuildItemsConfig BuildItemsConfig::FromJson(const nlohmann::json& document) {
    const auto& order = document.at("AreaTypeSortOrder");
    if (!order.is_array()) {
        throw InvalidOperationError("\"AreaTypeSortOrder\" must be a list");
    }
    std::vector<world::AreaType> sortOrder;
    for (const auto& value : order) {
        sortOrder.push_back(ReadEnum<world::AreaType>(value, "AreaType"));
    }
    return BuildItemsConfig(
        ReadIcons<world::dining_room::TableType>(document.at("TableItemSettings"), "TableItemSettings", "TableType"),
        ReadIcons<world::AreaType>(document.at("AreaItemSettings"), "AreaItemSettings", "AreaType"), std::move(sortOrder));
}

// The place is the zero-based index: with the order [5, 8], area 8 gives 1 and area 12 gives -1.
// In an ascending sort, unlisted areas would thus come before listed ones.
int BuildItemsConfig::GetSortOrderForAreaType(world::AreaType areaType) const {
    auto found = std::find(areaTypeSortOrder_.begin(), areaTypeSortOrder_.end(), areaType);
    return found == areaTypeSortOrder_.end() ? -1 : static_cast<int>(found - areaTypeSortOrder_.begin());
}

// The returned reference points into the map and is valid as long as this config.
const std::string& BuildItemsConfig::GetAreaIconSprite(world::AreaType areaType) const {
    auto found = areaIcons_.find(areaType);
    if (found == areaIcons_.end()) {
        throw platform::core::ArgumentNullError("No item setting found for area type: " +
                                                std::to_string(static_cast<int>(areaType)));
    }
    return found->second;
}

const std::string& BuildItemsConfig::GetTableIconSprite(world::dining_room::TableType tableType) const {
    auto found = tableIcons_.find(tableType);
    if (found == tableIcons_.end()) {
        throw platform::core::ArgumentNullError("No item setting found for table type: " +
                                                std::to_string(static_cast<int>(tableType)));
    }
    return found->second;
}

}  // namespace corvalla::presentation::management
