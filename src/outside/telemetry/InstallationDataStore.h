/*
 * Adapts TelemetryPreferences to the IInstallationMetadata interface, so that the metadata model
 * can read and write the installation's build number, country and time without knowing the
 * preference store. The class caches nothing: a read goes through to the preferences each time and
 * sees what the last write left there.
 */
#pragma once

#include <memory>

#include "outside/telemetry/IInstallationMetadata.h"
#include "outside/telemetry/TelemetryPreferences.h"

namespace corvalla::outside::telemetry {

// The installation data kept in the framework's preferences.
class InstallationDataStore final : public IInstallationMetadata {
public:
    explicit InstallationDataStore(std::shared_ptr<TelemetryPreferences> preferences)
        : preferences_(std::move(preferences)) {}

    std::string AppBuildNumberAtInstall() const override { return preferences_->AppBuildNumberAtInstall(); }
    void SetAppBuildNumberAtInstall(const std::string& value) override {
        preferences_->SetAppBuildNumberAtInstall(value);
    }
    std::string CountryCode() const override { return preferences_->CountryCode(); }
    void SetCountryCode(const std::string& value) override { preferences_->SetCountryCode(value); }
    std::optional<platform::time::DateTime> Time() const override { return preferences_->InstallationTime(); }
    // An empty value removes the stored time, after which Time() gives nothing again.
    void SetTime(std::optional<platform::time::DateTime> value) override {
        preferences_->SetInstallationTime(value);
    }

private:
    // Used without a null test, so the constructor must be given a real object.
    std::shared_ptr<TelemetryPreferences> preferences_;
};

}  // namespace corvalla::outside::telemetry
