#pragma once

#include <string_view>
#include <tuple>

namespace corvalla::shell::savegame::json {

// One field of a savegame record: its key in the file and the member it fills. A record lists
// its fields once, in declaration order, in a static Fields() function; reading and writing
// under every serializer setting is then the serializer's business alone:
//
//     struct CashSavegame {
//         double Cash = 0.0;
//         static constexpr auto Fields() { return std::tuple{Field("Cash", &CashSavegame::Cash)}; }
//     };
template <typename TRecord, typename TValue>
struct SavegameField {
    using Record = TRecord;
    using Value = TValue;

    std::string_view Name;
    TValue TRecord::*Member;
};

template <typename TRecord, typename TValue>
constexpr SavegameField<TRecord, TValue> Field(std::string_view name, TValue TRecord::*member) {
    return {name, member};
}

// A type the serializer writes as a JSON object of its fields.
template <typename T>
concept SavegameRecord = requires {
    std::tuple_size<decltype(T::Fields())>::value;
};

}  // namespace corvalla::shell::savegame::json
