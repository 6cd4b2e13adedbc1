/*
 * Runs HTTP requests on one libcurl multi handle, driven by repeated Pump calls. Send checks its
 * arguments, then Start stores a WebTransfer under a new id, configures it and adds it to the
 * multi set. Pump advances the set, turns each completed transfer into a WebResponse through
 * Finish and queues its id in finished_; Deliver then takes the transfer out of the map and runs
 * its callback. A request that fails in Start joins the same queue. Handles hold the core weakly
 * and reach a transfer only by id. The shared state has no lock, so calls must stay on one thread.
 */
#include "platform/engine/WebClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/engine/Url.h"

namespace corvalla::platform::engine {
namespace {

void EnsureCurlReady() {
    // libcurl's process-wide set-up; it stays for the life of the process.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view MethodName(HttpMethod method) {
    return method == HttpMethod::Post ? "POST" : "GET";
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// A header line that cannot smuggle a second header or request: a token name and a value
// without line breaks or NUL.
bool IsValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        if (!IsTokenChar(c)) {
            return false;
        }
    }
    // The explicit length 3 keeps the NUL in the set; built from the literal alone, the view would
    // stop after the line feed.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Pieces of a request that may be secret: the query and its values, credentials in the
// address, header values. Short pieces are left alone; they carry no secret and would mangle
// ordinary words.
std::vector<std::string> SecretsOf(const WebRequest& request) {
    std::vector<std::string> secrets;
    auto add = [&secrets](std::string_view piece) {
        // Scrub relies on this bound: an empty piece would match at every position and its loop
        // would never end.
        if (piece.size() >= 3) {
            secrets.emplace_back(piece);
        }
    };
    std::string_view url = request.url;
    if (std::size_t query = url.find_first_of("?#"); query != std::string_view::npos) {
        std::string_view tail = url.substr(query + 1);
        // The whole tail goes in before its parts, so Scrub replaces it as one piece where it
        // appears whole. For "?key=abc123&n=5" the list gets "key=abc123&n=5" and "abc123"; "5" is
        // too short.
        add(tail);
        std::size_t start = 0;
        while (start <= tail.size()) {
            std::size_t end = tail.find_first_of("&#", start);
            std::string_view pair = tail.substr(start, end == std::string_view::npos ? end : end - start);
            if (std::size_t equals = pair.find('='); equals != std::string_view::npos) {
                add(pair.substr(equals + 1));
            }
            if (end == std::string_view::npos) {
                break;
            }
            start = end + 1;
        }
    }
    if (std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        std::string_view authority =
            url.substr(scheme + 3, url.find_first_of("/?#", scheme + 3) - scheme - 3);
        if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
            add(authority.substr(0, at));
        }
    }
    for (const auto& header : request.headers) {
        add(header.second);
    }
    return secrets;
}

std::string Scrub(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // The search resumes after the three asterisks just written, so a secret that itself
        // consists of asterisks cannot match its own replacement forever.
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
            text.replace(at, secret.size(), "***");
        }
    }
    return text;
}

}  // namespace

// One request in flight, or finished and waiting for its callback.
struct WebTransfer {
    std::uint64_t id = 0;
    // For a POST libcurl keeps a pointer into this request's body, so it must stay unchanged until
    // the easy handle is gone.
    WebRequest request;
    WebClient::Callback callback;
    std::string address;  // redacted, for logs
    std::vector<std::string> secrets;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool inMulti = false;
    std::string responseBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::optional<WebResponse> outcome;  // set once finished
    bool bodyTooLarge = false;

    WebTransfer() = default;
    // Not copyable, because libcurl holds this object's address for CURLOPT_PRIVATE and the write
    // callback, and a pointer to errorBuffer.
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    // The handle goes first because it still refers to the header list. The buffers it points into
    // are members and outlive this destructor body.
    ~WebTransfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headerList);
    }
};

