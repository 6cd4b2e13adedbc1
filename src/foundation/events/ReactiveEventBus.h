#pragma once

#include <memory>
#include <utility>

#include "foundation/events/IEventBus.h"
#include "platform/core/Errors.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/MessageBroker.h"

namespace corvalla::foundation::events {

// The event bus over the reactive layer's message broker. Bound once, in the project context, so
// its broker serves the whole process; a broker may also be shared with other code.
class ReactiveEventBus final : public IEventBus {
public:
    using Interfaces = platform::di::Interfaces<IEventBus>;
    using Dependencies = platform::di::Deps<>;

    ReactiveEventBus() : broker_(std::make_shared<platform::rx::MessageBroker>()) {}
    explicit ReactiveEventBus(std::shared_ptr<platform::rx::MessageBroker> broker)
        : broker_(std::move(broker)) {
        if (!broker_) {
            throw platform::core::ArgumentNullError("broker");
        }
    }

protected:
    platform::rx::MessageBroker& Broker() override { return *broker_; }

private:
    std::shared_ptr<platform::rx::MessageBroker> broker_;
};

}  // namespace corvalla::foundation::events
