#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/ReachabilityProbe.h"

namespace corvalla::platform::engine {
namespace {

using std::chrono::milliseconds;
using testing::TempDirectory;

class ReachabilityProbeTest : public ::testing::Test {
protected:
    ReachabilityProbe Make() {
        return ReachabilityProbe(
            [this] {
                ++probes_;
                return system_;
            },
            [this] { return now_; }, milliseconds(3000));
    }

    NetworkReachability system_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::chrono::steady_clock::time_point now_{};
    int probes_ = 0;
};

TEST_F(ReachabilityProbeTest, ProbesAtMostOncePerInterval) {
    ReachabilityProbe probe = Make();
    EXPECT_EQ(probe.Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    system_ = NetworkReachability::NotReachable;
    now_ += milliseconds(2999);
    EXPECT_EQ(probe.Current(), NetworkReachability::ReachableViaLocalAreaNetwork);  // cached
    EXPECT_EQ(probes_, 1);
    now_ += milliseconds(1);
    EXPECT_EQ(probe.Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(probes_, 2);
}

TEST_F(ReachabilityProbeTest, ForcedValueWinsUntilCleared) {
    ReachabilityProbe probe = Make();
    probe.Force(NetworkReachability::NotReachable);
    EXPECT_EQ(probe.Current(), NetworkReachability::NotReachable);
    probe.Force(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(probe.Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(probes_, 0);
    probe.ClearForced();
    EXPECT_EQ(probe.Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(NetworkReachabilityExtensions::IsConnected(probe.Current()));
    EXPECT_FALSE(NetworkReachabilityExtensions::IsConnected(NetworkReachability::NotReachable));
}

TEST(ReachabilityProbeRoutesTest, OnlineOnlyWithADefaultRouteBeyondLoopback) {
    const std::string header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const std::string v6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n";
    const std::string v6LoopbackReject =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
    struct Case {
        std::string name;
        std::string route;
        std::string ipv6Route;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {"ipv4 default", header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"local subnet only", header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "",
         NetworkReachability::NotReachable},
        {"default route down", header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         NetworkReachability::NotReachable},
        {"loopback default", header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n",
         v6LoopbackReject, NetworkReachability::NotReachable},
        {"ipv6 default", header, v6LoopbackReject + v6Default,
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"garbage", "nonsense\nfoo bar\n", "zz\n", NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        TempDirectory proc;
        ASSERT_TRUE(FileSystem::WriteAllTextAtomic(proc / "net" / "route", c.route));
        ASSERT_TRUE(FileSystem::WriteAllTextAtomic(proc / "net" / "ipv6_route", c.ipv6Route));
        EXPECT_EQ(ReachabilityProbe::ProbeRoutes(proc.Path()), c.expected) << c.name;
    }
    TempDirectory empty;
    EXPECT_EQ(ReachabilityProbe::ProbeRoutes(empty.Path()), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace corvalla::platform::engine
