/*
 * Stores undelivered events in a line-based file and hands them out for sending. Each change reads
 * the whole file, alters the list in memory and writes it back through a staging file and a
 * rename. ProcessEvents marks an event as in flight and passes it on with two callbacks, one that
 * deletes it and one that stores its updated form; either one ends the mark. One recursive mutex
 * covers the file and the in-flight set, since these methods call each other while holding it.
 */
#include "outside/telemetry/EventCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "outside/telemetry/DataPlatformConfig.h"
#include "platform/core/BoundedInput.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {

namespace fs = std::filesystem;

namespace {

// Reads errno when called, so it has to follow the failed call before anything else can change
// errno.
[[noreturn]] void ThrowSystemError(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Removes the id from the in-flight set when the scope ends, however it ends.
class InFlightRelease {
public:
    // Copies the id, so the release does not depend on how long the caller's event lives; the set
    // is only referenced and must outlive this object.
    InFlightRelease(std::set<std::string>& set, std::string id) : set_(set), id_(std::move(id)) {}
    ~InFlightRelease() { set_.erase(id_); }
    InFlightRelease(const InFlightRelease&) = delete;
    InFlightRelease& operator=(const InFlightRelease&) = delete;

private:
    std::set<std::string>& set_;
    std::string id_;
};

}  // namespace

EventCache::EventCache(fs::path cachePath, std::shared_ptr<IDataPlatformLogger> logger, std::size_t maxEvents,
                       std::size_t maxLineBytes)
    : cachePath_(std::move(cachePath)),
      logger_(std::move(logger)),
      maxEvents_(maxEvents),
      maxLineBytes_(maxLineBytes) {
    if (!DataPlatformConfig::IsPlainFileName(cachePath_.filename().string())) {
        throw platform::core::ArgumentOutOfRangeError("cachePath", "The event cache needs a plain file name");
    }
    if (maxEvents_ == 0 || maxLineBytes_ == 0) {
        throw platform::core::ArgumentOutOfRangeError("maxEvents",
                                                      "The event cache's bounds must be above 0");
    }
}

fs::path EventCache::BackupPath() const {
    fs::path backup = cachePath_;
    backup += std::string(BackupSuffix);
    return backup;
}

EventCache::Events EventCache::GetEvents() {
    std::lock_guard lock(cacheGate_);
    Events events;
    std::error_code error;
    // A missing file is the normal empty state, since UpdateFile removes the file when no events
    // remain.
    if (!fs::exists(cachePath_, error)) {
        return events;
    }
    std::ifstream file(cachePath_, std::ios::binary);
    if (!file) {
        ThrowSystemError("Cannot open the event cache", cachePath_);
    }
    std::set<std::string> ids;
    std::string line;
    bool tooLong = false;
    std::size_t skippedLong = 0;
    std::size_t damaged = 0;
    // Finishes one line and resets the line state. Text that does not parse, lacks a member or
    // repeats an earlier id ends in the same catch, so one bad line does not stop the others from
    // loading. Of two lines with the same id the first is kept.
    const auto takeLine = [&] {
        if (tooLong) {
            ++skippedLong;
        } else {
            // A file with CR LF line ends reads the same as one with LF.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            try {
                if (platform::core::BoundedInput::JsonNestsDeeperThan(line)) {
                    throw std::invalid_argument("The event nests too deeply");
                }
                EventDto dto = EventDto::FromJson(EventDto::Json::parse(line));
                if (!ids.insert(dto.EventId).second) {
                    throw std::invalid_argument("An event with this id is already cached");
                }
                events.push_back(std::move(dto));
            } catch (const std::exception&) {
                ++damaged;
                logger_->Critical(
                    "Error encountered when deserializing event from cache, possible data corruption",
                    std::current_exception());
            }
        }
        line.clear();
        tooLong = false;
    };
    char buffer[8192];
    // The last block is usually short: read then reports failure although gcount is above 0, and
    // without the second condition those bytes would be lost.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        const std::streamsize got = file.gcount();
        for (std::streamsize i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                takeLine();
            } else if (!tooLong) {
                line.push_back(c);
                // The collected text is thrown away as soon as it passes the bound, so memory
                // stays limited however long the line is; the rest is skipped up to the next line
                // end. With a bound of 10 the 11th byte triggers this.
                if (line.size() > maxLineBytes_) {
                    tooLong = true;
                    line.clear();
                }
            }
        }
    }
    // Tells a read error from the normal end of the file. It must throw before the rewrite below,
    // which would otherwise replace the file with a partly read list.
    if (file.bad()) {
        ThrowSystemError("Cannot read the event cache", cachePath_);
    }
    // The last line may have no line end of its own.
    if (!line.empty() || tooLong) {
        takeLine();
    }
    if (skippedLong > 0) {
        logger_->Critical("Skipped " + std::to_string(skippedLong) + " cached event line(s) longer than " +
                              std::to_string(maxLineBytes_) + " bytes, possible data corruption",
                          nullptr);
    }
    file.close();
    if (damaged + skippedLong > 0) {
        // Rewritten at once, so each damaged line is reported once; the backup keeps them.
        UpdateFile(events);
    }
    return events;
}

