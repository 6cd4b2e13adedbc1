/*
 * Turns a folder of JSON assets into typed, shared configuration objects and refuses the whole set
 * when one of them is wrong. Load hands each asset's path to its reader, which gets the parsed
 * object from ReadObject, takes single values through helpers such as ReadInt, ReadText and
 * ReadColor, and builds the config from them. Keys and JSON types are checked here, while several
 * value rules are left to the configs' own constructors or Validate. A reader reports trouble by
 * throwing; Load catches that, notes it under the file's path, goes on with the next asset and
 * throws once at the end. The readers share no changing state, so their order decides just the
 * order of the failure lines.
 */
#include "app/ConfigAssets.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/BoundedInput.h"
#include "platform/core/Errors.h"
#include "platform/core/TextExcerpt.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::app {

namespace {

using Json = nlohmann::json;

// The asset's JSON object, with exactly the given keys.
Json ReadObject(const std::filesystem::path& file, const std::set<std::string>& keys) {
    using platform::core::BoundedInput;
    // The read takes a size limit, and a failure comes back as a result and not as an exception.
    // It is turned into a throw here so that the callers have one way of failing to deal with.
    auto text = platform::engine::FileSystem::ReadAllText(file, BoundedInput::MaxDataFileBytes);
    if (!text) {
        throw platform::core::InvalidOperationError("cannot be read: " + text.Error().message);
    }
    // The depth is measured on the raw text, so a text that nests too deeply is refused before the
    // parser builds a tree from it.
    if (BoundedInput::JsonNestsDeeperThan(text.Value())) {
        throw platform::core::InvalidOperationError("is not a configuration asset: " +
                                                    BoundedInput::TooDeepText());
    }
    // Declared outside the try block because the checks after it still need the document.
    Json document;
    try {
        document = Json::parse(text.Value());
    } catch (const nlohmann::json::exception& error) {
        // The parser's message can quote parts of the file, so an excerpt of it goes into the
        // error and not the whole text.
        throw platform::core::InvalidOperationError("is not valid JSON (" +
                                                    platform::core::TextExcerpt::Of(error.what(), 200) + ")");
    }
    // An array, a number or a bare text is valid JSON too, but the key checks below make sense for
    // an object alone.
    if (!document.is_object()) {
        throw platform::core::InvalidOperationError("is not a JSON object");
    }
    // This loop and the next make the key set exact: the first refuses what is not expected, the
    // second what is missing. With the keys "EmptySprite" and "FullSprite", a misspelt "FullSprit"
    // already fails here as an unknown key, which names the typo itself and not just the key that
    // is absent because of it.
    for (const auto& [key, value] : document.items()) {
        if (!keys.contains(key)) {
            throw platform::core::InvalidOperationError("has an unknown key \"" + key + "\"");
        }
    }
    // After this loop the readers may call at() on any key they listed without the risk of a
    // missing key.
    for (const auto& key : keys) {
        if (!document.contains(key)) {
            throw platform::core::InvalidOperationError("lacks the key \"" + key + "\"");
        }
    }
    // Returned by value. The readers keep it in a local variable, since the references they take
    // with at() point into it.
    return document;
}

// Tells whole numbers apart by how the parser stored them: 30 is accepted, while 30.0 is a
// floating-point value and is refused although it has no fraction. The range is not looked at; a
// caller that needs one checks it afterwards, as ReadDataPlatformConfig does for its two limits.
int ReadInt(const Json& document, const std::string& key) {
    const Json& value = document.at(key);
    if (!value.is_number_integer()) {
        throw platform::core::InvalidOperationError("\"" + key + "\" must be a whole number");
    }
    return value.get<int>();
}

// Takes whole and fractional numbers alike, so 5 and 5.0 both give 5.0, and a number written as a
// text is refused. Callers that need a float narrow the result themselves.
double ReadNumber(const Json& document, const std::string& key) {
    const Json& value = document.at(key);
    if (!value.is_number()) {
        throw platform::core::InvalidOperationError("\"" + key + "\" must be a number");
    }
    return value.get<double>();
}

std::shared_ptr<shell::services::sessions::SessionConfig> ReadSessionConfig(
    const std::filesystem::path& file) {
    const Json document =
        ReadObject(file, {"MinInactiveTimeForNewSessionStartSeconds", "SessionTimerRefreshIntervalSeconds"});
    // Both values are ints and are passed by position, so swapping them would still compile. The
    // inactive time comes first, then the refresh interval.
    return std::make_shared<shell::services::sessions::SessionConfig>(
        ReadInt(document, "MinInactiveTimeForNewSessionStartSeconds"),
        ReadInt(document, "SessionTimerRefreshIntervalSeconds"));
}

// For names and texts that must say something. An empty text is refused, one of spaces alone
// passes. Where an empty text is allowed, ReadPushNotificationConfig uses its own readString.
std::string ReadText(const Json& document, const std::string& key) {
    const Json& value = document.at(key);
    // The type is tested first, because get would throw the JSON library's own type error on a
    // value that is not a text, and the message would then not name the key.
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw platform::core::InvalidOperationError("\"" + key + "\" must be a text that is not empty");
    }
    return value.get<std::string>();
}

std::shared_ptr<world::restaurant::EntranceDoorConfig> ReadEntranceDoorConfig(
    const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"OpenDoorSprite", "ClosedDoorSprite"});
    // The two names are of the same type and fill the config by position, open door before closed
    // door.
    return std::make_shared<world::restaurant::EntranceDoorConfig>(world::restaurant::EntranceDoorConfig{
        ReadText(document, "OpenDoorSprite"), ReadText(document, "ClosedDoorSprite")});
}

std::shared_ptr<economy::collectible_cash::CollectibleCashConfig> ReadCollectibleCashConfig(
    const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"EmptySprite", "FullSprite"});
    // Passed by position, the empty sprite before the full one.
    return std::make_shared<economy::collectible_cash::CollectibleCashConfig>(
        ReadText(document, "EmptySprite"), ReadText(document, "FullSprite"));
}

