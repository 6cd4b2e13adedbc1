#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace corvalla::shell::design {

// Strict reading of authored design JSON. Every failure throws DesignTableError whose message
// starts with `where`: the file, then the path inside it, e.g. "KitchenEntity.json: Params[3]".
class DesignJson {
public:
    static nlohmann::json ReadFile(const std::filesystem::path& file);
    static nlohmann::json Parse(std::string_view text, std::string_view source);

    static void RequireObject(const nlohmann::json& node, std::string_view where);
    static const nlohmann::json& RequireList(const nlohmann::json& object, std::string_view key,
                                             std::string_view where);
    static const nlohmann::json& RequireObjectMember(const nlohmann::json& object, std::string_view key,
                                                     std::string_view where);
    // Refuses every key of `object` that is not listed.
    static void RejectUnknownKeys(const nlohmann::json& object, std::span<const std::string_view> allowed,
                                  std::string_view where);
    static void RejectUnknownKeys(const nlohmann::json& object,
                                  std::initializer_list<std::string_view> allowed, std::string_view where);

    // A signed 32-bit whole number (2 and 2.0 pass, 2.5, "2" and true do not).
    static int ReadInt(const nlohmann::json& object, std::string_view key, std::string_view where);
    // Any number.
    static double ReadDouble(const nlohmann::json& object, std::string_view key, std::string_view where);
    static float ReadFloat(const nlohmann::json& object, std::string_view key, std::string_view where);
    // true or false only.
    static bool ReadBool(const nlohmann::json& object, std::string_view key, std::string_view where);

    static void Read(const nlohmann::json& object, std::string_view key, std::string_view where, int& value) {
        value = ReadInt(object, key, where);
    }
    static void Read(const nlohmann::json& object, std::string_view key, std::string_view where,
                     double& value) {
        value = ReadDouble(object, key, where);
    }
    static void Read(const nlohmann::json& object, std::string_view key, std::string_view where,
                     bool& value) {
        value = ReadBool(object, key, where);
    }

    [[noreturn]] static void Fail(std::string_view where, std::string_view problem);
};

}  // namespace corvalla::shell::design
