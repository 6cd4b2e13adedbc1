/*
 * Answers the attribution question locally: Initialize keeps a weak reference to the listener, and
 * Start builds a fixed organic result as JSON and delivers it before it returns. Initialize has to
 * come first, since without it Start only logs. The install id goes out as a hash.
 */
#include "platform/sdks/DesktopAttributionSdk.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace corvalla::platform::sdks {

DesktopAttributionSdk::DesktopAttributionSdk(std::string installId, std::shared_ptr<engine::ILogSink> log)
    : installId_(std::move(installId)), log_(std::move(log)) {
    // Log writes through this pointer unchecked, so a null one is refused here.
    if (!log_) {
        throw core::ArgumentNullError("log");
    }
}

void DesktopAttributionSdk::Initialize(std::string_view, std::string_view,
                                       std::weak_ptr<IAttributionListener> listener) {
    listener_ = std::move(listener);
    initialized_ = true;
}

void DesktopAttributionSdk::Start() {
    if (!initialized_) {
        Log("Start before Initialize: nothing to report to");
        return;
    }
    // The locked pointer keeps the listener alive until its callback has returned.
    auto listener = listener_.lock();
    if (!listener) {
        return;
    }
    const nlohmann::json data = {{"af_status", KOrganic},
                                 {"attribution_id", AttributionIdFor(installId_)},
                                 {"is_first_launch", false}};
    listener->OnConversionDataSuccess(data.dump());
}

void DesktopAttributionSdk::Log(std::string_view message) {
    log_->Write(engine::LogLevel::Debug, fmt::format("Attribution: {}", message));
}

std::string DesktopAttributionSdk::AttributionIdFor(std::string_view installId) {
    // FNV-1a over a prefix and the id: stable, and the install id cannot be read back from it.
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : std::string("corvalla-attribution:") + std::string(installId)) {
        // Without the cast a negative char would be sign-extended and flip the upper 56 bits too,
        // giving another hash for non-ASCII ids where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // Zero padding keeps the length fixed: a hash of 0xab still prints as 16 digits.
    return fmt::format("desktop-{:016x}", hash);
}

}  // namespace corvalla::platform::sdks