// The duration is checked by AdConfig itself (0 to a day, finite).
std::shared_ptr<outside::rewarded_video::AdConfig> ReadAdConfig(const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"DummyAdDuration"});
    return std::make_shared<outside::rewarded_video::AdConfig>(ReadNumber(document, "DummyAdDuration"));
}

// The telemetry's design values; its access key and addresses of a test hub come from the
// player's secrets file.
std::shared_ptr<outside::telemetry::DataPlatformConfig> ReadDataPlatformConfig(
    const std::filesystem::path& file) {
    const Json document =
        ReadObject(file, {"TimerToleranceSeconds", "MaximumRetryCount", "MetadataCheckIntervalSeconds",
                          "DefaultRetryMinimumBackoffSeconds", "DefaultRetryMaximumBackoffSeconds",
                          "EventCacheFileName", "MaxCachedEvents", "MaxEventBytes", "GeolocationUrl"});
    // The config starts with its defaults and is filled field by field, so its rules can be
    // checked as a whole only at the end, by Validate.
    auto config = std::make_shared<outside::telemetry::DataPlatformConfig>();
    config->TimerToleranceSeconds = ReadInt(document, "TimerToleranceSeconds");
    config->MaximumRetryCount = ReadInt(document, "MaximumRetryCount");
    config->MetadataCheckIntervalSeconds = ReadInt(document, "MetadataCheckIntervalSeconds");
    config->DefaultRetryMinimumBackoffSeconds = ReadInt(document, "DefaultRetryMinimumBackoffSeconds");
    config->DefaultRetryMaximumBackoffSeconds = ReadInt(document, "DefaultRetryMaximumBackoffSeconds");
    config->EventCacheFileName = ReadText(document, "EventCacheFileName");
    // The two limits are read as signed numbers first, because the fields they go to are unsigned.
    // Cast without the check below, a -1 would turn into the largest std::size_t and work as no
    // limit at all.
    const int maxEvents = ReadInt(document, "MaxCachedEvents");
    const int maxBytes = ReadInt(document, "MaxEventBytes");
    // The smallest accepted value is 1 for both. One message covers the pair, so it does not tell
    // which of them was wrong.
    if (maxEvents < 1 || maxBytes < 1) {
        throw platform::core::InvalidOperationError(
            "\"MaxCachedEvents\" and \"MaxEventBytes\" must be above 0");
    }
    config->MaxCachedEvents = static_cast<std::size_t>(maxEvents);
    config->MaxEventBytes = static_cast<std::size_t>(maxBytes);
    config->GeolocationUrl = ReadText(document, "GeolocationUrl");
    if (config->GeolocationUrl.rfind("https://", 0) != 0) {
        throw platform::core::InvalidOperationError("\"GeolocationUrl\" must be an https address");
    }
    // Has to stay behind the last assignment, because it judges the filled config. What it throws
    // leaves this reader like the errors above and ends in Load's list.
    config->Validate();
    return config;
}

// Every notification type needs an item (checked by the config itself).
std::shared_ptr<economy::ingame_notifications::IngameNotificationConfig> ReadIngameNotificationConfig(
    const std::filesystem::path& file) {
    using Config = economy::ingame_notifications::IngameNotificationConfig;
    using economy::ingame_notifications::InGameNotificationType;
    const Json document = ReadObject(file, {"ShowDuration", "Items"});
    // A reference into the document, which therefore has to live until the loop over the items is
    // done.
    const Json& items = document.at("Items");
    if (!items.is_array()) {
        throw platform::core::InvalidOperationError("\"Items\" must be a list");
    }
    std::vector<Config::IngameNotificationTypeConfigItem> configItems;
    // The items are read straight with at() and not through ReadEntry. A missing key thus surfaces
    // as the JSON library's out_of_range exception, which Load reports like the others because it
    // catches std::exception.
    for (const Json& item : items) {
        if (!item.is_object()) {
            throw platform::core::InvalidOperationError("every item of \"Items\" must be an object");
        }
        const Json& color = item.at("BackgroundColor");
        // The size is checked before the loop indexes the list, since operator[] on a const JSON
        // array does no bounds check.
        if (!color.is_array() || color.size() != 4) {
            throw platform::core::InvalidOperationError("\"BackgroundColor\" must be four numbers");
        }
        platform::core::Color background;
        // Ties the position in the list to a channel, so one loop can check and store all four.
        // [1, 0.5, 0, 1] gives r = 1, g = 0.5, b = 0 and a = 1.
        float* channels[] = {&background.r, &background.g, &background.b, &background.a};
        for (std::size_t i = 0; i < 4; ++i) {
            // Compared as double, before the value is narrowed. 1.00000001 is refused here, while
            // as a float it would have been rounded to exactly 1 and passed. Both ends, 0 and 1,
            // are allowed.
            if (!color[i].is_number() || color[i].get<double>() < 0.0 || color[i].get<double>() > 1.0) {
                throw platform::core::InvalidOperationError("\"BackgroundColor\" channels must be 0 to 1");
            }
            *channels[i] = color[i].get<float>();
        }
        configItems.push_back({static_cast<InGameNotificationType>(ReadInt(item, "Type")),
                               ReadText(item, "FallbackIcon"), background});
    }
    // The duration is narrowed to float at this point; the items are moved, so the vector must not
    // be used afterwards.
    return std::make_shared<Config>(static_cast<float>(ReadNumber(document, "ShowDuration")),
                                    std::move(configItems));
}

