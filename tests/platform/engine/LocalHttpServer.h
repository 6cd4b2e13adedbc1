/*
 * Serves a few fixed routes over real HTTP on the loopback address, so a client can be tested
 * against true sockets, redirects and delays. The constructor registers the routes, binds a port
 * and starts a listening thread, and returns once the server runs; the destructor undoes this in a
 * fixed order. Handlers run on the server's threads while a test calls Release and LastHeader from
 * its own, so the release flag and the remembered headers are shared under one mutex.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace corvalla::platform::engine::testing {

// A real HTTP server on 127.0.0.1 (a free port) for the web client's tests:
//   GET /hello    -> 200 "hello"
//   POST /echo    -> 201 with the request body; remembers the request's headers
//   GET /slow     -> answers only once Release() was called
//   GET /big      -> 200 with 2000 bytes
//   GET or POST /redirect -> 307 to /hello
//   anything else -> 404
class LocalHttpServer {
public:
    LocalHttpServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // Held only for the copy, so building the answer does not block a test that reads
                // the headers.
                std::lock_guard lock(mutex_);
                lastHeaders_ = request.headers;
            }
            response.status = 201;
            response.set_content(request.body, "application/json");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            // The predicate covers a Release() that came before the request and also spurious
            // wake-ups. After 30 seconds the handler answers anyway, so a forgotten release cannot
            // block it for good.
            released_.wait_for(lock, std::chrono::seconds(30), [this] { return isReleased_; });
            response.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(2000, 'b'), "text/plain");
        });
        // 307 tells the client to keep its method. Since /hello is registered for GET only, a POST
        // that is followed as a POST ends in 404.
        const auto redirect = [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello", 307);
        };
        server_.Get("/redirect", redirect);
        server_.Post("/redirect", redirect);
        // Bound before the thread starts, so the port is known to Url() as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the listening loop is up; otherwise a first request, or a stop() from an
        // early destructor, could come too soon.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LocalHttpServer() {
        // Must come first: a /slow handler still waiting would otherwise hold up the shutdown
        // until its timeout. The join comes last, after stop() has ended the loop.
        Release();
        server_.stop();
        thread_.join();
    }

    // The route handlers and the thread capture this, so the object has to stay where it was
    // built.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& pathAndQuery) const {
        return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }

    void Release() {
        {
            // Setting the flag under the mutex keeps a handler from missing the wake-up between
            // its check and its sleep. The flag is never reset, so later /slow requests are
            // answered at once.
            std::lock_guard lock(mutex_);
            isReleased_ = true;
        }
        released_.notify_all();
    }

    // Looks at the latest /echo request only. Names match without regard to case, as httplib's
    // header map does, and an empty string stands for a missing header as well as for an empty
    // one.
    std::string LastHeader(const std::string& name) const {
        std::lock_guard lock(mutex_);
        auto found = lastHeaders_.find(name);
        return found == lastHeaders_.end() ? std::string() : found->second;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards isReleased_ and lastHeaders_; mutable so that the const LastHeader() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    httplib::Headers lastHeaders_;
};

}  // namespace corvalla::platform::engine::testing
