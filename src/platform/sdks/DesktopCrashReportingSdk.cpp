/*
 * Appends each report or log message to a local file, opening and closing it every time so that no
 * line waits in a buffer of this process. RecordNonFatal and Log both end in Append, which stamps
 * and scrubs the line, moves a full file aside and writes. The app name chosen last tags the lines
 * that follow. A file that cannot be opened or written costs the line but raises no exception.
 */
#include "platform/sdks/DesktopCrashReportingSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/Errors.h"

namespace corvalla::platform::sdks {
namespace {

// Formats into local storage, using gmtime_r because gmtime returns a shared buffer. A four-digit
// year gives 20 characters, well within the 32 bytes.
std::string UtcNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

}  // namespace

DesktopCrashReportingSdk::DesktopCrashReportingSdk(std::filesystem::path file,
                                                   std::shared_ptr<const CrashReportScrubber> scrubber,
                                                   std::shared_ptr<engine::ILogSink> log,
                                                   std::size_t maxBytes)
    : file_(std::move(file)), scrubber_(std::move(scrubber)), log_(std::move(log)), maxBytes_(maxBytes) {
    if (!scrubber_) {
        throw core::ArgumentNullError("scrubber");
    }
    if (!log_) {
        throw core::ArgumentNullError("log");
    }
    if (maxBytes_ == 0) {
        throw core::ArgumentOutOfRangeError("maxBytes", "The crash file needs room for a line");
    }
}

void DesktopCrashReportingSdk::CheckAndFixDependencies(
    std::function<void(CrashReportingDependencyStatus)> done) {
    // Nothing to install on a desktop: the file is all it needs.
    if (done) {
        done(CrashReportingDependencyStatus::Available);
    }
}

std::string DesktopCrashReportingSdk::UseDefaultApp() {
    app_ = "default";
    return app_;
}

std::string DesktopCrashReportingSdk::UseNamedApp(std::string_view name) {
    app_ = std::string(name);
    return app_;
}

void DesktopCrashReportingSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    analyticsEnabled_ = enabled;
}

void DesktopCrashReportingSdk::RecordNonFatal(std::string_view message, std::string_view exceptionText) {
    // Both parts are joined before scrubbing and share one line: "Load failed" with "bad header"
    // gives "Load failed | bad header".
    std::string text(message);
    if (!exceptionText.empty()) {
        text += " | ";
        text += exceptionText;
    }
    Append("non-fatal", text);
}

void DesktopCrashReportingSdk::Log(std::string_view message) {
    Append("log", message);
}

void DesktopCrashReportingSdk::Append(std::string_view kind, std::string_view text) {
    // The newline is added after scrubbing because Scrub would turn it into a blank. The app name
    // comes from the caller, so it is scrubbed as well.
    const std::string line = UtcNow() + " [" + scrubber_->Scrub(app_) + "] " + std::string(kind) + ": " +
                             scrubber_->Scrub(text) + "\n";
    std::error_code ignored;
    const auto size = std::filesystem::file_size(file_, ignored);
    // A missing file sets the error code and returns the largest size value, so the code is tested
    // before the sum, which would wrap. With a bound of 100 and 90 bytes present, a line of 10
    // still fits and one of 11 moves the file. The rename replaces an earlier ".1", so one old
    // file is kept.
    if (!ignored && size + line.size() > maxBytes_) {
        std::filesystem::rename(file_, std::filesystem::path(file_.string() + ".1"), ignored);
    }
    // A failure here needs no handling of its own: the open below then fails too, and that error
    // is reported.
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // O_APPEND puts each write at the current end of the file, O_NOFOLLOW makes the open fail if
    // the file name is a symbolic link, and the mode applies only when the file is created.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool written = false;
    int error = errno;
    if (fd >= 0) {
        written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        // Saved before close, which may overwrite errno.
        error = errno;
        ::close(fd);
    }
    if (!written && !failureLogged_) {
        failureLogged_ = true;
        log_->Write(engine::LogLevel::Error, "The crash report file " + file_.string() +
                                                 " cannot be written (" + std::strerror(error) +
                                                 "); reports are dropped");
    }
}

}  // namespace corvalla::platform::sdks
