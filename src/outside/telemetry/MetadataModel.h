/*
 * Declares the model that supplies events with metadata and publishes, as a reactive flag, whether
 * the essential values are known. The sources are handed over in one struct and shared for the
 * model's lifetime; the checker refers to some of them directly. Objects come from Create alone,
 * because the setup needs a shared pointer to the model.
 */
#pragma once

#include <memory>

#include "outside/telemetry/IAbTestMetadataService.h"
#include "outside/telemetry/IAttributionMetadata.h"
#include "outside/telemetry/IClientMetadata.h"
#include "outside/telemetry/ICurrentTimeProvider.h"
#include "outside/telemetry/IDeviceMetadata.h"
#include "outside/telemetry/IEventHubClient.h"
#include "outside/telemetry/IGeoClient.h"
#include "outside/telemetry/IInstallationMetadata.h"
#include "outside/telemetry/IMetadataModel.h"
#include "outside/telemetry/IProgressMetadataService.h"
#include "outside/telemetry/ITechnicalHealthProvider.h"
#include "outside/telemetry/MetadataChecker.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::outside::telemetry {

// Fills envelopes with the metadata and tells when the essential values are all known. At
// construction it records the installation's first build number and time, and looks the
// country up while none is stored.
class MetadataModel final : public IMetadataModel, public std::enable_shared_from_this<MetadataModel> {
public:
    // The pointers are used without a null test, so each must be set before the struct goes to
    // Create.
    struct Sources {
        std::shared_ptr<IClientMetadata> client;
        std::shared_ptr<IDeviceMetadata> device;
        std::shared_ptr<IInstallationMetadata> installation;
        std::shared_ptr<IAttributionMetadata> attribution;
        std::shared_ptr<IProgressMetadataService> progressService;
        std::shared_ptr<IGeoClient> geoClient;
        std::shared_ptr<IAbTestMetadataService> abTestMetadataService;
        std::shared_ptr<ITechnicalHealthProvider> techHealth;
        std::shared_ptr<IEventHubClient> eventHubClient;
        std::shared_ptr<ICurrentTimeProvider> currentTime;
    };

    // Runs the first completeness check before returning, so Complete() is already meaningful for
    // the caller.
    static std::shared_ptr<MetadataModel> Create(Sources sources);
    // Ends a country lookup that is still running, so its request does not outlast the model.
    ~MetadataModel() override { geoLookup_.Dispose(); }

    // The reference points into the model and is valid only as long as the model lives.
    const platform::rx::IReadOnlyReactiveProperty<bool>& Complete() const override {
        return metadataComplete_;
    }
    void Populate(EventDto& dto) override;
    void UpdateEssential(EventDto& dto) override;
    void CheckComplete() override;
    void CheckComplete(std::vector<std::string>& incompleteProperties) override;

private:
    explicit MetadataModel(Sources sources);
    void UpdateInstallationData();

    platform::rx::ReactiveProperty<bool> metadataComplete_{false};
    Sources sources_;
    // Holds references into objects owned by sources_. Being declared after it, the checker is
    // destroyed first.
    MetadataChecker essentialMetadataChecker_;
    platform::rx::SerialDisposable geoLookup_;
};

}  // namespace corvalla::outside::telemetry
