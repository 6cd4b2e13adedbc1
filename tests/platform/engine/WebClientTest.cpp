#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "LocalHttpServer.h"
#include "platform/core/Errors.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/WebClient.h"

namespace corvalla::platform::engine {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;

WebRequest Request(HttpMethod method, std::string url, HttpHeaders headers, std::string body,
                   std::chrono::milliseconds timeout,
                   std::size_t maxResponseBytes = WebRequest::kDefaultMaxResponseBytes) {
    WebRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.timeout = timeout;
    request.maxResponseBytes = maxResponseBytes;
    return request;
}

// A port on 127.0.0.1 with nothing listening: bound once to find it, then closed.
std::string ClosedPortUrl(const std::string& pathAndQuery) {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + pathAndQuery;
}

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("no_proxy", "127.0.0.1", 1); }

    // Pumps the way the frame loop does, until done or a generous deadline.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            client_->Pump(10ms);
        }
        return done();
    }

    std::optional<WebResponse> Run(WebRequest request) {
        std::optional<WebResponse> response;
        client_->Send(std::move(request), [&response](const WebResponse& r) { response = r; });
        EXPECT_FALSE(response.has_value()) << "delivered inside Send";
        PumpUntil([&response] { return response.has_value(); });
        return response;
    }

    LocalHttpServer server_;
    std::shared_ptr<MemoryLogSink> log_ = std::make_shared<MemoryLogSink>();
    std::unique_ptr<WebClient> client_ = std::make_unique<WebClient>(log_);
};

TEST_F(WebClientTest, OutcomesAreDistinct) {
    struct Case {
        std::string name;
        WebRequest request;
        WebResult result;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"get", Request(HttpMethod::Get, server_.Url("/hello"), {}, {}, 5s), WebResult::Success, 200,
         "hello"},
        {"post", Request(HttpMethod::Post, server_.Url("/echo"), {}, R"({"a":1})", 5s), WebResult::Success,
         201, R"({"a":1})"},
        {"error status", Request(HttpMethod::Get, server_.Url("/missing"), {}, {}, 5s), WebResult::HttpError,
         404, ""},
        {"no response", Request(HttpMethod::Get, ClosedPortUrl("/hello"), {}, {}, 5s), WebResult::NoResponse,
         0, ""},
        {"timeout", Request(HttpMethod::Get, server_.Url("/slow"), {}, {}, 200ms), WebResult::Timeout, 0, ""},
        {"other scheme", Request(HttpMethod::Get, "file:///etc/hostname", {}, {}, 5s), WebResult::NoResponse,
         0, ""},
        {"get follows a redirect", Request(HttpMethod::Get, server_.Url("/redirect"), {}, {}, 5s),
         WebResult::Success, 200, "hello"},
        {"post follows no redirect", Request(HttpMethod::Post, server_.Url("/redirect"), {}, "{}", 5s),
         WebResult::HttpError, 307, ""},
        {"body above the bound", Request(HttpMethod::Get, server_.Url("/big"), {}, {}, 5s, 1000),
         WebResult::NoResponse, 0, ""},
        {"body at the bound", Request(HttpMethod::Get, server_.Url("/big"), {}, {}, 5s, 2000),
         WebResult::Success, 200, std::string(2000, 'b')},
    };
    for (const Case& c : cases) {
        std::optional<WebResponse> response = Run(c.request);
        ASSERT_TRUE(response.has_value()) << c.name;
        EXPECT_EQ(response->result, c.result) << c.name;
        EXPECT_EQ(response->statusCode, c.status) << c.name;
        EXPECT_EQ(response->body, c.body) << c.name;
        EXPECT_EQ(response->error.empty(), c.result == WebResult::Success)
            << c.name << ": " << response->error;
    }
    EXPECT_EQ(client_->PendingCount(), 0u);
}

TEST_F(WebClientTest, PostSendsHeadersAndBody) {
    WebRequest request = Request(HttpMethod::Post, server_.Url("/echo"),
                                 {{"Authorization", "SharedAccessSignature sr=hub&sig=abc"},
                                  {"Content-Type", "application/json;type=entry;charset=utf-8"},
                                  {"X-Empty", ""}},
                                 "{\"EventName\":\"SessionStart\"}", 5s);
    std::optional<WebResponse> response = Run(request);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->body, "{\"EventName\":\"SessionStart\"}");
    EXPECT_EQ(server_.LastHeader("Authorization"), "SharedAccessSignature sr=hub&sig=abc");
    EXPECT_EQ(server_.LastHeader("Content-Type"), "application/json;type=entry;charset=utf-8");
}