std::shared_ptr<presentation::management::BuildItemsConfig> ReadBuildItemsConfig(
    const std::filesystem::path& file) {
    // Only the three top keys are checked here. What lies below them is read by FromJson, so a
    // change to the nested layout belongs there and a new top key has to be added to this list as
    // well.
    const Json document = ReadObject(file, {"TableItemSettings", "AreaItemSettings", "AreaTypeSortOrder"});
    return std::make_shared<presentation::management::BuildItemsConfig>(
        presentation::management::BuildItemsConfig::FromJson(document));
}

std::shared_ptr<presentation::instant_cash::InstantCashConfig> ReadInstantCashConfig(
    const std::filesystem::path& file) {
    // As with the build items, this checks the top key and leaves the content of "Icons" to
    // FromJson.
    const Json document = ReadObject(file, {"Icons"});
    return std::make_shared<presentation::instant_cash::InstantCashConfig>(
        presentation::instant_cash::InstantCashConfig::FromJson(document));
}

// The values are checked by GameCameraConfig itself (zoom range, durations, focus height).
std::shared_ptr<presentation::camera::GameCameraConfig> ReadGameCameraConfig(
    const std::filesystem::path& file) {
    const Json document = ReadObject(
        file, {"DefaultPosition", "FocusRelativeOffset", "MoveDurationInSeconds", "MoveEndDelayInSeconds",
               "MouseZoomSpeed", "DefaultZoom", "FocusZoom", "MinZoom", "MaxZoom"});
    const Json& position = document.at("DefaultPosition");
    // Length and types are settled here once, so the three get<float> calls further down need no
    // checks of their own. The length is tested before the numbers, and all_of alone would accept
    // an empty list.
    if (!position.is_array() || position.size() != 3 ||
        !std::all_of(position.begin(), position.end(), [](const Json& v) { return v.is_number(); })) {
        throw platform::core::InvalidOperationError("\"DefaultPosition\" must be three numbers: x, y, z");
    }
    // Reads one float by its key. It refers to the document and is used inside this function only,
    // where the document is still alive.
    auto number = [&](const char* key) { return static_cast<float>(ReadNumber(document, key)); };
    // The values are collected under their names and handed over as one struct. With this many
    // floats in a row, a call by position could mix up two zoom values without the compiler
    // noticing.
    presentation::camera::GameCameraConfig::Values values;
    values.defaultPosition = {position[0].get<float>(), position[1].get<float>(), position[2].get<float>()};
    values.focusRelativeOffset = number("FocusRelativeOffset");
    values.moveDurationInSeconds = number("MoveDurationInSeconds");
    values.moveEndDelayInSeconds = number("MoveEndDelayInSeconds");
    values.mouseZoomSpeed = number("MouseZoomSpeed");
    values.defaultZoom = number("DefaultZoom");
    values.focusZoom = number("FocusZoom");
    values.minZoom = number("MinZoom");
    values.maxZoom = number("MaxZoom");
    // The constructor sees the whole set at once, which it needs for rules that span several
    // values, such as a zoom range.
    return std::make_shared<presentation::camera::GameCameraConfig>(values);
}

// The channel needs an id and a name; the texts may carry colour markers and may be empty, and the
// reminders' kinds need an item each (a kind without one cannot be planned).
std::shared_ptr<outside::push_notifications::PushNotificationConfig> ReadPushNotificationConfig(
    const std::filesystem::path& file) {
    using outside::push_notifications::NotificationContent;
    using outside::push_notifications::PushNotificationType;
    namespace types = outside::push_notifications::PushNotificationTypeExtensions;
    const Json document = ReadObject(file, {"ChannelId", "ChannelName", "ChannelDescription",
                                            "CategoryIdentifier", "ThreadIdentifier", "PushNotifications"});
    // Differs from ReadText in one point: an empty text passes. It serves the titles, texts and
    // descriptions, while the channel's id and name go through ReadText.
    auto readString = [&](const Json& object, const std::string& key) {
        const Json& value = object.at(key);
        if (!value.is_string()) {
            throw platform::core::InvalidOperationError("\"" + key + "\" must be a text");
        }
        return value.get<std::string>();
    };
    const Json& items = document.at("PushNotifications");
    if (!items.is_array()) {
        throw platform::core::InvalidOperationError("\"PushNotifications\" must be a list");
    }
    std::vector<NotificationContent> contents;
    for (const Json& item : items) {
        // Three keys that must be there together with a size of 3 leave no room for a fourth, so
        // the item has exactly these keys. This also makes the at() calls below certain to find
        // them.
        if (!item.is_object() || !item.contains("Type") || !item.contains("Title") ||
            !item.contains("Text") || item.size() != 3) {
            throw platform::core::InvalidOperationError(
                "every item of \"PushNotifications\" must be an object of \"Type\", \"Title\" and \"Text\"");
        }
        // The asset gives the type as a number. It is checked against the defined types before the
        // cast below, because a cast to an enum accepts numbers that belong to no member.
        const int type = ReadInt(item, "Type");
        if (!types::IsDefined(type)) {
            throw platform::core::InvalidOperationError("\"Type\" " + std::to_string(type) +
                                                        " is no push notification type");
        }
        contents.emplace_back(static_cast<PushNotificationType>(type), readString(item, "Title"),
                              readString(item, "Text"));
    }
    // Only these two kinds are demanded; items of other defined types are optional. A further kind
    // that must be plannable has to be added to this list, or its absence will not be noticed at
    // load time.
    for (const PushNotificationType needed :
         {PushNotificationType::Day1, PushNotificationType::MaxIdleCash}) {
        // A search over the finished list, so the place of an item in the asset does not matter.
        const bool found = std::any_of(contents.begin(), contents.end(),
                                       [needed](const NotificationContent& c) { return c.Type() == needed; });
        if (!found) {
            throw platform::core::InvalidOperationError("\"PushNotifications\" has no item for " +
                                                        std::string(types::Name(needed)));
        }
    }
    // The config's constructor reports a bad argument as ArgumentError. It is passed on with the
    // same text as InvalidOperationError, the type the other checks of this reader throw.
    try {
        return std::make_shared<outside::push_notifications::PushNotificationConfig>(
            ReadText(document, "ChannelId"), ReadText(document, "ChannelName"),
            readString(document, "ChannelDescription"), readString(document, "CategoryIdentifier"),
            readString(document, "ThreadIdentifier"), std::move(contents));
    } catch (const platform::core::ArgumentError& error) {
        throw platform::core::InvalidOperationError(error.what());
    }
}

