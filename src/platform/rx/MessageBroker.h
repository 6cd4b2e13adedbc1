#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/rx/IDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace corvalla::platform::rx {

// Publish/subscribe keyed by the exact message type. Publish delivers synchronously to the
// current receivers of that type; a message nobody receives is lost. Dispose completes every
// receiver; later messages are dropped and later receivers complete at once. The event bus is
// built on one broker owned by the project context (no global instance).
class MessageBroker final : public IDisposable {
public:
    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    template <class T>
    void Publish(const T& message) {
        auto it = channels_.find(std::type_index(typeid(T)));
        if (it == channels_.end()) {
            return;
        }
        // Hold the channel: a receiver may dispose this broker while it runs.
        std::shared_ptr<void> channel = it->second.subject;
        static_cast<Subject<T>*>(channel.get())->OnNext(message);
    }

    template <class T>
    Observable<T> Receive() {
        if (disposed_) {
            return Empty<T>();
        }
        auto& channel = channels_[std::type_index(typeid(T))];
        if (!channel.subject) {
            auto subject = std::make_shared<Subject<T>>();
            channel.complete = [raw = subject.get()] { raw->OnCompleted(); };
            channel.subject = std::move(subject);
        }
        return *static_cast<Subject<T>*>(channel.subject.get());
    }

    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        auto channels = std::move(channels_);
        channels_.clear();
        for (auto& [type, channel] : channels) {
            channel.complete();
        }
    }

private:
    struct Channel {
        std::shared_ptr<void> subject;  // a Subject<T>
        std::function<void()> complete;
    };

    std::unordered_map<std::type_index, Channel> channels_;
    bool disposed_ = false;
};

}  // namespace corvalla::platform::rx
