/*
 * Decides whether the machine is online by looking for a default route in the kernel's routing
 * tables, and caches the answer. Current prefers a forced value, then a fresh enough cached one,
 * and calls the probe only when neither exists. Probe and clock are passed in as callables; the
 * default constructor supplies the table reader and the steady clock. A table that cannot be read
 * counts as having no default route.
 */
#include "platform/engine/ReachabilityProbe.h"

#include <charconv>
#include <sstream>
#include <string>

#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::platform::engine {
namespace {

constexpr unsigned long kRouteUp = 0x0001;  // RTF_UP

// The whole text must parse as hexadecimal: 0003 has the lowest bit set and passes, 0002 does not,
// and an empty text or one with trailing characters is refused.
bool IsUp(const std::string& hexFlags) {
    unsigned long flags = 0;
    auto [end, error] = std::from_chars(hexFlags.data(), hexFlags.data() + hexFlags.size(), flags, 16);
    return error == std::errc() && end == hexFlags.data() + hexFlags.size() && (flags & kRouteUp) != 0;
}

bool HasIpv4DefaultRoute(const std::filesystem::path& routeFile) {
    FileResult<std::vector<std::string>> lines = FileSystem::ReadAllLines(routeFile);
    if (!lines) {
        return false;
    }
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is the header.
    for (std::size_t i = 1; i < lines.Value().size(); ++i) {
        std::istringstream row(lines.Value()[i]);
        std::string interface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(row >> interface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) {
            continue;
        }
        if (interface != "lo" && destination == "00000000" && mask == "00000000" && IsUp(flags)) {
            return true;
        }
    }
    return false;
}

bool HasIpv6DefaultRoute(const std::filesystem::path& routeFile) {
    FileResult<std::vector<std::string>> lines = FileSystem::ReadAllLines(routeFile);
    if (!lines) {
        return false;
    }
    // Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Iface; no header.
    for (const std::string& line : lines.Value()) {
        std::istringstream row(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags,
            interface;
        if (!(row >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >>
              use >> flags >> interface)) {
            continue;
        }
        // The prefix length is hexadecimal text too, so a default route shows 00 beside 32 zero
        // digits.
        if (interface != "lo" && prefix == "00" && destination == std::string(32, '0') && IsUp(flags)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ReachabilityProbe::ReachabilityProbe()
    : ReachabilityProbe([] { return ProbeRoutes(); }, [] { return std::chrono::steady_clock::now(); }) {}

ReachabilityProbe::ReachabilityProbe(Probe probe, Clock clock, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), clock_(std::move(clock)), interval_(interval) {
    if (!probe_) {
        throw core::ArgumentNullError("probe");
    }
    if (!clock_) {
        throw core::ArgumentNullError("clock");
    }
}

NetworkReachability ReachabilityProbe::Current() {
    if (forced_) {
        return *forced_;
    }
    // The clock is read before probing, so the interval counts from the start of the probe. With
    // the default 3000 ms, a call 2999 ms later uses the cache and one at 3000 ms probes again. If
    // the probe throws, the cached value and its time stay as they were.
    auto now = clock_();
    if (!cached_ || now - probedAt_ >= interval_) {
        cached_ = probe_();
        probedAt_ = now;
    }
    return *cached_;
}

// The IPv6 table is read only when the IPv4 table gives no default route.
NetworkReachability ReachabilityProbe::ProbeRoutes(const std::filesystem::path& procRoot) {
    // A desktop reaches the internet through its local network; carrier data is a phone's.
    bool online = HasIpv4DefaultRoute(procRoot / "net" / "route") ||
                  HasIpv6DefaultRoute(procRoot / "net" / "ipv6_route");
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace corvalla::platform::engine
