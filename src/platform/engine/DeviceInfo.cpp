/*
 * Collects facts about the machine once, in the constructor, and keeps them for cheap reads later.
 * They come from uname, system files, sysconf and the locale variables, and a source that gives
 * nothing is replaced by a fallback, an empty text or 0. The install id takes another path: the
 * first InstallId call reads it from its file or makes and stores a new one, and later calls
 * return the copy in memory.
 */
#include "platform/engine/DeviceInfo.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <random>

#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::platform::engine {
namespace {

// Quotes count as blanks because os-release values may be quoted. Only the ends are stripped;
// spaces and quotes inside stay.
std::string Trim(std::string_view text) {
    const char* blanks = " \t\r\n\"'";
    std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(blanks);
    return std::string(text.substr(begin, end - begin + 1));
}

// A missing, unreadable or empty file gives an empty string, which ReadModel takes as unknown.
std::string FirstLineOf(const std::filesystem::path& path) {
    FileResult<std::vector<std::string>> lines = FileSystem::ReadAllLines(path);
    if (!lines || lines.Value().empty()) {
        return {};
    }
    return Trim(lines.Value().front());
}

std::string ReadModel(const utsname& system) {
    const std::filesystem::path dmi = "/sys/devices/virtual/dmi/id";
    std::string vendor = FirstLineOf(dmi / "sys_vendor");
    std::string product = FirstLineOf(dmi / "product_name");
    // Uses both names when both are known, else the one there is; with neither, the model stays
    // empty and the architecture, such as x86_64, is returned.
    std::string model = vendor.empty() ? product : (product.empty() ? vendor : vendor + " " + product);
    return model.empty() ? std::string(system.machine) : model;
}

std::string DistributionName() {
    FileResult<std::vector<std::string>> lines = FileSystem::ReadAllLines("/etc/os-release");
    if (!lines) {
        return {};
    }
    for (const std::string& line : lines.Value()) {
        if (line.starts_with("PRETTY_NAME=")) {
            // 12 is the length of "PRETTY_NAME=".
            return Trim(std::string_view(line).substr(12));
        }
    }
    return {};
}

std::string ReadOperatingSystemVersion(const utsname& system) {
    std::string distribution = DistributionName();
    std::string kernel = fmt::format("{0} {1}", system.sysname, system.release);
    return distribution.empty() ? kernel : fmt::format("{0} ({1})", distribution, kernel);
}

std::int64_t ReadMemoryMegabytes() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it can't tell; the result 0 then means unknown.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying, so the product fits even where long has 32 bits: 4194304 pages
    // of 4096 bytes give 16384.
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

// The locale that decides the language of messages, in POSIX order of precedence.
std::string ReadLocale(const Environment& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::optional<std::string> value = environment.Get(variable)) {
            std::string locale = *value;
            // Without an encoding or modifier find_first_of gives npos and substr keeps the whole
            // text; "de_DE.UTF-8" becomes "de_DE".
            locale = locale.substr(0, locale.find_first_of(".@"));
            return locale.empty() ? "C" : locale;
        }
    }
    return "C";
}

// Lower case only, as NewInstallId writes it, so an id with capitals counts as malformed.
bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsInstallId(std::string_view id) {
    if (id.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < id.size(); ++i) {
        // Dashes at these offsets split the 36 characters into groups of 8, 4, 4, 4 and 12. Only
        // this shape is checked, not the version digit.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? id[i] != '-' : !IsHex(id[i])) {
            return false;
        }
    }
    return true;
}

// A random (version 4) UUID in lower-case hyphenated form.
std::string NewInstallId() {
    std::random_device device;
    std::uint8_t bytes[16];
    // Each draw fills four bytes, low byte first, so four draws fill all 16.
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        std::uint32_t word = device();
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
    // The upper half of this byte becomes the version: 0xAB turns into 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the UUID variant: 0xFF turns into 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string id;
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += fmt::format("{0:02x}", bytes[i]);
    }
    return id;
}

}  // namespace

DeviceInfo::DeviceInfo(std::filesystem::path installIdFile, std::shared_ptr<ILogSink> log,
                       const Environment& environment)
    : installIdFile_(std::move(installIdFile)), log_(std::move(log)) {
    if (!log_) {
        throw core::ArgumentNullError("log");
    }
    // Zeroed first, so the fields read as empty strings if uname fails.
    utsname system{};
    ::uname(&system);
    model_ = ReadModel(system);
    operatingSystem_ = "Linux";
    operatingSystemVersion_ = ReadOperatingSystemVersion(system);
    locale_ = ReadLocale(environment);
    language_ = LanguageFromLocale(locale_);
    if (language_.empty()) {
        language_ = "en";
    }
    memoryMegabytes_ = ReadMemoryMegabytes();
}

const std::string& DeviceInfo::InstallId() {
    // The copy in memory also keeps the id the same for the whole run when storing it failed.
    if (!installId_.empty()) {
        return installId_;
    }
    FileResult<std::string> stored = FileSystem::ReadAllText(installIdFile_);
    if (stored) {
        std::string id = Trim(stored.Value());
        if (IsInstallId(id)) {
            installId_ = id;
            return installId_;
        }
        log_->Write(LogLevel::Warning,
                    fmt::format("Install id in {0} is malformed; making a new one", installIdFile_.string()));
    } else if (!stored.Error().IsNotFound()) {
        // A missing file is the normal first start and isn't logged; other read errors are.
        log_->Write(LogLevel::Error, fmt::format("Install id unreadable: {0}", stored.Error().message));
    }
    installId_ = NewInstallId();
    // The trailing newline is trimmed off again when the id is read.
    if (FileResult<void> written = FileSystem::WritePrivateTextAtomic(installIdFile_, installId_ + "\n");
        !written) {
        log_->Write(LogLevel::Error, fmt::format("Install id not stored, it lasts this run only: {0}",
                                                 written.Error().message));
    }
    return installId_;
}

bool DeviceInfo::IsDebugBuild() {
#ifdef CORVALLA_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

std::string DeviceInfo::LanguageFromLocale(std::string_view locale) {
    std::size_t end = locale.find_first_of("_.@-");
    std::string_view language = locale.substr(0, end);
    // "POSIX" is dropped here for its length, while "pt-BR" has been cut to "pt" and passes.
    if (language.size() < 2 || language.size() > 3 || language == "C") {
        return {};
    }
    std::string code;
    for (char c : language) {
        if (c >= 'A' && c <= 'Z') {
            // Plain ASCII arithmetic, so the result doesn't depend on the C locale of the process.
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c < 'a' || c > 'z') {
            return {};
        }
        code += c;
    }
    return code;
}

}  // namespace corvalla::platform::engine
