#pragma once

#include <utility>

namespace corvalla::foundation::extensions {

struct CollectionExtensions {
    // Replaces the value of an existing key, otherwise adds the pair.
    template <typename Dictionary, typename Key, typename Value>
    static void AddOrReplace(Dictionary& dict, Key&& key, Value&& value) {
        dict.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
    }
};

}  // namespace corvalla::foundation::extensions
