#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "foundation/logging/ILogger.h"
#include "outside/secrets/ISecrets.h"
#include "platform/engine/Environment.h"

namespace corvalla::outside::secrets {

// The secrets read from the player's secrets file, merged over empty defaults for every key of
// SecretKeys. The file is a JSON object of text values, e.g. {"Ads.GameId": "..."}, readable by
// its owner only (mode 0600).
class Secrets final : public ISecrets {
public:
    // The largest secrets file read.
    static constexpr std::size_t MaxFileBytes = 64U * 1024U;
    static constexpr std::string_view FileName = "secrets.json";

    // No file: every value empty, not configured.
    Secrets();
    // Values given directly (tests, tools): configured.
    explicit Secrets(std::map<std::string, std::string, std::less<>> values);
    Secrets(const Secrets&) = delete;
    Secrets& operator=(const Secrets&) = delete;
    Secrets(Secrets&&) = default;
    Secrets& operator=(Secrets&&) = default;
    // Overwrites the values before their memory is released.
    ~Secrets() override;

    // Reads the file at path. A missing file logs one Information line; a file that is not a
    // regular file, too large, readable or writable by others, not owned by this user, or not a
    // JSON object of texts logs one Error naming the file and the reason (never a value) and
    // counts as no file. A member that is not a text is skipped with an Error naming its key.
    static Secrets Load(const std::filesystem::path& path, foundation::logging::ILogger& logger);
    // $XDG_CONFIG_HOME/corvalla/secrets.json, ~/.config/corvalla/secrets.json without it (a
    // data-directory override does not move it).
    static std::filesystem::path DefaultPath(const platform::engine::Environment& environment);

    bool IsConfigured() const override { return configured_; }
    const std::string& Get(std::string_view key) const override;

private:
    std::map<std::string, std::string, std::less<>> values_;
    bool configured_ = false;
};

}  // namespace corvalla::outside::secrets
