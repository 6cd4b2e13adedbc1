/*
 * Keeps typed preferences in an in-memory map backed by one JSON file. The constructor loads the
 * file, the setters and deletes change only the map and set dirty_, and Save writes the whole map
 * back when that flag is set. All setters end in Store, which leaves the flag alone when nothing
 * changes. Text is checked for UTF-8 before it enters the map, because the JSON dump in Save would
 * throw on it.
 */
#include "platform/engine/PreferenceStore.h"

#include "platform/core/BoundedInput.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::platform::engine {
namespace {

using nlohmann::json;

// Serializing is the check itself: with its default settings the library's dump throws type_error
// on invalid UTF-8. Testing when a value is set reports the bad text to the caller that passed it,
// where a throw from Save would keep the whole file from being written.
void RequireUtf8(const std::string& text, const char* paramName) {
    try {
        (void)json(text).dump();
    } catch (const json::type_error&) {
        throw core::ArgumentError(fmt::format("Preference {0} is not valid UTF-8", paramName));
    }
}

// A JSON value as a preference; nothing for kinds the store does not hold.
std::optional<PreferenceValue> FromJson(const json& value) {
    if (value.is_string()) {
        return PreferenceValue(value.get<std::string>());
    }
    // A JSON number is parsed as a double, so it can exceed the float range: 1e39 is above the
    // float maximum of about 3.4e38 and is rejected here, before the narrowing cast.
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
            return PreferenceValue(static_cast<float>(number));
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        // Covers signed and unsigned JSON integers; only the 32-bit range is a preference.
        if (value.is_number_unsigned()) {
            // The parser stores non-negative integers as unsigned, so 5 takes this branch and -5
            // the signed one below. 2147483647 is still accepted, 2147483648 is not.
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return PreferenceValue(static_cast<std::int32_t>(number));
            }
            return std::nullopt;
        }
        auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return PreferenceValue(static_cast<std::int32_t>(number));
        }
    }
    // Reached by null, booleans, arrays, objects and signed integers outside the 32-bit range.
    return std::nullopt;
}

// The form of the JSON number is the only record of its kind. A float 2 must be written as 2.0,
// since a plain 2 would load as an integer and GetFloat would then answer with its default.
json ToJson(const PreferenceValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return json(static_cast<double>(v));  // stays a JSON float even when whole
            } else {
                return json(v);
            }
        },
        value);
}

std::string Timestamp() {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return std::to_string(seconds);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, std::shared_ptr<ILogSink> log)
    : file_(std::move(file)), log_(std::move(log)) {
    if (!log_) {
        throw core::ArgumentNullError("log");
    }
    // Must come after the null check, because Load reports its problems through log_.
    Load();
}

void PreferenceStore::Load() {
    FileResult<std::string> text = FileSystem::ReadAllText(file_, core::BoundedInput::MaxDataFileBytes);
    if (!text) {
        // A missing file is the ordinary first start and is not logged. For other read errors the
        // file stays where it is and only the log tells of it.
        if (!text.Error().IsNotFound()) {
            log_->Write(LogLevel::Error,
                        fmt::format("Preferences unreadable, starting empty: {0}", text.Error().message));
        }
        return;
    }
    // Nesting is measured on the raw text, so a document that is too deep is turned away before
    // the parser builds it.
    if (core::BoundedInput::JsonNestsDeeperThan(text.Value())) {
        MoveBrokenFileAside(core::BoundedInput::TooDeepText());
        return;
    }
    // The last argument turns parse exceptions off; a syntax error gives a discarded value
    // instead, tested next.
    json document = json::parse(text.Value(), nullptr, false);
    if (document.is_discarded()) {
        MoveBrokenFileAside("not valid JSON");
        return;
    }
    if (!document.is_object()) {
        MoveBrokenFileAside("not a JSON object");
        return;
    }
    // One unsupported entry costs only itself; the remaining entries are still loaded.
    for (const auto& [key, value] : document.items()) {
        if (std::optional<PreferenceValue> preference = FromJson(value)) {
            values_.emplace(key, std::move(*preference));
        } else {
            log_->Write(LogLevel::Warning,
                        fmt::format("Preference '{0}' in {1} has an unsupported value and was dropped", key,
                                    file_.string()));
            dirty_ = true;  // the next save writes the cleaned file
        }
    }
}

void PreferenceStore::MoveBrokenFileAside(const std::string& reason) {
    std::filesystem::path aside = file_;
    // Appending with += adds no path separator, so prefs.json becomes prefs.json.broken-1700000000
    // in the same directory.
    aside += ".broken-" + Timestamp();
    // Whether or not the move succeeds, dirty_ stays as it was, so Save writes nothing until a
    // preference changes.
    if (FileResult<void> moved = FileSystem::Move(file_, aside); !moved) {
        log_->Write(LogLevel::Error,
                    fmt::format("Preferences file {0} is broken ({1}) and could not be moved aside ({2}); "
                                "starting empty, the next save replaces it",
                                file_.string(), reason, moved.Error().message));
        return;
    }
    log_->Write(LogLevel::Error, fmt::format("Preferences file {0} is broken ({1}); moved it to {2} and "
                                             "started empty",
                                             file_.string(), reason, aside.string()));
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    // get_if gives null when another kind is stored, and no conversion is tried: an integer 3 read
    // through GetFloat gives the default, not 3.0.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

std::optional<PreferenceValue> PreferenceStore::Find(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    Store(key, value);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which FromJson drops at the next
    // load.
    if (!std::isfinite(value)) {
        throw core::ArgumentOutOfRangeError("value", "A preference float must be finite");
    }
    Store(key, value);
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    // The value is checked here and the key in Store, both before the map is touched, so a throw
    // leaves the store unchanged.
    RequireUtf8(value, "value");
    Store(key, std::move(value));
}

void PreferenceStore::Store(const std::string& key, PreferenceValue value) {
    RequireUtf8(key, "key");
    auto found = values_.find(key);
    // Variants are equal only when both kind and value match. Storing float 1.0 over integer 1 is
    // therefore a change, while storing integer 1 again leaves the store clean.
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // erase returns the number of entries removed, so deleting an absent key does not cause a
    // write.
    if (values_.erase(key) > 0) {
        dirty_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // The map is ordered, so the keys come out sorted by their bytes, not in the order they were
    // set.
    for (const auto& entry : values_) {
        keys.push_back(entry.first);
    }
    return keys;
}

FileResult<void> PreferenceStore::Save() {
    // An unchanged store never touches the disk, so a file that did not exist is not created by
    // this call.
    if (!dirty_) {
        return FileResult<void>::Success();
    }
    // Starting from an explicit object makes an empty map write {}. A default json value would
    // write null, which Load treats as a broken file.
    json document = json::object();
    for (const auto& [key, value] : values_) {
        document[key] = ToJson(value);
    }
    FileResult<void> written = FileSystem::WritePrivateTextAtomic(file_, document.dump(2) + "\n");
    if (!written) {
        log_->Write(LogLevel::Error, fmt::format("Preferences not saved: {0}", written.Error().message));
        return written;
    }
    // Cleared only after a successful write; the early return above keeps the flag set so that a
    // later Save tries again.
    dirty_ = false;
    return written;
}

}  // namespace corvalla::platform::engine
