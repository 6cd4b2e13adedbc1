/*
 * Checks how NetworkConnectionService turns a polled reachability into two observable values, the
 * raw network state and a connected flag. The fixture forces the probe to a state, calls Tick to
 * stand for one frame, and compares the lists its two subscriptions have filled. The service has
 * to read the probe while it is built, follow it on later ticks, and stop publishing once its bag
 * is disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/lifetime/Disposer.h"
#include "shell/services/network/NetworkConnectionService.h"

namespace corvalla::shell::services::network {
namespace {

using platform::engine::NetworkReachability;
using platform::engine::ReachabilityProbe;

class NetworkConnectionServiceTest : public ::testing::Test {
protected:
    NetworkConnectionServiceTest() {
        // The service reads the probe in its constructor, so the state is forced first; the
        // probe's own function would report NotReachable and the lists would start differently.
        probe_->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
        service_ = std::make_unique<NetworkConnectionService>(probe_, bag_);
        subscriptions_.push_back(
            service_->IsConnected().Subscribe([this](bool value) { connected_.push_back(value); }));
        subscriptions_.push_back(service_->NetworkState().Subscribe(
            [this](NetworkReachability value) { states_.push_back(value); }));
    }
    ~NetworkConnectionServiceTest() override {
        // connected_ and states_ are declared last and so destroyed first; the callbacks that
        // write to them have to be detached before that.
        for (auto& subscription : subscriptions_) {
            subscription->Dispose();
        }
    }

    std::shared_ptr<ReachabilityProbe> probe_ =
        std::make_shared<ReachabilityProbe>([] { return NetworkReachability::NotReachable; },
                                            [] { return std::chrono::steady_clock::time_point{}; });
    std::shared_ptr<foundation::lifetime::Disposer> bag_ = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Project, "");
    std::unique_ptr<NetworkConnectionService> service_;
    std::vector<platform::rx::DisposablePtr> subscriptions_;
    std::vector<bool> connected_;
    std::vector<NetworkReachability> states_;
};

TEST_F(NetworkConnectionServiceTest, FollowsTheReachabilityOncePerFrameAndAnnouncesOnlyChanges) {
    EXPECT_EQ(connected_, std::vector<bool>{true});  // read at construction

    probe_->Force(NetworkReachability::NotReachable);
    EXPECT_TRUE(service_->IsConnected().Value());  // not before the next frame
    service_->Tick();
    service_->Tick();
    EXPECT_EQ(connected_, (std::vector<bool>{true, false}));

    probe_->Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    service_->Tick();
    probe_->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    service_->Tick();
    EXPECT_EQ(connected_, (std::vector<bool>{true, false, true}));  // a network switch is no change
    // The raw state does list the switch from carrier data to the local network, which the
    // connected flag leaves out: four states against three flag values.
    EXPECT_EQ(states_, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaLocalAreaNetwork,
                                                         NetworkReachability::NotReachable,
                                                         NetworkReachability::ReachableViaCarrierDataNetwork,
                                                         NetworkReachability::ReachableViaLocalAreaNetwork}));
}

TEST_F(NetworkConnectionServiceTest, EndsWithItsBag) {
    bool completed = false;
    // This extra subscription carries a completion handler, because disposing the bag must end the
    // stream and not just silence it.
    subscriptions_.push_back(service_->IsConnected().Subscribe([](bool) {}, [](std::exception_ptr) {},
                                                               [&completed] { completed = true; }));
    bag_->Dispose();
    EXPECT_TRUE(completed);
    probe_->Force(NetworkReachability::NotReachable);
    service_->Tick();
    EXPECT_EQ(connected_, std::vector<bool>{true});
}

}  // namespace
}  // namespace corvalla::shell::services::network