// Four numbers 0 to 1: red, green, blue, alpha.
platform::core::Color ReadColor(const Json& document, const std::string& key) {
    const Json& color = document.at(key);
    // A colour of three numbers is refused as well: there is no default for alpha, it has to be
    // written out.
    if (!color.is_array() || color.size() != 4) {
        throw platform::core::InvalidOperationError("\"" + key + "\" must be four numbers");
    }
    platform::core::Color value;
    // The order of these pointers is the order of the numbers in the asset. [0.2, 0.4, 0.6, 1]
    // sets r, g, b and a in turn.
    float* channels[] = {&value.r, &value.g, &value.b, &value.a};
    for (std::size_t i = 0; i < 4; ++i) {
        // The limits are tested on the double, as the later narrowing to float could round a value
        // just above 1 down to 1. The key is part of the message, because some assets hold several
        // colours.
        if (!color[i].is_number() || color[i].get<double>() < 0.0 || color[i].get<double>() > 1.0) {
            throw platform::core::InvalidOperationError("\"" + key + "\" channels must be 0 to 1");
        }
        *channels[i] = color[i].get<float>();
    }
    return value;
}

// The bounds and the speed are checked by the config itself (a 0 bound would spawn every frame).
std::shared_ptr<world::street::DecorativeCarsConfig> ReadDecorativeCarsConfig(
    const std::filesystem::path& file) {
    const Json document =
        ReadObject(file, {"MinSpawnIntervalSeconds", "MaxSpawnIntervalSeconds", "Speed", "CarSprites"});
    const Json& sprites = document.at("CarSprites");
    if (!sprites.is_array()) {
        throw platform::core::InvalidOperationError("\"CarSprites\" must be a list of sprite names");
    }
    // Keeps the asset's order. Unlike ReadTexts, the loop refuses empty names, since each entry
    // has to name a sprite.
    std::vector<std::string> names;
    for (const Json& sprite : sprites) {
        if (!sprite.is_string() || sprite.get<std::string>().empty()) {
            throw platform::core::InvalidOperationError("every item of \"CarSprites\" must be a sprite name");
        }
        names.push_back(sprite.get<std::string>());
    }
    // Three floats by position: the lower bound, the upper bound, then the speed.
    return std::make_shared<world::street::DecorativeCarsConfig>(
        static_cast<float>(ReadNumber(document, "MinSpawnIntervalSeconds")),
        static_cast<float>(ReadNumber(document, "MaxSpawnIntervalSeconds")),
        static_cast<float>(ReadNumber(document, "Speed")), std::move(names));
}

std::shared_ptr<world::night::NightVisualsConfig> ReadNightVisualsConfig(const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"FadeDuration", "FadeDelay"});
    // Duration first, delay second; both are floats, so the compiler would not notice an exchange.
    return std::make_shared<world::night::NightVisualsConfig>(
        static_cast<float>(ReadNumber(document, "FadeDuration")),
        static_cast<float>(ReadNumber(document, "FadeDelay")));
}

std::shared_ptr<economy::components::ComponentHighlightVisualConfig> ReadComponentHighlightVisualConfig(
    const std::filesystem::path& file) {
    const Json document = ReadObject(
        file, {"TargetFlashAmount", "HighlightEffectDuration", "UnlockedFlashColor", "LockedFlashColor"});
    // The flash amount comes before the duration and the unlocked colour before the locked one.
    // Within each pair the types are equal, so the order has to be kept by hand.
    return std::make_shared<economy::components::ComponentHighlightVisualConfig>(
        static_cast<float>(ReadNumber(document, "TargetFlashAmount")),
        static_cast<float>(ReadNumber(document, "HighlightEffectDuration")),
        ReadColor(document, "UnlockedFlashColor"), ReadColor(document, "LockedFlashColor"));
}

