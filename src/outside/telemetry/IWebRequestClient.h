#pragma once

#include <chrono>
#include <string>

#include "platform/engine/WebRequest.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::outside::telemetry {

// The framework's web requests and timer. Each stream yields once and completes, or fails: with
// WebRequestError, or rx::TimeoutError when no answer came in time. Results arrive on the main
// thread; disposing a subscription cancels its request.
class IWebRequestClient {
public:
    virtual ~IWebRequestClient() = default;

    virtual platform::rx::Observable<std::string> Get(const std::string& url) = 0;
    virtual platform::rx::Observable<std::string> Post(const std::string& url, std::string body,
                                                       platform::engine::HttpHeaders requestHeaders,
                                                       std::chrono::milliseconds timeout) = 0;
    // Yields once after the interval, on the framework's clock (real time, not the game's scale).
    virtual platform::rx::Observable<platform::rx::Unit> Timer(std::chrono::milliseconds retryInterval) = 0;
};

}  // namespace corvalla::outside::telemetry
