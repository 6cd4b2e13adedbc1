/*
 * Fills events with metadata and exposes, as an observable flag, whether the essential values are
 * known. Events are passed by non-const reference, so an implementation changes the caller's
 * object in place.
 */
#pragma once

#include <string>
#include <vector>

#include "outside/telemetry/EventDto.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::outside::telemetry {

class IMetadataModel {
public:
    virtual ~IMetadataModel() = default;
    // Every essential value is known.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& Complete() const = 0;
    virtual void Populate(EventDto& dto) = 0;
    virtual void UpdateEssential(EventDto& dto) = 0;
    virtual void CheckComplete() = 0;
    virtual void CheckComplete(std::vector<std::string>& incompleteProperties) = 0;
};

}  // namespace corvalla::outside::telemetry
