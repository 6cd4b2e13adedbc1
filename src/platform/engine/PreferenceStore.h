#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/FileResult.h"
#include "platform/engine/ILogSink.h"

namespace corvalla::platform::engine {

// One stored preference: a 32-bit integer, a 32-bit float or a text.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// The device's per-application key-value store. Values live in memory and reach the disk at an
// explicit Save, which replaces the JSON file atomically. Reading a key as another kind than it
// was written with gives the reader's default. A broken file is logged, moved aside (never
// lost) and the store starts empty. Main thread only.
class PreferenceStore {
public:
    // Loads the file at once; a missing file is an empty store.
    PreferenceStore(std::filesystem::path file, std::shared_ptr<ILogSink> log);

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The stored value whatever its kind; nothing when the key is absent.
    std::optional<PreferenceValue> Find(const std::string& key) const;

    void SetInt(const std::string& key, std::int32_t value);
    // Throws ArgumentOutOfRangeError for a non-finite value (JSON cannot hold it).
    void SetFloat(const std::string& key, float value);
    // Throws ArgumentError when key or value is not valid UTF-8.
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Writes the file when anything changed since the last save. A failure is logged and
    // returned; the changes stay pending for the next Save.
    FileResult<void> Save();
    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void MoveBrokenFileAside(const std::string& reason);
    void Store(const std::string& key, PreferenceValue value);

    std::filesystem::path file_;
    std::shared_ptr<ILogSink> log_;
    std::map<std::string, PreferenceValue> values_;
    bool dirty_ = false;
};

}  // namespace corvalla::platform::engine
