#pragma once

#include <concepts>

#include "platform/rx/IReadOnlyReactiveCollection.h"
#include "platform/rx/IReadOnlyReactiveDictionary.h"
#include "platform/rx/Observable.h"

namespace corvalla::foundation::reactive {

// Switches of a flag and "anything changed" signals of collections.
struct ReactiveStreamExtensions {
    // The pair (false, true) whenever an element is true and the one before it was false; the
    // first element never counts.
    template <platform::rx::ObservableType O>
        requires std::same_as<platform::rx::ValueOf<O>, bool>
    static platform::rx::Observable<platform::rx::Pair<bool>> IfSwitchedToTrue(const O& observable) {
        return platform::rx::AsObservable(observable).Pairwise().Where(
            [](const platform::rx::Pair<bool>& pair) { return !pair.Previous && pair.Current; });
    }

    // The pair (true, false) whenever an element is false and the one before it was true.
    template <platform::rx::ObservableType O>
        requires std::same_as<platform::rx::ValueOf<O>, bool>
    static platform::rx::Observable<platform::rx::Pair<bool>> IfSwitchedToFalse(const O& observable) {
        return platform::rx::AsObservable(observable).Pairwise().Where(
            [](const platform::rx::Pair<bool>& pair) { return pair.Previous && !pair.Current; });
    }

    // One unit per reset, add, move, remove or replace of the collection (count changes aside).
    template <class T>
    static platform::rx::Observable<platform::rx::Unit> AnyCollectionChangeAsObservable(
        const platform::rx::IReadOnlyReactiveCollection<T>& reactiveCollection) {
        return platform::rx::Merge(reactiveCollection.ObserveReset(), reactiveCollection.ObserveAdd().AsUnit(),
                                   reactiveCollection.ObserveMove().AsUnit(),
                                   reactiveCollection.ObserveRemove().AsUnit(),
                                   reactiveCollection.ObserveReplace().AsUnit());
    }

    // One unit per reset, add, remove, replace and count change of the dictionary: adding or
    // removing a key therefore signals twice. Nothing on subscription.
    template <class K, class V>
    static platform::rx::Observable<platform::rx::Unit> AnyDictionaryChangeAsObservable(
        const platform::rx::IReadOnlyReactiveDictionary<K, V>& reactiveDictionary) {
        return platform::rx::Merge(reactiveDictionary.ObserveReset(), reactiveDictionary.ObserveAdd().AsUnit(),
                                   reactiveDictionary.ObserveRemove().AsUnit(),
                                   reactiveDictionary.ObserveReplace().AsUnit(),
                                   reactiveDictionary.ObserveCountChanged(false).AsUnit());
    }
};

}  // namespace corvalla::foundation::reactive
