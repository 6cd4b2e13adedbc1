#pragma once

#include <functional>
#include <memory>
#include <string>

#include "outside/telemetry/IAttributionMetadata.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::analytics {

// Organic when the stored attribution status is "Organic", from a campaign for any other status,
// unknown while none is stored; the id is the attribution SDK's id of this installation.
class AttributionMetadata final : public telemetry::IAttributionMetadata {
public:
    AttributionMetadata(std::shared_ptr<shell::services::preferences::IPreferences> preferences,
                        std::function<std::string()> attributionId)
        : preferences_(std::move(preferences)), attributionId_(std::move(attributionId)) {}

    std::optional<bool> Organic() const override {
        const auto status = preferences_->Organic();
        if (!status || status->empty()) {
            return std::nullopt;
        }
        return *status == "Organic";
    }
    std::string Id() const override { return attributionId_ ? attributionId_() : std::string(); }

private:
    std::shared_ptr<shell::services::preferences::IPreferences> preferences_;
    std::function<std::string()> attributionId_;
};

}  // namespace corvalla::outside::analytics
