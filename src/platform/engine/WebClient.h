#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/ILogSink.h"
#include "platform/engine/WebRequest.h"
#include "platform/engine/WebRequestHandle.h"

namespace corvalla::platform::engine {

// Asynchronous HTTP requests on libcurl's multi interface, driven by the frame loop: Pump runs
// the transfers a step and delivers finished requests to their callbacks, so every result
// arrives on the main thread, never inside Send. Main thread only.
class WebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;

    explicit WebClient(std::shared_ptr<ILogSink> log);
    // Cancels the requests still pending; their callbacks never run.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a request; onDone runs once from a later Pump unless the request is cancelled first.
    // Throws ArgumentNullError without a callback, ArgumentOutOfRangeError for a timeout not above 0.
    WebRequestHandle Send(WebRequest request, Callback onDone);
    WebRequestHandle Get(std::string url, Callback onDone,
                         std::chrono::milliseconds timeout = WebRequest::kDefaultTimeout);
    WebRequestHandle Post(std::string url, std::string body, HttpHeaders headers,
                          std::chrono::milliseconds timeout, Callback onDone);

    // Advances all transfers and runs the callbacks of finished ones; returns how many ran.
    // maxWait lets a headless loop or a test wait up to that long for network activity first.
    // An exception thrown by a callback is logged and does not stop the others.
    std::size_t Pump(std::chrono::milliseconds maxWait = std::chrono::milliseconds::zero());

    std::size_t PendingCount() const;

private:
    std::shared_ptr<WebClientCore> core_;
};

}  // namespace corvalla::platform::engine
