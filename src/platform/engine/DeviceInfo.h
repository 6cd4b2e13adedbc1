#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Environment.h"
#include "platform/engine/ILogSink.h"

namespace corvalla::platform::engine {

struct ScreenSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const ScreenSize&) const = default;
};

// What the game may know about the device. The install id is a random id made on first use and
// kept in the data directory; it identifies this installation, never the machine.
class DeviceInfo {
public:
    DeviceInfo(std::filesystem::path installIdFile, std::shared_ptr<ILogSink> log,
               const Environment& environment = Environment::Process());

    // Vendor and product name of the machine, or its architecture when the firmware says nothing.
    const std::string& Model() const { return model_; }
    // "Linux".
    const std::string& OperatingSystem() const { return operatingSystem_; }
    // The distribution's name and the kernel release.
    const std::string& OperatingSystemVersion() const { return operatingSystemVersion_; }
    // Language code of the user's locale ("de"), "en" when the locale names none.
    const std::string& SystemLanguage() const { return language_; }
    // The locale as set by LC_ALL, LC_MESSAGES or LANG without encoding ("de_DE"), "C" when unset.
    const std::string& SystemLocale() const { return locale_; }
    std::int64_t SystemMemoryMegabytes() const { return memoryMegabytes_; }

    // Zero until the window backend (or headless runner) reports its size.
    ScreenSize Screen() const { return screen_; }
    void SetScreenSize(ScreenSize size) { screen_ = size; }

    // Read from the install-id file, or made and stored there on first use.
    const std::string& InstallId();

    // True in builds made with CORVALLA_DEBUG_BUILD.
    static bool IsDebugBuild();

    // "de_DE.UTF-8@euro" -> "de"; "C", "POSIX" and malformed locales -> nothing.
    static std::string LanguageFromLocale(std::string_view locale);

private:
    std::filesystem::path installIdFile_;
    std::shared_ptr<ILogSink> log_;
    std::string model_;
    std::string operatingSystem_;
    std::string operatingSystemVersion_;
    std::string language_;
    std::string locale_;
    std::int64_t memoryMegabytes_ = 0;
    ScreenSize screen_;
    std::string installId_;
};

}  // namespace corvalla::platform::engine
