/*
 * Checks the telemetry settings one after another and throws at the first that is out of range, so
 * a caller learns of one bad setting at a time. Nothing is corrected or clamped.
 */
#include "outside/telemetry/DataPlatformConfig.h"

#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {

using platform::core::ArgumentOutOfRangeError;

// The name is joined to the data directory, where a separator could lead into another folder and a
// leading slash would replace the directory altogether. The limit of 200 counts bytes, not
// characters.
bool DataPlatformConfig::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 200) {
        return false;
    }
    for (const char c : name) {
        // Plain char may be signed: the UTF-8 byte 0xC3 would then be -61 and pass for a control
        // character. As unsigned it is 195 and is accepted.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

void DataPlatformConfig::Validate() const {
    if (TimerToleranceSeconds < 0) {
        throw ArgumentOutOfRangeError("TimerToleranceSeconds", "The timer tolerance cannot be negative");
    }
    if (MaximumRetryCount < 0) {
        throw ArgumentOutOfRangeError("MaximumRetryCount", "The retry count cannot be negative");
    }
    if (MetadataCheckIntervalSeconds < 0) {
        throw ArgumentOutOfRangeError("MetadataCheckIntervalSeconds",
                                      "The check interval cannot be negative");
    }
    if (DefaultRetryMinimumBackoffSeconds < 0) {
        throw ArgumentOutOfRangeError("hubConfig.DefaultRetryMinBackoff", "Timeout must be positive");
    }
    if (DefaultRetryMaximumBackoffSeconds < 0) {
        throw ArgumentOutOfRangeError("hubConfig.DefaultRetryMaxBackoff", "Timeout must be positive");
    }
    if (!IsPlainFileName(EventCacheFileName)) {
        throw ArgumentOutOfRangeError(
            "EventCacheFileName", "The event cache file needs a plain file name, without folders or \"..\"");
    }
    if (MaxCachedEvents == 0) {
        throw ArgumentOutOfRangeError("MaxCachedEvents", "The cache must hold at least one event");
    }
    if (MaxEventBytes < 1024) {
        throw ArgumentOutOfRangeError("MaxEventBytes", "An event line needs at least 1024 bytes");
    }
}

}  // namespace corvalla::outside::telemetry