void EventCache::WriteAtomically(const fs::path& target, const std::string& content) const {
    fs::path staging = target;
    staging += ".tmp";
    // The staging file sits beside the target, so the rename stays within one file system. O_TRUNC
    // empties a leftover from an interrupted write, and O_NOFOLLOW refuses a symbolic link of that
    // name.
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        ThrowSystemError("Cannot create the event cache's staging file", staging);
    }
    // The mode given to open counts only when the file is created; a leftover staging file would
    // keep its old permissions.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t written = 0;
    // write may take fewer bytes than asked: if 60 of 100 are taken, the next call starts at
    // offset 60 with 40 left. An interrupted call is repeated, and a result of 0 counts as failure
    // so the loop cannot spin.
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        written += ok ? static_cast<std::size_t>(n) : 0;
    }
    // The content is flushed to disk before the rename, so the target's name does not switch to
    // data that is not yet stored.
    ok = ok && ::fsync(fd) == 0;
    // Kept because close and remove may change errno before ThrowSystemError reads it.
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        errno = savedErrno;
        std::error_code ignored;
        fs::remove(staging, ignored);
        ThrowSystemError("Cannot write the event cache", staging);
    }
    // Replaces the target in one step: a reader finds either the old content or the new, not a
    // mixture.
    fs::rename(staging, target);
}

void EventCache::BackupCache() {
    std::error_code error;
    if (!fs::exists(cachePath_, error)) {
        return;
    }
    std::string content;
    // The limit allows one line above the event bound and two extra bytes per line. With 1000
    // events of 1000 bytes it is 1001 * 1002 + 1024 = 1004026.
    const auto failure = platform::core::BoundedInput::ReadRegularFile(
        cachePath_, (maxEvents_ + 1) * (maxLineBytes_ + 2) + 1024, content);
    if (failure.code) {
        throw fs::filesystem_error("Cannot copy the event cache to its backup", cachePath_, failure.code);
    }
    WriteAtomically(BackupPath(), content);
}

void EventCache::UpdateFile(const Events& events) {
    std::lock_guard lock(cacheGate_);
    // An empty list is stored as no file at all; removing a file that is not there is no error.
    if (events.empty()) {
        fs::remove(cachePath_);
        return;
    }
    std::string content;
    for (const EventDto& event : events) {
        content += event.Serialize();
        content += '\n';
    }
    // Comes before the write: if the copy fails, the exception leaves the cache file as it was.
    BackupCache();
    WriteAtomically(cachePath_, content);
}

void EventCache::AddOrUpdate(const EventDto& event) {
    std::lock_guard lock(cacheGate_);
    // GetEvents would skip such a line as too long, so it is refused before the file is touched. A
    // size equal to the bound is accepted on both sides.
    if (event.Serialize().size() > maxLineBytes_) {
        logger_->Critical("The " + event.EventName + " event is longer than " +
                              std::to_string(maxLineBytes_) + " bytes and is not cached",
                          nullptr);
        return;
    }
    Events events = GetEvents();
    bool replaced = false;
    for (EventDto& cached : events) {
        if (cached.EventId == event.EventId) {
            // Replacing in place keeps the event's position, and with it the publication order.
            cached = event;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        events.push_back(event);
    }
    if (events.size() > maxEvents_) {
        // The oldest events that are not being sent make room; an event in flight stays.
        std::size_t excess = events.size() - maxEvents_;
        std::size_t dropped = 0;
        Events kept;
        kept.reserve(events.size());
        for (EventDto& cached : events) {
            // The list runs from oldest to newest, so the first events that may go are the ones
            // dropped. With a bound of 3 and events 1 to 4, where 1 is in flight and 4 is the new
            // one, event 2 goes and 1, 3 and 4 stay.
            if (dropped < excess && !eventsInProgress_.contains(cached.EventId) &&
                cached.EventId != event.EventId) {
                ++dropped;
                continue;
            }
            kept.push_back(std::move(cached));
        }
        events = std::move(kept);
        logger_->Error("The event cache is full (" + std::to_string(maxEvents_) + " events): dropped the " +
                           std::to_string(dropped) + " oldest",
                       nullptr);
    }
    UpdateFile(events);
}

void EventCache::Delete(const EventDto& event) {
    std::lock_guard lock(cacheGate_);
    Events events = GetEvents();
    // The check spares serializing the event when debug output is off.
    if (logger_->IsDebugEnabled()) {
        logger_->Debug("Deleting " + event.EventName +
                       " event from cache with content: " + event.Serialize());
    }
    std::erase_if(events, [&](const EventDto& cached) { return cached.EventId == event.EventId; });
    UpdateFile(events);
}

void EventCache::ProcessEvents(const EventProcessor& processEvent) {
    std::lock_guard lock(cacheGate_);
    // Loops over a list read once, so callbacks that rewrite the file during the loop do not
    // disturb it, and events added meanwhile wait for the next call.
    for (const EventDto& event : GetEvents()) {
        if (eventsInProgress_.contains(event.EventId)) {
            continue;
        }
        // Marked before the call, because a callback may run inside processEvent and must find the
        // mark to release.
        eventsInProgress_.insert(event.EventId);
        std::weak_ptr<EventCache> weak = weak_from_this();
        try {
            processEvent(
                event,
                [weak](const EventDto& e) {
                    if (auto self = weak.lock()) {
                        std::lock_guard inner(self->cacheGate_);
                        // Declared after the lock, so it is destroyed first and the set is changed
                        // under the mutex. The mark lasts until the file is rewritten and goes
                        // even if that throws.
                        InFlightRelease release(self->eventsInProgress_, e.EventId);
                        self->Delete(e);
                    }
                },
                [weak](const EventDto& e) {
                    if (auto self = weak.lock()) {
                        std::lock_guard inner(self->cacheGate_);
                        InFlightRelease release(self->eventsInProgress_, e.EventId);
                        // Stores the event as the sender returned it; with the mark gone, a later
                        // ProcessEvents hands it out again.
                        self->AddOrUpdate(e);
                    }
                });
        } catch (...) {
            // Without this an event whose processing threw would stay marked and be passed over
            // from then on. The exception ends the loop, so the remaining events wait for the next
            // call.
            eventsInProgress_.erase(event.EventId);
            throw;
        }
    }
}

}  // namespace corvalla::outside::telemetry
