#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "outside/telemetry/IDataPlatformLogger.h"
#include "outside/telemetry/IEventCache.h"

namespace corvalla::outside::telemetry {

// The events not yet delivered, one JSON line each, in publication order, in a file that only the
// player may read (it holds the device and advertising ids). Every change rewrites the file
// atomically after copying the previous one to the "_bkp" file beside it. The file is bounded: an
// event beyond MaxEvents drops the oldest ones (one Error), and a line longer than MaxLineBytes is
// skipped (one Critical). One running game per data directory owns the file (the game's
// single-instance lock). Made with std::make_shared. File errors propagate to the caller as
// std::filesystem::filesystem_error.
class EventCache final : public IEventCache, public std::enable_shared_from_this<EventCache> {
public:
    static constexpr std::string_view BackupSuffix = "_bkp";

    // Throws ArgumentOutOfRangeError when the file name holds a folder or "..", or a bound is 0.
    EventCache(std::filesystem::path cachePath, std::shared_ptr<IDataPlatformLogger> logger,
               std::size_t maxEvents, std::size_t maxLineBytes);

    void ProcessEvents(const EventProcessor& processEvent) override;
    void AddOrUpdate(const EventDto& event) override;

    const std::filesystem::path& Path() const { return cachePath_; }
    std::filesystem::path BackupPath() const;
    bool IsInFlight(const std::string& eventId) const { return eventsInProgress_.contains(eventId); }

private:
    using Events = std::vector<EventDto>;

    Events GetEvents();
    void UpdateFile(const Events& events);
    void Delete(const EventDto& event);
    void BackupCache();
    void WriteAtomically(const std::filesystem::path& target, const std::string& content) const;

    std::recursive_mutex cacheGate_;
    std::filesystem::path cachePath_;
    std::shared_ptr<IDataPlatformLogger> logger_;
    std::size_t maxEvents_;
    std::size_t maxLineBytes_;
    std::set<std::string> eventsInProgress_;
};

}  // namespace corvalla::outside::telemetry