TEST_F(WebClientTest, NothingSecretInErrorsOrLogs) {
    const HttpHeaders headers{{"Authorization", "Bearer tok-7Q2x"}};
    std::vector<WebRequest> requests = {
        Request(HttpMethod::Post, ClosedPortUrl("/messages?timeout=60&sig=key-9Zk"), headers, "{}", 5s),
        Request(HttpMethod::Get, server_.Url("/slow?access_key=key-9Zk"), headers, {}, 200ms),
        Request(HttpMethod::Get, server_.Url("/missing?access_key=key-9Zk"), headers, {}, 5s),
        Request(HttpMethod::Get, "http://user:pw-3Hy@127.0.0.1:1/x?access_key=key-9Zk", headers, {}, 5s),
    };
    for (const WebRequest& request : requests) {
        std::optional<WebResponse> response = Run(request);
        ASSERT_TRUE(response.has_value());
        for (const char* secret : {"key-9Zk", "tok-7Q2x", "pw-3Hy", "access_key", "sig="}) {
            EXPECT_EQ(response->error.find(secret), std::string::npos) << response->error;
        }
        EXPECT_NE(response->error.find("http://127.0.0.1:"), std::string::npos) << response->error;
    }
    for (const char* secret : {"key-9Zk", "tok-7Q2x", "pw-3Hy"}) {
        EXPECT_EQ(log_->Text().find(secret), std::string::npos) << log_->Text();
    }
    EXPECT_TRUE(log_->Contains("/messages", LogLevel::Warning));
}

TEST_F(WebClientTest, BrokenHeaderFailsTheRequestWithoutSendingIt) {
    WebRequest request =
        Request(HttpMethod::Post, server_.Url("/echo"), {{"Authorization", "x\r\nX-Injected: 1"}}, "{}", 5s);
    std::optional<WebResponse> response = Run(request);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->result, WebResult::NoResponse);
    EXPECT_NE(response->error.find("Invalid request header"), std::string::npos);
    EXPECT_EQ(server_.LastHeader("X-Injected"), "");
}

TEST_F(WebClientTest, CancelledRequestNeverCallsBack) {
    bool slowCalled = false;
    WebRequestHandle slow = client_->Get(
        server_.Url("/slow"), [&](const WebResponse&) { slowCalled = true; }, 5s);
    EXPECT_TRUE(slow.IsPending());
    client_->Pump();
    slow.Cancel();
    slow.Cancel();
    EXPECT_FALSE(slow.IsPending());
    server_.Release();

    bool fastCalled = false;
    client_->Get(server_.Url("/hello"), [&](const WebResponse&) { fastCalled = true; });
    ASSERT_TRUE(PumpUntil([&] { return fastCalled; }));
    EXPECT_FALSE(slowCalled);
    EXPECT_EQ(client_->PendingCount(), 0u);
}

TEST_F(WebClientTest, CancellingFromAnotherCallbackIsSafe) {
    // Both may finish in the same pump; whichever is delivered first cancels the other.
    int calls = 0;
    WebRequestHandle first;
    WebRequestHandle second;
    first = client_->Get(server_.Url("/hello"), [&](const WebResponse&) {
        ++calls;
        second.Cancel();
    });
    second = client_->Get(server_.Url("/hello"), [&](const WebResponse&) {
        ++calls;
        first.Cancel();
    });
    ASSERT_TRUE(PumpUntil([&] { return client_->PendingCount() == 0; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(WebClientTest, DestroyingTheClientInsideACallbackIsSafe) {
    WebRequestHandle pending = client_->Get(
        server_.Url("/slow"), [](const WebResponse&) { FAIL(); }, 5s);
    bool called = false;
    client_->Get(server_.Url("/hello"), [&](const WebResponse&) {
        called = true;
        client_.reset();
    });
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (client_ && std::chrono::steady_clock::now() < deadline) {
        client_->Pump(10ms);
    }
    EXPECT_TRUE(called);
    EXPECT_FALSE(pending.IsPending());
    pending.Cancel();
}

TEST_F(WebClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    bool secondCalled = false;
    client_->Get(server_.Url("/hello"), [](const WebResponse&) { throw std::runtime_error("view gone"); });
    client_->Get(server_.Url("/hello"), [&](const WebResponse&) { secondCalled = true; });
    ASSERT_TRUE(PumpUntil([&] { return client_->PendingCount() == 0; }));
    EXPECT_TRUE(secondCalled);
    EXPECT_TRUE(log_->Contains("view gone", LogLevel::Error));
}

TEST_F(WebClientTest, MisuseThrows) {
    EXPECT_THROW(client_->Get(server_.Url("/hello"), nullptr), core::ArgumentNullError);
    EXPECT_THROW(client_->Get(
                     server_.Url("/hello"), [](const WebResponse&) {}, 0ms),
                 core::ArgumentOutOfRangeError);
    EXPECT_THROW(WebClient(nullptr), core::ArgumentNullError);
    EXPECT_EQ(client_->PendingCount(), 0u);
}

}  // namespace
}  // namespace corvalla::platform::engine