// Checks that each item is a text and no more: an empty list and empty texts pass. That makes it
// looser than ReadList and ReadText, and a caller that needs content has to check it itself, as
// ReadActorSkinConfig does by calling Validate.
std::vector<std::string> ReadTexts(const Json& document, const std::string& key) {
    const Json& value = document.at(key);
    if (!value.is_array()) {
        throw platform::core::InvalidOperationError("\"" + key + "\" must be a list of texts");
    }
    std::vector<std::string> texts;
    for (const Json& item : value) {
        if (!item.is_string()) {
            throw platform::core::InvalidOperationError("\"" + key + "\" must be a list of texts");
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Every list needs a name at least (checked by the names themselves): a pick from an empty list
// has nothing to draw.
std::shared_ptr<actors::skins::ActorSkinNames> ReadActorSkinConfig(const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"Customers", "Manager", "VipGuest", "DiningStaff",
                                            "CleaningStaff", "KitchenStaff", "HostStaff"});
    // The lists are matched by position and have the same type, so their order must follow the
    // fields of ActorSkinNames. In a braced list the calls run from left to right, so the first
    // faulty list in this order is the one that gets reported.
    auto names = std::make_shared<actors::skins::ActorSkinNames>(actors::skins::ActorSkinNames{
        ReadTexts(document, "Customers"), ReadTexts(document, "Manager"), ReadTexts(document, "VipGuest"),
        ReadTexts(document, "DiningStaff"), ReadTexts(document, "CleaningStaff"),
        ReadTexts(document, "KitchenStaff"), ReadTexts(document, "HostStaff")});
    // The names are put together without a check, so this call has to come before they are handed
    // out.
    names->Validate();
    return names;
}

// One icon for every reaction but None, and a timeout above 0 (checked by the config itself).
std::shared_ptr<actors::reactions::ActorReactionConfig> ReadActorReactionConfig(
    const std::filesystem::path& file) {
    using Config = actors::reactions::ActorReactionConfig;
    const Json document = ReadObject(file, {"ReactionTimeoutSeconds", "Settings"});
    const Json& items = document.at("Settings");
    if (!items.is_array()) {
        throw platform::core::InvalidOperationError("\"Settings\" must be a list");
    }
    std::vector<Config::ActorReactionSetting> settings;
    for (const Json& item : items) {
        // A size of 2 with both keys present means that the item has nothing else, so a misspelt
        // or extra key is refused.
        if (!item.is_object() || item.size() != 2 || !item.contains("Reaction") || !item.contains("Icon")) {
            throw platform::core::InvalidOperationError(
                "every item of \"Settings\" must be an object of \"Reaction\" and \"Icon\"");
        }
        settings.push_back(
            {static_cast<actors::state::ActorReaction>(ReadInt(item, "Reaction")), ReadText(item, "Icon")});
    }
    // The timeout stands after the list in the asset's key set here but goes first to the
    // constructor, narrowed to float.
    return std::make_shared<Config>(static_cast<float>(ReadNumber(document, "ReactionTimeoutSeconds")),
                                    std::move(settings));
}

// An ease by its name ("OutQuad").
platform::tween::Ease ReadEase(const Json& document, const std::string& key) {
    using platform::tween::Ease;
    // Built once, on the first call, and shared by later ones. The keys are matched exactly, so
    // "outquad" is unknown. An ease that is to be usable in assets needs a line here; one that is
    // merely added to the enum stays unknown to this reader.
    static const std::map<std::string, Ease> eases = {
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}};
    const Json& value = document.at(key);
    // A value that is not a text and a name that is not in the map both fall through to the one
    // throw below, so they give the same message.
    if (value.is_string()) {
        if (auto found = eases.find(value.get<std::string>()); found != eases.end()) {
            return found->second;
        }
    }
    throw platform::core::InvalidOperationError("\"" + key +
                                                "\" must name an ease (\"Linear\", \"OutQuad\", ...)");
}

// The values are checked by CashGainAnimationData itself.
std::shared_ptr<presentation::effects::CashGainAnimationData> ReadCashGainAnimationData(
    const std::filesystem::path& file) {
    const Json document = ReadObject(
        file, {"MoveEndValue", "FirstSequenceDurationSeconds", "FirstSequenceEase",
               "SecondSequenceDurationSeconds", "SecondSequenceEase", "DelayBetweenSequencesInSeconds"});
    auto number = [&](const char* key) { return static_cast<float>(ReadNumber(document, key)); };
    // The order is the end value, duration and ease of the first sequence, duration and ease of
    // the second, then the delay between them. The ease between two floats guards against some
    // mix-ups, but not against swapping the two durations.
    return std::make_shared<presentation::effects::CashGainAnimationData>(
        number("MoveEndValue"), number("FirstSequenceDurationSeconds"),
        ReadEase(document, "FirstSequenceEase"), number("SecondSequenceDurationSeconds"),
        ReadEase(document, "SecondSequenceEase"), number("DelayBetweenSequencesInSeconds"));
}

// Every phase needs an item (checked by the config itself).
std::shared_ptr<economy::game_time::GameTimePhaseConfig> ReadGameTimePhaseConfig(
    const std::filesystem::path& file) {
    using economy::game_time::GameTimePhase;
    const Json document = ReadObject(file, {"LightTransitionDurationSeconds", "Items"});
    const Json& items = document.at("Items");
    if (!items.is_array()) {
        throw platform::core::InvalidOperationError("\"Items\" must be a list");
    }
    std::vector<economy::game_time::GameTimePhaseItem> phaseItems;
    for (const Json& item : items) {
        if (!item.is_object()) {
            throw platform::core::InvalidOperationError("every item of \"Items\" must be an object");
        }
        // The phase is written by name and not by number, so the asset stays valid when the enum's
        // members change their values.
        const std::string phase = ReadText(item, "Phase");
        // The members are kept in a named variable because the search returns a position inside
        // them, which is still used when the item is built.
        const auto members = EnumMembersOf(GameTimePhase{});
        // The auto* requires that the iterators of the member list are plain pointers; another
        // kind of container would not compile here. Names are compared exactly, including their
        // case.
        const auto* member = std::ranges::find_if(members, [&](const auto& m) { return m.name == phase; });
        // The end position must be ruled out before member->value is read further down.
        if (member == members.end()) {
            throw platform::core::InvalidOperationError("\"" + phase + "\" is not a phase of the day");
        }
        phaseItems.push_back({member->value, static_cast<float>(ReadNumber(item, "LightIntensity")),
                              ReadColor(item, "LightColor")});
    }
    // The items come first and the transition time second, the other way round than in the key
    // list above.
    return std::make_shared<economy::game_time::GameTimePhaseConfig>(
        std::move(phaseItems), static_cast<float>(ReadNumber(document, "LightTransitionDurationSeconds")));
}

// Does for an entry of a list what ReadObject does for a whole file: the entry must be an object
// with exactly the given keys. The list's name serves the messages only. The result is a copy, so
// it stays valid on its own, and references taken from it live as long as the caller's variable.
Json ReadEntry(const Json& entry, const std::set<std::string>& keys, const std::string& list) {
    if (!entry.is_object()) {
        throw platform::core::InvalidOperationError("\"" + list + "\" entries must be objects");
    }
    // Has to run before the size is compared. For "Name" and "File", an entry of "Name" and "Note"
    // also has two keys and would pass on its size alone.
    for (const auto& key : keys) {
        if (!entry.contains(key)) {
            throw platform::core::InvalidOperationError("a \"" + list + "\" entry lacks the key \"" + key +
                                                        "\"");
        }
    }
    // All wanted keys are known to be present by now, so a different size can only mean extra
    // ones: "Name", "File" and "Note" give 3 against 2. The message does not say which key is the
    // extra one.
    if (entry.size() != keys.size()) {
        throw platform::core::InvalidOperationError("a \"" + list + "\" entry has an unknown key");
    }
    return entry;
}