// The state behind a WebClient, shared with its handles (weakly) and with a running Pump, so
// neither a cancel after the client is gone nor a client destroyed inside a callback can reach
// freed memory.
namespace {

// Keeps the body up to the request's bound; a longer one stops the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& transfer = *static_cast<WebTransfer*>(target);
    const std::size_t bytes = size * count;
    // A body may reach the bound exactly: with a bound of 10 and 8 bytes held, 2 more are kept but
    // 3 are not. Returning less than the bytes offered makes libcurl end the transfer with a write
    // error, and bodyTooLarge tells Finish the real cause.
    if (transfer.responseBody.size() + bytes > transfer.request.maxResponseBytes) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    transfer.responseBody.append(data, bytes);
    return bytes;
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

class WebClientCore {
public:
    explicit WebClientCore(std::shared_ptr<ILogSink> log) : log_(std::move(log)) {
        EnsureCurlReady();
        multi_ = curl_multi_init();
        if (multi_ == nullptr) {
            throw core::InvalidOperationError("libcurl could not create a transfer set");
        }
    }

    ~WebClientCore() {
        // The easy handles must leave the set before curl_multi_cleanup frees it.
        CancelAll();
        curl_multi_cleanup(multi_);
    }

    WebClientCore(const WebClientCore&) = delete;
    WebClientCore& operator=(const WebClientCore&) = delete;

    std::uint64_t Start(WebRequest request, WebClient::Callback callback);
    std::size_t Pump(const std::shared_ptr<WebClientCore>& self, std::chrono::milliseconds maxWait);

    // Dropping the returned transfer destroys the callback without running it. An id already
    // delivered or cancelled is not in the map, so nothing happens.
    void Cancel(std::uint64_t id) { Release(id); }
    bool IsPending(std::uint64_t id) const { return transfers_.contains(id); }
    std::size_t PendingCount() const { return transfers_.size(); }

    void Close() {
        // A Pump that is still running, because a callback destroyed the client, sees this flag
        // and delivers no more.
        closed_ = true;
        CancelAll();
    }

private:
    bool Configure(WebTransfer& transfer);
    void Finish(WebTransfer& transfer, CURLcode code);
    void Deliver(std::uint64_t id);
    std::unique_ptr<WebTransfer> Release(std::uint64_t id);
    void CancelAll() {
        while (!transfers_.empty()) {
            Release(transfers_.begin()->first);
        }
    }

