/*
 * Turns the engine's callback-based web requests into streams of response text. Get and Post fill
 * in a request and pass it to Send, which adds the shared limits and returns a stream that starts
 * the request when subscribed to. Each response ends in a value with completion, a timeout error
 * or a web request error. Timer is independent of the web client and runs on the scheduler.
 */
#include "outside/telemetry/WebRequestClient.h"

#include <utility>

#include "outside/telemetry/WebRequestError.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/TimeoutError.h"

namespace corvalla::outside::telemetry {

namespace engine = platform::engine;
namespace rx = platform::rx;

WebRequestClient::WebRequestClient(std::shared_ptr<engine::WebClient> web,
                                   std::shared_ptr<rx::IScheduler> scheduler,
                                   std::string trustedCertificatesFile)
    : web_(std::move(web)),
      scheduler_(std::move(scheduler)),
      trustedCertificatesFile_(std::move(trustedCertificatesFile)) {}

rx::Observable<std::string> WebRequestClient::Get(const std::string& url) {
    engine::WebRequest request;
    request.url = url;
    // Callers of Get cannot choose a timeout; the class's fixed one applies, while Post takes the
    // caller's.
    request.timeout = GetTimeout;
    return Send(std::move(request));
}

rx::Observable<std::string> WebRequestClient::Post(const std::string& url, std::string body,
                                                   engine::HttpHeaders requestHeaders,
                                                   std::chrono::milliseconds timeout) {
    engine::WebRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.body = std::move(body);
    request.headers = std::move(requestHeaders);
    request.timeout = timeout;
    return Send(std::move(request));
}

rx::Observable<std::string> WebRequestClient::Send(engine::WebRequest request) {
    // Set here and not in Get or Post, so both kinds of request carry the same size limit and
    // certificate file.
    request.maxResponseBytes = MaxResponseBytes;
    request.trustedCertificatesFile = trustedCertificatesFile_;
    // Held weakly, so a stream that someone keeps does not keep the web client alive.
    std::weak_ptr<engine::WebClient> weak = web_;
    return rx::Observable<std::string>::Create(
        [weak,
         request = std::move(request)](const rx::ObserverPtr<std::string>& observer) -> rx::DisposablePtr {
            auto web = weak.lock();
            if (!web) {
                // No request was sent, so there is no HTTP status and 0 is passed. The subscriber
                // still gets an error instead of waiting without end.
                observer->OnError(std::make_exception_ptr(WebRequestError(0, "The web client is gone")));
                return nullptr;
            }
            // The stored request is passed on without being moved from, so a further subscription
            // can send it again.
            auto handle = web->Send(request, [observer](const engine::WebResponse& response) {
                if (response.IsSuccess()) {
                    observer->OnNext(response.body);
                    observer->OnCompleted();
                } else if (response.result == engine::WebResult::Timeout) {
                    observer->OnError(std::make_exception_ptr(rx::TimeoutError(response.error)));
                } else {
                    observer->OnError(
                        std::make_exception_ptr(WebRequestError(response.statusCode, response.error)));
                }
            });
            // Disposing the subscription cancels the request through its handle. The lambda is
            // mutable because a captured copy would otherwise be const.
            return rx::Disposable::Create([handle]() mutable { handle.Cancel(); });
        });
}

rx::Observable<rx::Unit> WebRequestClient::Timer(std::chrono::milliseconds retryInterval) {
    return rx::Timer(retryInterval, scheduler_).AsUnit();
}

}  // namespace corvalla::outside::telemetry
