#pragma once

#include <cstddef>
#include <list>
#include <utility>

#include "platform/rx/DictionaryEvents.h"
#include "platform/rx/Observable.h"

namespace corvalla::platform::rx {

// The read side of a ReactiveDictionary: entries in insertion order and the change streams. The
// count stream does not give the current count on subscription unless asked to.
template <class K, class V>
class IReadOnlyReactiveDictionary {
public:
    using Entries = std::list<std::pair<K, V>>;

    virtual ~IReadOnlyReactiveDictionary() = default;

    virtual const Entries& Items() const = 0;
    std::size_t Count() const { return Items().size(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    virtual bool ContainsKey(const K& key) const = 0;
    // The value of the key, or null.
    virtual const V* Find(const K& key) const = 0;
    // Throws ArgumentOutOfRangeError("key") for a missing key.
    virtual const V& At(const K& key) const = 0;
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found) {
            value = *found;
        }
        return found != nullptr;
    }

    virtual Observable<DictionaryAddEvent<K, V>> ObserveAdd() const = 0;
    virtual Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const = 0;
    virtual Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const = 0;
    virtual Observable<Unit> ObserveReset() const = 0;
    virtual Observable<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) const = 0;
};

}  // namespace corvalla::platform::rx