    std::shared_ptr<ILogSink> log_;
    CURLM* multi_ = nullptr;
    std::map<std::uint64_t, std::unique_ptr<WebTransfer>> transfers_;
    std::vector<std::uint64_t> finished_;  // finished before the next Pump delivers them
    std::uint64_t nextId_ = 1;
    bool pumping_ = false;
    bool closed_ = false;
};

std::uint64_t WebClientCore::Start(WebRequest request, WebClient::Callback callback) {
    auto transfer = std::make_unique<WebTransfer>();
    transfer->id = nextId_++;
    // The address and the secrets are taken while request still holds its strings, before it is
    // moved.
    transfer->address = Url::Redact(request.url);
    transfer->secrets = SecretsOf(request);
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    std::uint64_t id = transfer->id;
    // Moving the pointer into the map leaves the object where it is, so this reference and the
    // addresses given to libcurl in Configure stay valid.
    WebTransfer& added = *transfer;
    transfers_.emplace(id, std::move(transfer));
    if (Configure(added)) {
        if (curl_multi_add_handle(multi_, added.easy) == CURLM_OK) {
            added.inMulti = true;
        } else {
            added.outcome =
                WebResponse{WebResult::NoResponse, 0, {}, "libcurl refused the request " + added.address};
            finished_.push_back(id);
        }
    } else {
        finished_.push_back(id);
    }
    return id;
}

// Sets the transfer up; false (with the outcome set) when the request cannot be made at all.
bool WebClientCore::Configure(WebTransfer& transfer) {
    const WebRequest& request = transfer.request;
    for (const auto& [name, value] : request.headers) {
        if (!IsValidHeader(name, value)) {
            transfer.outcome =
                WebResponse{WebResult::NoResponse, 0, {}, "Invalid request header for " + transfer.address};
            return false;
        }
        // "Name;" sends a header with an empty value ("Name:" would remove it).
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
    }
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) {
        transfer.outcome = WebResponse{WebResult::NoResponse, 0, {}, "libcurl could not create a request"};
        return false;
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Pump gets the WebTransfer back from the finished easy handle through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (request.method == HttpMethod::Get) {
        // A secure address never hands the request on to a plain one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(request.url) ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedCertificatesFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedCertificatesFile.c_str());
        // Clears libcurl's default folder of authorities, which could otherwise be trusted besides
        // the given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Corvalla");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (request.method == HttpMethod::Post) {
        // A header name with nothing after the colon takes out the "Expect: 100-continue" libcurl
        // may add, so the body goes out without waiting for the server's go-ahead.
        transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy the body; it reads it from transfer.request while sending. The
        // explicit size set next lets a body hold NUL bytes, where strlen would otherwise decide
        // the length.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    return true;
}

void WebClientCore::Finish(WebTransfer& transfer, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    WebResponse response;
    // Checked first because AppendBody's stop arrives as a write error, which would otherwise end
    // up in the last branch as a missing response.
    if (transfer.bodyTooLarge) {
        response.result = WebResult::NoResponse;
        response.error = fmt::format("The answer from {0} is larger than {1} bytes", transfer.address,
                                     transfer.request.maxResponseBytes);
    } else if (code == CURLE_OK && status > 0) {
        // Only this branch fills in the status and the body, so a transfer that broke off after
        // its headers still reports status 0.
        response.statusCode = status;
        response.body = std::move(transfer.responseBody);
        if (status >= 400) {
            response.result = WebResult::HttpError;
            response.error = fmt::format("HTTP {0} from {1}", status, transfer.address);
        } else if (status >= 300) {
            // Only a redirect that was not followed ends here (a POST's, or one past the limit).
            response.result = WebResult::HttpError;
            response.error =
                fmt::format("HTTP {0} (a redirect, not followed) from {1}", status, transfer.address);
        } else {
            response.result = WebResult::Success;
        }
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.result = WebResult::Timeout;
        response.error = fmt::format("No answer from {0} within {1} ms", transfer.address,
                                     transfer.request.timeout.count());
    } else {
        response.result = WebResult::NoResponse;
        // libcurl may leave the buffer empty, and then its general text for the code is used. The
        // buffer's text can quote parts of the request, hence Scrub.
        std::string detail = transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer)
                                                             : std::string(curl_easy_strerror(code));
        response.error =
            fmt::format("No response from {0}: {1}", transfer.address, Scrub(detail, transfer.secrets));
    }
    transfer.outcome = std::move(response);
}

std::unique_ptr<WebTransfer> WebClientCore::Release(std::uint64_t id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) {
        return nullptr;
    }
    std::unique_ptr<WebTransfer> transfer = std::move(found->second);
    transfers_.erase(found);
    if (transfer->inMulti) {
        curl_multi_remove_handle(multi_, transfer->easy);
        transfer->inMulti = false;
    }
    return transfer;
}

void WebClientCore::Deliver(std::uint64_t id) {
    // The transfer leaves the map before the callback runs, so inside it IsPending is already
    // false and a Cancel finds nothing. The local pointer keeps the response alive even if the
    // callback destroys the client.
    std::unique_ptr<WebTransfer> transfer = Release(id);
    if (!transfer) {
        return;  // cancelled after it finished
    }
    const WebResponse& response = *transfer->outcome;
    std::string_view method = MethodName(transfer->request.method);
    if (response.IsSuccess()) {
        log_->Write(LogLevel::Debug,
                    fmt::format("{0} {1} -> {2}", method, transfer->address, response.statusCode));
    } else {
        log_->Write(LogLevel::Warning, fmt::format("{0} failed: {1}", method, response.error));
    }
    // Exceptions stop here, or one throwing callback would lose the ids Pump still has to deliver.
    try {
        transfer->callback(response);
    } catch (const std::exception& error) {
        log_->Write(LogLevel::Error,
                    fmt::format("Web request callback for {0} threw: {1}", transfer->address, error.what()));
    } catch (...) {
        log_->Write(LogLevel::Error, fmt::format("Web request callback for {0} threw", transfer->address));
    }
}

