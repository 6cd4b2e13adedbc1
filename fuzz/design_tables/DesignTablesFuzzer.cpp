// Feeds arbitrary bytes as the text of every design table: each reading ends with the table or
// with a DesignTableError that names the file, never a crash and never another exception.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableReader.h"
#include "shell/design/DesignTables.h"

namespace {

using namespace corvalla::shell::design;

constexpr std::string_view kSource = "fuzz/Table.json";

template <typename TTable>
void ReadAs(std::string_view text) {
    try {
        (void)DesignTableReader::ParseTable<TTable>(text, kSource);
    } catch (const DesignTableError& error) {
        if (!std::string_view(error.what()).starts_with(kSource)) {
            std::fprintf(stderr, "design fuzz: an error that does not name the file: %s\n", error.what());
            std::abort();
        }
    }
}

template <typename... Assets>
void ReadAsEvery(std::string_view text, std::tuple<Assets...>*) {
    (
        [&] {
            if constexpr (!std::is_same_v<Assets, GameTimeDataSource>) {
                ReadAs<Assets>(text);
            }
        }(),
        ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAsEvery(text, static_cast<DesignTables::Assets*>(nullptr));
    return 0;
}
