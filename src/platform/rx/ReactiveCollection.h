/*
 * Keeps an ordered list and tells subscribers about its changes, with one stream for each kind of
 * change and one for the count. The list and its streams live together in one shared State block.
 * A mutator takes its own handle of that block, checks any index, edits the list, emits the
 * matching event and then, where the length has changed, the count. Emission is synchronous, so a
 * subscriber can call back into the collection, and the nested change is published before the
 * outer call goes on.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveCollection.h"
#include "platform/rx/Subject.h"

namespace corvalla::platform::rx {

// A list that publishes its changes. Each change is made first, then published, so a subscriber
// sees the new contents:
// - Add/Insert: add, then count. Remove/RemoveAt: remove, then count.
// - Move: move only. SetItem: replace (even for an equal value).
// - Clear: reset, then count when the list was not empty.
// Dispose completes every stream. Destroying the collection detaches its subscribers.
template <class T>
class ReactiveCollection final : public IReadOnlyReactiveCollection<T>, public IDisposable {
public:
    ReactiveCollection() : state_(std::make_shared<State>()) {}
    // Fills the list without publishing: nobody can have subscribed yet.
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() { state_->items = std::move(items); }
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    // Leaves the source without a state, so a moved-from collection can only be destroyed.
    ReactiveCollection(ReactiveCollection&&) noexcept = default;

    // The reference follows later changes, but iterators and item references taken from it can be
    // invalidated by the next insert or removal, including one made by a subscriber.
    const std::vector<T>& Items() const override { return state_->items; }
    const T& At(std::size_t index) const override {
        CheckIndex(index, Items().size());
        return state_->items[index];
    }

    void Add(T value) { Insert(state_->items.size(), std::move(value)); }

    void Insert(std::size_t index, T value) {
        auto s = state_;
        // The limit is size + 1 so that an index equal to the size appends: with 3 items, 3 is
        // accepted and 4 throws before anything changes.
        CheckIndex(index, s->items.size() + 1);
        s->items.insert(s->items.begin() + static_cast<std::ptrdiff_t>(index), value);
        s->add.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        // Reads the size now, not as it was at the insert. If an add subscriber answers the first
        // item by adding a second, the nested call publishes 2 and this one publishes 2 again.
        PublishCount(*s);
    }

    // Removes the first equal item; false when there is none.
    bool Remove(const T& value) {
        // The search ends before anything is erased and value is not read afterwards, so it may
        // refer to an item of this very list.
        auto index = IndexOf(value);
        if (!index) {
            return false;
        }
        RemoveAt(*index);
        return true;
    }

    void RemoveAt(std::size_t index) {
        auto s = state_;
        CheckIndex(index, s->items.size());
        auto position = s->items.begin() + static_cast<std::ptrdiff_t>(index);
        // Taken out before the erase, which shifts the later items down over this slot; the event
        // then carries the removed item.
        T removed = std::move(*position);
        s->items.erase(position);
        s->remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        PublishCount(*s);
    }

    // newIndex is the final position, counted with the item already taken out: Move(0, 2) on a, b,
    // c, d gives b, c, a, d. The length is unchanged, so no count follows. Equal indexes still
    // publish a move.
    void Move(std::size_t oldIndex, std::size_t newIndex) {
        auto s = state_;
        CheckIndex(oldIndex, s->items.size(), "oldIndex");
        CheckIndex(newIndex, s->items.size(), "newIndex");
        auto& items = s->items;
        T value = items[oldIndex];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(newIndex), value);
        s->move.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(value)});
    }

    void SetItem(std::size_t index, T value) {
        auto s = state_;
        CheckIndex(index, s->items.size());
        T old = std::exchange(s->items[index], value);
        s->replace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }

    void Clear() {
        auto s = state_;
        // Has to be read before the clear, which would make it false every time.
        const bool hadItems = !s->items.empty();
        s->items.clear();
        s->reset.OnNext(Unit{});
        if (hadItems) {
            PublishCount(*s);
        }
    }

    bool Contains(const T& value) const { return IndexOf(value).has_value(); }
    // Linear search with ==; in 5, 7, 7 the value 7 is found at index 1.
    std::optional<std::size_t> IndexOf(const T& value) const {
        const auto& items = state_->items;
        auto it = std::find(items.begin(), items.end(), value);
        if (it == items.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(it - items.begin());
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const override { return state_->add; }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const override { return state_->remove; }
    Observable<CollectionMoveEvent<T>> ObserveMove() const override { return state_->move; }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const override { return state_->replace; }
    Observable<Unit> ObserveReset() const override { return state_->reset; }
    Observable<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) const override {
        if (!notifyCurrentCount) {
            return state_->count;
        }
        // Held weakly so that a stream kept by a caller does not keep the list alive. Subscribing
        // after the collection is gone just completes.
        std::weak_ptr<State> weak = state_;
        return Observable<std::size_t>::Create([weak](const ObserverPtr<std::size_t>& o) -> DisposablePtr {
            auto state = weak.lock();
            if (!state) {
                o->OnCompleted();
                return nullptr;
            }
            // The count is read at each subscription, not when the stream was made: with 3 items
            // the observer gets 3 first, then the published counts.
            o->OnNext(state->items.size());
            return state->count.Subscribe(o);
        });
    }

    // Only the streams end; the items stay in place and readable.
    void Dispose() override {
        auto s = state_;
        s->add.OnCompleted();
        s->remove.OnCompleted();
        s->move.OnCompleted();
        s->replace.OnCompleted();
        s->reset.OnCompleted();
        s->count.OnCompleted();
    }

private:
    // Mutators work through a local handle of the state: a subscriber may destroy the collection
    // while it is notified.
    struct State {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> add;
        Subject<CollectionRemoveEvent<T>> remove;
        Subject<CollectionMoveEvent<T>> move;
        Subject<CollectionReplaceEvent<T>> replace;
        Subject<Unit> reset;
        Subject<std::size_t> count;
    };

    // The index is unsigned, so a negative argument arrives as a huge number and is rejected too.
    // A limit of 0, as for an empty list, rejects every index.
    static void CheckIndex(std::size_t index, std::size_t limit, const char* name = "index") {
        if (index >= limit) {
            throw core::ArgumentOutOfRangeError(name, "Index was out of range");
        }
    }
    static void PublishCount(State& s) { s.count.OnNext(s.items.size()); }

    std::shared_ptr<State> state_;
};

}  // namespace corvalla::platform::rx
