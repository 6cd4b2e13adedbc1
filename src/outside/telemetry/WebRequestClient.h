#pragma once

#include <memory>
#include <string>

#include "outside/telemetry/IWebRequestClient.h"
#include "platform/engine/WebClient.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::outside::telemetry {

// The framework's web requests on the engine's web client, and its timer on the framework's
// scheduler. Every request trusts the given certificate authorities (empty: the system's).
class WebRequestClient final : public IWebRequestClient {
public:
    static constexpr std::chrono::milliseconds GetTimeout{30000};
    // Far above any endpoint, geolocation or hub answer.
    static constexpr std::size_t MaxResponseBytes = 64U * 1024U;

    WebRequestClient(std::shared_ptr<platform::engine::WebClient> web,
                     std::shared_ptr<platform::rx::IScheduler> scheduler,
                     std::string trustedCertificatesFile);

    platform::rx::Observable<std::string> Get(const std::string& url) override;
    platform::rx::Observable<std::string> Post(const std::string& url, std::string body,
                                               platform::engine::HttpHeaders requestHeaders,
                                               std::chrono::milliseconds timeout) override;
    platform::rx::Observable<platform::rx::Unit> Timer(std::chrono::milliseconds retryInterval) override;

private:
    platform::rx::Observable<std::string> Send(platform::engine::WebRequest request);

    std::shared_ptr<platform::engine::WebClient> web_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::string trustedCertificatesFile_;
};

}  // namespace corvalla::outside::telemetry
