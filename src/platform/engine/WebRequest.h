#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace corvalla::platform::engine {

enum class HttpMethod : int {
    Get = 0,
    Post = 1,
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP request. Only http and https addresses are fetched; TLS certificates and host names
// are always verified. A GET follows redirects (from an https address only to https ones); a POST
// follows none, and a redirect it receives is an HttpError. A body longer than maxResponseBytes
// ends the request as NoResponse.
struct WebRequest {
    static constexpr std::chrono::milliseconds kDefaultTimeout{60000};
    static constexpr std::size_t kDefaultMaxResponseBytes = 1024U * 1024U;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;  // sent with POST only
    // For the whole exchange, connecting included; must be positive.
    std::chrono::milliseconds timeout = kDefaultTimeout;
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
    // A PEM file of the certificate authorities to trust instead of the system's; empty: the
    // system's.
    std::string trustedCertificatesFile;
};

enum class WebResult : int {
    Success = 0,     // an HTTP status below 400
    HttpError = 1,   // the server answered with a status of 400 or more
    NoResponse = 2,  // no HTTP answer at all (refused, unreachable, TLS failure): status 0
    Timeout = 3,     // no complete answer within the request's timeout
};

struct WebResponse {
    WebResult result = WebResult::NoResponse;
    long statusCode = 0;  // 0 unless the server answered
    std::string body;     // the answer's body on Success and HttpError
    // What went wrong, for logs: names the request's scheme, host and path, never its query,
    // credentials or header values.
    std::string error;

    bool IsSuccess() const { return result == WebResult::Success; }
};

}  // namespace corvalla::platform::engine
