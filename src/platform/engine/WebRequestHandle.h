#pragma once

#include <cstdint>
#include <memory>

namespace corvalla::platform::engine {

class WebClientCore;

// Names one request of a WebClient. Cancelling is always safe: before, during or after the
// completion, from inside any callback, after the client is gone; once cancelled (or done) the
// request's callback never runs. Dropping a handle does not cancel the request.
class WebRequestHandle {
public:
    WebRequestHandle() = default;

    void Cancel();
    // True until the callback has run or the request was cancelled.
    bool IsPending() const;

private:
    friend class WebClient;
    WebRequestHandle(std::weak_ptr<WebClientCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

    std::weak_ptr<WebClientCore> core_;
    std::uint64_t id_ = 0;
};

}  // namespace corvalla::platform::engine
