/*
 * Plain aggregates that hold their keys and values as direct members and compare member by member.
 */
#pragma once

namespace corvalla::platform::rx {

// The change events of a ReactiveDictionary.
template <class K, class V>
struct DictionaryAddEvent {
    K Key;
    V Value;
    // Becomes deleted when K or V has no operator==; the event itself remains usable.
    bool operator==(const DictionaryAddEvent&) const = default;
};

template <class K, class V>
struct DictionaryRemoveEvent {
    K Key;
    V Value;
    bool operator==(const DictionaryRemoveEvent&) const = default;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
    bool operator==(const DictionaryReplaceEvent&) const = default;
};

}  // namespace corvalla::platform::rx