// Reads an enum value written by its name. ReadText first refuses empty and non-text values, then
// TryParse looks the name up; no result means an unknown name. Just an excerpt of the name is
// quoted, because it comes from the asset and can be of any length.
template <class TEnum>
TEnum ReadEnum(const Json& document, const std::string& key) {
    const auto name = ReadText(document, key);
    const auto value = foundation::extensions::EnumHelper<TEnum>::TryParse(name);
    if (!value) {
        throw platform::core::InvalidOperationError(
            "\"" + key + "\" names no known value: " + platform::core::TextExcerpt::Of(name, 40));
    }
    return *value;
}

// Returns a reference into the given document and not a copy, so the argument must be a variable
// that outlives the use of the list; a temporary would leave it dangling. An empty list is
// refused, which is why a list that may be empty is read with at() and is_array directly.
const Json& ReadList(const Json& document, const std::string& key) {
    const Json& list = document.at(key);
    if (!list.is_array() || list.empty()) {
        throw platform::core::InvalidOperationError("\"" + key + "\" must be a list that is not empty");
    }
    return list;
}

// Every area's every component needs an icon; an area listed twice or an id twice is refused.
std::shared_ptr<presentation::components::ComponentVisualsConfig> ReadComponentVisualsConfig(
    const std::filesystem::path& file) {
    using presentation::components::ComponentVisualsConfig;
    const auto document = ReadObject(
        file, {"SelectedBackgroundColor", "NotSelectedOwnedBackgroundColor",
               "NotSelectedNotOwnedBackgroundColor", "SelectedIconColor", "NotSelectedOwnedIconColor",
               "NotSelectedNotOwnedIconColor", "CanUpgradeColor", "CanNotUpgradeColor", "AreaSettings"});
    // All eight colours are of one type and are matched by position. The order is background, then
    // icon, each as selected, owned, not owned, and at the end the two upgrade colours.
    ComponentVisualsConfig::Colors colors{ReadColor(document, "SelectedBackgroundColor"),
                                          ReadColor(document, "NotSelectedOwnedBackgroundColor"),
                                          ReadColor(document, "NotSelectedNotOwnedBackgroundColor"),
                                          ReadColor(document, "SelectedIconColor"),
                                          ReadColor(document, "NotSelectedOwnedIconColor"),
                                          ReadColor(document, "NotSelectedNotOwnedIconColor"),
                                          ReadColor(document, "CanUpgradeColor"),
                                          ReadColor(document, "CanNotUpgradeColor")};
    std::vector<ComponentVisualsConfig::AreaSetting> areas;
    for (const auto& areaEntry : ReadList(document, "AreaSettings")) {
        // Kept in a local for the whole round, because the inner loop runs over a list that lies
        // inside it.
        const auto area = ReadEntry(areaEntry, {"AreaType", "Components"}, "AreaSettings");
        ComponentVisualsConfig::AreaSetting setting;
        setting.areaType = ReadEnum<world::AreaType>(area, "AreaType");
        // The current area is added to the list only at the end of the round, so this comparison
        // cannot meet the area itself.
        for (const auto& known : areas) {
            if (known.areaType == setting.areaType) {
                throw platform::core::InvalidOperationError("lists an area twice");
            }
        }
        for (const auto& componentEntry : ReadList(area, "Components")) {
            const auto component = ReadEntry(componentEntry, {"ComponentId", "Sprite"}, "Components");
            const int id = ReadInt(component, "ComponentId");
            // Looks at the components of the current area only. An id must be unique within its
            // area, while two areas may both have a component 3.
            for (const auto& known : setting.components) {
                if (known.componentId == id) {
                    throw platform::core::InvalidOperationError("lists component " + std::to_string(id) +
                                                                " of an area twice");
                }
            }
            // Added after the check above, so the list holds each id once at any time.
            setting.components.push_back({id, ReadText(component, "Sprite")});
        }
        // The setting is complete at this point and is moved with its components; the next round
        // starts with a fresh one.
        areas.push_back(std::move(setting));
    }
    return std::make_shared<ComponentVisualsConfig>(colors, std::move(areas));
}

std::shared_ptr<presentation::staff::StaffIconsConfig> ReadStaffIconsConfig(
    const std::filesystem::path& file) {
    const auto document = ReadObject(file, {"IconSettings"});
    std::vector<presentation::staff::StaffIconsConfig::IconSetting> icons;
    // ReadList demands at least one entry, and ReadEntry holds each entry to the two keys, so an
    // empty or misspelt asset fails here and not later when an icon is looked up.
    for (const auto& entry : ReadList(document, "IconSettings")) {
        const auto setting = ReadEntry(entry, {"StaffType", "Icon"}, "IconSettings");
        icons.emplace_back(ReadEnum<economy::staff::StaffType>(setting, "StaffType"),
                           ReadText(setting, "Icon"));
    }
    return std::make_shared<presentation::staff::StaffIconsConfig>(std::move(icons));
}

