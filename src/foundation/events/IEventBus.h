#pragma once

#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"

namespace corvalla::foundation::events {

// Publish/subscribe by message type, matched by the exact type argument. A message published
// while nobody listens for its type is lost.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    // Every message of type T published from now on.
    template <class T>
    platform::rx::Observable<T> OnEvent() {
        return Broker().template Receive<T>();
    }
    // Delivers the message synchronously to every current subscriber of type T.
    template <class T>
    void Publish(const T& evt) {
        Broker().Publish(evt);
    }

protected:
    virtual platform::rx::MessageBroker& Broker() = 0;
};

}  // namespace corvalla::foundation::events
