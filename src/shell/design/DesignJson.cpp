#include "shell/design/DesignJson.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "shell/design/DesignTableErrors.h"

namespace corvalla::shell::design {

namespace {

// The offending value as the designer wrote it, shortened for the message.
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t maxLength = 40;
    std::string text = value.dump();
    if (text.size() > maxLength) {
        text = text.substr(0, maxLength) + "...";
    }
    return text;
}

const nlohmann::json& RequireMember(const nlohmann::json& object, std::string_view key,
                                    std::string_view where) {
    auto found = object.find(key);
    if (found == object.end()) {
        DesignJson::Fail(where, fmt::format("missing column \"{}\"", key));
    }
    return *found;
}

[[noreturn]] void FailType(std::string_view where, std::string_view key, std::string_view expected,
                           const nlohmann::json& value) {
    DesignJson::Fail(where, fmt::format("column \"{}\" must be {}, not {}", key, expected, Shown(value)));
}

}  // namespace

void DesignJson::Fail(std::string_view where, std::string_view problem) {
    throw DesignTableError(fmt::format("{}: {}", where, problem));
}

nlohmann::json DesignJson::ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Fail(file.string(), "cannot read the file");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

nlohmann::json DesignJson::Parse(std::string_view text, std::string_view source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(source, fmt::format("not valid JSON ({})", error.what()));
    }
}

void DesignJson::RequireObject(const nlohmann::json& node, std::string_view where) {
    if (!node.is_object()) {
        Fail(where, fmt::format("must be an object of named columns, not {}", Shown(node)));
    }
}

const nlohmann::json& DesignJson::RequireList(const nlohmann::json& object, std::string_view key,
                                              std::string_view where) {
    auto found = object.find(key);
    if (found == object.end()) {
        Fail(where, fmt::format("missing \"{}\"", key));
    }
    if (!found->is_array()) {
        Fail(where, fmt::format("\"{}\" must be a list, not {}", key, Shown(*found)));
    }
    return *found;
}

const nlohmann::json& DesignJson::RequireObjectMember(const nlohmann::json& object, std::string_view key,
                                                      std::string_view where) {
    const auto& member = RequireMember(object, key, where);
    if (!member.is_object()) {
        FailType(where, key, "an object", member);
    }
    return member;
}

void DesignJson::RejectUnknownKeys(const nlohmann::json& object, std::span<const std::string_view> allowed,
                                   std::string_view where) {
    for (const auto& item : object.items()) {
        bool known = false;
        for (auto name : allowed) {
            known = known || item.key() == name;
        }
        if (!known) {
            Fail(where, fmt::format("unknown column \"{}\"", item.key()));
        }
    }
}

void DesignJson::RejectUnknownKeys(const nlohmann::json& object,
                                   std::initializer_list<std::string_view> allowed, std::string_view where) {
    RejectUnknownKeys(object, std::span<const std::string_view>(allowed.begin(), allowed.size()), where);
}

int DesignJson::ReadInt(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const auto& value = RequireMember(object, key, where);
    if (!value.is_number()) {
        FailType(where, key, "an int", value);
    }
    const double number = value.get<double>();
    if (value.is_number_float() && std::trunc(number) != number) {
        FailType(where, key, "an int", value);
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        FailType(where, key, "an int (32-bit)", value);
    }
    return value.is_number_float() ? static_cast<int>(number) : value.get<int>();
}

double DesignJson::ReadDouble(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const auto& value = RequireMember(object, key, where);
    if (!value.is_number()) {
        FailType(where, key, "a number", value);
    }
    return value.get<double>();
}

float DesignJson::ReadFloat(const nlohmann::json& object, std::string_view key, std::string_view where) {
    return static_cast<float>(ReadDouble(object, key, where));
}

bool DesignJson::ReadBool(const nlohmann::json& object, std::string_view key, std::string_view where) {
    const auto& value = RequireMember(object, key, where);
    if (!value.is_boolean()) {
        FailType(where, key, "true or false", value);
    }
    return value.get<bool>();
}

}  // namespace corvalla::shell::design
