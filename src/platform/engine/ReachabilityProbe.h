#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/engine/NetworkReachability.h"

namespace corvalla::platform::engine {

// The device's network reachability, cheap enough to ask every frame: the system is probed at
// most once per interval and the answer cached in between. Tests force a value instead.
class ReachabilityProbe {
public:
    using Probe = std::function<NetworkReachability()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kDefaultInterval{3000};

    // Probes the routing tables of this machine, on the steady clock.
    ReachabilityProbe();
    ReachabilityProbe(Probe probe, Clock clock, std::chrono::milliseconds interval = kDefaultInterval);

    // The forced value when one is set, else the cached probe result (re-probed when stale).
    NetworkReachability Current();

    void Force(NetworkReachability reachability) { forced_ = reachability; }
    void ClearForced() { forced_.reset(); }

    // Online when some interface other than loopback carries a default route (IPv4 or IPv6),
    // read from <procRoot>/net/route and <procRoot>/net/ipv6_route.
    static NetworkReachability ProbeRoutes(const std::filesystem::path& procRoot = "/proc");

private:
    Probe probe_;
    Clock clock_;
    std::chrono::milliseconds interval_;
    std::optional<NetworkReachability> forced_;
    std::optional<NetworkReachability> cached_;
    std::chrono::steady_clock::time_point probedAt_{};
};

}  // namespace corvalla::platform::engine
