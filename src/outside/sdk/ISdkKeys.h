#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvalla::outside::sdk {

// Where the outside SDKs read their developer keys and store ids: values of the player's machine,
// never of the repository. The keys a source hands out are kept out of logs and crash reports.
class ISdkKeys {
public:
    virtual ~ISdkKeys() = default;
    // Nothing when the key is not set.
    virtual std::optional<std::string> Find(std::string_view name) const = 0;
};

// A machine without keys: the SDKs start with empty ones, which the desktop SDKs accept.
class NoSdkKeys final : public ISdkKeys {
public:
    std::optional<std::string> Find(std::string_view) const override { return std::nullopt; }
};

}  // namespace corvalla::outside::sdk