// The arrow's hole sizes; the settings the tutorial shows are checked by the config itself.
std::shared_ptr<presentation::tutorials::config::TutorialArrowConfig> ReadTutorialArrowConfig(
    const std::filesystem::path& file) {
    using presentation::tutorials::arrow::ArrowSize;
    using presentation::tutorials::arrow::ArrowSpace;
    using Config = presentation::tutorials::config::TutorialArrowConfig;
    // Both maps are built once, on the first call, and pair the names used in the asset with the
    // enum values. A new space or size needs an entry here before an asset can name it.
    static const std::map<std::string, ArrowSpace> spaces = {{"Canvas", ArrowSpace::Canvas},
                                                             {"Sprite", ArrowSpace::Sprite}};
    static const std::map<std::string, ArrowSize> sizes = {{"Square", ArrowSize::Square},
                                                           {"Wide", ArrowSize::Wide}};
    // Takes the map as auto because the two maps have different value types, and returns the enum
    // value itself. An unknown name is refused, and the key in the message tells which of the two
    // was meant.
    auto named = [](const auto& names, const Json& entry, const std::string& key) {
        const auto name = ReadText(entry, key);
        const auto found = names.find(name);
        if (found == names.end()) {
            throw platform::core::InvalidOperationError(
                "\"" + key + "\" names no known value: " + platform::core::TextExcerpt::Of(name, 40));
        }
        return found->second;
    };
    const auto document = ReadObject(file, {"ArrowSettings"});
    std::vector<Config::ArrowSetting> settings;
    for (const auto& entry : ReadList(document, "ArrowSettings")) {
        const auto setting = ReadEntry(entry, {"Space", "ArrowSize", "Size"}, "ArrowSettings");
        // "Size" holds the two numbers and is not the same as "ArrowSize", which holds a name. An
        // entry with "Wide" and [200, 100] gives ArrowSize::Wide and a vector of 200 by 100.
        const Json& size = setting.at("Size");
        // The list must have exactly two entries, both numbers, before they are read by index
        // below.
        if (!size.is_array() || size.size() != 2 ||
            !std::all_of(size.begin(), size.end(), [](const Json& v) { return v.is_number(); })) {
            throw platform::core::InvalidOperationError("\"Size\" must be two numbers: width and height");
        }
        settings.emplace_back(named(spaces, setting, "Space"), named(sizes, setting, "ArrowSize"),
                              platform::core::Vector2{size[0].get<float>(), size[1].get<float>()});
    }
    return std::make_shared<Config>(std::move(settings));
}

std::shared_ptr<presentation::tutorials::config::TutorialDialogConfig> ReadTutorialDialogConfig(
    const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"TextAppearSeconds"});
    // The range of the value is the constructor's affair. Its ArgumentOutOfRangeError is passed on
    // with the same text as InvalidOperationError, like the failures of the checks in this file.
    try {
        return std::make_shared<presentation::tutorials::config::TutorialDialogConfig>(
            static_cast<float>(ReadNumber(document, "TextAppearSeconds")));
    } catch (const platform::core::ArgumentOutOfRangeError& error) {
        throw platform::core::InvalidOperationError(error.what());
    }
}

// Each prepared savegame's text comes from its own file beside the asset; the load chain checks
// the text itself when the savegame is taken (a text that does not load starts a new game).
std::shared_ptr<presentation::cheats::CheatSavegamesConfig> ReadCheatSavegamesConfig(
    const std::filesystem::path& file) {
    using platform::core::BoundedInput;
    const auto document = ReadObject(file, {"CheatSavegames"});
    std::vector<presentation::cheats::CheatSavegamesConfig::CheatSavegame> savegames;
    // Holds the names met so far, solely to find repeated ones.
    std::set<std::string> names;
    // No prepared savegame is a valid list: the panel then offers "RESET" alone.
    const Json& list = document.at("CheatSavegames");
    if (!list.is_array()) {
        throw platform::core::InvalidOperationError("\"CheatSavegames\" must be a list");
    }
    for (const auto& entry : list) {
        const auto savegame = ReadEntry(entry, {"Name", "File"}, "CheatSavegames");
        std::string name = ReadText(savegame, "Name");
        // insert reports false in its second member when the name is already there. The set gets a
        // copy, so the name itself can still be moved into the savegame at the end of the round.
        // Names that differ in case count as different.
        if (!names.insert(name).second) {
            throw platform::core::InvalidOperationError(
                "the cheat savegame \"" + platform::core::TextExcerpt::Of(name, 60) + "\" is listed twice");
        }
        const std::filesystem::path relative(ReadText(savegame, "File"));
        // The relative check is needed because the / operator drops its left side when the right
        // one is absolute, and the asset's folder would then be lost. The ".." check compares
        // whole parts of the path: "saves/../late.json" is refused although it leads back into the
        // folder, while a file named "late..game.json" passes.
        const bool inside =
            relative.is_relative() &&
            std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
        if (!inside) {
            throw platform::core::InvalidOperationError(
                "\"File\" of a cheat savegame must be a path inside the asset's folder");
        }
        // Resolved against the folder of the asset and not the working directory, so the result
        // does not depend on where the program was started.
        const auto savegameFile = file.parent_path() / relative;
        auto text = platform::engine::FileSystem::ReadAllText(savegameFile, BoundedInput::MaxDataFileBytes);
        // One savegame that cannot be read makes the whole asset fail, even if the others are
        // fine. The message names the savegame's own path, since the path that Load puts in front
        // is the one of the asset.
        if (!text) {
            throw platform::core::InvalidOperationError("the cheat savegame " + savegameFile.string() +
                                                        " cannot be read: " + text.Error().message);
        }
        savegames.push_back({std::move(name), std::move(text).Value()});
    }
    return std::make_shared<presentation::cheats::CheatSavegamesConfig>(std::move(savegames));
}

std::shared_ptr<shell::services::audio::AudioConfig> ReadAudioConfig(const std::filesystem::path& file) {
    const Json document = ReadObject(file, {"DefaultSnapshot", "MuteAllSnapshot", "Music"});
    // Filled field by field from three texts that must not be empty; whether the names stand for
    // something that exists is not checked here.
    auto config = std::make_shared<shell::services::audio::AudioConfig>();
    config->defaultSnapshot = ReadText(document, "DefaultSnapshot");
    config->muteAllSnapshot = ReadText(document, "MuteAllSnapshot");
    config->music = ReadText(document, "Music");
    return config;
}

}  // namespace

