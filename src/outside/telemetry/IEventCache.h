#pragma once

#include <functional>

#include "outside/telemetry/EventDto.h"

namespace corvalla::outside::telemetry {

// The store-and-forward file of events not yet delivered.
class IEventCache {
public:
    using EventAction = std::function<void(const EventDto&)>;
    // Called for each cached event not in flight, with what to do on success and on failure.
    using EventProcessor = std::function<void(const EventDto&, EventAction onSuccess, EventAction onError)>;

    virtual ~IEventCache() = default;
    virtual void ProcessEvents(const EventProcessor& processEvent) = 0;
    // Stores the event, or replaces the one with the same id in place.
    virtual void AddOrUpdate(const EventDto& event) = 0;
};

}  // namespace corvalla::outside::telemetry
