#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace corvalla::foundation::extensions {

namespace detail {

// A collection given by value, or by a pointer that may be null.
template <typename C>
struct CollectionTraits {
    using Range = C;
    static const Range* Get(const C& collection) { return &collection; }
};
template <typename T>
struct CollectionTraits<T*> {
    using Range = std::remove_const_t<T>;
    static const Range* Get(T* collection) { return collection; }
};
template <typename T>
struct CollectionTraits<std::shared_ptr<T>> {
    using Range = std::remove_const_t<T>;
    static const Range* Get(const std::shared_ptr<T>& collection) { return collection.get(); }
};

template <typename C>
using RangeOf = typename CollectionTraits<C>::Range;

template <typename C>
concept Sequence = std::ranges::input_range<const RangeOf<C>>;

template <typename C>
using ElementOf = std::ranges::range_value_t<const RangeOf<C>>;

template <typename C>
concept Dictionary = Sequence<C> && requires(const ElementOf<C>& entry) {
    entry.first;
    entry.second;
};

template <typename C>
using KeyOf = std::remove_cvref_t<decltype(std::declval<ElementOf<C>>().first)>;
template <typename C>
using ValueOf = std::remove_cvref_t<decltype(std::declval<ElementOf<C>>().second)>;

template <typename F, typename Arg>
concept TextMapper = std::invocable<const F&, const Arg&> &&
    std::constructible_from<std::string, std::invoke_result_t<const F&, const Arg&>>;

template <typename T>
concept Text = std::convertible_to<const T&, std::string_view>;

}  // namespace detail

// Helpers over sequences, dictionaries and integers.
struct UtilityExtensions {
    // Calls action for each element in order; an exception of action continues to the caller.
    template <std::ranges::input_range R, typename Action>
    static void ForEach(R&& enumeration, Action&& action) {
        for (auto&& element : enumeration) {
            std::invoke(action, element);
        }
    }

    // A list of `amount` results of mapper, called in order; a negative amount is refused.
    template <std::invocable Mapper>
    static std::vector<std::invoke_result_t<Mapper&>> TimesSelect(int amount, Mapper&& mapper) {
        if (amount < 0) {
            throw platform::core::ArgumentOutOfRangeError("amount", "Amount must not be negative");
        }
        std::vector<std::invoke_result_t<Mapper&>> result;
        result.reserve(static_cast<std::size_t>(amount));
        for (int i = 0; i < amount; ++i) {
            result.push_back(std::invoke(mapper));
        }
        return result;
    }

    // Position of the first element equal to value (by comparer, else by ==), or -1.
    template <std::ranges::input_range R, typename V, typename Comparer = std::equal_to<>>
    static int IndexOf(const R& obj, const V& value, Comparer comparer = {}) {
        int index = 0;
        for (const auto& element : obj) {
            if (std::invoke(comparer, element, value)) {
                return index;
            }
            ++index;
        }
        return -1;
    }

    // True for a null collection or one without elements (a null element still counts).
    template <detail::Sequence C>
    static bool IsNullOrEmpty(const C& enumerable) {
        const auto* range = detail::CollectionTraits<C>::Get(enumerable);
        return range == nullptr || std::ranges::begin(*range) == std::ranges::end(*range);
    }

    static constexpr bool IsEven(int val) { return (val & 1) == 0; }
    // Negative odd numbers are odd too.
    static constexpr bool IsOdd(int val) { return val % 2 != 0; }

    // "{k1<kv>v1<sep>k2<kv>v2}" in the dictionary's order; "{}" when empty, "null" for a null dictionary.
    template <detail::Dictionary C, detail::TextMapper<detail::KeyOf<C>> KeyMapper,
              detail::TextMapper<detail::ValueOf<C>> ValueMapper>
    static std::string ToFormattedString(const C& dictionary, const KeyMapper& keyMapper,
                                         const ValueMapper& valueMapper, std::string_view elementSeparator,
                                         std::string_view keyValueSeparator) {
        const auto* range = detail::CollectionTraits<C>::Get(dictionary);
        if (range == nullptr) {
            return "null";
        }
        std::string result = "{";
        bool first = true;
        for (const auto& entry : *range) {
            if (!first) {
                result += elementSeparator;
            }
            first = false;
            result += std::string(std::invoke(keyMapper, entry.first));
            result += keyValueSeparator;
            result += std::string(std::invoke(valueMapper, entry.second));
        }
        return result + "}";
    }

    // Text keys written as they are.
    template <detail::Dictionary C, detail::TextMapper<detail::ValueOf<C>> ValueMapper>
    requires detail::Text<detail::KeyOf<C>>
    static std::string ToFormattedString(const C& dictionary, const ValueMapper& valueMapper,
                                         std::string_view elementSeparator,
                                         std::string_view keyValueSeparator) {
        return ToFormattedString(dictionary, AsText{}, valueMapper, elementSeparator, keyValueSeparator);
    }

    // Text keys and values written as they are.
    template <detail::Dictionary C>
    requires detail::Text<detail::KeyOf<C>> && detail::Text<detail::ValueOf<C>>
    static std::string ToFormattedString(const C& dictionary, std::string_view elementSeparator,
                                         std::string_view keyValueSeparator) {
        return ToFormattedString(dictionary, AsText{}, AsText{}, elementSeparator, keyValueSeparator);
    }

    // "{e1<sep>e2}" of the mapped elements; "null" for a null sequence.
    template <detail::Sequence C, detail::TextMapper<detail::ElementOf<C>> Mapper>
    static std::string ToFormattedString(const C& list, const Mapper& mapper, std::string_view separator) {
        const auto* range = detail::CollectionTraits<C>::Get(list);
        if (range == nullptr) {
            return "null";
        }
        std::string result = "{";
        bool first = true;
        for (const auto& element : *range) {
            if (!first) {
                result += separator;
            }
            first = false;
            result += std::string(std::invoke(mapper, element));
        }
        return result + "}";
    }

    // A sequence of texts written as they are.
    template <detail::Sequence C>
    requires detail::Text<detail::ElementOf<C>>
    static std::string ToFormattedString(const C& list, std::string_view separator) {
        return ToFormattedString(list, AsText{}, separator);
    }

private:
    struct AsText {
        std::string_view operator()(std::string_view text) const { return text; }
    };
};

}  // namespace corvalla::foundation::extensions
