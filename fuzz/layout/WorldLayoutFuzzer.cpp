// Feeds arbitrary bytes as the world layout's text: reading it ends with the layout or with a
// LayoutError naming the source, never a crash and never another exception.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "actors/layout/LayoutError.h"
#include "actors/layout/WorldLayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvalla::actors::layout;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)WorldLayoutLoader::FromText(text, {}, "fuzz/layout.json");
    } catch (const LayoutError& error) {
        if (std::string_view(error.what()).find("fuzz/layout.json") == std::string_view::npos) {
            std::fprintf(stderr, "layout fuzz: an error that does not name the file: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