// Gives back either a complete set or nothing: when a single asset fails, the call throws and the
// partly filled set is dropped. All assets are tried first, so one run shows every faulty file and
// not just the first.
ConfigAssets ConfigAssets::Load(const std::filesystem::path& directory) {
    ConfigAssets assets;
    std::vector<std::string> failures;
    // Runs one reader and turns its exception into an entry of the failure list. It works at once
    // and within this call, which is why the readers may refer to the local set. Each reader
    // assigns its field only after its config has been built, so a failed one leaves the field as
    // it was.
    auto read = [&](const std::string& name,
                    const std::function<void(const std::filesystem::path&)>& reader) {
        // The name gives the file directly: "AdConfig" is read from AdConfig.json in the
        // directory.
        const auto file = directory / (name + ".json");
        // Catches std::exception and not just the platform's errors, because the JSON library's
        // exceptions can also leave a reader, for example from at() on a missing key.
        try {
            reader(file);
        } catch (const std::exception& error) {
            // The path comes first and the message follows, which is why many messages in the
            // readers start with a verb: "AdConfig.json: lacks the key ...". A new message should
            // read well in the same way.
            failures.push_back(file.string() + ": " + error.what());
        }
    };
    // The assets do not depend on each other, so these calls may stand in any order. A new asset
    // needs a field in the set, a reader and a call here; without the call its field would stay
    // unset and no failure would be reported.
    read("AudioConfig", [&](const auto& file) { assets.audioConfig = ReadAudioConfig(file); });
    read("SessionConfig", [&](const auto& file) { assets.sessionConfig = ReadSessionConfig(file); });
    read("EntranceDoorConfig",
         [&](const auto& file) { assets.entranceDoorConfig = ReadEntranceDoorConfig(file); });
    read("AdConfig", [&](const auto& file) { assets.adConfig = ReadAdConfig(file); });
    read("DataPlatformConfig",
         [&](const auto& file) { assets.dataPlatformConfig = ReadDataPlatformConfig(file); });
    read("IngameNotificationConfig",
         [&](const auto& file) { assets.ingameNotificationConfig = ReadIngameNotificationConfig(file); });
    read("BuildItemsConfig", [&](const auto& file) { assets.buildItemsConfig = ReadBuildItemsConfig(file); });
    read("CollectibleCashConfig",
         [&](const auto& file) { assets.collectibleCashConfig = ReadCollectibleCashConfig(file); });
    read("GameCameraConfig", [&](const auto& file) { assets.gameCameraConfig = ReadGameCameraConfig(file); });
    read("PushNotificationConfig",
         [&](const auto& file) { assets.pushNotificationConfig = ReadPushNotificationConfig(file); });
    read("DecorativeCarsConfig",
         [&](const auto& file) { assets.decorativeCarsConfig = ReadDecorativeCarsConfig(file); });
    read("NightVisualsConfig",
         [&](const auto& file) { assets.nightVisualsConfig = ReadNightVisualsConfig(file); });
    read("ComponentHighlightVisualConfig", [&](const auto& file) {
        assets.componentHighlightVisualConfig = ReadComponentHighlightVisualConfig(file);
    });
    // The asset and the field are called ActorSkinConfig, while the object that fills the field is
    // of the type ActorSkinNames.
    read("ActorSkinConfig", [&](const auto& file) { assets.actorSkinConfig = ReadActorSkinConfig(file); });
    read("ActorReactionConfig",
         [&](const auto& file) { assets.actorReactionConfig = ReadActorReactionConfig(file); });
    // Needs just two texts, so its reader is written in place. It keeps to the same steps: the
    // exact keys first, then the values, then the assignment.
    read("IdleCashConfig", [&](const auto& file) {
        const Json document = ReadObject(file, {"ProfitBarSprite", "LossBarSprite"});
        assets.idleCashConfig = std::make_shared<presentation::idle_cash::IdleCashConfig>(
            ReadText(document, "ProfitBarSprite"), ReadText(document, "LossBarSprite"));
    });
    read("InstantCashConfig",
         [&](const auto& file) { assets.instantCashConfig = ReadInstantCashConfig(file); });
    read("GameTimePhaseConfig",
         [&](const auto& file) { assets.gameTimePhaseConfig = ReadGameTimePhaseConfig(file); });
    read("CashGainAnimationData",
         [&](const auto& file) { assets.cashGainAnimationData = ReadCashGainAnimationData(file); });
    read("ComponentVisualsConfig",
         [&](const auto& file) { assets.componentVisualsConfig = ReadComponentVisualsConfig(file); });
    read("StaffIconsConfig", [&](const auto& file) { assets.staffIconsConfig = ReadStaffIconsConfig(file); });
    read("TutorialArrowConfig",
         [&](const auto& file) { assets.tutorialArrowConfig = ReadTutorialArrowConfig(file); });
    read("TutorialDialogConfig",
         [&](const auto& file) { assets.tutorialDialogConfig = ReadTutorialDialogConfig(file); });
    // The one asset here whose reader opens further files, so a failure listed for it can come
    // from a savegame beside it.
    read("CheatSavegamesConfig",
         [&](const auto& file) { assets.cheatSavegamesConfig = ReadCheatSavegamesConfig(file); });

    // Stands after the last read so that the list is complete. With two failures the message
    // starts with "2 configuration asset(s) could not be loaded:" and then has one indented line
    // for each, in the order of the calls above.
    if (!failures.empty()) {
        std::string lines;
        for (const auto& failure : failures) {
            lines += "  " + failure + "\n";
        }
        throw platform::core::InvalidOperationError(
            fmt::format("{} configuration asset(s) could not be loaded:\n{}", failures.size(), lines));
    }
    // Reached only when no reader has thrown, so each field read above holds a config and callers
    // need not test them for null.
    return assets;
}

}  // namespace corvalla::app