std::size_t WebClientCore::Pump(const std::shared_ptr<WebClientCore>& self,
                                std::chrono::milliseconds maxWait) {
    if (pumping_ || closed_) {
        return 0;  // a callback pumping again waits for the outer pump to finish
    }
    // self refers to the client's own pointer, which goes away if a callback destroys the client.
    // Declared before pumpingScope, this copy is released after it, so the flag is reset in a live
    // object.
    std::shared_ptr<WebClientCore> keepAlive = self;
    struct PumpingScope {
        bool& flag;
        explicit PumpingScope(bool& f) : flag(f) { flag = true; }
        ~PumpingScope() { flag = false; }
    } pumpingScope(pumping_);
    bool anyRunning = transfers_.size() > finished_.size();
    if (anyRunning && finished_.empty() && maxWait.count() > 0) {
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        auto* transfer = reinterpret_cast<WebTransfer*>(privateData);
        // Read before the removal below, because the message does not outlive the handle's stay in
        // the set.
        CURLcode code = message->data.result;
        curl_multi_remove_handle(multi_, transfer->easy);
        transfer->inMulti = false;
        Finish(*transfer, code);
        finished_.push_back(transfer->id);
    }
    // Callbacks run from a moved-out list, after the libcurl calls above, so they may start or
    // cancel requests. One that fails at once in Start lands in finished_ for the next Pump
    // instead of growing the list being walked.
    std::vector<std::uint64_t> ready = std::move(finished_);
    finished_.clear();
    std::size_t delivered = 0;
    for (std::uint64_t id : ready) {
        if (closed_) {
            break;  // the client was destroyed by a callback
        }
        // A callback earlier in this loop may have cancelled this id; it is then neither delivered
        // nor counted.
        if (IsPending(id)) {
            Deliver(id);
            ++delivered;
        }
    }
    return delivered;
}

void WebRequestHandle::Cancel() {
    // Holds the core for the length of the call; once the core is gone, lock gives nothing and
    // Cancel does nothing.
    if (std::shared_ptr<WebClientCore> core = core_.lock()) {
        core->Cancel(id_);
    }
}

bool WebRequestHandle::IsPending() const {
    std::shared_ptr<WebClientCore> core = core_.lock();
    return core && core->IsPending(id_);
}

WebClient::WebClient(std::shared_ptr<ILogSink> log) {
    if (!log) {
        throw core::ArgumentNullError("log");
    }
    core_ = std::make_shared<WebClientCore>(std::move(log));
}

WebClient::~WebClient() {
    // Letting go of core_ alone would not be enough: a Pump on the stack holds it too, so the
    // pending requests are dropped here.
    core_->Close();
}

WebRequestHandle WebClient::Send(WebRequest request, Callback onDone) {
    // Both checks come before Start, so a throw from them leaves no request behind.
    if (!onDone) {
        throw core::ArgumentNullError("onDone");
    }
    if (request.timeout.count() <= 0) {
        throw core::ArgumentOutOfRangeError("timeout", "A web request needs a positive timeout");
    }
    std::uint64_t id = core_->Start(std::move(request), std::move(onDone));
    return WebRequestHandle(core_, id);
}

WebRequestHandle WebClient::Get(std::string url, Callback onDone, std::chrono::milliseconds timeout) {
    WebRequest request;
    request.url = std::move(url);
    request.timeout = timeout;
    return Send(std::move(request), std::move(onDone));
}

WebRequestHandle WebClient::Post(std::string url, std::string body, HttpHeaders headers,
                                 std::chrono::milliseconds timeout, Callback onDone) {
    WebRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeout = timeout;
    return Send(std::move(request), std::move(onDone));
}

std::size_t WebClient::Pump(std::chrono::milliseconds maxWait) {
    return core_->Pump(core_, maxWait);
}

std::size_t WebClient::PendingCount() const {
    return core_->PendingCount();
}

}  // namespace corvalla::platform::engine
