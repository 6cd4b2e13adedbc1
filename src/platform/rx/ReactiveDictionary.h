#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveDictionary.h"
#include "platform/rx/Subject.h"

namespace corvalla::platform::rx {

// A map that keeps insertion order and publishes its changes. Each change is made first, then
// published:
// - Add (new key): add, then count. Set of an existing key: replace, even for an equal value.
// - Remove: remove, then count. Clear: reset, then count when it was not empty.
// A removed key that is added again goes to the end. Dispose completes every stream; destroying
// the dictionary detaches its subscribers.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ReactiveDictionary final : public IReadOnlyReactiveDictionary<K, V>, public IDisposable {
public:
    using Entries = typename IReadOnlyReactiveDictionary<K, V>::Entries;

    ReactiveDictionary() : state_(std::make_shared<State>()) {}
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    ReactiveDictionary(ReactiveDictionary&&) noexcept = default;

    const Entries& Items() const override { return state_->entries; }
    bool ContainsKey(const K& key) const override { return state_->index.contains(key); }
    const V* Find(const K& key) const override {
        auto it = state_->index.find(key);
        return it == state_->index.end() ? nullptr : &it->second->second;
    }
    const V& At(const K& key) const override {
        const V* found = Find(key);
        if (!found) {
            throw core::ArgumentOutOfRangeError("key", "The key is not in the dictionary");
        }
        return *found;
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(state_->entries.size());
        for (const auto& entry : state_->entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // Adds a new key; throws ArgumentError when the key is already there.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) {
            throw core::ArgumentError("An item with the same key has already been added");
        }
        Set(key, std::move(value));
    }

    // Adds the key, or replaces its value (publishing replace even for an equal value).
    void Set(const K& key, V value) {
        auto s = state_;
        auto it = s->index.find(key);
        if (it != s->index.end()) {
            V old = std::exchange(it->second->second, value);
            s->replace.OnNext(DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
            return;
        }
        s->entries.emplace_back(key, value);
        s->index.emplace(key, std::prev(s->entries.end()));
        s->add.OnNext(DictionaryAddEvent<K, V>{key, std::move(value)});
        PublishCount(*s);
    }

    // False when the key was not there.
    bool Remove(const K& key) {
        auto s = state_;
        auto it = s->index.find(key);
        if (it == s->index.end()) {
            return false;
        }
        auto entry = it->second;
        V removed = std::move(entry->second);
        s->index.erase(it);
        s->entries.erase(entry);
        s->remove.OnNext(DictionaryRemoveEvent<K, V>{key, std::move(removed)});
        PublishCount(*s);
        return true;
    }

    void Clear() {
        auto s = state_;
        const bool hadEntries = !s->entries.empty();
        s->index.clear();
        s->entries.clear();
        s->reset.OnNext(Unit{});
        if (hadEntries) {
            PublishCount(*s);
        }
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const override { return state_->add; }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const override { return state_->remove; }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const override { return state_->replace; }
    Observable<Unit> ObserveReset() const override { return state_->reset; }
    Observable<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) const override {
        if (!notifyCurrentCount) {
            return state_->count;
        }
        std::weak_ptr<State> weak = state_;
        return Observable<std::size_t>::Create([weak](const ObserverPtr<std::size_t>& o) -> DisposablePtr {
            auto state = weak.lock();
            if (!state) {
                o->OnCompleted();
                return nullptr;
            }
            o->OnNext(state->entries.size());
            return state->count.Subscribe(o);
        });
    }

    void Dispose() override {
        auto s = state_;
        s->add.OnCompleted();
        s->remove.OnCompleted();
        s->replace.OnCompleted();
        s->reset.OnCompleted();
        s->count.OnCompleted();
    }

private:
    // Mutators work through a local handle of the state: a subscriber may destroy the dictionary
    // while it is notified.
    struct State {
        Entries entries;
        std::unordered_map<K, typename Entries::iterator, Hash, KeyEqual> index;
        Subject<DictionaryAddEvent<K, V>> add;
        Subject<DictionaryRemoveEvent<K, V>> remove;
        Subject<DictionaryReplaceEvent<K, V>> replace;
        Subject<Unit> reset;
        Subject<std::size_t> count;
    };

    static void PublishCount(State& s) { s.count.OnNext(s.entries.size()); }

    std::shared_ptr<State> state_;
};

}  // namespace corvalla::platform::rx
