/*
 * Keeps the current hub endpoint in a reactive property and renews it before it expires. A
 * periodic timer and the online signal both lead to CheckEndpoint, which starts a web request only
 * when none is running and a new endpoint is due. The reply is parsed, checked for remaining
 * lifetime and then published to the property's observers. Reject drops an endpoint and may fetch
 * another at once. The callbacks hold weak handles, so a pending timer or request does not keep
 * the fetcher alive.
 */
#include "outside/telemetry/EndpointFetcher.h"

#include <utility>

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

namespace rx = platform::rx;
using platform::time::DateTime;
using platform::time::TimeSpan;

std::shared_ptr<EndpointFetcher> EndpointFetcher::Create(
    std::string endpointUrl, const rx::IReadOnlyReactiveProperty<bool>& clientIsOnline,
    std::shared_ptr<rx::IScheduler> scheduler, std::shared_ptr<IWebRequestClient> web,
    std::shared_ptr<IDataPlatformLogger> logger) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<EndpointFetcher> fetcher(
        new EndpointFetcher(std::move(endpointUrl), std::move(scheduler), std::move(web), std::move(logger)));
    // Comes after the shared pointer exists: inside the constructor weak_from_this would give an
    // empty handle and the callbacks would do nothing.
    fetcher->Start(clientIsOnline);
    return fetcher;
}

EndpointFetcher::EndpointFetcher(std::string endpointUrl, std::shared_ptr<rx::IScheduler> scheduler,
                                 std::shared_ptr<IWebRequestClient> web,
                                 std::shared_ptr<IDataPlatformLogger> logger)
    : endpointUrl_(std::move(endpointUrl)),
      scheduler_(std::move(scheduler)),
      web_(std::move(web)),
      logger_(std::move(logger)) {}

EndpointFetcher::~EndpointFetcher() {
    Dispose();
}

void EndpointFetcher::Dispose() {
    // Also the mark that the fetcher is finished: CheckEndpoint reads fetch_.IsDisposed() and
    // starts no request afterwards.
    fetch_.Dispose();
    disposer_.Dispose();
}

void EndpointFetcher::Start(const rx::IReadOnlyReactiveProperty<bool>& clientIsOnline) {
    std::weak_ptr<EndpointFetcher> weak = weak_from_this();
    disposer_.Add(
        rx::Timer(std::chrono::seconds(0), TokenCheckTimeout, scheduler_).Subscribe([weak](std::int64_t) {
            if (auto self = weak.lock()) {
                // A new period: a rejected token may be replaced once more.
                self->refetchedAfterRejection_ = false;
                self->CheckEndpoint();
            }
        }));
    disposer_.Add(clientIsOnline.Where([](bool online) { return online; }).Subscribe([weak](bool) {
        if (auto self = weak.lock()) {
            self->CheckEndpoint();
        }
    }));
}

bool EndpointFetcher::IsEndpointValid(const EndpointPtr& endpoint) const {
    if (!endpoint) {
        return false;
    }
    const DateTime now = DateTime::FromTimePoint(scheduler_->Now());
    return endpoint->ValidUntilUtc > now + TimeSpan::FromMinutes(MinimalTimeRemainingUntilInvalid.count());
}

bool EndpointFetcher::ShouldUpdateEndpoint() const {
    const EndpointPtr& endpoint = endpoint_.Value();
    if (!endpoint) {
        return true;
    }
    const DateTime now = DateTime::FromTimePoint(scheduler_->Now());
    // This margin is wider than that of IsEndpointValid, so a replacement is sought while the old
    // endpoint still works. At 12:00 one that expires at 12:40 is due for renewal (12:40 is before
    // 13:00) yet still valid (12:40 is after 12:05).
    return endpoint->ValidUntilUtc <= now + TimeSpan::FromHours(MinimalTokenTimeUntilUpdate.count());
}

void EndpointFetcher::CheckEndpoint() {
    if (fetching_ || fetch_.IsDisposed() || !ShouldUpdateEndpoint()) {
        return;
    }
    GetEndpoint();
}

void EndpointFetcher::GetEndpoint() {
    // Set before subscribing, because a reply delivered during Subscribe clears it; set
    // afterwards, it would stay true and block later checks.
    fetching_ = true;
    std::weak_ptr<EndpointFetcher> weak = weak_from_this();
    const auto done = [weak] {
        if (auto self = weak.lock()) {
            self->fetching_ = false;
        }
    };
    fetch_.Set(
        web_->Get(endpointUrl_)
            .Subscribe(
                [weak, done](const std::string& reply) {
                    // Cleared before the reply is handled, so an observer that rejects the new
                    // endpoint is not held back by the finished request.
                    done();
                    if (auto self = weak.lock()) {
                        self->OnReply(reply);
                    }
                },
                // An HTTP failure (offline, an error status) changes nothing; the next check tries again.
                [done](std::exception_ptr) { done(); }));
}

void EndpointFetcher::OnReply(const std::string& reply) {
    auto endpoint = EndpointModel::Parse(reply);
    if (!endpoint) {
        // The reply may hold a token: only its length is told.
        logger_->Error(
            "The endpoint service's reply is no valid endpoint (" + std::to_string(reply.size()) + " bytes)",
            nullptr);
        return;
    }
    auto shared = std::make_shared<const EndpointModel>(std::move(*endpoint));
    // An endpoint with five minutes or less to live is not published, and the previous value
    // stays.
    if (IsEndpointValid(shared)) {
        endpoint_.SetValue(std::move(shared));
    }
}

void EndpointFetcher::Reject(const EndpointPtr& endpoint) {
    // Compares the pointers, not the contents, so a late rejection of an earlier endpoint cannot
    // discard its successor.
    if (!endpoint || endpoint != endpoint_.Value()) {
        return;  // already replaced
    }
    endpoint_.SetValue(EndpointPtr());
    // One immediate refetch per timer period keeps a hub that refuses each token from causing an
    // endless loop; after that the next timer tick or online signal fetches.
    if (!refetchedAfterRejection_) {
        refetchedAfterRejection_ = true;
        CheckEndpoint();
    }
}

}  // namespace corvalla::outside::telemetry
