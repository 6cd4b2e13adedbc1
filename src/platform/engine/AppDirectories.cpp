/*
 * Chooses the data and configuration directories: an override serves for both, otherwise each
 * comes from its XDG variable or, failing that, from a default under the home directory.
 */
#include "platform/engine/AppDirectories.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace corvalla::platform::engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "corvalla";

fs::path HomeDirectory(const Environment& environment) {
    if (std::optional<std::string> home = environment.Get("HOME")) {
        return *home;
    }
    // No HOME (a service account or a stripped environment): ask the password database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving result null, so both are
    // checked.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr && result->pw_dir[0] != '\0') {
        // pw_dir points into buffer; the returned path copies the text before buffer is destroyed.
        return result->pw_dir;
    }
    // The last resort, which throws a filesystem_error if the current directory cannot be read.
    return fs::current_path();
}

fs::path XdgBase(const Environment& environment, const char* variable, const fs::path& fallbackUnderHome) {
    if (std::optional<std::string> value = environment.Get(variable)) {
        fs::path base(*value);
        if (base.is_absolute()) {
            return base;
        }
    }
    return HomeDirectory(environment) / fallbackUnderHome;
}

}  // namespace

AppDirectories::AppDirectories(fs::path dataDirectory, fs::path configDirectory)
    : dataDirectory_(std::move(dataDirectory)), configDirectory_(std::move(configDirectory)) {}

AppDirectories AppDirectories::Resolve(const Environment& environment,
                                       const std::optional<fs::path>& dataDirOverride) {
    if (dataDirOverride && !dataDirOverride->empty()) {
        std::error_code code;
        fs::path root = fs::absolute(*dataDirOverride, code);
        // If absolute fails, the override is kept as given. Normalizing works on the text alone:
        // "../save" given in /opt/game becomes /opt/save, without following symbolic links. No
        // application folder is appended.
        root = (code ? *dataDirOverride : root).lexically_normal();
        return AppDirectories(root, root);
    }
    // With HOME=/home/user, XDG_DATA_HOME=/srv/data gives /srv/data/corvalla, while a value of
    // "data" gives /home/user/.local/share/corvalla.
    return AppDirectories(XdgBase(environment, "XDG_DATA_HOME", fs::path(".local") / "share") / kAppFolder,
                          XdgBase(environment, "XDG_CONFIG_HOME", ".config") / kAppFolder);
}

}  // namespace corvalla::platform::engine
