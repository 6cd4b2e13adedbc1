/*
 * Passes write jobs from the main thread to one writer thread and the outcomes back, matching the
 * two by a numeric id. Enqueue files the callback under the id and puts the job into pending_;
 * Loop takes it, writes with no lock held, stores an outcome in finished_ and posts
 * DeliverFinished, which finds the callback again on the main thread. One mutex guards both lists
 * and the two flags; callbacks and the id counter need none, since Loop doesn't touch them.
 * Destruction sets the stop flag before it waits, because the thread ends only when that flag is
 * set and pending_ is empty.
 */
#include "platform/engine/BackgroundFileWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::platform::engine {

// Shared by the owner and the writer thread, which keeps it alive for as long as it runs.
// The thread sees only jobs (an id, a path and bytes) and outcomes; completions stay on the
// main thread.
class BackgroundFileWriter::State {
public:
    State(std::shared_ptr<MainThreadQueue> mainThread, WriteOperation write)
        : mainThread_(std::move(mainThread)), write_(std::move(write)) {}

    // ---- main thread
    void Enqueue(std::filesystem::path path, std::string content, Completion done) {
        const std::uint64_t id = nextId_++;
        if (done) {
            completions_.emplace(id, std::move(done));
        }
        // Ids start at 1, so 0 can mean that no waiting job was replaced.
        std::uint64_t dropped = 0;
        {
            std::lock_guard lock(mutex_);
            // The job being written has already left pending_, so a newer write for its path
            // queues behind it. Paths are compared as given: a/b and a/./b are two jobs.
            auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                        [&](const Job& job) { return job.path == path; });
            if (waiting != pending_.end()) {
                dropped = waiting->id;
                // The newer write takes over the old place in the queue. With A (id 1) and B (id
                // 2) waiting, a second write to A becomes id 3 and still goes before B.
                waiting->id = id;
                waiting->content = std::move(content);
            } else {
                pending_.push_back({id, std::move(path), std::move(content)});
            }
        }
        if (dropped != 0) {
            completions_.erase(dropped);
        } else {
            workAvailable_.notify_one();
        }
    }

    bool WaitUntilIdle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, timeout, [&] { return IsIdleLocked(); });
    }

    void DeliverFinished() {
        std::vector<Outcome> finished;
        {
            std::lock_guard lock(mutex_);
            // Taking the list out under the lock lets the callbacks run without it, so a callback
            // may call Write without a deadlock.
            finished.swap(finished_);
        }
        for (Outcome& outcome : finished) {
            auto completion = completions_.find(outcome.id);
            if (completion == completions_.end()) {
                continue;
            }
            // Moved out and erased before the call, because the callback may add entries through
            // Write, and a rehash would invalidate the iterator.
            Completion done = std::move(completion->second);
            completions_.erase(completion);
            done(outcome.result);
        }
    }

    std::size_t PendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size() + (busy_ ? 1U : 0U);
    }

    // Asks the thread to end once nothing is left to write.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        workAvailable_.notify_one();
    }

    // ---- writer thread
    static void Run(const std::shared_ptr<State>& state) { state->Loop(state); }

private:
    struct Job {
        std::uint64_t id;
        std::filesystem::path path;
        std::string content;
    };
    struct Outcome {
        std::uint64_t id;
        FileResult<void> result;
    };

    bool IsIdleLocked() const { return pending_.empty() && !busy_; }

    void Loop(const std::shared_ptr<State>& self) {
        std::unique_lock lock(mutex_);
        while (true) {
            workAvailable_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
            // An empty queue here means stopping_ is set; jobs still waiting at the stop are
            // written first.
            if (pending_.empty()) {
                return;
            }
            Job job = std::move(pending_.front());
            pending_.pop_front();
            // Set under the same lock as the pop, so a waiter can't take the emptied queue for an
            // idle writer.
            busy_ = true;
            lock.unlock();

            FileResult<void> result = Attempt(job);

            lock.lock();
            // Cleared together with storing the outcome, so a Flush that sees the writer idle also
            // finds the outcome.
            busy_ = false;
            finished_.push_back({job.id, std::move(result)});
            lock.unlock();
            idle_.notify_all();
            // The weak reference makes the posted call do nothing once the state is gone. If Flush
            // took the outcome first, the call finds an empty list.
            mainThread_->Post([weak = std::weak_ptr<State>(self)] {
                if (auto state = weak.lock()) {
                    state->DeliverFinished();
                }
            });
            lock.lock();
        }
    }

    FileResult<void> Attempt(const Job& job) const {
        // An exception that left the thread's function would end the process, so it becomes a
        // failed result.
        try {
            return write_(job.path, job.content);
        } catch (const std::exception& error) {
            return FileResult<void>::Failure(
                {std::make_error_code(std::errc::io_error),
                 "Couldn't write " + job.path.string() + ": " + error.what()});
        }
    }

    const std::shared_ptr<MainThreadQueue> mainThread_;
    const WriteOperation write_;

    mutable std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable idle_;
    std::deque<Job> pending_;        // guarded by mutex_
    std::vector<Outcome> finished_;  // guarded by mutex_
    bool busy_ = false;              // guarded by mutex_
    bool stopping_ = false;          // guarded by mutex_

    std::unordered_map<std::uint64_t, Completion> completions_;  // main thread only
    std::uint64_t nextId_ = 1;                                    // main thread only
};

BackgroundFileWriter::BackgroundFileWriter(std::shared_ptr<MainThreadQueue> mainThread)
    : BackgroundFileWriter(std::move(mainThread), &FileSystem::WriteAllTextAtomic) {}

BackgroundFileWriter::BackgroundFileWriter(std::shared_ptr<MainThreadQueue> mainThread, WriteOperation write) {
    if (!write) {
        throw core::ArgumentNullError("write");
    }
    state_ = std::make_shared<State>(std::move(mainThread), std::move(write));
    // The thread holds the state and not this object, so it can go on after being detached.
    thread_ = std::thread([state = state_] { State::Run(state); });
}

BackgroundFileWriter::~BackgroundFileWriter() {
    state_->Stop();
    if (state_->WaitUntilIdle(kShutdownTimeout)) {
        thread_.join();
    } else {
        thread_.detach();  // it holds the state, and ends when the disk answers
    }
}

void BackgroundFileWriter::Write(std::filesystem::path path, std::string content, Completion done) {
    state_->Enqueue(std::move(path), std::move(content), std::move(done));
}

bool BackgroundFileWriter::Flush(std::chrono::milliseconds timeout) {
    const bool idle = state_->WaitUntilIdle(timeout);
    state_->DeliverFinished();
    return idle;
}

std::size_t BackgroundFileWriter::PendingCount() const {
    return state_->PendingCount();
}

}  // namespace corvalla::platform::engine
