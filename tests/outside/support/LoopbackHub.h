/*
 * Runs a real HTTPS server inside the test process, so that telemetry code is exercised through
 * its actual web client. A test scripts replies, lets the client send, and then reads back the
 * recorded requests. Requests are handled on the server's threads while the test uses its own, so
 * scripts, logs and the hold state share one mutex. A held reply keeps its request open until
 * Release(), which lets a test look at the client in mid-request; scripting new replies arms
 * holding again.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "outside/support/SelfSignedCertificate.h"

namespace corvalla::outside::testing {

// The outside services of telemetry on 127.0.0.1 over TLS, with a certificate made at run time:
//   GET  /endpoint          the endpoint service: the hub's address and token
//   GET  /geo/check         the geolocation service
//   POST /hub/messages      the event hub
// Each service answers from its script of replies, one per request, then its default reply.
class LoopbackHub {
public:
    // What a service does with one request.
    struct Reply {
        int status = 200;
        std::string body;
        bool drop = false;  // closes the connection without an answer
        bool hold = false;  // answers only after Release()
    };
    // One received request as recorded on arrival, before its reply is chosen. The parameters are
    // a multimap because a query may repeat a name. While a reply is held, answeredStatus is still
    // 0.
    struct Request {
        std::string path;
        std::multimap<std::string, std::string> params;
        httplib::Headers headers;
        std::string body;
        int answeredStatus = 0;  // 0: dropped
    };

    static constexpr const char* Token = "SharedAccessSignature sr=hub&sig=tok-7Q2xZ&se=1";

    // Each hub writes its own certificate file: the web client keeps the authorities it read from
    // a file for a while.
    explicit LoopbackHub(const std::filesystem::path& folder)
        : certificate_(folder / ("hub-ca-" + std::to_string(NextInstance()) + ".pem")),
          server_(certificate_.Certificate(), certificate_.Key()) {
        server_.Get("/endpoint", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(endpointScript_, endpointRequests_, DefaultEndpoint(), request, response);
        });
        server_.Get("/geo/check", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(geoScript_, geoRequests_, {200, R"({"ip":"192.0.2.7","country_code":"DE"})"}, request,
                  response);
        });
        server_.Post("/hub/messages", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(hubScript_, hubRequests_, {201, ""}, request, response);
        });
        // One request per connection, so that stopping never waits for an idle one.
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known by the time Url() is used.
        // The loop then waits until the server runs, so a test can send as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    // Release() comes first: a held handler would otherwise keep the server's shutdown waiting
    // until its 30 seconds are over. The thread has to be joined before its member is destroyed,
    // or the program would terminate.
    ~LoopbackHub() {
        Release();
        server_.stop();
        thread_.join();
    }

    // The route handlers capture this, so the object must stay where it was built.
    LoopbackHub(const LoopbackHub&) = delete;
    LoopbackHub& operator=(const LoopbackHub&) = delete;

    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }
    const std::filesystem::path& CertificateFile() const { return certificate_.PemFile(); }

    // The endpoint's validity, as the endpoint service reports it.
    void SetValidUntil(std::string isoUtc) {
        std::lock_guard lock(mutex_);
        validUntil_ = std::move(isoUtc);
    }
    // The body the endpoint service would give by default right now; scripted replies are not
    // considered.
    std::string EndpointReply() const {
        std::lock_guard lock(mutex_);
        return DefaultEndpoint().body;
    }

    void ScriptEndpoint(std::vector<Reply> replies) { Script(endpointScript_, std::move(replies)); }
    void ScriptGeo(std::vector<Reply> replies) { Script(geoScript_, std::move(replies)); }
    void ScriptHub(std::vector<Reply> replies) { Script(hubScript_, std::move(replies)); }

    // The flag is set under the lock so that a handler just about to wait cannot miss the signal.
    // It stays set until the next Script call, so replies already queued with hold go out at once.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        releasedSignal_.notify_all();
    }

    // Returns a copy, as server threads may append to the log while the test reads.
    std::vector<Request> EndpointRequests() const { return Copy(endpointRequests_); }
    std::vector<Request> GeoRequests() const { return Copy(geoRequests_); }
    std::vector<Request> HubRequests() const { return Copy(hubRequests_); }
    // Requests being held right now.
    int Holding() const {
        std::lock_guard lock(mutex_);
        return holding_;
    }

private:
    static int NextInstance() {
        static int instances = 0;
        return ++instances;
    }

    // Takes no lock itself: EndpointReply() and Serve() call it with the mutex held, and
    // std::mutex must not be locked twice by one thread. The address it gives ends in /hub, while
    // messages are accepted at /hub/messages.
    Reply DefaultEndpoint() const {
        return {200,
                std::string(R"({"HttpVerb":"POST","Url":")") + Url("/hub") +
                    R"(","ContentType":"application/atom+xml;type=entry;charset=utf-8","Authorization":")" +
                    Token + R"(","ValidUntilUtc":")" + validUntil_ + R"("})"};
    }

    // Adds to the replies still waiting instead of replacing them, and takes back an earlier
    // Release() so that new held replies really wait.
    void Script(std::deque<Reply>& script, std::vector<Reply> replies) {
        std::lock_guard lock(mutex_);
        released_ = false;
        script.insert(script.end(), replies.begin(), replies.end());
    }

    std::vector<Request> Copy(const std::vector<Request>& requests) const {
        std::lock_guard lock(mutex_);
        return requests;
    }

    // Logs the request, then takes the next scripted reply or the default. With replies 503 and
    // 200 scripted, three requests to the hub get 503, 200 and then 201.
    void Serve(std::deque<Reply>& script, std::vector<Request>& log, const Reply& fallback,
               const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::unique_lock lock(mutex_);
            log.push_back({request.path,
                           {request.params.begin(), request.params.end()},
                           request.headers,
                           request.body,
                           0});
            // An index, not a reference: the mutex is free while a reply is held, and another
            // request may then make the vector move its elements. Entries are never removed, so
            // the index stays right.
            const std::size_t index = log.size() - 1;
            if (script.empty()) {
                // The endpoint's script is recognised by its address; its default is built here so
                // that it carries the validity last set.
                reply = &script == &endpointScript_ ? DefaultEndpoint() : fallback;
            } else {
                reply = script.front();
                script.pop_front();
            }
            if (reply.hold) {
                ++holding_;
                // Waiting gives up the mutex, so other requests, Holding() and Release() can
                // proceed. After 30 seconds the reply goes out even without a release, so a
                // forgotten one cannot hang the run for good.
                releasedSignal_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
                --holding_;
            }
            log[index].answeredStatus = reply.drop ? 0 : reply.status;
        }
        if (reply.drop) {
            // Promises 1000 bytes but the provider fails at once, so the server breaks off and the
            // client never gets a complete answer.
            response.set_content_provider(1000, "application/json",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    // Declared before server_, whose constructor reads the certificate and key from it; members
    // are built in this order.
    SelfSignedCertificate certificate_;
    httplib::SSLServer server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable releasedSignal_;
    bool released_ = false;
    int holding_ = 0;
    std::string validUntil_ = "2025-01-01T02:00:00Z";
    std::deque<Reply> endpointScript_;
    std::deque<Reply> geoScript_;
    std::deque<Reply> hubScript_;
    std::vector<Request> endpointRequests_;
    std::vector<Request> geoRequests_;
    std::vector<Request> hubRequests_;
};

}  // namespace corvalla::outside::testing
